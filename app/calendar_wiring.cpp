// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_wiring.h"

#include "app/mark_saver.h"
#include "core/calendar_state.h"
#include "core/marked_dates.h"
#include "ui/calendar_window.h"
#include "ui/marked_dates_pointer.h"
#include "ui/marked_dates_window.h"
#include "ui/note_dialog.h"
#include "ui/window_set.h"

namespace tolve {

CalendarWiring::CalendarWiring(WindowSet& windows, MarkSaver& saver) : windows_(windows), saver_(saver)
{
    connect(&windows_, &WindowSet::calendar_window_made, this, &CalendarWiring::wire_calendar_window);
    connect(&windows_, &WindowSet::note_dialog_made, this, &CalendarWiring::wire_note_dialog);
    connect(&windows_, &WindowSet::marked_dates_made, this, &CalendarWiring::wire_marked_dates);
    if (windows_.calendar_window_exists())
        wire_calendar_window(&windows_.calendar_window());
    if (NoteDialog* dialog = windows_.existing_note_dialog())
        wire_note_dialog(dialog);
    if (MarkedDatesWindow* list = windows_.existing_marked_dates_window())
        wire_marked_dates(list);
}

void CalendarWiring::finish()
{
    saver_.finish();
}

void CalendarWiring::wire_calendar_window(CalendarWindow* window)
{
    connect(window, &CalendarWindow::marks_changed, this, &CalendarWiring::marks_changed);
    connect(window, &CalendarWindow::all_dates_wanted, &windows_, &WindowSet::open_marked_dates);
    connect(window, &CalendarWindow::note_wanted, &windows_, &WindowSet::show_note_dialog);
    connect(window, &CalendarWindow::grid_rebuilt, &windows_, &WindowSet::refresh_marked_dates);
    connect(window, &CalendarWindow::closing, this, &CalendarWiring::closing);
}

void CalendarWiring::wire_note_dialog(NoteDialog* dialog)
{
    connect(dialog, &NoteDialog::note_stored, this, &CalendarWiring::note_stored);
    connect(dialog, &NoteDialog::day_marked_again, this, &CalendarWiring::rebuild_after_change);
    connect(dialog, &NoteDialog::mark_removed, this, &CalendarWiring::rebuild_after_change);
    connect(dialog, &NoteDialog::closed_by_save, &windows_, &WindowSet::refresh_marked_dates);
}

void CalendarWiring::wire_marked_dates(MarkedDatesWindow* list)
{
    connect(list, &MarkedDatesWindow::day_chosen, this, &CalendarWiring::day_chosen);
    connect(list, &MarkedDatesWindow::marks_cleared, this, &CalendarWiring::rebuild_after_change);
    // A window unloaded already (hidden, waiting to be freed) that gets a close stays so.
    connect(list, &MarkedDatesWindow::closed, this, [this, list] {
        if (windows_.existing_marked_dates_window() == list)
            windows_.unload_marked_dates();
    });
}

void CalendarWiring::marks_changed()
{
    saver_.marks_changed();
}

void CalendarWiring::note_stored(int slot)
{
    // The one change without a rebuild: the day keeps its picture, only its tooltip changes.
    saver_.marks_changed();
    windows_.calendar_window().set_cell_tip(slot);
}

void CalendarWiring::rebuild_after_change()
{
    saver_.marks_changed();
    windows_.calendar_window().build_cal();
}

void CalendarWiring::day_chosen(DateKey key, ChosenBy by)
{
    const std::optional<Date> day = date_of_key(key);
    if (!day)
        return;
    CalendarState& state = windows_.state();
    state.focus_key = key;
    // The day itself, unless its grid would leave the date range; then as near as it allows.
    if (const std::optional<Date> anchor = jump_anchor(*day))
        state.anchor_date = *anchor;
    // The grid and the pointer move alike however the row was chosen; a row chosen by the
    // keyboard leaves the keyboard in the list, for the next row.
    const Activation activation = by == ChosenBy::keyboard ? Activation::leave : Activation::take;
    CalendarWindow& calendar = windows_.calendar_window();
    calendar.build_cal(activation);
    point_at_cell(calendar, state.focus_index, activation);
}

void CalendarWiring::closing()
{
    // Whatever the write shows, it shows to a program that is closing: `quitting` is set,
    // the dialogs are gone and every other box is closed before it.
    windows_.begin_close();
    saver_.save_at_close();
}

}  // namespace tolve
