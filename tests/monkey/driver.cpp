// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/driver.h"

#include "app/wheel_loop.h"
#include "core/clock.h"
#include "tests/monkey/grid_model.h"
#include "ui/marked_dates_list.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <optional>

namespace tolve::testing {
namespace {

using namespace std::chrono;

// The event is allocated on the heap because postEvent takes ownership and deletes it after
// delivery. Only the vertical angle delta is filled in, where 120 is one notch of an ordinary
// wheel; the pixel delta stays empty.
QWheelEvent* wheel_event(QWidget* target, int delta)
{
    const QPointF at = QRectF(target->rect()).center();
    return new QWheelEvent(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
}

}  // namespace

// The clock source and the message box handler go in before any window exists, so code that asks
// for today or raises a message during start-up already gets this object's answers. The anchor is
// likewise set before the windows are handed the state and the first grid is built.
Calendar::Calendar(Date start_today) : today_(start_today)
{
    set_today_source([this] { return today_; });
    set_message_box_handler([this](const MessageRequest& request) { return answer(request); });
    state_.anchor_date = today_;
    state_.focus_index = -1;
    windows_ = std::make_unique<WindowSet>(state_);
    wiring_ = std::make_unique<CalendarWiring>(*windows_, saver_);
    windows_->calendar_window().build_cal();
    (void)QTest::qWaitForWindowExposed(&windows_->calendar_window());
    settle();
}

// Tears down in the reverse of construction: the wiring refers to the windows, so it goes first.
// Events and deletions still pending then run while the clock source and message handler are in
// place. Those two are cleared last but must be cleared here, since their lambdas hold this
// object's address.
Calendar::~Calendar()
{
    wiring_.reset();
    windows_.reset();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    set_message_box_handler({});
    set_today_source({});
}

// The cast holds because watch_dialog installs this filter on note dialogs and on nothing else.
// Installing it on another widget would make the cast invalid.
bool Calendar::DialogWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Seen just before the dialog fills itself in from the same values.
    if (event->type() == QEvent::WindowActivate)
        calendar_.dialog_activated(static_cast<NoteDialog*>(watched));
    // False passes the event on, so the dialog still handles its own activation.
    return false;
}

NoteDialog* Calendar::visible_dialog() const
{
    NoteDialog* d = windows_->existing_note_dialog();
    return d && d->isVisible() ? d : nullptr;
}

MarkedDatesWindow* Calendar::visible_list() const
{
    MarkedDatesWindow* l = windows_->existing_marked_dates_window();
    return l && l->isVisible() ? l : nullptr;
}

// Clears what belongs to a single action, performs it, lets its events run and only then checks.
// The fill-in and the typed flag are left alone, because an open dialog can stay filled in over
// many actions. The number rises first, so a fill-in caused by this action bears its number.
std::string Calendar::act(const Action& x)
{
    ++seen_.serial;
    problems_.clear();
    seen_.press_key.reset();
    seen_.expected_anchor.reset();
    seen_.expected_flipped.reset();
    seen_.jump_key = no_date_key;
    seen_.clear_all_yes.reset();
    // A full copy, taken before the action changes the table in place; both the checks and the
    // tally compare against it.
    seen_.before = state_.marks;
    perform(x);
    settle();
    std::string found = check_calendar(state_, calendar_window(), visible_dialog(), visible_list(), seen_);
    // What the checks found comes first; trouble noted while performing is reported only when they
    // found nothing, so it can't hide behind an empty result.
    if (found.empty() && !problems_.empty())
        found = problems_;
    tally(x, seen_.before);
    return found;
}

// Stands in for the user at every message box. A Yes/No question gets the answer
// act_in_marked_dates chose just before its click; any other request is taken to be the limit
// message and held against the table. Trouble is collected in problems_, since the calendar is in
// the middle of its own code here, and act reports it afterwards.
MessageAnswer Calendar::answer(const MessageRequest& request)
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

// Records the day and note the dialog is about to show, read from the state and not from the note
// box, so the checks have something independent to compare the box with.
void Calendar::dialog_activated(NoteDialog* dialog)
{
    FillIn fill;
    fill.key = dialog->day_key();
    fill.serial = seen_.serial;
    // The scan ends at the first empty slot, so it relies on the marks filling the table from the
    // front without gaps. A day with no mark leaves the note empty.
    for (int s = 0; s < max_marks && state_.marks.mark_keys[s] != no_date_key; ++s) {
        if (state_.marks.mark_keys[s] == fill.key)
            fill.note = state_.marks.mark_notes[s];
    }
    seen_.fill_in = fill;
    // Anything typed earlier belonged to the previous fill-in.
    seen_.typed_since_fill_in = false;
    ++reach_.dialog_fill_ins;
}

// The dialog may not exist until an action first needs it, so this is called repeatedly and does
// nothing while there is none. Remembering the pointer keeps the filter to one installation for
// each new dialog.
void Calendar::watch_dialog()
{
    NoteDialog* dialog = windows_->existing_note_dialog();
    if (dialog && dialog != watched_dialog_) {
        dialog->installEventFilter(&dialog_watch_);
        watched_dialog_ = dialog;
    }
}

// Watching comes first, so that a dialog the action has just created has its filter before a
// pending activation reaches it. The second round picks up events and deletions that the first one
// caused.
void Calendar::settle()
{
    watch_dialog();
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        // Outside a running event loop processEvents leaves objects given to deleteLater alone, so
        // their deletion has to be sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Events are run here so that the activation, and the dialog's fill-in with it, is over before the
// click or key that follows. They may also hide a window, which is why the callers for the dialog
// and the list look at visibility again afterwards.
void Calendar::bring_forward(QWidget* window)
{
    if (window->isActiveWindow())
        return;
    window->activateWindow();
    watch_dialog();
    QCoreApplication::processEvents();
}

// Mouse positions are relative to the pressed cell, so the cell's own top is taken off again. With
// a top of 150 the result is -148, which is height 2 in the coordinates cell_top_left uses,
// whatever row the cell is in.
QPoint Calendar::outside_the_cells(int cell) const
{
    // Above the grid, over the weekday frame: a release that is over no cell.
    return QPoint(10, -CalendarWindow::cell_top_left(cell).y() + 2);
}

void Calendar::press_cell(const Action& x)
{
    CalendarWindow& f = calendar_window();
    bring_forward(&f);
    DayButton* cell = f.day_cell(x.cell);
    // Taken before the click, which may change the grid: cell 0 is grid_start itself and cell 10
    // is ten days later. The day is recorded for all three kinds of press, wherever the button is
    // released.
    seen_.press_key = make_date_key(state_.grid_start + days{x.cell});
    const Qt::MouseButton button = mouse_button(x.button);
    switch (x.act) {
    case Act::cell_press: QTest::mouseClick(cell, button); break;
    case Act::cell_press_outside:
        QTest::mousePress(cell, button);
        QTest::mouseRelease(cell, button, {}, outside_the_cells(x.cell));
        break;
    case Act::cell_press_slide: {
        QTest::mousePress(cell, button);
        // The release goes to the pressed cell, as Qt's mouse grab would send it, at a position
        // relative to that cell. The difference of the two corners leads to the other cell, and 20
        // by 20 moves on from its corner. When both cells are the same, the release is simply at
        // (20, 20).
        const QPoint over = CalendarWindow::cell_top_left(x.release_cell) - CalendarWindow::cell_top_left(x.cell) +
                            QPoint(20, 20);
        QTest::mouseRelease(cell, button, {}, over);
        break;
    }
    default: break;
    }
}

void Calendar::type_text(QWidget* window, const QString& text)
{
    // Going by code points keeps a surrogate pair together, so a character outside the basic plane
    // arrives as one key event.
    for (const char32_t c : text.toUcs4()) {
        // Looked up for each character, because a Tab or a clicked button can move the focus in
        // the middle of the text.
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        if (!window->isVisible())
            return;  // a typed Space clicked a button that put the dialog away
        // These characters are pressed as real keys, so they also do what the focused widget makes
        // of them; "\r\n" gives two Returns. ASCII letters and digits have keys as well, and the
        // rest travels as the event's text with no known key.
        if (c == U'\n' || c == U'\r')
            QTest::keyClick(target, Qt::Key_Return);
        else if (c == U'\t')
            QTest::keyClick(target, Qt::Key_Tab);
        else if (c == U' ')
            QTest::keyClick(target, Qt::Key_Space);
        else if (c < 0x80 && std::isalnum(static_cast<int>(c)))
            QTest::keyClick(target, static_cast<char>(c));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
        // Set wherever the key went, even to a button, so it means that the note may have changed
        // and not that it did.
        seen_.typed_since_fill_in = true;
    }
}

void Calendar::wheel(const Action& x)
{
    QWidget* target = nullptr;
    bool steps = true;
    CalendarWindow& f = calendar_window();
    switch (x.wheel_target) {
    case wheel_cell: target = f.day_cell(x.cell); break;
    case wheel_window: target = &f; break;
    case wheel_month_display: target = f.month_display(); break;
    case wheel_letter: target = f.month_letter_strip(1); break;
    case wheel_arrow: target = f.month_down_button(); break;
    case wheel_list:
        if (MarkedDatesWindow* l = visible_list())
            target = l->dates_list()->viewport();
        // The list and the note box are not expected to step the grid, so the expectation becomes
        // zero steps: the anchor and bands must stay as they are.
        steps = false;
        break;
    case wheel_note:
        if (NoteDialog* d = visible_dialog())
            target = d->note_box()->viewport();
        steps = false;
        break;
    default: break;
    }
    if (!target)
        return;

    // The turns are whole notches one way, or smaller deltas adding up to them; a turn toward
    // the user is a month later.
    int total = 0;
    for (const int d : x.deltas)
        total += d;
    // Worked out before anything is posted, since it starts from the present anchor. Deltas of
    // -120 and -240 add up to -360, three steps of one month later; four of 30 make one step of a
    // month earlier.
    expect_steps("the wheel turn", total < 0 ? 1 : -1, steps ? std::abs(total) / 120 : 0);

    for (const int d : x.deltas)
        QCoreApplication::postEvent(target, wheel_event(target, d));
    const int builds = f.build_count();
    run_wheel_loop_until_idle();
    reach_.wheel_steps += f.build_count() - builds;
}

// Setting quitting is what ends wheel_loop, so the work here is to set it at the right moment:
// after the posted turns have been delivered and the dispatcher has nothing left to do.
void Calendar::run_wheel_loop_until_idle()
{
    QObject helper;
    bool delivered = false;
    // Queued behind the wheel events, so when it runs they have already been taken off the queue.
    // A wait that begins before then does not count as idle.
    QMetaObject::invokeMethod(
        &helper, [&] { delivered = true; }, Qt::QueuedConnection);
    auto* dispatcher = QAbstractEventDispatcher::instance();
    // Testing quitting as well keeps the wake-up from being posted again each time the dispatcher
    // is about to wait.
    const auto connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] {
        if (delivered && !state_.quitting) {
            state_.quitting = true;
            QMetaObject::invokeMethod(
                &helper, [] {}, Qt::QueuedConnection);  // wakes the wait
        }
    });
    // A loop that never settles is ended after ten seconds and reported as a problem, instead of
    // hanging the whole run.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [this] {
        problems_ += "the wheel loop did not come back to idle; ";
        state_.quitting = true;
    });
    guard.start(seconds(10));
    state_.quitting = false;
    wheel_loop(state_, *windows_);
    // The lambda refers to locals of this function, while the dispatcher lives on, so the
    // connection must not outlast the call.
    QObject::disconnect(connection);
    // The next turn starts the loop anew.
    state_.quitting = false;
    state_.wheel_running = false;
}

