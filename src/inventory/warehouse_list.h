#pragma once

namespace tamvo {

/// What the warehouse boxes of the count, scrap and stock query windows list.
inline constexpr const char* WarehouseListQuery = "SELECT HwCkMc,HwCkNO FROM HwCkREC ORDER BY HwCkMc";
inline constexpr const char* WarehouseListIdentity = "HWCKNO";

} // namespace tamvo
