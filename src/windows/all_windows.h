#pragma once

#include "forms/function_form.h"

namespace tamvo {

/// The sixteen function windows, for the main window to open by their tags.
FunctionWindows AllWindows();

} // namespace tamvo