void Calendar::perform(const Action& x)
{
    switch (x.act) {
    case Act::cell_press:
    case Act::cell_press_outside:
    case Act::cell_press_slide: press_cell(x); break;
    case Act::key: press_key(x); break;
    case Act::wheel: wheel(x); break;
    case Act::calendar_button: click_calendar_button(x); break;
    case Act::note_type:
    case Act::note_paste:
    case Act::note_erase:
    case Act::note_left:
    case Act::note_right:
    case Act::note_escape: act_in_note_dialog(x); break;
    case Act::list_row:
    case Act::list_key:
    case Act::list_ok:
    case Act::clear_all:
    case Act::list_close: act_in_marked_dates(x); break;
    case Act::come_back: come_back(x); break;
    case Act::today_moves: move_today(x); break;
    }
}

void Calendar::press_key(const Action& x)
{
    CalendarWindow& f = calendar_window();
    bring_forward(&f);
    QWidget* target = f.focusWidget() ? f.focusWidget() : &f;
    const KeyChoice& k = main_keys[x.key];
    const bool ctrl = k.modifiers & Qt::ControlModifier;
    const std::string step = std::string("the key ") + k.name;
    // Expectations are set before the key is sent, because they start from the present state. Page
    // Down is later and Ctrl makes it a year, so Ctrl+Page Up is one step of -12 months.
    if (k.key == Qt::Key_PageUp || k.key == Qt::Key_PageDown)
        expect_steps(step, (k.key == Qt::Key_PageDown ? 1 : -1) * (ctrl ? 12 : 1), 1);
    else if (k.key == Qt::Key_Home)
        expect_current_month(step);
    // Space and Return count as a press only with the focus on a day cell. The key is read now,
    // while the cell's index still matches this grid.
    if (auto* cell = qobject_cast<DayButton*>(target); cell && (k.key == Qt::Key_Space || k.key == Qt::Key_Return))
        seen_.press_key = make_date_key(state_.grid_start + days{cell->index()});
    QTest::keyClick(target, k.key, k.modifiers);
}

