#include "mark_file_hooks.h"

#include "core/calendar_state.h"
#include "ui/form1.h"
#include "ui/toolkit/message_box.h"
#include "ui/windows.h"

#include <QStandardPaths>

namespace tolve {

MarkFilePlaces mark_file_places(const CalendarState& state)
{
    return {QString::fromStdString(state.app_dir),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}

MarkFileHooks mark_file_hooks(MarkFile& file, Windows& windows)
{
    return {
        // Before any window: what could not be read is said before the grid shows.
        [&file](CalendarState& state) {
            for (const QString& notice : file.load_marks(state))
                show_message({nullptr, notice});
        },
        // After the marks are safe somewhere: the box may wait as long as the user likes.
        [&file, &windows](CalendarState& state) {
            for (const QString& notice : file.save_marks(state))
                show_message({windows.form1_exists() ? &windows.form1() : nullptr, notice});
        },
    };
}

}  // namespace tolve
