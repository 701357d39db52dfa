#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tamvo {

using Handler = std::function<void()>;

void ShowMessage(QWidget* owner, const QString& text);

/// Asks a question with Yes and No, and returns whether the answer was Yes.
bool Confirm(QWidget* owner, const QString& question);

/// What the operator is shown for an error that is no refusal but a slip in the program.
inline constexpr const char* InternalFault = "程序内部错误，操作未完成。";

/// Writes the own text of a slip in the program to standard error, on one line, in the logging category "tamvo.fault".
void LogFault(const char* text);

/// Runs an event handler and shows the text of the refusal that ends it, if any; for any other error it shows
/// `InternalFault` and writes the error's own text to standard error, in the logging category "tamvo.fault".
void Guard(QWidget* owner, const Handler& handler);

/// `Guard` for a handler that runs while the focus or the current cell is moving. A message box would break into that
/// move, so it is shown when the move is over.
void GuardDuringMove(QWidget* owner, const Handler& handler);

} // namespace tamvo
