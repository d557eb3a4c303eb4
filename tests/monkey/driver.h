// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monkey's driver: one calendar as start-up leaves it, with today fixed and the message
// boxes answered, on which actions are performed as a user would, each followed by the
// checks. Wheel turns are posted to the window and stepped by the calendar's own wheel loop,
// run until it is idle again; every other action is delivered directly, as Qt Test does.

#include "app/calendar_wiring.h"
#include "app/mark_saver.h"
#include "core/calendar_state.h"
#include "tests/monkey/actions.h"
#include "tests/monkey/checks.h"
#include "ui/calendar_window.h"
#include "ui/marked_dates_window.h"
#include "ui/note_dialog.h"
#include "ui/toolkit/message_box.h"
#include "ui/window_set.h"

#include <QObject>
#include <QPoint>

#include <memory>
#include <string>

namespace tolve::testing {

// What a run reached, printed so that a change of the generator that stops reaching
// something shows.
struct Reach {
    int most_marks = 0;
    int limit_messages = 0;
    int dialog_fill_ins = 0;
    int notes_stored = 0;
    int list_jumps = 0;
    int cleared = 0;
    int wheel_steps = 0;
};

class Calendar {
public:
    explicit Calendar(Date start_today);

    ~Calendar();

    Calendar(const Calendar&) = delete;
    Calendar& operator=(const Calendar&) = delete;

    CalendarState& state() { return state_; }
    CalendarWindow& calendar_window() { return windows_->calendar_window(); }
    NoteDialog* visible_dialog() const;
    MarkedDatesWindow* visible_list() const;

    const Reach& reach() const { return reach_; }

    // Performs one action, lets the events it caused run, and checks the calendar.
    // Empty when everything holds, else what went wrong.
    std::string act(const Action& x);

private:
    class DialogWatch : public QObject {
    public:
        explicit DialogWatch(Calendar& calendar) : calendar_(calendar) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        Calendar& calendar_;
    };

    MessageAnswer answer(const MessageRequest& request);
    void dialog_activated(NoteDialog* dialog);

    void watch_dialog();
    void settle();
    // The window a click lands in becomes the active one, as the window manager makes it.
    void bring_forward(QWidget* window);

    // Hands the action to its family's function.
    void perform(const Action& x);

    // The families of actions. Those of a window that is not visible do nothing.
    void press_cell(const Action& x);
    QPoint outside_the_cells(int cell) const;
    void press_key(const Action& x);
    void wheel(const Action& x);
    // Runs the calendar's loop over what has been posted and ends it once it has handled
    // everything and is about to wait again: every step a turn made has run by then.
    void run_wheel_loop_until_idle();
    void click_calendar_button(const Action& x);
    void act_in_note_dialog(const Action& x);
    void type_text(QWidget* window, const QString& text);
    void edit_note_box(NoteDialog& dialog, const Action& x);
    void act_in_marked_dates(const Action& x);
    // A row the list lacks or cannot scroll into view is not clicked.
    void click_list_row(MarkedDatesWindow& window, int row);
    void come_back(const Action& x);
    void move_today(const Action& x);

    // What a step of the grid must give: `count` steps of `months` each, refused ones leaving
    // the grid as it is; or the current month.
    void expect_steps(const std::string& step, int months, int count);
    void expect_current_month(const std::string& step);
    void tally(const Action& x, const MarkTable& before);

    Date today_;
    CalendarState state_;
    MarkSaver saver_{[] {}, [] {}, [] {}};  // the windows as connected in the program; no file
    std::unique_ptr<WindowSet> windows_;
    std::unique_ptr<CalendarWiring> wiring_;
    DialogWatch dialog_watch_{*this};
    NoteDialog* watched_dialog_ = nullptr;
    Observed seen_;
    MessageAnswer clear_all_answer_ = MessageAnswer::no;
    std::string problems_;
    Reach reach_;
};

}  // namespace tolve::testing
