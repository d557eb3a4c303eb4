// SPDX-License-Identifier: GPL-3.0-or-later
// What presses, clicks and focus changes on the day cells do.

#include "calendar_window.h"

#include "core/mark_rules.h"
#include "core/note_text.h"
#include "ui/mark_limit_message.h"

#include <QApplication>

namespace tolve {

DateKey CalendarWindow::cell_preamble(int index)
{
    state_.focus_index = index;
    clicked_date_ = state_.grid_start + std::chrono::days{index};
    return make_date_key(clicked_date_);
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
    const DateKey day = cell_preamble(index);
    if (refuse_day_outside_range())
        return;
    const ClickResult click = cycle_mark(state_.marks, day);
    switch (click.outcome) {
    case ClickOutcome::table_full: show_mark_limit_message(this); return;
    case ClickOutcome::shows_note: emit note_wanted(day, NoteMode::show); return;
    case ClickOutcome::marked:
    case ClickOutcome::kind_up:
    case ClickOutcome::unmarked:
        emit marks_changed();
        build_cal();
        return;
    }
}

void CalendarWindow::day_cell_released(int index, Qt::MouseButton button)
{
    const DateKey day = cell_preamble(index);
    if (refuse_day_outside_range())
        return;
    const bool right = button == Qt::RightButton;
    if (!right && day != state_.today_key)
        return;
    const DaySlot found = find_day_slot(state_.marks, day);
    if (found.outcome == SlotSearch::full) {
        show_mark_limit_message(this);
        return;
    }
    int s = found.slot;
    if (found.outcome == SlotSearch::free) {
        day_cell_clicked(index);  // marks the day kind 1 and rebuilds
        // The rebuild lets pending events run, and they may have moved the marks or the
        // grid: look the day up again rather than open the dialog on a stale slot.
        const std::optional<int> again = slot_of_day(state_.marks, day);
        if (!again)
            return;
        s = *again;
    }
    const MarkTable& marks = state_.marks;
    const bool shows_note = !marks.mark_notes[s].empty() && marks.mark_keys[s] == state_.today_key && !right;
    emit note_wanted(day, shows_note ? NoteMode::show : NoteMode::edit);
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
