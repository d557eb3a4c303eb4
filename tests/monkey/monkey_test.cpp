// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: random user actions from a seeded generator on the real windows, offscreen.
// Presses on the day cells (left, right, middle, released outside), keys, wheel turns, the
// buttons, the note dialog with random text, the marked-dates window and now and then a
// new date. After every action the calendar must still be sound: the marks keep their
// rules, the grid shows exactly the marks, an open note dialog speaks of its own day, the
// visible list shows the marks, and the mark file's text reads back as the same marks.
// A failure prints the seed and the shortest list of actions found that still shows it.
//
//   TOLVE_MONKEY_SEED=<n>             this seed alone (else a few fixed seeds)
//   TOLVE_MONKEY_ACTIONS=<n>          actions per seed
//   TOLVE_MONKEY_SHRINK_SECONDS=<n>   time allowed for shrinking a failure's action list
//   TOLVE_MONKEY_TRACE=1              the calendar's state after each action of the shrunk list
//
// Wheel turns are posted to the window and stepped by the calendar's own wheel loop, run
// until it is idle again; every other action is delivered directly, as Qt Test does.
#include "tests/ui/window_fixture.h"

#include "tests/monkey/grid_model.h"

#include "app/wheel_loop.h"
#include "core/marked_dates.h"
#include "core/month_steps.h"
#include "core/note_text.h"
#include "core/texts.h"
#include "store/mark_lines.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/marked_dates_list.h"
#include "ui/note_limit.h"

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tolve::testing {
namespace {

using namespace std::chrono;
using testing::describe;  // the date's, beside this file's own for actions

std::string quoted(const QString& text)
{
    std::string out = "\"";
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'\n': out += "\\n"; break;
        case U'\r': out += "\\r"; break;
        case U'\t': out += "\\t"; break;
        case U'\\': out += "\\\\"; break;
        case U'"': out += "\\\""; break;
        default:
            if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xA0 || c == 0x3000 || c == 0x200D) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "\\u{%X}", static_cast<unsigned>(c));
                out += hex;
            } else {
                out += QString::fromUcs4(&c, 1).toStdString();
            }
        }
    }
    return out + "\"";
}

std::optional<long> env_number(const char* name)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < 0)
        return std::nullopt;
    return value;
}

// ---------------------------------------------------------------------------------------
// Actions. Each is plain data, so a recorded list replays the same on a fresh calendar;
// an action that does not apply any more (a row the list lacks, a dialog that is closed)
// does nothing.

enum class Act {
    cell_press,          // a: cell, b: 0 left, 1 right, 2 middle
    cell_press_outside,  // a: cell, b: button; released off the window's cells
    cell_press_slide,    // a: cell, b: button, c: the cell the release is over
    key,                 // a: index into main_keys
    wheel,               // a: WheelTarget, c: cell; deltas
    calendar_button,     // a: 2..7, the buttons from year up to All  Dates
    note_type,           // text, typed key by key where the dialog's focus is
    note_paste,          // text, b: 1 replaces the whole box
    note_erase,          // a: backspaces, 0 for the whole box
    note_left,
    note_right,
    note_escape,
    list_row,     // a: row
    list_key,     // a: index into list_keys
    list_ok,
    clear_all,    // b: 1 answered Yes
    list_close,   // the title bar's close button
    come_back,    // a: 0 grid window, 1 note dialog, 2 marked-dates window
    today_moves,  // days: the new today, in days since 1970
};

enum WheelTarget { wheel_cell, wheel_window, wheel_month_display, wheel_letter, wheel_arrow, wheel_list,
                   wheel_note, wheel_targets };

struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

