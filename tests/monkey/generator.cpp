// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/generator.h"

#include "core/clock.h"
#include "core/grid.h"
#include "tests/core/core_test_support.h"
#include "tests/monkey/driver.h"

#include <chrono>
#include <iterator>
#include <vector>

namespace tolve::testing {

using namespace std::chrono;
using test::ymd;

// Draws from the same random sequence as next, so calling it or leaving it out changes every
// action that follows for a seed.
Date Generator::start_today()
{
    // Half the seeds start on the calendar's usual test day, the others anywhere in a
    // few decades, month ends included.
    if (rng_() % 2 == 0)
        return ymd(2019, 8, 1);
    // The offset runs from 0 to 18250 days, so the last possible start is 2039-12-20.
    return ymd(1990, 1, 1) + days{pick(0, 365 * 50)};
}

// The dialog is asked first, then the list. With both visible, 60 in 100 actions go to the dialog,
// 12 to the list (30 percent of the other 40) and 28 to the main window. A chance is drawn only
// for a visible window, so one draw more or less shifts everything after it for the same seed.
Action Generator::next(Calendar& calendar)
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

// Favours today and marked days over the rest of the grid. When today is not on the grid its share
// passes to the marked days, and when none of those is on the grid either, any cell is picked.
int Generator::some_cell(const CalendarState& state)
{
    const int roll = pick(1, 100);
    if (roll <= 25 && state.today_index >= 0)
        return state.today_index;
    if (roll <= 55) {
        // A day that is marked, so kinds cycle, notes open and marks go again.
        std::vector<int> marked;
        for (int s = 0; s < mark_count(state.marks); ++s) {
            // A key that gives no date is passed over.
            if (const auto day = date_of_key(state.marks.mark_keys[s])) {
                // Cells are numbered by days from grid_start, so a mark ten days after it is cell
                // 10. Negative numbers and those from grid_cells up are days the grid does not
                // show.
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

QString Generator::some_text()
{
    static const char16_t* const pieces[] = {u"Dentist",
                                             u"10:30",
                                             u"x",
                                             u"Mum's birthday",
                                             u" ",
                                             u"   ",
                                             u"\n",
                                             u"\r\n",
                                             u"\r",
                                             u"\t",
                                             u"\u00e9",
                                             u"e\u0301",
                                             u"\u00df",
                                             u"\u65e5\u672c\u8a9e",
                                             u"\u05e9\u05dc\u05d5\u05dd",
                                             u"\U0001F600",
                                             u"\U0001F1F8\U0001F1EA",
                                             u"\U0001F469\u200D\U0001F4BB",
                                             u"\u00a0",
                                             u"\u3000",
                                             u"marked1=20190801 x",
                                             u"\\",
                                             u"\\n",
                                             u"=",
                                             u"\u20ac",
                                             u"1",
                                             u"q",
                                             u"\u0085",
                                             u"\u2028",
                                             u"\u000c",
                                             u"\ufeff",
                                             u"\u00ff"};
    QString text;
    // None at all gives an empty text. Pieces are joined without separators, so neighbours can
    // form sequences of their own, such as "\r" followed by "\n".
    const int count = pick(0, 8);
    for (int i = 0; i < count; ++i)
        text += QString::fromUtf16(pieces[pick(0, static_cast<int>(std::size(pieces)) - 1)]);
    if (chance(5))
        text += QString(pick(150, 230), QChar(u'w'));  // past the box's limit
    return text;
}

// The limits are running totals out of 100: typing has 30, pasting 12, erasing 8, the left button
// 18, the right one 12, Escape 10 and changing windows the last 10. Moving one limit therefore
// changes the share of the branch after it too.
Action Generator::dialog_action()
{
    Action x;
    const int roll = pick(1, 100);
    if (roll <= 30) {
        x.act = Act::note_type;
        x.text = some_text();
    } else if (roll <= 42) {
        x.act = Act::note_paste;
        x.text = some_text();
        x.replace_all = chance(50);
    } else if (roll <= 50) {
        x.act = Act::note_erase;
        // Zero tells the driver to select the whole note and delete it; other values are single
        // Backspace presses.
        x.backspaces = chance(50) ? 0 : pick(1, 5);
    } else if (roll <= 68) {
        x.act = Act::note_left;
    } else if (roll <= 80) {
        x.act = Act::note_right;
    } else if (roll <= 90) {
        x.act = Act::note_escape;
    } else {
        x.act = Act::come_back;
        x.window = chance(50) ? ComeBackTo::grid_window : ComeBackTo::note_dialog;
    }
    return x;
}

Action Generator::list_action()
{
    Action x;
    const int roll = pick(1, 100);
    if (roll <= 40) {
        x.act = Act::list_row;
        // The list may have fewer rows than this; the driver leaves a missing row unclicked.
        x.row = pick(0, 12);
    } else if (roll <= 55) {
        x.act = Act::list_key;
        x.key = pick(0, list_key_count - 1);
    } else if (roll <= 65) {
        x.act = Act::list_ok;
    } else if (roll <= 78) {
        x.act = Act::clear_all;
        x.yes = chance(12);  // rarely Yes, so that the table also fills up
    } else if (roll <= 86) {
        x.act = Act::list_close;
    } else {
        x.act = Act::come_back;
        x.window = chance(50) ? ComeBackTo::grid_window : ComeBackTo::marked_dates_window;
    }
    return x;
}

// The limits are running totals out of 1000: plain presses have 420, presses released elsewhere
// 50, keys 230, the wheel 80, buttons 170, changes of date 25 and changes of window 25.
Action Generator::main_action(const CalendarState& state, bool dialog, bool list)
{
    Action x;
    const int roll = pick(1, 1000);
    if (roll <= 420) {
        x.act = Act::cell_press;
        x.cell = some_cell(state);
        const int b = pick(1, 100);
        x.button = b <= 60 ? PressButton::left : b <= 85 ? PressButton::right : PressButton::middle;
    } else if (roll <= 470) {
        x.act = chance(50) ? Act::cell_press_outside : Act::cell_press_slide;
        x.cell = some_cell(state);
        // The cast relies on the three buttons being numbered 0 to 2.
        x.button = static_cast<PressButton>(pick(0, 2));
        // Used only by the slide, and it may be the pressed cell itself.
        x.release_cell = pick(0, grid_cells - 1);
    } else if (roll <= 700) {
        x.act = Act::key;
        x.key = pick(0, main_key_count - 1);
    } else if (roll <= 780) {
        x.act = Act::wheel;
        x.wheel_target = static_cast<WheelTarget>(pick(0, wheel_targets - 1));
        // Drawn for every target, though only a turn over a day cell uses it.
        x.cell = pick(0, grid_cells - 1);
        const int sign = chance(50) ? 1 : -1;
        if (chance(25)) {
            // A touchpad: small deltas adding up to one notch.
            const int parts = pick(2, 4);
            // Two parts give 60 each, three give 40 and four give 30. Anything the division leaves
            // over is added as one more delta, so the sum stays a whole notch, as the driver's
            // expectation needs.
            for (int i = 0; i < parts; ++i)
                x.deltas.push_back(sign * 120 / parts);
            if (120 % parts)
                x.deltas.push_back(sign * (120 % parts));
        } else {
            // One to four events of one or two notches, all in the same direction, make between
            // one and eight steps.
            const int turns = pick(1, 4);
            for (int i = 0; i < turns; ++i)
                x.deltas.push_back(sign * 120 * pick(1, 2));
        }
    } else if (roll <= 950) {
        x.act = Act::calendar_button;
        const int b = pick(1, 100);
        // The cast picks the remaining buttons by number, so reordering CalendarButton changes
        // what is drawn here.
        x.calendar_button = b <= 30 ? CalendarButton::all_dates : static_cast<CalendarButton>(pick(2, 6));
    } else if (roll <= 975) {
        x.act = Act::today_moves;
        const Date now = local_today();
        // Mostly a few days forward, now and then a day back or a long jump. The last 15 in 100
        // land within 120 days of either end of the supported dates, where the grid around today
        // may not fit and expect_current_month expects a refusal.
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
        // An open dialog gets half of these; otherwise the list is chosen if it is visible, and
        // the grid window if not.
        x.window = dialog && chance(50) ? ComeBackTo::note_dialog
                   : list               ? ComeBackTo::marked_dates_window
                                        : ComeBackTo::grid_window;
    }
    return x;
}

}  // namespace tolve::testing
