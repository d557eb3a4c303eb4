// SPDX-License-Identifier: GPL-3.0-or-later
#include "mark_file_hooks.h"

#include "ui/calendar_window.h"
#include "ui/toolkit/message_box.h"
#include "ui/window_set.h"

namespace tolve {

namespace {

void show_notices(const QStringList& notices, WindowSet& windows)
{
    for (const QString& notice : notices)
        show_message({windows.calendar_window_exists() ? &windows.calendar_window() : nullptr, notice});
}

}  // namespace

void load_marks(MarkFile& file, MarkTable& marks)
{
    for (const QString& notice : file.load_marks(marks))
        show_message({nullptr, notice});
}

void save_marks_at_close(MarkFile& file, WindowSet& windows, const MarkTable& marks)
{
    show_notices(file.save_marks(marks, SaveMoment::at_close), windows);
}

void save_marks_during_session(MarkFile& file, WindowSet& windows, const MarkTable& marks)
{
    show_notices(file.save_marks(marks, SaveMoment::during_session), windows);
}

}  // namespace tolve