void Calendar::click_calendar_button(const Action& x)
{
    CalendarWindow& f = calendar_window();
    bring_forward(&f);
    QPushButton* button = nullptr;
    int months = 0;  // the step it makes, if any
    switch (x.calendar_button) {
    case CalendarButton::year_up:
        button = f.year_up_button();
        months = 12;
        break;
    case CalendarButton::year_down:
        button = f.year_down_button();
        months = -12;
        break;
    case CalendarButton::current_month: button = f.current_month_button(); break;
    case CalendarButton::month_up:
        button = f.month_up_button();
        months = 1;
        break;
    case CalendarButton::month_down:
        button = f.month_down_button();
        months = -1;
        break;
    case CalendarButton::all_dates: button = f.all_dates_button(); break;
    }
    // describe must begin with "button ", whose seven characters are cut off here; substr throws
    // if the text is shorter than that.
    const std::string step = std::string("the button ") + describe(x).substr(std::string("button ").size());
    if (months != 0)
        expect_steps(step, months, 1);
    else if (x.calendar_button == CalendarButton::current_month)
        expect_current_month(step);
    QTest::mouseClick(button, Qt::LeftButton);
}

void Calendar::act_in_note_dialog(const Action& x)
{
    NoteDialog* d = visible_dialog();
    if (!d)
        return;
    bring_forward(d);
    if (!d->isVisible())
        return;
    switch (x.act) {
    case Act::note_type: type_text(d, x.text); break;
    case Act::note_paste:
    case Act::note_erase: edit_note_box(*d, x); break;
    case Act::note_left: QTest::mouseClick(d->save_button(), Qt::LeftButton); break;
    case Act::note_right: QTest::mouseClick(d->remove_button(), Qt::LeftButton); break;
    case Act::note_escape: QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape); break;
    default: break;
    }
}