const KeyChoice main_keys[] = {
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+PageUp"},
    {Qt::Key_PageDown, Qt::ControlModifier, "Ctrl+PageDown"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
};
constexpr int main_key_count = static_cast<int>(std::size(main_keys));

const KeyChoice list_keys[] = {
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
};
constexpr int list_key_count = static_cast<int>(std::size(list_keys));

const char* const button_names[] = {"left", "right", "middle"};
const char* const calendar_button_names[] = {"", "", "year up", "year down", "Current  Month", "month up",
                                          "month down", "All  Dates"};
const char* const wheel_target_names[] = {"cell", "grid window", "month display", "month letter",
                                          "month-down button", "marked-dates list", "note box"};

struct Action {
    Act act{};
    int a = 0;
    int b = 0;
    int c = 0;
    int days = 0;
    std::vector<int> deltas;
    QString text;
};

Qt::MouseButton mouse_button(int b)
{
    return b == 1 ? Qt::RightButton : b == 2 ? Qt::MiddleButton : Qt::LeftButton;
}

std::string describe(const Action& x)
{
    std::ostringstream out;
    switch (x.act) {
    case Act::cell_press: out << button_names[x.b] << " press on cell " << x.a; break;
    case Act::cell_press_outside:
        out << button_names[x.b] << " press on cell " << x.a << ", released outside the cells";
        break;
    case Act::cell_press_slide:
        out << button_names[x.b] << " press on cell " << x.a << ", released over cell " << x.c;
        break;
    case Act::key: out << "key " << main_keys[x.a].name << " in the grid window"; break;
    case Act::wheel:
        out << "wheel on the " << wheel_target_names[x.a];
        if (x.a == wheel_cell)
            out << " " << x.c;
        out << ":";
        for (const int d : x.deltas)
            out << " " << (d > 0 ? "+" : "") << d;
        break;
    case Act::calendar_button: out << "button " << calendar_button_names[x.a]; break;
    case Act::note_type: out << "type " << quoted(x.text) << " in the note dialog"; break;
    case Act::note_paste:
        out << "paste " << quoted(x.text) << (x.b ? " over the whole note box" : " into the note box");
        break;
    case Act::note_erase:
        if (x.a == 0)
            out << "select all in the note box and erase it";
        else
            out << x.a << " backspaces in the note box";
        break;
    case Act::note_left: out << "note dialog's left button"; break;
    case Act::note_right: out << "note dialog's right button"; break;
    case Act::note_escape: out << "Escape in the note dialog"; break;
    case Act::list_row: out << "click on row " << x.a << " of the marked-dates list"; break;
    case Act::list_key: out << "key " << list_keys[x.a].name << " in the marked-dates list"; break;
    case Act::list_ok: out << "marked-dates window's OK"; break;
    case Act::clear_all: out << "Clear All, answered " << (x.b ? "Yes" : "No"); break;
    case Act::list_close: out << "close the marked-dates window from its title bar"; break;
    case Act::come_back:
        out << "come back to the " << (x.a == 0 ? "grid window" : x.a == 1 ? "note dialog" : "marked-dates window");
        break;
    case Act::today_moves: out << "today becomes " << describe(Date{days{x.days}}); break;
    }
    return out.str();
}

// The calendar's colours, as a user sees them.
QColor model_colour(ModelBack back)
{
    switch (back) {
    case ModelBack::cyan: return QColor(0, 255, 255);
    case ModelBack::green: return QColor(0, 255, 0);
    case ModelBack::white: return QColor(255, 255, 255);
    case ModelBack::kept: break;
    }
    return {};
}

QWheelEvent* wheel_event(QWidget* target, int delta)
{
    const QPointF at = QRectF(target->rect()).center();
    return new QWheelEvent(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
}

// ---------------------------------------------------------------------------------------
// One calendar, as start-up leaves it, with today fixed and the message boxes answered.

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
    explicit Calendar(Date start_today) : today_(start_today)
    {
        set_today_source([this] { return today_; });
        set_message_box_handler([this](const MessageRequest& request) { return answer(request); });
        fill_month_tables(state_);
        state_.anchor_date = today_;
        state_.focus_index = -1;
        windows_ = std::make_unique<WindowSet>(state_);
        windows_->calendar_window().build_cal();
        (void)QTest::qWaitForWindowExposed(&windows_->calendar_window());
        settle();
    }

    ~Calendar()
    {
        windows_.reset();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        set_message_box_handler({});
        set_today_source({});
    }

    Calendar(const Calendar&) = delete;
    Calendar& operator=(const Calendar&) = delete;

    CalendarState& state() { return state_; }
    CalendarWindow& calendar_window() { return windows_->calendar_window(); }
    Form2* visible_dialog() const
    {
        Form2* d = windows_->existing_form2();
        return d && d->isVisible() ? d : nullptr;
    }
    Form3* visible_list() const
    {
        Form3* l = windows_->existing_form3();
        return l && l->isVisible() ? l : nullptr;
    }

    // Performs one action, lets the events it caused run, and checks the calendar.
    // Empty when everything holds, else what went wrong.
    const Reach& reach() const { return reach_; }

    std::string act(const Action& x)
    {
        ++serial_;
        problems_.clear();
        press_key_.reset();
        expected_anchor_.reset();
        jump_key_ = no_date_key;
        const MarkTable before = state_.marks;
        perform(x);
        settle();
        std::string found = check(before);
        if (found.empty() && !problems_.empty())
            found = problems_;
        tally(x, before);
        return found;
    }

private:
    // What the note dialog was filled in with when it last became active.
    struct FillIn {
        DateKey key = no_date_key;
        std::string note;
        long serial = 0;
    };

    class DialogWatch : public QObject {
    public:
        explicit DialogWatch(Calendar& calendar) : calendar_(calendar) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Seen just before the dialog fills itself in from the same values.
            if (event->type() == QEvent::WindowActivate)
                calendar_.dialog_activated(static_cast<Form2*>(watched));
            return false;
        }

    private:
        Calendar& calendar_;
    };

    MessageAnswer answer(const MessageRequest& request)
    {
        if (request.buttons == MessageButtons::yes_no)
            return clear_all_answer_;
        ++reach_.limit_messages;
        // The limit message is only for a full table.
        if (mark_count(state_.marks) != max_marks)
            problems_ += "the limit message came with " + std::to_string(mark_count(state_.marks)) +
                         " marks in the table; ";
        return MessageAnswer::ok;
    }

    void dialog_activated(Form2* dialog)
    {
        FillIn fill;
        fill.key = dialog->day_key();
        fill.serial = serial_;
        for (int s = 0; s < max_marks && state_.marks.mark_keys[s] != no_date_key; ++s) {
            if (state_.marks.mark_keys[s] == fill.key)
                fill.note = state_.marks.mark_notes[s];
        }
        fill_in_ = fill;
        typed_since_fill_in_ = false;
        ++reach_.dialog_fill_ins;
    }

    void watch_dialog()
    {
        Form2* dialog = windows_->existing_form2();
        if (dialog && dialog != watched_dialog_) {
            dialog->installEventFilter(&dialog_watch_);
            watched_dialog_ = dialog;
        }
    }

    void settle()
    {
        watch_dialog();
        for (int i = 0; i < 2; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The window a click lands in becomes the active one, as the window manager makes it.
    void bring_forward(QWidget* window)
    {
        if (window->isActiveWindow())
            return;
        window->activateWindow();
        watch_dialog();
        QCoreApplication::processEvents();
    }

    QPoint outside_the_cells(int cell) const
    {
        // Above the grid, over the weekday frame: a release that is over no cell.
        return QPoint(10, -CalendarWindow::cell_top_left(cell).y() + 2);
    }

    void press_cell(const Action& x)
    {
        CalendarWindow& f = calendar_window();
        bring_forward(&f);
        DayButton* cell = f.day_cell(x.a);
        press_key_ = make_date_key(state_.grid_start + days{x.a});
        const Qt::MouseButton button = mouse_button(x.b);
        switch (x.act) {
        case Act::cell_press: QTest::mouseClick(cell, button); break;
        case Act::cell_press_outside:
            QTest::mousePress(cell, button);
            QTest::mouseRelease(cell, button, {}, outside_the_cells(x.a));
            break;
        case Act::cell_press_slide: {
            QTest::mousePress(cell, button);
            const QPoint over = CalendarWindow::cell_top_left(x.c) - CalendarWindow::cell_top_left(x.a) + QPoint(20, 20);
            QTest::mouseRelease(cell, button, {}, over);
            break;
        }
        default: break;
        }
    }

    void type_text(QWidget* window, const QString& text)
    {
        for (const char32_t c : text.toUcs4()) {
            QWidget* target = window->focusWidget() ? window->focusWidget() : window;
            if (!window->isVisible())
                return;  // a typed Space clicked a button that put the dialog away
            if (c == U'\n' || c == U'\r')
                QTest::keyClick(target, Qt::Key_Return);
            else if (c == U'\t')
                QTest::keyClick(target, Qt::Key_Tab);
            else if (c == U' ')
                QTest::keyClick(target, Qt::Key_Space);
            else if (c < 0x80 && std::isalnum(static_cast<int>(c)))
                QTest::keyClick(target, static_cast<char>(c));
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                    Qt::NoModifier);
            typed_since_fill_in_ = true;
        }
    }

    void wheel(const Action& x)
    {
        QWidget* target = nullptr;
        bool steps = true;
        CalendarWindow& f = calendar_window();
        switch (x.a) {
        case wheel_cell: target = f.day_cell(x.c); break;
        case wheel_window: target = &f; break;
        case wheel_month_display: target = f.month_display(); break;
        case wheel_letter: target = f.month_letter_strip(1); break;
        case wheel_arrow: target = f.month_down_button(); break;
        case wheel_list:
            if (Form3* l = visible_list())
                target = l->List1()->viewport();
            steps = false;
            break;
        case wheel_note:
            if (Form2* d = visible_dialog())
                target = d->Text1()->viewport();
            steps = false;
            break;
        default: break;
        }
        if (!target)
            return;

        // The turns are whole notches one way, or smaller deltas adding up to them.
        std::optional<Date> anchor = state_.anchor_date;
        if (steps) {
            int total = 0;
            for (const int d : x.deltas)
                total += d;
            for (int n = 0; n < std::abs(total) / 120; ++n) {
                if (const auto next = stepped_anchor(*anchor, total < 0 ? 1 : -1))
                    anchor = next;
            }
        }
        expected_anchor_ = anchor;

        for (const int d : x.deltas)
            QCoreApplication::postEvent(target, wheel_event(target, d));
        const int builds = f.build_count();
        run_wheel_loop_until_idle();
        reach_.wheel_steps += f.build_count() - builds;
    }

    // Runs the calendar's loop over what has been posted and ends it once it has handled
    // everything and is about to wait again: every step a turn made has run by then.
    void run_wheel_loop_until_idle()
    {
        QObject helper;
        bool delivered = false;
        QMetaObject::invokeMethod(&helper, [&] { delivered = true; }, Qt::QueuedConnection);
        auto* dispatcher = QAbstractEventDispatcher::instance();
        const auto connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] {
            if (delivered && !state_.quitting) {
                state_.quitting = true;
                QMetaObject::invokeMethod(&helper, [] {}, Qt::QueuedConnection);  // wakes the wait
            }
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [this] {
            problems_ += "the wheel loop did not come back to idle; ";
            state_.quitting = true;
        });
        guard.start(seconds(10));
        state_.quitting = false;
        wheel_loop(state_, *windows_);
        QObject::disconnect(connection);
        // The next turn starts the loop anew.
        state_.quitting = false;
        state_.wheel_running = false;
    }

    void perform(const Action& x)
    {
        CalendarWindow& f = calendar_window();
        switch (x.act) {
        case Act::cell_press:
        case Act::cell_press_outside:
        case Act::cell_press_slide: press_cell(x); break;
        case Act::key: {
            bring_forward(&f);
            QWidget* target = f.focusWidget() ? f.focusWidget() : &f;
            const KeyChoice& k = main_keys[x.a];
            if (auto* cell = qobject_cast<DayButton*>(target); cell && (k.key == Qt::Key_Space || k.key == Qt::Key_Return))
                press_key_ = make_date_key(state_.grid_start + days{cell->index()});
            QTest::keyClick(target, k.key, k.modifiers);
            break;
        }
        case Act::wheel: wheel(x); break;
        case Act::calendar_button: {
            bring_forward(&f);
            QPushButton* buttons[] = {nullptr, nullptr, f.year_up_button(), f.year_down_button(), f.current_month_button(),
                                      f.month_up_button(), f.month_down_button(), f.all_dates_button()};
            QTest::mouseClick(buttons[x.a], Qt::LeftButton);
            break;
        }
        case Act::note_type:
        case Act::note_paste:
        case Act::note_erase:
        case Act::note_left:
        case Act::note_right:
        case Act::note_escape: {
            Form2* d = visible_dialog();
            if (!d)
                return;
            bring_forward(d);
            if (!d->isVisible())
                return;
            if (x.act == Act::note_type) {
                type_text(d, x.text);
            } else if (x.act == Act::note_paste || x.act == Act::note_erase) {
                QPlainTextEdit* box = d->Text1();
                if (!box->isEnabled())
                    return;
                if (x.act == Act::note_paste) {
                    if (x.b)
                        box->selectAll();
                    box->insertPlainText(x.text);
                } else if (x.a == 0) {
                    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(box, Qt::Key_Backspace);
                } else {
                    for (int i = 0; i < x.a; ++i)
                        QTest::keyClick(box, Qt::Key_Backspace);
                }
                typed_since_fill_in_ = true;
            } else if (x.act == Act::note_escape) {
                QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
            } else {
                QTest::mouseClick(x.act == Act::note_left ? d->Command1() : d->Command2(), Qt::LeftButton);
            }
            break;
        }
        case Act::list_row:
        case Act::list_key:
        case Act::list_ok:
        case Act::clear_all:
        case Act::list_close: {
            Form3* l = visible_list();
            if (!l)
                return;
            bring_forward(l);
            if (!l->isVisible())
                return;
            MarkedDatesList* list = l->List1();
            if (x.act == Act::list_row) {
                if (x.a >= list->count())
                    return;
                list->scrollToItem(list->item(x.a));
                const QRect rect = list->visualItemRect(list->item(x.a));
                if (!list->viewport()->rect().contains(rect.center()))
                    return;
                const DateKey key = state_.marks.mark_keys[l->list_order()[static_cast<std::size_t>(x.a)]];
                const int builds = f.build_count();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
                if (f.build_count() != builds && state_.focus_key == key) {
                    jump_key_ = key;  // the list jumped to the row's day
                    ++reach_.list_jumps;
                }
            } else if (x.act == Act::list_key) {
                QTest::keyClick(list, list_keys[x.a].key, list_keys[x.a].modifiers);
            } else if (x.act == Act::list_ok) {
                QTest::mouseClick(l->Command1(), Qt::LeftButton);
            } else if (x.act == Act::clear_all) {
                clear_all_answer_ = x.b ? MessageAnswer::yes : MessageAnswer::no;
                QTest::mouseClick(l->Command2(), Qt::LeftButton);
                clear_all_pressed_ = x.b ? 1 : 0;
            } else {
                l->close();
            }
            break;
        }
        case Act::come_back: {
            QWidget* w = x.a == 0 ? static_cast<QWidget*>(&f)
                       : x.a == 1 ? static_cast<QWidget*>(visible_dialog())
                                  : static_cast<QWidget*>(visible_list());
            if (w)
                bring_forward(w);
            break;
        }
        case Act::today_moves:
            today_ = Date{days{x.days}};
            f.check_today();  // what its timer does
            break;
        }
    }

    void tally(const Action& x, const MarkTable& before)
    {
        reach_.most_marks = std::max(reach_.most_marks, mark_count(state_.marks));
        if (x.act == Act::note_left && state_.marks.mark_notes != before.mark_notes)
            ++reach_.notes_stored;
        if (x.act == Act::clear_all && x.b && mark_count(before) > 0)
            ++reach_.cleared;
    }

    // The window against the monkey's own model of the grid.
    std::string check_grid()
    {
        CalendarWindow& f = calendar_window();
        if (!f.isVisible())
            return "the grid window is hidden";
        if (std::string fault = model_grid_range_fault(state_.anchor_date); !fault.empty())
            return fault + " (anchor " + describe(state_.anchor_date) + ")";
        const ModelGrid model = model_grid(state_.anchor_date, state_.band_flag, local_today(), state_.marks);
        if (model.start != state_.grid_start)
            return "the grid starts on " + describe(state_.grid_start) + " but its anchor " +
                   describe(state_.anchor_date) + " puts the start on " + describe(model.start);
        if (f.year_display()->text().toStdString() != model.year_text || f.month_display()->text().toStdString() != model.month_text)
            return "the displays read " + f.month_display()->text().toStdString() + f.year_display()->text().toStdString() +
                   " for an anchor in " + model.month_text + model.year_text;
        for (int column = 0; column < model_letter_months; ++column) {
            std::string shown;
            for (int index = 0; index < 6; ++index)
                shown += f.month_letter(column, index).toStdString();
            const std::string& abbrev = model.letters[column];
            if (shown != abbrev + abbrev)
                return "the month letters of column " + std::to_string(column) + " read " + shown + " for " + abbrev;
        }
        if (state_.today_index != model.today_cell)
            return "today is taken for cell " + std::to_string(state_.today_index) + " instead of " +
                   std::to_string(model.today_cell);
        for (int i = 0; i < model_cells; ++i) {
            const ModelCell& expected = model.cells[i];
            const DayButton* cell = f.day_cell(i);
            const std::string where = "cell " + std::to_string(i) + " (" + describe(expected.date) + ") ";
            if (cell->caption().toStdString() != expected.caption)
                return where + "reads \"" + cell->caption().toStdString() + "\"";
            if (static_cast<int>(cell->picture()) != static_cast<int>(expected.picture))
                return where + "shows picture " + std::to_string(static_cast<int>(cell->picture())) +
                       ", its mark calls for " + std::to_string(static_cast<int>(expected.picture));
            if (cell->font().pointSize() != expected.font_points || cell->font().italic() != expected.italic)
                return where + "has " + std::to_string(cell->font().pointSize()) + "-point" +
                       (cell->font().italic() ? " italic" : "") + " figures instead of " +
                       std::to_string(expected.font_points) + "-point" + (expected.italic ? " italic" : "");
            // A note longer than the box allows comes only from a hand-made file, never here.
            const QString tip = QString::fromStdString(expected.marked ? expected.note : std::string());
            if (cell->toolTip() != tip)
                return where + "has the tooltip " + quoted(cell->toolTip()) + ", its note is " + quoted(tip);
            const QColor back = cell->back_colour();
            if (expected.back != ModelBack::kept && back != model_colour(expected.back))
                return where + "has the back colour " + back.name().toStdString() + " instead of " +
                       model_colour(expected.back).name().toStdString();
            // A marked day keeps a colour some earlier build gave its cell, or none yet.
            if (expected.back == ModelBack::kept && back.isValid() && back != model_colour(ModelBack::cyan) &&
                back != model_colour(ModelBack::green) && back != model_colour(ModelBack::white))
                return where + "has the back colour " + back.name().toStdString() + ", which no build gives";
        }
        return {};
    }

    std::string check_dialog()
    {
        Form2* d = visible_dialog();
        if (!d)
            return {};
        if (!fill_in_)
            return "the note dialog is open but was never filled in";
        const DateKey key = d->day_key();
        if (key != fill_in_->key)
            return "the note dialog works on " + std::to_string(key) + " but was filled in for " +
                   std::to_string(fill_in_->key);
        const std::optional<Date> day = date_of_key(key);
        if (!day)
            return "the note dialog is open for no day (key " + std::to_string(key) + ")";
        const std::string caption = caption_text(*day, state_.month_abbrevs);
        if (d->windowTitle().toStdString() != caption)
            return "the note dialog of " + describe(*day) + " is captioned " + quoted(d->windowTitle());
        if (press_key_ && fill_in_->serial == serial_ && key != *press_key_)
            return "a press on the day " + std::to_string(*press_key_) + " opened the note dialog of " +
                   std::to_string(key);
        const QString shown = d->Text1()->toPlainText();
        const QString filled = QString::fromStdString(note_for_box(fill_in_->note));
        const std::string left = d->Command1()->text().toStdString();
        const std::string right = d->Command2()->text().toStdString();
        if (d->edit_mode()) {
            if (!d->Text1()->isEnabled())
                return "the note dialog edits with its box disabled";
            if (right != "Clear Date" || left != (fill_in_->note.empty() ? "Save Note" : "OK"))
                return "the editing note dialog's buttons read " + left + " / " + right;
            if (!typed_since_fill_in_ && shown != filled)
                return "the note dialog of " + describe(*day) + " shows " + quoted(shown) + " for the note " +
                       quoted(filled);
        } else {
            if (d->Text1()->isEnabled())
                return "the note dialog shows a note in an editable box";
            if (left != "OK" || right != "Remove Note")
                return "the viewing note dialog's buttons read " + left + " / " + right;
            if (shown != filled)
                return "the note dialog of " + describe(*day) + " shows " + quoted(shown) + " for the note " +
                       quoted(filled);
        }
        return {};
    }

    std::string check_list()
    {
        Form3* l = visible_list();
        if (!l)
            return {};
        const std::vector<int> order = marked_dates_order(state_.marks);
        MarkedDatesList* list = l->List1();
        if (list->count() != static_cast<int>(order.size()))
            return "the marked-dates list has " + std::to_string(list->count()) + " rows for " +
                   std::to_string(order.size()) + " marks";
        for (int row = 0; row < list->count(); ++row) {
            const int s = order[static_cast<std::size_t>(row)];
            const std::string expected =
                list_row_text(state_.marks.mark_keys[s], state_.marks.mark_notes[s], state_.month_abbrevs);
            if (list->item(row)->text().toStdString() != expected)
                return "row " + std::to_string(row) + " of the marked-dates list reads " +
                       quoted(list->item(row)->text()) + " instead of " + quoted(QString::fromStdString(expected));
        }
        return {};
    }

    std::string check(const MarkTable& before)
    {
        if (const std::string broken = invariant_violation(state_.marks); !broken.empty())
            return "the marks break their rules: " + broken;
        // Every note here came through the note dialog.
        for (int s = 0; s < mark_count(state_.marks); ++s) {
            const std::string& note = state_.marks.mark_notes[s];
            if (trim_note_spaces(note) != note)
                return "the note of slot " + std::to_string(s) + " keeps spaces at its ends: " +
                       quoted(QString::fromStdString(note));
            if (visible_character_count(QString::fromStdString(note)) > note_max_characters)
                return "the note of slot " + std::to_string(s) + " is longer than the box allows: " +
                       quoted(QString::fromStdString(note));
        }
        if (jump_key_ != no_date_key) {
            const std::optional<Date> day = date_of_key(jump_key_);
            const auto index = day ? (*day - state_.grid_start).count() : -1;
            if (index < 0 || index >= grid_cells)
                return "choosing the row of " + std::to_string(jump_key_) + " left its day off the grid";
            if (calendar_window().focusWidget() != calendar_window().day_cell(static_cast<int>(index)))
                return "choosing the row of " + std::to_string(jump_key_) + " left the focus off its cell";
        }
        if (std::string grid = check_grid(); !grid.empty())
            return "the grid: " + grid;
        if (std::string dialog = check_dialog(); !dialog.empty())
            return dialog;
        if (std::string list = check_list(); !list.empty())
            return list;

        MarkTable read_back;
        read_mark_file_text(mark_file_text(state_.marks), read_back);
        if (!(read_back == state_.marks)) {
            for (int s = 0; s <= max_marks; ++s) {
                if (read_back.mark_keys[s] != state_.marks.mark_keys[s] ||
                    read_back.mark_kinds[s] != state_.marks.mark_kinds[s] ||
                    read_back.mark_notes[s] != state_.marks.mark_notes[s])
                    return "the mark file reads back slot " + std::to_string(s) + " as " +
                           std::to_string(read_back.mark_keys[s]) + " kind " + std::to_string(read_back.mark_kinds[s]) +
                           " note " + quoted(QString::fromStdString(read_back.mark_notes[s])) + ", written from " +
                           std::to_string(state_.marks.mark_keys[s]) + " kind " +
                           std::to_string(state_.marks.mark_kinds[s]) + " note " +
                           quoted(QString::fromStdString(state_.marks.mark_notes[s]));
            }
        }

        if (expected_anchor_ && state_.anchor_date != *expected_anchor_)
            return "the wheel turn left the anchor on " + describe(state_.anchor_date) + " instead of " +
                   describe(*expected_anchor_);
        if (clear_all_pressed_ == 1 && mark_count(state_.marks) != 0)
            return "Clear All answered Yes left " + std::to_string(mark_count(state_.marks)) + " marks";
        if (clear_all_pressed_ == 0 && !(state_.marks == before))
            return "Clear All answered No changed the marks";
        clear_all_pressed_ = -1;
        return {};
    }

    Date today_;
    CalendarState state_;
    std::unique_ptr<WindowSet> windows_;
    DialogWatch dialog_watch_{*this};
    Form2* watched_dialog_ = nullptr;
    std::optional<FillIn> fill_in_;
    bool typed_since_fill_in_ = false;
    long serial_ = 0;
    std::optional<DateKey> press_key_;
    std::optional<Date> expected_anchor_;
    DateKey jump_key_ = no_date_key;
    MessageAnswer clear_all_answer_ = MessageAnswer::no;
    int clear_all_pressed_ = -1;
    std::string problems_;
    Reach reach_;
};

