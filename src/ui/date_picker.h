#pragma once

#include "ui/controls.h"

namespace tamvo {

class CalendarPopup;

/// A document date. It is a text box whose whole text is the day that a save stores, typed as 2024-02-29, 2024-2-29 or
/// 20240229, and it stays exactly as typed. Beside it is a calendar, which the arrow, Alt+Down and F4 open. Up and
/// Down step the year, the month or the day under the caret. It starts at today.
class DatePicker : public TextBox {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent);

    /// The day that the text names; invalid while it names none.
    QDate Value() const;
    /// Shows a stored date in the one form of dates. One that cannot be read is shown as it stands.
    bool ShowStored(const QString& stored);
    /// Puts today's date in place of an unreadable stored one, for the operator to start from.
    void ForgetUnreadable();
    /// Opens the calendar at the field's date, or at today while the text names no day.
    void OpenCalendar();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Step(int steps);
    void ShowDate(QDate date);

    CalendarPopup* mCalendar = nullptr;
    bool mShowsUnreadable = false;
};

} // namespace tamvo
