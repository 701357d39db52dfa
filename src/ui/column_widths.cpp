/*
 * Shares out a width by searching for the highest level that fits: first a share per weight, then,
 * if the needs alone are too wide, a cap on them.
 */
#include "ui/column_widths.h"

#include <algorithm>
#include <numeric>

namespace tamvo {
namespace {

int Total(const std::vector<int>& widths)
{
    return std::reduce(widths.begin(), widths.end());
}

/// The widths that `widthOf(wish, level)` gives at the highest level, from `lowest` up, at which they still fit.
template <class WidthOf>
std::vector<int> Fill(const std::vector<ColumnWish>& wishes, int available, int lowest, WidthOf widthOf)
{
    const auto widthsAt = [&](int level) {
        std::vector<int> widths(wishes.size());
        std::ranges::transform(wishes, widths.begin(), [&](const ColumnWish& wish) { return widthOf(wish, level); });
        return widths;
    };
    int fits = lowest;
    // Widths must not shrink as the level rises. Halving rounds down, so a step may repeat: with 7
    // available, level 5 is reached as 3+1+1.
    for (int step = available; step > 0; step /= 2) {
        while (fits + step <= available && Total(widthsAt(fits + step)) <= available)
            fits += step;
    }
    return widthsAt(fits);
}

} // namespace

std::vector<int> ShareWidths(const std::vector<ColumnWish>& wishes, int available)
{
    auto widths = Fill(wishes, available, 0,
                       [](const ColumnWish& wish, int share) { return std::max(wish.needed, wish.weight * share); });
    // Too wide even at share 0, where each column has just its need.
    if (Total(widths) > available) {
        widths = Fill(wishes, available, 0, [](const ColumnWish& wish, int limit) {
            return std::max(wish.least, std::min(wish.needed, limit));
        });
    }
    // Rounding leaves a rest: three equal shares of 100 give 33 each, and the last column becomes
    // 34.
    widths.back() += std::max(0, available - Total(widths));
    return widths;
}

} // namespace tamvo
