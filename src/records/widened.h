#pragma once

#include "records/binding.h"

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

/// A window's table is typed by the class of the records that the window shows, and its shared form takes the same
/// table typed by the base class by which it knows them. `Widened` makes the one from the other member by member, in
/// the order in which they are declared, as one conversion for every table and every row of one. So a member that a
/// table or a row gains reaches the form with nothing more to write, and none can be left behind on the way.
namespace tamvo {

template <class To, class From>
To Widened(const From& from);

namespace widening {

template <class To, class From>
struct SameTemplate : std::false_type {};

template <template <class> class Kind, class To, class From>
struct SameTemplate<Kind<To>, Kind<From>> : std::true_type {};

template <class Type>
struct IsOptional : std::false_type {};

template <class Type>
struct IsOptional<std::optional<Type>> : std::true_type {};

template <class Type>
struct IsVector : std::false_type {};

template <class Type>
struct IsVector<std::vector<Type>> : std::true_type {};

/// Whether `Widened<To>` takes a `From`: a value that the form takes as it is, a property or a collection that casts
/// down to the table's class, each element of an optional or a vector, or a table or a row of the same template.
template <class To, class From>
constexpr bool Widens()
{
    if constexpr (std::same_as<To, From> || std::constructible_from<To, const From&>)
        return true;
    else if constexpr ((IsOptional<To>::value && IsOptional<From>::value) ||
                       (IsVector<To>::value && IsVector<From>::value))
        return Widens<typename To::value_type, typename From::value_type>();
    else
        return SameTemplate<To, From>::value && std::is_aggregate_v<To> && std::is_aggregate_v<From>;
}

template <class To, class From>
concept WidensFrom = Widens<To, From>();

/// One member of a table, which becomes the member in the same place of the widened table, whatever its type.
template <class From>
struct Member {
    const From& from;

    template <WidensFrom<From> To>
    operator To() const
    {
        return Widened<To>(from);
    }
};

/// Stands for any one member, in counting the members of an aggregate.
struct AnyMember {
    template <class Type>
    operator Type() const;
};

template <class Aggregate, std::size_t... Index>
constexpr bool TakesMembers(std::index_sequence<Index...> /*unused*/)
{
    return requires
    {
        Aggregate{(static_cast<void>(Index), AnyMember{})...};
    };
}

/// An aggregate takes as many values as it has members and no more, and fewer only while those left out have defaults.
/// So the count is the most values that it takes, up to one more than a binding below can name.
template <class Aggregate, std::size_t Count = 13>
constexpr std::size_t MemberCount()
{
    if constexpr (Count == 0 || TakesMembers<Aggregate>(std::make_index_sequence<Count>()))
        return Count;
    else
        return MemberCount<Aggregate, Count - 1>();
}

template <class To, class From>
To MemberWise(const From& from)
{
    constexpr std::size_t count = MemberCount<From>();
    static_assert(count == MemberCount<To>(), "the tables differ only in the class of their records");
    static_assert(count >= 1 && count <= 12, "a table of more members needs a longer binding below");
    const auto widen = [](const auto&... members) {
        return To{Member<std::remove_cvref_t<decltype(members)>>{members}...};
    };
    // A binding compiles only with as many names as the aggregate has members, so a miscount cannot drop one.
    if constexpr (count == 1) {
        const auto& [a] = from;
        return widen(a);
    } else if constexpr (count == 2) {
        const auto& [a, b] = from;
        return widen(a, b);
    } else if constexpr (count == 3) {
        const auto& [a, b, c] = from;
        return widen(a, b, c);
    } else if constexpr (count == 4) {
        const auto& [a, b, c, d] = from;
        return widen(a, b, c, d);
    } else if constexpr (count == 5) {
        const auto& [a, b, c, d, e] = from;
        return widen(a, b, c, d, e);
    } else if constexpr (count == 6) {
        const auto& [a, b, c, d, e, f] = from;
        return widen(a, b, c, d, e, f);
    } else if constexpr (count == 7) {
        const auto& [a, b, c, d, e, f, g] = from;
        return widen(a, b, c, d, e, f, g);
    } else if constexpr (count == 8) {
        const auto& [a, b, c, d, e, f, g, h] = from;
        return widen(a, b, c, d, e, f, g, h);
    } else if constexpr (count == 9) {
        const auto& [a, b, c, d, e, f, g, h, i] = from;
        return widen(a, b, c, d, e, f, g, h, i);
    } else if constexpr (count == 10) {
        const auto& [a, b, c, d, e, f, g, h, i, j] = from;
        return widen(a, b, c, d, e, f, g, h, i, j);
    } else if constexpr (count == 11) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k] = from;
        return widen(a, b, c, d, e, f, g, h, i, j, k);
    } else {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l] = from;
        return widen(a, b, c, d, e, f, g, h, i, j, k, l);
    }
}

} // namespace widening

template <class To, class From>
To Widened(const From& from)
{
    static_assert(widening::Widens<To, From>(), "a table widens only to the same table for a base class");
    if constexpr (std::same_as<To, From>) {
        return from;
    } else if constexpr (std::constructible_from<To, const From&>) {
        return To(from);
    } else if constexpr (widening::IsOptional<To>::value) {
        if (!from)
            return std::nullopt;
        return Widened<typename To::value_type>(*from);
    } else if constexpr (widening::IsVector<To>::value) {
        To to;
        to.reserve(from.size());
        for (const auto& element : from)
            to.push_back(Widened<typename To::value_type>(element));
        return to;
    } else {
        return widening::MemberWise<To>(from);
    }
}

} // namespace tamvo
