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
//   mark_file_helper limited-save <program dir> <per-user dir> <bytes>
//       loads, then saves a full table with files limited to <bytes>, as on a full disk
//   mark_file_helper no-descriptors <program dir> <per-user dir>
//       loads, adds one mark and saves with every file descriptor in use, says the notices
//       and "saved"; then frees them, and on a line "save" on stdin saves again, says the
//       notices and "saved again"

#include "core/calendar_state.h"
#include "store/mark_file.h"

#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using tolve::CalendarState;
using tolve::MarkFile;
using tolve::MarkFileClaim;
using tolve::MarkTable;

void say(const std::string& line)
{
    std::cout << line << std::endl;
}

void say_notices(const QStringList& notices)
{
    for (QString notice : notices)
        say("notice " + notice.replace(QLatin1Char('\n'), QLatin1Char('|')).toStdString());
}

const char* claim_text(MarkFileClaim claim)
{
    switch (claim) {
    case MarkFileClaim::claimed: return "claimed";
    case MarkFileClaim::held_elsewhere: return "held_elsewhere";
    case MarkFileClaim::unguarded: return "unguarded";
    }
    return "?";
}

// Two full tables with long notes, so that a save takes long enough to be caught halfway.
MarkTable full_table(int variant)
{
    MarkTable table;
    for (int i = 0; i < tolve::max_marks; ++i) {
        table.mark_keys[i] = tolve::make_date_key(2019 + variant, 1 + i / 28, 1 + i % 28);
        table.mark_kinds[i] = static_cast<tolve::MarkKind>(1 + (i + variant) % 3);
        table.mark_notes[i] = std::string(180, static_cast<char>('a' + variant)) + std::to_string(i);
    }
    return table;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::cerr << "usage: mark_file_helper hold|session|look|save-loop|limited-save|no-descriptors <program "
                     "dir> "
                     "<per-user dir> [bytes]\n";
        return 2;
    }
    const std::string command = argv[1];
    const tolve::MarkFilePlaces places{QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])};

    if (command == "hold") {
        MarkFile file(places);
        say(std::string("claim ") + claim_text(file.claim()));
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        return 0;
    }

    if (command == "session") {
        MarkFile file(places);
        say(std::string("claim ") + claim_text(file.claim()));
        CalendarState state;
        say_notices(file.load_marks(state));
        say("path " + state.mark_file_path);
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
        say_notices(file.save_marks(state, tolve::SaveMoment::at_close));
        say("saved");
        return 0;
    }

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
            file.load_marks(state);
            state.marks = state.marks == tables[0] ? tables[1] : tables[0];
            const QStringList notices = file.save_marks(state, tolve::SaveMoment::at_close);
            if (!notices.isEmpty()) {
                say_notices(notices);
                return 1;
            }
            if (first)
                say("ready");
        }
    }

    if (command == "limited-save" && argc == 5) {
        MarkFile file(places);
        file.claim();
        CalendarState state;
        say_notices(file.load_marks(state));
        state.marks = full_table(0);
        // Past the limit a write fails with EFBIG instead of the process being stopped.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t bytes = std::stoull(argv[4]);
        const rlimit limit{bytes, bytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            std::perror("setrlimit");
            return 2;
        }
        say_notices(file.save_marks(state, tolve::SaveMoment::at_close));
        say("saved");
        return 0;
    }

    if (command == "no-descriptors") {
        MarkFile file(places);
        file.claim();
        CalendarState state;
        say_notices(file.load_marks(state));
        const int n = tolve::mark_count(state.marks);
        state.marks.mark_keys[n] = 20300101;
        state.marks.mark_kinds[n] = 2;
        std::vector<int> used;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            used.push_back(fd);
        const QStringList notices = file.save_marks(state, tolve::SaveMoment::during_session);
        for (const int fd : used)
            ::close(fd);
        say_notices(notices);
        say("saved");
        std::string line;
        while (std::getline(std::cin, line) && line != "save") {
        }
        say_notices(file.save_marks(state, tolve::SaveMoment::at_close));
        say("saved again");
        return 0;
    }

    std::cerr << "unknown command " << command << "\n";
    return 2;
}
