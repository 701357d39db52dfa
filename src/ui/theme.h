#pragma once

class QApplication;

namespace tamvo {

/// Gives the program its typeface and colours, and makes Qt's own texts Chinese whatever the system's locale.
void ApplyTheme(QApplication& application);

} // namespace tamvo
