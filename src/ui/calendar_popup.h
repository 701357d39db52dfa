#pragma once

#include <QFrame>

#include <functional>

class QCalendarWidget;
class QLabel;

namespace tamvo {

/// The calendar that a date field opens below itself: a heading that names the month as "2026年12月", and its days.
/// The arrow keys move the day, Enter or a click takes it, and Esc closes the calendar without taking any. The second
/// click of a double click on a day goes nowhere.
class CalendarPopup : public QFrame {
    Q_OBJECT
public:
    explicit CalendarPopup(QWidget& field);

    /// Shows this date's month with the date chosen, and takes the keyboard.
    void Open(QDate date);

    std::function<void(QDate)> onTaken;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class SecondClick;

    void ShowHeading(int year, int month);
    void PlaceBelowField();
    void Take(QDate date);

    QWidget& mField;
    QLabel* mHeading = nullptr;
    QCalendarWidget* mDays = nullptr;
    SecondClick* mSecondClick = nullptr;
};

} // namespace tamvo
