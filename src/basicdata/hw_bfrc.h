/*
 * Ties one table of reasons to `NamedRecord` and `CollectionOf`: the record puts its own names on
 * the inherited accessors and adds a checked name setter and its SQL, and the collection adds the
 * query that fills it.
 */
#pragma once

#include "basicdata/named_record.h"
#include "records/collection.h"

namespace tamvo {

/// 货物报废原因: a reason for scrapping goods.
class HwBfrc final : public NamedRecord {
public:
    int HwBfRcId() const { return Id(); }
    int HwBfRcKey() const { return Key(); }
    const QString& HwBfRcMc() const { return mLabel; }
    int HwBfRcIsStop() const { return IsStop(); }
    double HwBfRcNo() const { return No(); }

    void SetHwBfRcId(int state) { SetId(state); }
    void SetHwBfRcKey(int key) { SetKey(key); }
    void SetHwBfRcMc(const QString& name);
    void SetHwBfRcIsStop(int flag) { SetIsStop(flag); }

private:
    Calls CallTexts() const override;
    QString LookupQuery() const override;
};

class HwBfRcs : public CollectionOf<HwBfrc> {
public:
    void Fillbydb();
};

} // namespace tamvo