// ---------------------------------------------------------------------------------------
// The generator: what a restless user does next, given what is on the screen.

class Generator {
public:
    explicit Generator(std::uint64_t seed) : rng_(seed) {}

    Date start_today()
    {
        // Half the seeds start on the calendar's usual test day, the others anywhere in a
        // few decades, month ends included.
        if (rng_() % 2 == 0)
            return ymd(2019, 8, 1);
        return ymd(1990, 1, 1) + days{pick(0, 365 * 50)};
    }

    Action next(Calendar& calendar)
    {
        CalendarState& state = calendar.state();
        const bool dialog = calendar.visible_dialog() != nullptr;
        const bool list = calendar.visible_list() != nullptr;
        if (dialog && chance(60))
            return dialog_action();
        if (list && chance(30))
            return list_action();
        return main_action(state, dialog, list);
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    int some_cell(const CalendarState& state)
    {
        const int roll = pick(1, 100);
        if (roll <= 25 && state.today_index >= 0)
            return state.today_index;
        if (roll <= 55) {
            // A day that is marked, so kinds cycle, notes open and marks go again.
            std::vector<int> marked;
            for (int s = 0; s < mark_count(state.marks); ++s) {
                if (const auto day = date_of_key(state.marks.mark_keys[s])) {
                    const auto index = (*day - state.grid_start).count();
                    if (index >= 0 && index < grid_cells)
                        marked.push_back(static_cast<int>(index));
                }
            }
            if (!marked.empty())
                return marked[static_cast<std::size_t>(pick(0, static_cast<int>(marked.size()) - 1))];
        }
        return pick(0, grid_cells - 1);
    }

    QString some_text()
    {
        static const char16_t* const pieces[] = {
            u"Dentist", u"10:30", u"x", u"Mum's birthday", u" ", u"   ", u"\n", u"\r\n", u"\r", u"\t",
            u"\u00e9", u"e\u0301", u"\u00df", u"\u65e5\u672c\u8a9e", u"\u05e9\u05dc\u05d5\u05dd",
            u"\U0001F600", u"\U0001F1F8\U0001F1EA", u"\U0001F469\u200D\U0001F4BB", u"\u00a0", u"\u3000",
            u"marked1=20190801 x", u"\\", u"\\n", u"=", u"\u20ac", u"1", u"q",
            u"\u0085", u"\u2028", u"\u000c", u"\ufeff", u"\u00ff"};
        QString text;
        const int count = pick(0, 8);
        for (int i = 0; i < count; ++i)
            text += QString::fromUtf16(pieces[pick(0, static_cast<int>(std::size(pieces)) - 1)]);
        if (chance(5))
            text += QString(pick(150, 230), QChar(u'w'));  // past the box's limit
        return text;
    }

    Action dialog_action()
    {
        Action x;
        const int roll = pick(1, 100);
        if (roll <= 30) {
            x.act = Act::note_type;
            x.text = some_text();
        } else if (roll <= 42) {
            x.act = Act::note_paste;
            x.text = some_text();
            x.b = chance(50) ? 1 : 0;
        } else if (roll <= 50) {
            x.act = Act::note_erase;
            x.a = chance(50) ? 0 : pick(1, 5);
        } else if (roll <= 68) {
            x.act = Act::note_left;
        } else if (roll <= 80) {
            x.act = Act::note_right;
        } else if (roll <= 90) {
            x.act = Act::note_escape;
        } else {
            x.act = Act::come_back;
            x.a = chance(50) ? 0 : 1;
        }
        return x;
    }

    Action list_action()
    {
        Action x;
        const int roll = pick(1, 100);
        if (roll <= 40) {
            x.act = Act::list_row;
            x.a = pick(0, 12);
        } else if (roll <= 55) {
            x.act = Act::list_key;
            x.a = pick(0, list_key_count - 1);
        } else if (roll <= 65) {
            x.act = Act::list_ok;
        } else if (roll <= 78) {
            x.act = Act::clear_all;
            x.b = chance(12) ? 1 : 0;  // rarely Yes, so that the table also fills up
        } else if (roll <= 86) {
            x.act = Act::list_close;
        } else {
            x.act = Act::come_back;
            x.a = chance(50) ? 0 : 2;
        }
        return x;
    }

    Action main_action(const CalendarState& state, bool dialog, bool list)
    {
        Action x;
        const int roll = pick(1, 1000);
        if (roll <= 420) {
            x.act = Act::cell_press;
            x.a = some_cell(state);
            const int b = pick(1, 100);
            x.b = b <= 60 ? 0 : b <= 85 ? 1 : 2;
        } else if (roll <= 470) {
            x.act = chance(50) ? Act::cell_press_outside : Act::cell_press_slide;
            x.a = some_cell(state);
            x.b = pick(0, 2);
            x.c = pick(0, grid_cells - 1);
        } else if (roll <= 700) {
            x.act = Act::key;
            x.a = pick(0, main_key_count - 1);
        } else if (roll <= 780) {
            x.act = Act::wheel;
            x.a = pick(0, wheel_targets - 1);
            x.c = pick(0, grid_cells - 1);
            const int sign = chance(50) ? 1 : -1;
            if (chance(25)) {
                // A touchpad: small deltas adding up to one notch.
                const int parts = pick(2, 4);
                for (int i = 0; i < parts; ++i)
                    x.deltas.push_back(sign * 120 / parts);
                if (120 % parts)
                    x.deltas.push_back(sign * (120 % parts));
            } else {
                const int turns = pick(1, 4);
                for (int i = 0; i < turns; ++i)
                    x.deltas.push_back(sign * 120 * pick(1, 2));
            }
        } else if (roll <= 950) {
            x.act = Act::calendar_button;
            const int b = pick(1, 100);
            x.a = b <= 30 ? 7 : pick(2, 6);
        } else if (roll <= 975) {
            x.act = Act::today_moves;
            const Date now = local_today();
            const int r = pick(1, 100);
            Date next = now + days{1};
            if (r <= 60)
                next = now + days{pick(1, 3)};
            else if (r <= 75)
                next = now - days{1};  // the clock set back
            else if (r <= 85)
                next = now + days{pick(20, 400)};
            else if (r <= 92)
                next = first_supported_date + days{pick(0, 120)};
            else
                next = last_supported_date - days{pick(0, 120)};
            x.days = static_cast<int>(next.time_since_epoch().count());
        } else {
            x.act = Act::come_back;
            x.a = dialog && chance(50) ? 1 : list ? 2 : 0;
        }
        return x;
    }

    std::mt19937_64 rng_;
};

// ---------------------------------------------------------------------------------------
// Replays and shrinking.

struct Outcome {
    std::string failure;  // empty when every action passed
    std::size_t at = 0;   // the failing action's index
};

Outcome replay(Date start_today, const std::vector<Action>& actions, bool trace = false)
{
    Calendar calendar(start_today);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        std::string failure = calendar.act(actions[i]);
        if (trace) {
            const CalendarState& state = calendar.state();
            std::cout << "  " << (i + 1) << ". " << describe(actions[i]) << "\n       anchor "
                      << describe(state.anchor_date) << ", grid from " << describe(state.grid_start) << ", today "
                      << describe(local_today()) << ", " << mark_count(state.marks) << " marks, focus cell "
                      << state.focus_index << "\n";
        }
        if (!failure.empty())
            return {std::move(failure), i};
    }
    return {};
}

