// SPDX-License-Identifier: GPL-3.0-or-later
// The mark file helper's POSIX commands:
//
//   mark_file_helper limited-save <program dir> <per-user dir> <bytes>
//       loads, then saves a full table with files limited to <bytes>, as on a full disk
//   mark_file_helper session-nothing-aside <program dir> <per-user dir>
//       the session command, with every move to a "tolve-changed-" name failing for want of
//       room, as on a full disk
//   mark_file_helper session-nothing-aside-file-gone <program dir> <per-user dir>
//       the same, and as the first such move fails, another program removes the mark file
//   mark_file_helper no-descriptors <program dir> <per-user dir>
//       loads, adds one mark and saves with every file descriptor in use, says the notices
//       and "saved"; then frees them, and on a line "save" on stdin saves again, says the
//       notices and "saved again"
//   mark_file_helper session-killed-before-exchange <program dir> <per-user dir>
//   mark_file_helper session-killed-after-exchange <program dir> <per-user dir>
//       the session command, killed by its own SIGKILL at the save's exchange of names, just
//       before it or just after it

#include "mark_file_helper.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

enum class KillAt { nowhere, before_exchange, after_exchange };
KillAt kill_at = KillAt::nowhere;
bool refuse_moves_aside = false;
bool remove_mark_file_at_refusal = false;

bool refused(const char* to)
{
    if (!refuse_moves_aside || std::strstr(to, "tolve-changed-") == nullptr)
        return false;
    if (remove_mark_file_at_refusal) {
        remove_mark_file_at_refusal = false;
        const std::string folder(to, static_cast<std::size_t>(std::strrchr(to, '/') - to));
        ::unlink((folder + "/tolve.ini").c_str());
    }
    errno = ENOSPC;
    return true;
}

}  // namespace

// This helper's own renames, in place of the C library's for the whole process, so that a
// command can make some of them fail.
extern "C" int renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned int flags) noexcept
{
    if (refused(to))
        return -1;
    const bool exchange = (flags & RENAME_EXCHANGE) != 0;
    if (exchange && kill_at == KillAt::before_exchange)
        std::raise(SIGKILL);
    const int result = static_cast<int>(::syscall(SYS_renameat2, from_dir, from, to_dir, to, flags));
    if (exchange && result == 0 && kill_at == KillAt::after_exchange)
        std::raise(SIGKILL);
    return result;
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    return refused(to) ? -1 : static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

namespace tolve::helper {

std::optional<int> run_platform_command(const std::string& command, const tolve::MarkFilePlaces& places, int argc,
                                        char* argv[])
{
    if (command == "limited-save" && argc == 5) {
        MarkFile file(places);
        file.claim();
        CalendarState state;
        say_notices(file.load_marks(state.marks));
        state.marks = full_table(0);
        // Past the limit a write fails with EFBIG instead of the process being stopped.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t bytes = std::stoull(argv[4]);
        const rlimit limit{bytes, bytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            std::perror("setrlimit");
            return 2;
        }
        say_notices(file.save_marks(state.marks, tolve::SaveMoment::at_close));
        say("saved");
        return 0;
    }

    if (command == "session-nothing-aside" || command == "session-nothing-aside-file-gone") {
        refuse_moves_aside = true;
        remove_mark_file_at_refusal = command == "session-nothing-aside-file-gone";
        return run_session(places);
    }

    if (command == "session-killed-before-exchange" || command == "session-killed-after-exchange") {
        kill_at = command == "session-killed-before-exchange" ? KillAt::before_exchange : KillAt::after_exchange;
        return run_session(places);
    }

    if (command == "no-descriptors") {
        MarkFile file(places);
        file.claim();
        CalendarState state;
        say_notices(file.load_marks(state.marks));
        const int n = tolve::mark_count(state.marks);
        state.marks.mark_keys[n] = 20300101;
        state.marks.mark_kinds[n] = 2;
        std::vector<int> used;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            used.push_back(fd);
        const QStringList notices = file.save_marks(state.marks, tolve::SaveMoment::during_session);
        for (const int fd : used)
            ::close(fd);
        say_notices(notices);
        say("saved");
        std::string line;
        while (std::getline(std::cin, line) && line != "save") {
        }
        say_notices(file.save_marks(state.marks, tolve::SaveMoment::at_close));
        say("saved again");
        return 0;
    }
    return std::nullopt;
}

}  // namespace tolve::helper
