// SPDX-License-Identifier: GPL-3.0-or-later
// The mark file helper's POSIX commands:
//
//   mark_file_helper limited-save <program dir> <per-user dir> <bytes>
//       loads, then saves a full table with files limited to <bytes>, as on a full disk
//   mark_file_helper no-descriptors <program dir> <per-user dir>
//       loads, adds one mark and saves with every file descriptor in use, says the notices
//       and "saved"; then frees them, and on a line "save" on stdin saves again, says the
//       notices and "saved again"

#include "mark_file_helper.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace tolve::helper {

std::optional<int> run_platform_command(const std::string& command, const tolve::MarkFilePlaces& places, int argc,
                                        char* argv[])
{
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
    return std::nullopt;
}

}  // namespace tolve::helper
