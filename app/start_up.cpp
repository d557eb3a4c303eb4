// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_up.h"

#include "app/platform/per_user_folder.h"
#include "app/platform/program_folder.h"
#include "app/wheel_loop.h"
#include "core/calendar_state.h"
#include "core/clock.h"
#include "core/month_steps.h"
#include "ui/calendar_window.h"
#include "ui/window_set.h"

#include <exception>

namespace tolve {

MarkFilePlaces mark_file_places()
{
    return {program_folder(), per_user_folder(), QString()};
}

MarkFilePlaces session_mark_file_places()
{
    MarkFilePlaces places = mark_file_places();
    places.lock_dir = lock_folder();
    return places;
}

void start_up(CalendarState& state, WindowSet& windows, const LoadMarks& load_marks)
{
    state.band_flag = false;
    state.focus_index = -1;
    // Near the ends of the date range the grid moves in so that none of its days lies outside.
    state.anchor_date = today_anchor(local_today());

    if (load_marks)
        load_marks(state.marks);
    // The session may have ended while a box about the file was open.
    if (state.quitting)
        return;

    // A failed build or loop is retried once; a second failure leaves the windows running
    // on Qt's own dispatch rather than retrying without end.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            windows.calendar_window().build_cal();
            wheel_loop(state, windows);
            return;
        } catch (const std::exception&) {
        }
    }
}

}  // namespace tolve