void Calendar::edit_note_box(NoteDialog& dialog, const Action& x)
{
    QPlainTextEdit* box = dialog.note_box();
    if (!box->isEnabled())
        return;
    if (x.act == Act::note_paste) {
        if (x.replace_all)
            box->selectAll();
        box->insertPlainText(x.text);
    } else if (x.backspaces == 0) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        for (int i = 0; i < x.backspaces; ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
    }
    seen_.typed_since_fill_in = true;
}

void Calendar::act_in_marked_dates(const Action& x)
{
    MarkedDatesWindow* l = visible_list();
    if (!l)
        return;
    bring_forward(l);
    if (!l->isVisible())
        return;
    switch (x.act) {
    case Act::list_row: click_list_row(*l, x.row); break;
    case Act::list_key: QTest::keyClick(l->dates_list(), list_keys[x.key].key, list_keys[x.key].modifiers); break;
    case Act::list_ok: QTest::mouseClick(l->ok_button(), Qt::LeftButton); break;
    case Act::clear_all:
        // Must be set before the click, because the question is raised and answered while the
        // click is being handled.
        clear_all_answer_ = x.yes ? MessageAnswer::yes : MessageAnswer::no;
        QTest::mouseClick(l->clear_all_button(), Qt::LeftButton);
        seen_.clear_all_yes = x.yes;
        break;
    case Act::list_close: l->close(); break;
    default: break;
    }
}

