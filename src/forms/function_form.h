#pragma once

#include "ui/controls.h"
#include "ui/messages.h"

#include <map>
#include <memory>

namespace tamvo {

/// What the sixteen function windows have in common: they load when they open, keep their proportions, and are
/// destroyed with all that they hold when they close.
class FunctionForm : public QWidget {
    Q_OBJECT

public:
    ~FunctionForm() override;

    /// Loads the window and shows it, with what it could load.
    void Open();

protected:
    FunctionForm(const char* name, const char* caption, Extent clientArea);

    virtual void Form_Load() = 0;
    /// Runs before every button's action, to take in what is still being typed. If it fails the action does not run.
    virtual void FinishTyping(QWidget& /*button*/) {}

    Button* PlaceButton(QWidget* parent, int index, Box box, const char* caption, Handler action);
    /// Takes the controls' names. The first control has the focus when the window opens.
    void SetTabOrder(const QStringList& controls);

    void resizeEvent(QResizeEvent* event) override;
};

/// The function windows by their tags.
using FunctionWindows = std::map<QString, std::function<std::unique_ptr<FunctionForm>()>>;

} // namespace tamvo
