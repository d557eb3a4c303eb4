// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_set.h"

#include "core/calendar_state.h"
#include "ui/calendar_window.h"
#include "ui/marked_dates_window.h"
#include "ui/note_dialog.h"
#include "ui/toolkit/compositor_rules.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/window_shade.h"
#include "ui/window_place.h"

#include <QApplication>
#include <QDrag>
#include <QTimer>

namespace tolve {

WindowSet::WindowSet(CalendarState& state)
    : state_(state),
      calendar_window_([this] {
          auto* window = new CalendarWindow(state_);
          keep_to_window_flags(*window);
          emit calendar_window_made(window);
          return window;
      }),
      note_dialog_([this] {
          auto* dialog = new NoteDialog(state_);
          keep_to_window_flags(*dialog);
          make_transient_for(*dialog, calendar_window());
          emit note_dialog_made(dialog);
          return dialog;
      }),
      marked_dates_window_([this] {
          auto* list = new MarkedDatesWindow(state_);
          keep_to_window_flags(*list);
          make_transient_for(*list, calendar_window());
          place_marked_dates(*list);
          emit marked_dates_made(list);
          return list;
      })
{
}

// The dialogs go first: they may refer to the main window while they close.
WindowSet::~WindowSet()
{
    unload_dialogs();
    // unload_dialogs() only queues the dialogs. Freeing them here, in the destructor's body,
    // deletes them while the calendar_window_ member still exists.
    unloaded_.free_all();
}

CalendarWindow& WindowSet::calendar_window()
{
    return calendar_window_.get();
}

bool WindowSet::calendar_window_exists() const
{
    return calendar_window_.exists();
}

NoteDialog& WindowSet::note_dialog()
{
    return note_dialog_.get();
}

NoteDialog* WindowSet::existing_note_dialog() const
{
    return note_dialog_.existing();
}

void WindowSet::show_note_dialog(DateKey day, NoteMode mode)
{
    if (state_.quitting)
        return;
    NoteDialog& dialog = note_dialog_.get();
    dialog.take_day(day, mode);
    if (calendar_window_.exists()) {
        const CalendarWindow& main = calendar_window_.get();
        dialog.centre_on(main.screen(), reported_frame_margins(main));
    }
    unminimise_by_mapping_again(dialog);
    if (dialog.isMinimized())
        dialog.setWindowState(dialog.windowState() & ~Qt::WindowMinimized);
    // Rolled up into its title bar, the dialog would look as if the click did nothing.
    unshade(dialog);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

MarkedDatesWindow& WindowSet::marked_dates_window()
{
    return marked_dates_window_.get();
}

MarkedDatesWindow* WindowSet::existing_marked_dates_window() const
{
    return marked_dates_window_.existing();
}

void WindowSet::place_marked_dates(MarkedDatesWindow& list)
{
    CalendarWindow& main = calendar_window();
    list.place({main.pos(), main.screen(), frame_margins(main)});
    // At start-up the main window is still to be framed, and a frame that does not fit the
    // screen moves it once more; a list window not yet shown follows it.
    if (!frame_margins(main).isNull())
        return;
    when_framed(main, &list, [this, &list] {
        // After the main window's own fit, which the same event runs.
        QTimer::singleShot(0, &list, [this, &list] {
            if (!list.testAttribute(Qt::WA_WState_Created))
                place_marked_dates(list);
        });
    });
}

bool WindowSet::marked_dates_visible()
{
    return marked_dates_window_.is_visible();
}

void WindowSet::refresh_marked_dates()
{
    // `quitting` is tested first because marked_dates_visible() would make the window just to
    // answer.
    if (state_.quitting || !marked_dates_visible())
        return;
    state_.list_armed = false;
    marked_dates_window_.get().build_list();
}

void WindowSet::open_marked_dates()
{
    if (state_.quitting)
        return;
    MarkedDatesWindow& list = marked_dates_window_.get();
    list.show();
    list.raise();
    list.activateWindow();
    list.build_list();
}

void WindowSet::unload_marked_dates()
{
    // Queued instead of deleted, so this can be called from one of the window's own handlers; a
    // null from unload() is ignored by add().
    unloaded_.add(marked_dates_window_.unload());
}

void WindowSet::unload_dialogs()
{
    unloaded_.add(note_dialog_.unload());
    unloaded_.add(marked_dates_window_.unload());
}

void WindowSet::begin_close()
{
    // Set before anything closes: code that resumes as a box or popup goes away then finds
    // show_note_dialog() and open_marked_dates() returning at once.
    state_.quitting = true;
    unload_dialogs();
    close_message_boxes();
    // A popup that closes opens no other; the bound only keeps a stubborn one from hanging the close.
    for (int i = 0; i < 8; ++i) {
        // Asked anew on each pass, because closing a submenu can leave its parent menu as the
        // active popup.
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        popup->close();
    }
    // A running drag is neither a message box nor a popup, so the steps above do not end it.
    QDrag::cancel();
}

}  // namespace tolve
