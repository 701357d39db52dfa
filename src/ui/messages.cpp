#include "ui/messages.h"

#include "base/app_error.h"

#include <QApplication>
#include <QGridLayout>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QStyle>

#include <optional>

namespace tamvo {
namespace {

/// A box sizes itself to its text, and a short one leaves the window manager too little room for the title beside the
/// frame's icon and buttons, which it then cuts short. Room for four such buttons and the margins is enough for the
/// window managers in use; the box itself allows for much less.
void KeepTitleWhole(QMessageBox& box)
{
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int button = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 6 * button;
    auto& layout = static_cast<QGridLayout&>(*box.layout());
    layout.addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0, 1, layout.columnCount());
}

int Ask(QWidget* owner, const QString& text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton onEnter)
{
    QMessageBox box(QMessageBox::NoIcon, "Tamvo", text, buttons, owner ? owner->window() : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.setDefaultButton(onEnter);
    KeepTitleWhole(box);
    return box.exec();
}

Q_LOGGING_CATEGORY(faults, "tamvo.fault")
// A refusal that names a cause outside the program, such as a server that has gone, with that cause's own words.
Q_LOGGING_CATEGORY(outsideCauses, "tamvo.database")

/// A refusal's text, which is the message for the operator; for any other error, which is a slip in the program,
/// one sentence that says so, while the error's own text goes to standard error for whoever mends the program.
std::optional<QString> ErrorOf(const Handler& handler)
{
    try {
        handler();
        return std::nullopt;
    } catch (const OutsideCause& refusal) {
        qCWarning(outsideCauses).noquote() << refusal.what() << refusal.Cause();
        return refusal.what();
    } catch (const AppError& refusal) {
        return refusal.what();
    } catch (const std::exception& fault) {
        LogFault(fault.what());
    } catch (...) {
        LogFault("an error that is not an exception");
    }
    return InternalFault;
}

} // namespace

void LogFault(const char* text)
{
    // On one line, as a search finds it; a driver's text may hold line breaks.
    qCCritical(faults).noquote() << QString::fromUtf8(text).simplified();
}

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
