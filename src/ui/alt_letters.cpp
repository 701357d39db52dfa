#include "ui/alt_letters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace tamvo {
namespace {

/// Sees every key before the widget that has the focus. Access keys and shortcuts have had their turn by then, so an
/// Alt+letter that still arrives is one that nothing answers.
class AltLetterFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        // An open menu chooses its item by the letter, also while Alt is held.
        if (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched))
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const Qt::KeyboardModifiers modifiers = key.modifiers();
        // The keypad is left alone, for Windows composes a character from Alt and its digits.
        return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
               !modifiers.testFlag(Qt::KeypadModifier) && !key.text().isEmpty() && key.text().front().isPrint();
    }
};

} // namespace

void KeepAltLettersFromTyping(QApplication& application)
{
    application.installEventFilter(new AltLetterFilter(&application));
}

} // namespace tamvo

#include "alt_letters.moc"
