// SPDX-License-Identifier: GPL-3.0-or-later
#include "mark_file_hooks.h"

#include "app/platform/per_user_folder.h"
#include "core/calendar_state.h"
#include "ui/calendar_window.h"
#include "ui/toolkit/message_box.h"
#include "ui/window_set.h"

namespace tolve {

MarkFilePlaces mark_file_places(const CalendarState& state)
{
    return {QString::fromStdString(state.app_dir), per_user_folder()};
}

namespace {

void show_notices(const QStringList& notices, WindowSet& windows)
{
    for (const QString& notice : notices)
        show_message({windows.calendar_window_exists() ? &windows.calendar_window() : nullptr, notice});
}

}  // namespace

void load_marks(MarkFile& file, CalendarState& state)
{
    for (const QString& notice : file.load_marks(state))
        show_message({nullptr, notice});
}

void save_marks_at_close(MarkFile& file, WindowSet& windows, const CalendarState& state)
{
    show_notices(file.save_marks(state, SaveMoment::at_close), windows);
}

void save_marks_during_session(MarkFile& file, WindowSet& windows, const CalendarState& state)
{
    show_notices(file.save_marks(state, SaveMoment::during_session), windows);
}

}  // namespace tolve
