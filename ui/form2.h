#pragma once
// Form2, the note dialog: a small modeless window that writes, shows or removes the note
// of one marked day. It fills itself in from the shared state each time it becomes active.

#include <QWidget>

namespace tolve {

struct CalendarState;
class Windows;

class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2(CalendarState& state, Windows& windows);

private:
    CalendarState& state_;
    Windows& windows_;
};

}  // namespace tolve
