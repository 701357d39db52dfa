#include "ui/messages.h"

#include <QMessageBox>

#include <optional>

namespace tamvo {
namespace {

int Ask(QWidget* owner, const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton onEnter)
{
    QMessageBox box(QMessageBox::NoIcon, "Tamvo", text, buttons, owner ? owner->window() : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setDefaultButton(onEnter);
    return box.exec();
}

std::optional<QString> ErrorOf(const Handler& handler)
{
    try {
        handler();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace

void ShowMessage(QWidget* owner, const QString& text)
{
    Ask(owner, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool Confirm(QWidget* owner, const QString& question)
{
    return Ask(owner, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void Guard(QWidget* owner, const Handler& handler)
{
    if (const auto error = ErrorOf(handler))
        ShowMessage(owner, *error);
}

void GuardDuringMove(QWidget* owner, const Handler& handler)
{
    if (const auto error = ErrorOf(handler))
        QMetaObject::invokeMethod(
            owner, [owner, text = *error] { ShowMessage(owner, text); }, Qt::QueuedConnection);
}

} // namespace tamvo
