#pragma once

#include <QDateEdit>

namespace tamvo {

/// A date with a calendar. It starts at today, and a date can be typed straight through, with or without its dashes.
/// What is on the screen is what a save stores: a half-typed date stays as typed, for the save to refuse.
class DatePicker : public QDateEdit {
public:
    explicit DatePicker(QWidget* parent);

    /// The date on the screen, which is invalid while it is only half typed.
    QDate Value() const;
    /// Shows a stored date. One that cannot be read is shown as it stands and gives no `Value` until another is chosen.
    bool ShowStored(const QString& stored);
    /// Puts today's date in place of an unreadable stored one, for the operator to start from.
    void ForgetUnreadable();

protected:
    /// Tab leaves the picker, as it leaves any other box.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void stepBy(int steps) override;

private:
    /// The lowest date stands for an unreadable stored one, whose text is then shown instead.
    bool ShowsUnreadable() const { return date() == minimumDate() && !specialValueText().isEmpty(); }
};

} // namespace tamvo
