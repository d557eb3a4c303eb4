// SPDX-License-Identifier: GPL-3.0-or-later
// Enter and the keypad's Enter press the focused push button of every window, as Space does.
#include "note_test_support.h"

#include "ui/marked_dates_window.h"

#include <QPushButton>
#include <QSignalSpy>

#include <functional>
#include <ostream>

namespace tolve::testing {
namespace {

// Checks that Return and the keypad's Enter each click a focused button exactly once, for ten
// buttons spread over three windows. The button table holds lambdas instead of pointers, because
// the parameters are generated before any window exists. For each case the fixture shows the
// calendar, opens the note dialog or the list if the case needs it, and only then asks the lambda
// for its button. A separate plain test covers the presses that must not click: Return with Ctrl
// and an auto-repeated Return.
enum class Window { grid, note, list };

struct ButtonCase {
    const char* name;
    Window window;
    // Called with null for a window the case did not open, so a lambda may use only the window
    // named in its own row.
    std::function<QPushButton*(CalendarWindow&, NoteDialog*, MarkedDatesWindow*)> button;
};

struct EnterCase {
    ButtonCase button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const EnterCase& c, std::ostream* os)
{
    *os << c.button.name;
}

class EnterKey : public NoteWindowTest, public ::testing::WithParamInterface<EnterCase> {
protected:
    // The calendar is always shown first, since the other two windows are opened by mouse actions
    // on it.
    QPushButton* button_of(const ButtonCase& c)
    {
        CalendarWindow& f = shown_calendar();
        NoteDialog* note = nullptr;
        MarkedDatesWindow* list = nullptr;
        if (c.window == Window::note) {
            press(Press::right, 20);
            note = &active_dialog();
        } else if (c.window == Window::list) {
            QTest::mouseClick(f.all_dates_button(), Qt::LeftButton);
            list = windows->existing_marked_dates_window();
        }
        return c.button(f, note, list);
    }
};

TEST_P(EnterKey, PressesTheFocusedButtonOnce)
{
    const EnterCase& c = GetParam();
    QPushButton* button = button_of(c.button);
    // A fatal check, because the next lines would use a null button.
    ASSERT_TRUE(button);
    button->setFocus();
    // The spy starts after the focus change, so it counts only clicks caused by the key.
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::keyClick(button, c.key, c.modifiers);
    EXPECT_EQ(clicks.count(), 1);
}

const ButtonCase buttons[] = {
    {"CurrentMonth", Window::grid,
     [](CalendarWindow& f, NoteDialog*, MarkedDatesWindow*) { return f.current_month_button(); }},
    {"AllDates", Window::grid,
     [](CalendarWindow& f, NoteDialog*, MarkedDatesWindow*) { return f.all_dates_button(); }},
    {"NextMonth", Window::grid,
     [](CalendarWindow& f, NoteDialog*, MarkedDatesWindow*) { return f.month_up_button(); }},
    {"PreviousMonth", Window::grid,
     [](CalendarWindow& f, NoteDialog*, MarkedDatesWindow*) { return f.month_down_button(); }},
    {"NextYear", Window::grid,
     [](CalendarWindow& f, NoteDialog*, MarkedDatesWindow*) { return f.year_up_button(); }},
    {"PreviousYear", Window::grid,
     [](CalendarWindow& f, NoteDialog*, MarkedDatesWindow*) { return f.year_down_button(); }},
    {"SaveNote", Window::note,
     [](CalendarWindow&, NoteDialog* d, MarkedDatesWindow*) { return d->save_button(); }},
    {"ClearDate", Window::note,
     [](CalendarWindow&, NoteDialog* d, MarkedDatesWindow*) { return d->remove_button(); }},
    {"ListOk", Window::list, [](CalendarWindow&, NoteDialog*, MarkedDatesWindow* l) { return l->ok_button(); }},
    {"ClearAll", Window::list,
     [](CalendarWindow&, NoteDialog*, MarkedDatesWindow* l) { return l->clear_all_button(); }},
};

// Doubles the table: 10 buttons with 2 keys give 20 cases.
std::vector<EnterCase> enter_cases()
{
    std::vector<EnterCase> cases;
    for (const ButtonCase& b : buttons) {
        cases.push_back({b, Qt::Key_Return, Qt::NoModifier});
        // Qt::Key_Enter is the keypad's key, and its events carry the keypad modifier.
        cases.push_back({b, Qt::Key_Enter, Qt::KeypadModifier});
    }
    return cases;
}

// The key is part of the name because test names must be unique: SaveNote yields SaveNoteReturn
// and SaveNoteKeypadEnter.
INSTANTIATE_TEST_SUITE_P(Buttons, EnterKey, ::testing::ValuesIn(enter_cases()), [](const auto& info) {
    return std::string(info.param.button.name) + (info.param.key == Qt::Key_Enter ? "KeypadEnter" : "Return");
});

TEST_F(NoteWindowTest, EnterWithCtrlOrHeldDownPressesNothingMore)
{
    CalendarWindow& f = shown_calendar();
    QPushButton* button = f.month_up_button();
    button->setFocus();
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
    // The last argument marks the press as auto-repeat, as when the key is held down. sendEvent
    // delivers it before returning, so the count can be read at once.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &held);
    EXPECT_EQ(clicks.count(), 0);
}

}  // namespace
}  // namespace tolve::testing
