#include "ui/alt_letters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace tamvo {
namespace {

/// Whether the key carries a character and is held with Control, Alt or Super, which X11 reports as Meta. Control
/// with Alt is AltGr as Windows reports it, which types. The keypad is left alone, for Windows composes a character
/// from Alt and its digits.
bool IsCommandLetter(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const Qt::KeyboardModifiers command = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool altGr = command == (Qt::ControlModifier | Qt::AltModifier);
    return command != Qt::NoModifier && !altGr && !modifiers.testFlag(Qt::KeypadModifier) && !key.text().isEmpty() &&
           key.text().front().isPrint();
}

/// Sees every key before the widget that has the focus. Access keys and shortcuts have had their turn by then, so a
/// command letter that still arrives is one that they do not answer. The widget gets the key without its character:
/// its own keys, such as copy, paste, select all and undo, go by the key and still work, and nothing is typed.
class CommandLetterFilter : public QObject {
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
        auto& key = static_cast<QKeyEvent&>(*event);
        if (!IsCommandLetter(key))
            return false;
        QKeyEvent withoutText(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                              key.nativeModifiers(), QString(), key.isAutoRepeat(), key.count(), key.device());
        withoutText.setTimestamp(key.timestamp());
        // It goes up to the parents on its own, if the widget leaves it.
        QApplication::sendEvent(watched, &withoutText);
        key.accept();
        return true;
    }
};

} // namespace

void KeepAltLettersFromTyping(QApplication& application)
{
    application.installEventFilter(new CommandLetterFilter(&application));
}

} // namespace tamvo

#include "alt_letters.moc"
