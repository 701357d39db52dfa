#pragma once

#include "forms/function_form.h"

namespace tamvo::JxcDb {

/// The start procedure: opens the database session, shows the main window and runs until the last window has closed.
/// Returns the program's exit status.
int Main(char* programPath, const FunctionWindows& windows);

} // namespace tamvo::JxcDb
