#pragma once
// Form3, the marked-dates window: every marked day in date order with its note; choosing
// a row moves the calendar to that day.

#include <QWidget>

namespace tolve {

struct CalendarState;
class Windows;

class Form3 : public QWidget {
    Q_OBJECT
public:
    Form3(CalendarState& state, Windows& windows);

    // Rebuilds the list from the MarkTable.
    void form3_build();

private:
    CalendarState& state_;
    Windows& windows_;
};

}  // namespace tolve
