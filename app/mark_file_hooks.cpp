// SPDX-License-Identifier: GPL-3.0-or-later
#include "mark_file_hooks.h"

#include "core/calendar_state.h"
#include "ui/calendar_window.h"
#include "ui/toolkit/message_box.h"
#include "ui/window_set.h"

#include <QDir>
#include <QStandardPaths>

namespace tolve {

MarkFilePlaces mark_file_places(const CalendarState& state)
{
    QString per_user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A relative XDG_DATA_HOME is to be ignored; followed, it would put the marks under
    // whatever the current folder happens to be.
    const QString data_home = qEnvironmentVariable("XDG_DATA_HOME");
    if (!data_home.isEmpty() && QDir::isRelativePath(data_home)) {
        const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        per_user = QDir::homePath() + QStringLiteral("/.local/share") + per_user.mid(generic.size());
    }
    return {QString::fromStdString(state.app_dir), QDir::cleanPath(per_user)};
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
