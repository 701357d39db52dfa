#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tamvo {

using Handler = std::function<void()>;

void ShowMessage(QWidget* owner, const QString& text);

/// Asks a question with Yes and No, and returns whether the answer was Yes.
bool Confirm(QWidget* owner, const QString& question);

/// Runs an event handler and shows the text of the error that ends it, if any.
void Guard(QWidget* owner, const Handler& handler);

/// `Guard` for a handler that runs while the focus or the current cell is moving. A message box would break into that
/// move, so it is shown when the move is over.
void GuardDuringMove(QWidget* owner, const Handler& handler);

} // namespace tamvo
