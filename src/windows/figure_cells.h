#pragma once

/// What a figure cell of a document window says of a text that begins with no number, before the text itself. Each
/// names its cell by the caption of its column, and the windows whose columns share a caption share its refusal.
namespace tamvo {

inline constexpr const char* QtyIsNoNumber = "数量不是数字：";
inline constexpr const char* PriceIsNoNumber = "单价不是数字：";
inline constexpr const char* CountedQtyIsNoNumber = "实盘数量不是数字：";
inline constexpr const char* ScrappedQtyIsNoNumber = "报废数量不是数字：";

} // namespace tamvo