void Calendar::click_list_row(MarkedDatesWindow& window, int row)
{
    MarkedDatesList* list = window.dates_list();
    if (row >= list->count())
        return;
    list->scrollToItem(list->item(row));
    const QRect rect = list->visualItemRect(list->item(row));
    if (!list->viewport()->rect().contains(rect.center()))
        return;
    // list_order turns a row into a slot of the mark table. The key is read before the click,
    // which may change the window or the marks.
    const DateKey key = state_.marks.mark_keys[window.list_order()[static_cast<std::size_t>(row)]];
    CalendarWindow& f = calendar_window();
    const int builds = f.build_count();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    // Only a rebuilt grid with the focus on the row's day counts as a jump; the checks then hold
    // the calendar to that day.
    if (f.build_count() != builds && state_.focus_key == key) {
        seen_.jump_key = key;  // the list jumped to the row's day
        ++reach_.list_jumps;
    }
}

void Calendar::come_back(const Action& x)
{
    QWidget* w = x.window == ComeBackTo::grid_window   ? static_cast<QWidget*>(&calendar_window())
                 : x.window == ComeBackTo::note_dialog ? static_cast<QWidget*>(visible_dialog())
                                                       : static_cast<QWidget*>(visible_list());
    if (w)
        bring_forward(w);
}

// The clock source returns today_, so changing it moves the date for the whole calendar. The count
// is in days from 1970-01-01: 18109 is 2019-08-01.
void Calendar::move_today(const Action& x)
{
    today_ = Date{days{x.days}};
    calendar_window().check_today();  // what its timer does
}

// Steps are taken one at a time, because each starts where the last one ended. Two steps of one
// month from 31 August go to 30 September and then 30 October, not 31 October, and flip the bands
// twice, back to how they were. Steps of 12 months never flip them, and a refused step changes
// neither.
void Calendar::expect_steps(const std::string& step, int months, int count)
{
    Date anchor = state_.anchor_date;
    bool flipped = state_.band_flag;
    for (int n = 0; n < count; ++n) {
        if (const auto next = model_stepped_anchor(anchor, months)) {
            anchor = *next;
            flipped = months % 12 != 0 ? !flipped : flipped;
        }
    }
    seen_.step = step;
    seen_.expected_anchor = anchor;
    seen_.expected_flipped = flipped;
}

void Calendar::expect_current_month(const std::string& step)
{
    seen_.step = step;
    if (model_grid_range_fault(today_).empty()) {
        seen_.expected_anchor = today_;
        seen_.expected_flipped = false;
    } else {
        seen_.expected_anchor = state_.anchor_date;  // refused: the grid would leave the dates
        seen_.expected_flipped = state_.band_flag;
    }
}

void Calendar::tally(const Action& x, const MarkTable& before)
{
    reach_.most_marks = std::max(reach_.most_marks, mark_count(state_.marks));
    // Counts a save only when some note's text differs from before, so saving an unchanged note
    // adds nothing.
    if (x.act == Act::note_left && state_.marks.mark_notes != before.mark_notes)
        ++reach_.notes_stored;
    if (x.act == Act::clear_all && x.yes && mark_count(before) > 0)
        ++reach_.cleared;
}

}  // namespace tolve::testing
