#include "forms/function_form.h"

#include "forms/resize_form.h"
#include "ui/placement.h"

namespace tamvo {

FunctionForm::FunctionForm(const char* name, const char* caption, Extent clientArea)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(clientArea.Pixels());
    CentreOnScreen(*this);
}

FunctionForm::~FunctionForm()
{
    // Qt's style sheets keep what they work out for a widget until the widget goes, but for good for a widget that they
    // style through another one: the viewport of a list, the text box and the list's frame inside a combo box or a
    // spin box. A style sheet of its own, without a rule, makes them forget such a widget too when it goes.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (!widget->testAttribute(Qt::WA_StyleSheet))
            widget->setStyleSheet("/* forgotten with the window */");
    }
}

void FunctionForm::Open()
{
    Guard(this, [this] { Form_Load(); });
    show();
    // The style marks the focus only once it has moved by a key, but a window opens with its focus where the
    // operator starts typing.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

Button* FunctionForm::PlaceButton(QWidget* parent, int index, Box box, const char* caption, Handler action)
{
    auto* button = Place<Button>(parent, "Command", index, box, caption);
    connect(button, &Button::clicked, this, [this, button, action = std::move(action)] {
        Guard(this, [&] {
            FinishTyping(*button);
            action();
        });
    });
    return button;
}

void FunctionForm::SetTabOrder(const QStringList& controls)
{
    QWidget* previous = nullptr;
    for (const QString& name : controls) {
        auto* control = findChild<QWidget*>(name);
        if (!control)
            throw std::logic_error(QString("%1 has no control %2").arg(objectName(), name).toStdString());
        if (previous)
            setTabOrder(previous, control);
        else
            control->setFocus();
        previous = control;
    }
}

void FunctionForm::resizeEvent(QResizeEvent* /*event*/)
{
    Guard(this, [this] { Public_ReSizeForm::ResizeForm(*this); });
}

} // namespace tamvo
