// SPDX-License-Identifier: GPL-3.0-or-later
// What presses, clicks and focus changes on the day cells do.

#include "calendar_window.h"

#include "core/note_text.h"
#include "core/texts.h"
#include "ui/mark_limit_message.h"
#include "ui/window_set.h"

#include <QApplication>

namespace tolve {

namespace {

enum class SlotSearch { free_slot, found, table_full };

struct SlotResult {
    SlotSearch outcome;
    int slot;
};

// Slots are visited upward; a free slot or the day's own slot decides before slot 99 can
// count as full.
SlotResult search_slot(const MarkTable& table, DateKey key)
{
    for (int s = 0; s < max_marks; ++s) {
        if (table.mark_keys[s] == no_date_key)
            return {SlotSearch::free_slot, s};
        if (table.mark_keys[s] == key)
            return {SlotSearch::found, s};
    }
    return {SlotSearch::table_full, max_marks - 1};
}

}  // namespace

void CalendarWindow::cell_preamble(int index)
{
    state_.focus_index = index;
    clicked_date_ = state_.grid_start + std::chrono::days{index};
    state_.work_key = make_date_key(clicked_date_);
    state_.last_cell = index;
    state_.note_caption = caption_text(clicked_date_, state_.month_abbrevs);
}

bool CalendarWindow::refuse_day_outside_range()
{
    // The grid is kept inside the range, but should a cell ever show a day beyond it, that
    // day cannot be marked: the mark file has no key for it.
    if (in_supported_range(clicked_date_))
        return false;
    QApplication::beep();
    return true;
}

void CalendarWindow::day_cell_clicked(int index)
{
    cell_preamble(index);
    if (refuse_day_outside_range())
        return;
    MarkTable& marks = state_.marks;
    const SlotResult found = search_slot(marks, state_.work_key);
    switch (found.outcome) {
    case SlotSearch::free_slot:
        marks.mark_keys[found.slot] = state_.work_key;
        marks.mark_kinds[found.slot] = 1;
        marks.mark_notes[found.slot].clear();
        windows_.marks_changed();
        build_cal();
        return;
    case SlotSearch::table_full:
        show_mark_limit_message(this);
        return;
    case SlotSearch::found:
        break;
    }
    const int s = found.slot;
    if (!marks.mark_notes[s].empty()) {
        // A day with a note shows it; its kind stays.
        state_.note_mode = 2;
        state_.selected_slot = s;
        windows_.show_note_dialog();
        return;
    }
    if (marks.mark_kinds[s] == 1)
        marks.mark_kinds[s] = 2;
    else if (marks.mark_kinds[s] == 2)
        marks.mark_kinds[s] = 3;
    else
        remove_mark(marks, s);
    windows_.marks_changed();
    build_cal();
}

void CalendarWindow::day_cell_released(int index, Qt::MouseButton button)
{
    cell_preamble(index);
    if (refuse_day_outside_range())
        return;
    const bool right = button == Qt::RightButton;
    if (!right && state_.work_key != state_.today_key)
        return;
    const SlotResult found = search_slot(state_.marks, state_.work_key);
    if (found.outcome == SlotSearch::table_full) {
        show_mark_limit_message(this);
        return;
    }
    int s = found.slot;
    if (found.outcome == SlotSearch::free_slot) {
        const DateKey day = state_.work_key;
        day_cell_clicked(index);  // marks the day kind 1 and rebuilds
        // The rebuild lets pending events run, and they may have moved the marks or the
        // grid: look the day up again rather than open the dialog on a stale slot.
        const SlotResult again = search_slot(state_.marks, day);
        if (again.outcome != SlotSearch::found)
            return;
        s = again.slot;
    }
    const MarkTable& marks = state_.marks;
    const bool shows_note =
        !marks.mark_notes[s].empty() && marks.mark_keys[s] == state_.today_key && !right;
    state_.note_mode = shows_note ? 2 : 1;
    state_.selected_slot = s;
    windows_.show_note_dialog();
}

void CalendarWindow::day_cell_focused(int index)
{
    // build_cal's own focus move is not the user's.
    if (state_.skip_focus_event) {
        state_.skip_focus_event = false;
        return;
    }
    state_.focus_index = index;
    clicked_date_ = state_.grid_start + std::chrono::days{index};
    state_.focus_key = make_date_key(clicked_date_);
}

void CalendarWindow::set_cell_tip(int slot)
{
    // The tooltip goes to the cell that shows the slot's day, which is the cell last
    // pressed unless the grid or the marks have moved since; no cell when the day is out
    // of the grid.
    if (slot < 0 || slot >= max_marks)
        return;
    const MarkTable& marks = state_.marks;
    const std::optional<Date> day = date_of_key(marks.mark_keys[slot]);
    if (!day)
        return;
    const auto index = (*day - state_.grid_start).count();
    if (index < 0 || index >= grid_cells)
        return;
    DayButton* cell = cells_[index];
    const std::string note = shown_note(marks.mark_notes[slot]);
    cell->setToolTip(QString::fromStdString(note));
    cell->set_spoken_day({*day, index == state_.today_index, marks.mark_kinds[slot], note});
}

}  // namespace tolve
