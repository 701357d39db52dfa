#pragma once

#include "base/app_error.h"
#include "base/number_text.h"
#include "base/text.h"
#include "records/collection.h"

#include <concepts>

/// How a window's table names its collection and the properties of its records. Each is typed by the class of the
/// records that the window shows, so that a table can name only that class's own and inherited properties, of a type
/// that a box or a cell can hold.
///
/// The shared forms know the records only by a base class. They take a table in the form that `Shows<Base>(shows)`,
/// `Feeds<Base>(feeds)` and `RecordSource<Base>(source)` give it, which casts down to the table's class: that is sound
/// because the table's collection is of that class too, and the form passes a property only the records that its own
/// collection made.
namespace tamvo {

/// What a box or a cell can show: a text or a number.
template <class Result>
concept Showable =
    std::same_as<std::remove_cvref_t<Result>, QString> || std::same_as<Result, double> || std::same_as<Result, int>;

/// `Base` is the class of the records, or one that it derives from.
template <class Base, class Records>
concept BaseOf = std::derived_from<Records, Base>;

/// `Derived` derives from `Known`, by which a shared form knows the records, and is not `Known` itself.
template <class Derived, class Known>
concept Below = std::derived_from<Derived, Known> && !std::same_as<Derived, Known>;

/// A getter, as the text that a box or a cell shows.
template <class Owner>
class Shows {
public:
    template <BaseOf<Owner> Base, Showable Result>
    Shows(Result (Base::*getter)() const) : mText([getter](const Owner& record) { return AsText((record.*getter)()); })
    {}

    /// The same getter for records known by a base class, which must be of `Derived`'s class.
    template <Below<Owner> Derived>
    explicit Shows(Shows<Derived> shows)
        : mText([text = std::move(shows.mText)](const Owner& record) {
              return text(static_cast<const Derived&>(record));
          })
    {}

    QString operator()(const Owner& record) const { return mText(record); }

private:
    template <class>
    friend class Shows;

    static QString AsText(const QString& text) { return text; }
    static QString AsText(double number) { return NumberToText(number); }

    std::function<QString(const Owner&)> mText;
};

/// A setter, fed with what a box or a cell holds: trimmed for a text, read as a number for a number.
///
/// A figure's setter comes with the refusal of a text that begins with no number, such as the Chinese words that an
/// input method gives with pinyin left on: the refusal's first words name the cell by its caption, and the text
/// follows them. Read as 0, the text would set a counted stock to 0 while the cell still showed it.
template <class Owner>
class Feeds {
public:
    Feeds() = default;

    template <BaseOf<Owner> Base>
    Feeds(void (Base::*setter)(const QString&))
        : mFeed([setter](Owner& record, const QString& text, NumberSyntax) { (record.*setter)(Trim(text)); })
    {}

    template <BaseOf<Owner> Base>
    Feeds(void (Base::*setter)(double), const char* notANumber)
        : mFeed([setter, notANumber](Owner& record, const QString& text, NumberSyntax syntax) {
              const std::optional<double> number = ReadNumber(text, syntax);
              if (!number)
                  throw AppError(notANumber + Trim(text));
              (record.*setter)(*number);
          })
    {}

    /// The same setter for records known by a base class, which must be of `Derived`'s class.
    template <Below<Owner> Derived>
    explicit Feeds(Feeds<Derived> feeds)
    {
        if (feeds)
            mFeed = [feed = std::move(feeds.mFeed)](Owner& record, const QString& text, NumberSyntax syntax) {
                feed(static_cast<Derived&>(record), text, syntax);
            };
    }

    explicit operator bool() const { return static_cast<bool>(mFeed); }

    void operator()(Owner& record, const QString& text, NumberSyntax syntax = NumberSyntax::Decimal) const
    {
        mFeed(record, text, syntax);
    }

private:
    template <class>
    friend class Feeds;

    std::function<void(Owner&, const QString&, NumberSyntax)> mFeed;
};

/// Gives a record of the class `Owner` a window's kind; empty where a window's table holds only one kind.
template <class Owner>
class SetsKind {
public:
    SetsKind() = default;
    template <std::invocable<Owner&> Setter>
    SetsKind(Setter set) : mSet(std::move(set))
    {}

    /// The same for records known by a base class, which must be of `Derived`'s class.
    template <Below<Owner> Derived>
    SetsKind(const SetsKind<Derived>& derived)
    {
        if (derived)
            mSet = [set = derived.mSet](Owner& record) { set(static_cast<Derived&>(record)); };
    }

    explicit operator bool() const { return static_cast<bool>(mSet); }
    void operator()(Owner& record) const { mSet(record); }

private:
    template <class>
    friend class SetsKind;

    std::function<void(Owner&)> mSet;
};

/// The collection behind a window's list, whose records are all of the class `Owner`. A form that knows the records
/// by a base class takes it through `Widened`, member by member.
template <class Owner>
struct RecordSource {
    std::shared_ptr<Collection> records;
    std::function<void()> fill;
    /// Gives a record the window's kind before it is saved.
    SetsKind<Owner> setKind = {};
};

template <class List, class... Filter>
RecordSource<typename List::Element> AllOf(Filter... filter)
{
    auto list = std::make_shared<List>();
    return {list, [list, filter...] { list->Fillbydb(filter...); }};
}

/// For twin windows, each of which lists and creates one kind of a table's records.
template <class List, BaseOf<typename List::Element> Base>
RecordSource<typename List::Element> KindOf(const char* filter, void (Base::*setKind)(int), int kind)
{
    auto source = AllOf<List>(filter);
    source.setKind = [setKind, kind](typename List::Element& record) { (record.*setKind)(kind); };
    return source;
}

} // namespace tamvo