// The part of a failure that names the broken check, so that shrinking keeps to one fault.
std::string failure_kind(const std::string& failure)
{
    const auto cut = failure.find_first_of("0123456789\"(");
    return failure.substr(0, cut);
}

struct Shrunk {
    std::vector<Action> actions;
    int replays = 0;
    bool finished = true;  // false when the time ran out first
};

// Delta debugging: drops chunks of the list, halving their size from half the list down
// to single actions, and keeps every removal after which the same failure still shows.
Shrunk shrink(Date start_today, std::vector<Action> actions, const std::string& kind, seconds budget)
{
    const auto deadline = steady_clock::now() + budget;
    Shrunk result;
    for (std::size_t chunk = std::max<std::size_t>(actions.size() / 2, 1); chunk >= 1; chunk /= 2) {
        const std::size_t before_sweep = actions.size();
        for (std::size_t start = 0; start < actions.size();) {
            if (steady_clock::now() >= deadline) {
                result.finished = false;
                result.actions = std::move(actions);
                return result;
            }
            const std::size_t end = std::min(start + chunk, actions.size());
            std::vector<Action> candidate(actions.begin(), actions.begin() + static_cast<long>(start));
            candidate.insert(candidate.end(), actions.begin() + static_cast<long>(end), actions.end());
            ++result.replays;
            const Outcome outcome = replay(start_today, candidate);
            if (!outcome.failure.empty() && failure_kind(outcome.failure) == kind) {
                candidate.resize(outcome.at + 1);  // what follows the failure is not needed
                actions = std::move(candidate);
            } else {
                start = end;
            }
        }
        if (chunk == 1) {
            // Single actions again, until a whole sweep removes none.
            if (actions.size() == before_sweep)
                break;
            chunk = 2;
        }
    }
    result.actions = std::move(actions);
    return result;
}

