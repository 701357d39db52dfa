#pragma once

class QWidget;

namespace tamvo::Public_ReSizeForm {

/// Keeps a window's grids and frames proportional to its size, in whole per cent. The geometry at the window's first
/// call is its 100 % for the rest of the run, also after it was closed and opened again.
void ResizeForm(QWidget& form);

} // namespace tamvo::Public_ReSizeForm
