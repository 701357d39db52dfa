#pragma once

#include <vector>

namespace tamvo {

struct ColumnWish {
    int least = 0;  ///< the width of its caption and of its numbers, which are never cut short
    int needed = 0; ///< the width at which its texts show whole as well
    int weight = 1; ///< its share of the grid, where there is room for that
};

/// Widths that fill `available`. Each column has its weight's share, or what it needs where that is more. Where not all
/// needs can be met the widest columns give way, down to their captions; only then does the grid scroll.
std::vector<int> ShareWidths(const std::vector<ColumnWish>& wishes, int available);

} // namespace tamvo