std::string listing(const std::vector<Action>& actions)
{
    std::string out;
    for (std::size_t i = 0; i < actions.size(); ++i)
        out += "  " + std::to_string(i + 1) + ". " + describe(actions[i]) + "\n";
    return out;
}

// ---------------------------------------------------------------------------------------

std::vector<std::uint64_t> monkey_seeds()
{
    if (const auto seed = env_number("TOLVE_MONKEY_SEED"))
        return {static_cast<std::uint64_t>(*seed)};
    return {20190801, 1, 7, 31, 99, 2024, 424242, 8675309};
}

QtMessageHandler qt_default_messages = nullptr;

// The offscreen platform says so on every showing of the note dialog; nothing of ours.
void quiet_messages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    qt_default_messages(type, context, message);
}

class MonkeyTest : public ::testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override { qt_default_messages = qInstallMessageHandler(quiet_messages); }
    void TearDown() override { qInstallMessageHandler(qt_default_messages); }
};

TEST_P(MonkeyTest, RandomActionsKeepTheCalendarSound)
{
    const std::uint64_t seed = GetParam();
    const long count = env_number("TOLVE_MONKEY_ACTIONS").value_or(2500);
    const seconds shrink_budget{env_number("TOLVE_MONKEY_SHRINK_SECONDS").value_or(150)};

    Generator generator(seed);
    const Date start = generator.start_today();
    std::vector<Action> actions;
    std::string failure;
    const auto began = steady_clock::now();
    Reach reach;
    {
        Calendar calendar(start);
        for (long i = 0; i < count && failure.empty(); ++i) {
            actions.push_back(generator.next(calendar));
            failure = calendar.act(actions.back());
        }
        reach = calendar.reach();
    }
    const double took = duration<double>(steady_clock::now() - began).count();
    std::cout << "seed " << seed << ": " << actions.size() << " actions from " << describe(start) << " in " << took
              << " s; reached " << reach.most_marks << " marks, " << reach.limit_messages << " limit messages, "
              << reach.dialog_fill_ins << " note dialog fill-ins, " << reach.notes_stored << " notes stored, "
              << reach.list_jumps << " list jumps, " << reach.cleared << " Clear Alls, " << reach.wheel_steps
              << " wheel steps\n";
    if (failure.empty())
        return;

    std::cout << "seed " << seed << " failed at action " << actions.size() << ": " << failure
              << "\nshrinking the action list..." << std::endl;
    const Shrunk shrunk = shrink(start, actions, failure_kind(failure), shrink_budget);
    // TOLVE_MONKEY_TRACE=1 shows the calendar after each action of the shrunk list.
    const Outcome confirmed = replay(start, shrunk.actions, env_number("TOLVE_MONKEY_TRACE").value_or(0) != 0);
    ADD_FAILURE() << "TOLVE_MONKEY_SEED=" << seed << " fails after " << actions.size() << " actions: " << failure
                  << "\nShortest action list found (" << shrunk.actions.size() << " actions after "
                  << shrunk.replays << " replays"
                  << (shrunk.finished ? "" : "; time ran out, TOLVE_MONKEY_SHRINK_SECONDS gives more")
                  << "), starting with today " << describe(start) << ", its month on the grid and no marks:\n"
                  << listing(shrunk.actions) << "which fails with: "
                  << (confirmed.failure.empty() ? std::string("(passes when replayed)") : confirmed.failure);
}

