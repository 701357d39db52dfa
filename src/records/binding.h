#pragma once

#include "base/number_text.h"
#include "base/text.h"
#include "records/collection.h"

/// How a window's table names its collection and the properties of its records. A window only ever passes records of
/// its own class to these.
namespace tamvo {

/// A getter, as the text that a box or a cell shows.
class Shows {
public:
    template <class Owner, class Result>
    Shows(Result (Owner::*getter)() const)
        : mText([getter](const Record& record) { return AsText((static_cast<const Owner&>(record).*getter)()); })
    {}

    QString operator()(const Record& record) const { return mText(record); }

private:
    static QString AsText(const QString& text) { return text; }
    static QString AsText(double number) { return NumberToText(number); }

    std::function<QString(const Record&)> mText;
};

/// A setter, fed with what a box or a cell holds: trimmed for a text, read as a number for a number.
class Feeds {
public:
    Feeds() = default;

    template <class Owner>
    Feeds(void (Owner::*setter)(const QString&))
        : mFeed([setter](Record& record, const QString& text, NumberSyntax) {
              (static_cast<Owner&>(record).*setter)(Trim(text));
          })
    {}

    template <class Owner>
    Feeds(void (Owner::*setter)(double))
        : mFeed([setter](Record& record, const QString& text, NumberSyntax syntax) {
              (static_cast<Owner&>(record).*setter)(ReadNumber(text, syntax));
          })
    {}

    explicit operator bool() const { return static_cast<bool>(mFeed); }

    void operator()(Record& record, const QString& text, NumberSyntax syntax = NumberSyntax::Decimal) const
    {
        mFeed(record, text, syntax);
    }

private:
    std::function<void(Record&, const QString&, NumberSyntax)> mFeed;
};

/// The collection behind a window's list.
struct RecordSource {
    std::shared_ptr<Collection> records;
    std::function<void()> fill;
    /// Gives a record the window's kind before it is saved; empty where a table holds only one kind.
    std::function<void(Record&)> setKind;
};

template <class List, class... Filter>
RecordSource AllOf(Filter... filter)
{
    auto list = std::make_shared<List>();
    return {list, [list, filter...] { list->Fillbydb(filter...); }};
}

/// For twin windows, each of which lists and creates one kind of a table's records.
template <class List, class Owner>
RecordSource KindOf(const char* filter, void (Owner::*setKind)(int), int kind)
{
    RecordSource source = AllOf<List>(filter);
    source.setKind = [setKind, kind](Record& record) { (static_cast<Owner&>(record).*setKind)(kind); };
    return source;
}

} // namespace tamvo
