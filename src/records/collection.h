#pragma once

#include "records/listed_record.h"

#include <concepts>
#include <memory>
#include <variant>

namespace tamvo {

/// Records in the order in which they were loaded or added. A new key is the largest held plus one, so the keys ascend.
class Collection {
public:
    /// The decimal text of a key, or a position counted from 1.
    using Index = std::variant<QString, int>;
    using Records = std::vector<std::shared_ptr<Record>>;

    Collection() = default;
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;
    virtual ~Collection() = default;

    /// A new record of this collection's class, which is not yet in it.
    virtual std::shared_ptr<Record> Create() const = 0;

    /// Gives the record the next key and, with `Needsave` 1, saves it first. If that fails it is not added. A
    /// document's lines are no records that are saved by themselves: their collection adds them unsaved.
    void Add(std::shared_ptr<ListedRecord> record, int Needsave = 1);
    /// With `Needdel` 1, deletes a stored record in the database first. If that fails it stays.
    void Remove(const Index& Vindex, int Needdel = 1);
    void ClearAll() { mRecords.clear(); }

    int Count() const { return static_cast<int>(mRecords.size()); }
    Record& Item(const Index& Vindex) const { return **Find(Vindex); }
    Records::const_iterator begin() const { return mRecords.begin(); }
    Records::const_iterator end() const { return mRecords.end(); }

protected:
    /// Gives the record the next key and appends it.
    void Append(std::shared_ptr<Record> record);
    /// Replaces the contents by one record for each row of the query. If it fails, those loaded so far stay.
    void Load(const QString& query);
    /// Puts the loaded records in the order of their identities, which is the order in which they were entered.
    void SortByEntry();
    /// What `Remove` does in the database.
    virtual void Delete(Record& record);

private:
    int NextKey() const;
    Records::const_iterator Find(const Index& index) const;

    Records mRecords;
};

/// A collection of one class of record.
template <class Member, class Base = Collection>
class CollectionOf : public Base {
public:
    using Element = Member;

    std::shared_ptr<Record> Create() const override { return std::make_shared<Element>(); }
    void Add(std::shared_ptr<Element> record, int Needsave = 1) requires std::derived_from<Element, ListedRecord>
    {
        Base::Add(std::move(record), Needsave);
    }
    /// A line joins its document unsaved; the document's save writes it.
    void Add(std::shared_ptr<Element> line) requires(!std::derived_from<Element, ListedRecord>)
    {
        Base::Add(std::move(line));
    }
    Element& Item(const Collection::Index& Vindex) const { return static_cast<Element&>(Base::Item(Vindex)); }
    Element& operator[](const Collection::Index& Vindex) const { return Item(Vindex); }
};

inline QString KeyText(int key)
{
    return QString::number(key);
}

/// A list's optional condition behind its keyword. A condition is program text, never something that was typed.
inline QString Clause(const char* keyword, const QString& condition)
{
    return condition.isEmpty() ? QString() : keyword + condition;
}

} // namespace tamvo
