// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the mark file helper's commands share, and the commands only one platform can run
// (mark_file_helper_posix.cpp, mark_file_helper_windows.cpp).

#include "core/calendar_state.h"
#include "store/mark_file.h"

#include <QString>
#include <QStringList>

#include <iostream>
#include <optional>
#include <string>

namespace tolve::helper {

using tolve::CalendarState;
using tolve::MarkFile;
using tolve::MarkFileClaim;
using tolve::MarkTable;

// The environment variable that names the helper's folder for the locks, the one of the
// machine it runs on.
inline constexpr char lock_dir_variable[] = "MARK_FILE_HELPER_LOCKS";

inline void say(const std::string& line)
{
    std::cout << line << std::endl;
}

inline void say_notices(const QStringList& notices)
{
    for (QString notice : notices)
        say("notice " + notice.replace(QLatin1Char('\n'), QLatin1Char('|')).toStdString());
}

inline const char* claim_text(MarkFileClaim claim)
{
    switch (claim) {
    case MarkFileClaim::claimed: return "claimed";
    case MarkFileClaim::held_elsewhere: return "held_elsewhere";
    case MarkFileClaim::unguarded: return "unguarded";
    }
    return "?";
}

// Two full tables with long notes, so that a save takes long enough to be caught halfway.
inline MarkTable full_table(int variant)
{
    MarkTable table;
    for (int i = 0; i < tolve::max_marks; ++i) {
        table.mark_keys[i] = tolve::make_date_key(2019 + variant, 1 + i / 28, 1 + i % 28);
        table.mark_kinds[i] = static_cast<tolve::MarkKind>(1 + (i + variant) % 3);
        table.mark_notes[i] = std::string(180, static_cast<char>('a' + variant)) + std::to_string(i);
    }
    return table;
}

// The session command: claims and loads, says the notices, "path <file>" and "loaded <n>";
// on a line "save" on stdin adds one mark, saves, says the notices and "saved".
int run_session(const tolve::MarkFilePlaces& places);

// Runs `command` when it is one of this platform's own; its exit status, or nothing.
std::optional<int> run_platform_command(const std::string& command, const tolve::MarkFilePlaces& places, int argc,
                                        char* argv[]);

}  // namespace tolve::helper
