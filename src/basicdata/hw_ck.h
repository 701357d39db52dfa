/*
 * Makes a warehouse out of the name and disabled flag of `NamedRecord`, adding a checked name and
 * its SQL, with a collection that loads the whole table.
 */
#pragma once

#include "basicdata/named_record.h"
#include "records/collection.h"

namespace tamvo {

/// 货物仓库: a warehouse.
class HwCk final : public NamedRecord {
public:
    int HwCkId() const { return Id(); }
    int HwCkKey() const { return Key(); }
    // The name is the inherited label, which `NamedRecord` reads, sends and remembers.
    const QString& HwCkMc() const { return mLabel; }
    int HwCkIsStop() const { return IsStop(); }
    double HwCkNo() const { return No(); }

    void SetHwCkId(int state) { SetId(state); }
    void SetHwCkKey(int key) { SetKey(key); }
    void SetHwCkMc(const QString& name);
    void SetHwCkIsStop(int flag) { SetIsStop(flag); }

private:
    Calls CallTexts() const override;
    QString LookupQuery() const override;
};

class HwCks : public CollectionOf<HwCk> {
public:
    void Fillbydb();
};

} // namespace tamvo