// ---------------------------------------------------------------------------------------
// Action lists the monkey once shrank a failure to, replayed on a fresh calendar.

Action press(int cell, int button = 0)
{
    Action x;
    x.act = Act::cell_press;
    x.a = cell;
    x.b = button;
    return x;
}

Action act(Act kind, int a = 0)
{
    Action x;
    x.act = kind;
    x.a = a;
    return x;
}

Action today_becomes(Date day)
{
    Action x;
    x.act = Act::today_moves;
    x.days = static_cast<int>(day.time_since_epoch().count());
    return x;
}

struct Recorded {
    const char* name;
    Date start_today;
    std::vector<Action> actions;
};

void PrintTo(const Recorded& r, std::ostream* os)
{
    *os << r.name;
}

class MonkeyRegression : public ::testing::TestWithParam<Recorded> {
protected:
    void SetUp() override { qt_default_messages = qInstallMessageHandler(quiet_messages); }
    void TearDown() override { qInstallMessageHandler(qt_default_messages); }
};

TEST_P(MonkeyRegression, ReplaysSoundly)
{
    const Recorded& r = GetParam();
    const Outcome outcome = replay(r.start_today, r.actions);
    EXPECT_EQ(outcome.failure, "") << "at action " << outcome.at + 1 << ":\n" << listing(r.actions);
}

INSTANTIATE_TEST_SUITE_P(
    Recorded, MonkeyRegression,
    ::testing::Values(
        // Seed 2024: 12 January of the year 100 is on the grid from 11 January, but choosing
        // its row moved the grid to start on 18 January, and the focus went elsewhere.
        Recorded{"ARowOfJanuaryOfTheYear100JumpsToAGridShowingIt",
                 ymd(2019, 8, 1),
                 {act(Act::calendar_button, 7), today_becomes(ymd(100, 2, 15)), act(Act::key, 10), press(24), press(7),
                  press(9), press(34, 1), press(28, 2), press(25), press(19), press(16), act(Act::list_row, 7),
                  press(1, 1), act(Act::list_row, 0)}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(monkey_seeds()),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

}  // namespace
}  // namespace tolve::testing
