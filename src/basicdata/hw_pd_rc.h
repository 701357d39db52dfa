/*
 * Builds a stock count reason on `NamedRecord`, which holds its data, and leaves to this class the
 * checked name and the SQL.
 */
#pragma once

#include "basicdata/named_record.h"
#include "records/collection.h"

namespace tamvo {

/// 货物盘点差异原因: a reason for a difference found at a stock count.
class HwPdRc final : public NamedRecord {
public:
    int HwPdRcId() const { return Id(); }
    int HwPdRcKey() const { return Key(); }
    const QString& HwPdRcMc() const { return mLabel; }
    int HwPdRcIsStop() const { return IsStop(); }
    double HwPdRcNo() const { return No(); }

    void SetHwPdRcId(int state) { SetId(state); }
    void SetHwPdRcKey(int key) { SetKey(key); }
    // Unlike the setters beside it, which pass their value straight to the base class, this one
    // first checks for an empty or taken name.
    void SetHwPdRcMc(const QString& name);
    void SetHwPdRcIsStop(int flag) { SetIsStop(flag); }

private:
    Calls CallTexts() const override;
    QString LookupQuery() const override;
};

class HwPdRcs : public CollectionOf<HwPdRc> {
public:
    void Fillbydb();
};

} // namespace tamvo
