// SPDX-License-Identifier: GPL-3.0-or-later
// A second process for the mark file tests: a copy of the calendar's file handling that the
// tests can run as another user, stop between reading and writing, limit or kill.
//
//   mark_file_helper hold <program dir> <per-user dir>
//       claims the file, says "claim <result>", and keeps the lock until stdin closes
//   mark_file_helper session <program dir> <per-user dir>
//       claims and loads, says the notices, "path <file>" and "loaded <n>"; on a line "save"
//       on stdin adds one mark, saves, says the notices and "saved"
//   mark_file_helper look <program dir> <per-user dir>
//       reads the marks as an export does, says "path <file>" and "looked <n>"
//   mark_file_helper save-loop <program dir> <per-user dir>
//       loads and saves over and over, each time the table it did not find; says "ready"
//       after the first save
//   and the commands of the platform, in mark_file_helper_posix.cpp or
//   mark_file_helper_windows.cpp. Each takes its folder for the locks from the environment
//   (lock_dir_variable), as the program takes this machine's.

#include "mark_file_helper.h"

#include <QString>

#include <iostream>
#include <string>

using namespace tolve::helper;

namespace tolve::helper {

int run_session(const tolve::MarkFilePlaces& places)
{
    MarkFile file(places);
    say(std::string("claim ") + claim_text(file.claim()));
    CalendarState state;
    say_notices(file.load_marks(state.marks));
    say("path " + file.path().toStdString());
    say("loaded " + std::to_string(tolve::mark_count(state.marks)));
    std::string line;
    while (std::getline(std::cin, line) && line != "save") {
    }
    const int n = tolve::mark_count(state.marks);
    if (n < tolve::max_marks) {
        state.marks.mark_keys[n] = 20300101;
        state.marks.mark_kinds[n] = 2;
        state.marks.mark_notes[n] = "added";
    }
    say_notices(file.save_marks(state.marks, tolve::SaveMoment::at_close));
    say("saved");
    return 0;
}

}  // namespace tolve::helper

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::cerr << "usage: mark_file_helper <command> <program dir> <per-user dir> [more]\n";
        return 2;
    }
    const std::string command = argv[1];
    const tolve::MarkFilePlaces places{QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                       qEnvironmentVariable(tolve::helper::lock_dir_variable)};

    if (command == "hold") {
        MarkFile file(places);
        say(std::string("claim ") + claim_text(file.claim()));
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        return 0;
    }

    if (command == "session")
        return run_session(places);

    if (command == "look") {
        MarkTable table;
        const tolve::MarkFileLook look = tolve::look_at_marks(places, table);
        say("path " + look.path.toStdString());
        say("looked " + std::to_string(tolve::mark_count(table)));
        return 0;
    }

    if (command == "save-loop") {
        const MarkTable tables[] = {full_table(0), full_table(1)};
        for (bool first = true;; first = false) {
            MarkFile file(places);
            file.claim();
            CalendarState state;
            file.load_marks(state.marks);
            state.marks = state.marks == tables[0] ? tables[1] : tables[0];
            const QStringList notices = file.save_marks(state.marks, tolve::SaveMoment::at_close);
            if (!notices.isEmpty()) {
                say_notices(notices);
                return 1;
            }
            if (first)
                say("ready");
        }
    }

    if (const std::optional<int> status = run_platform_command(command, places, argc, argv))
        return *status;

    std::cerr << "unknown command " << command << "\n";
    return 2;
}
