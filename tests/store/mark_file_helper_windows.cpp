// SPDX-License-Identifier: GPL-3.0-or-later
// The mark file helper's Windows commands:
//
//   mark_file_helper keep-open <program dir> <per-user dir>
//       opens the mark file in the program folder as an editor or a virus scanner may, letting
//       others read it but not replace it, says "open" (or "not open"), and keeps it open
//       until stdin closes
//   mark_file_helper keep-open-briefly <program dir> <per-user dir>
//       the same, says "open", and lets it go a fifth of a second later, as a virus scanner
//       looking at a file just written does

#include "mark_file_helper.h"

#include <QDir>

#include <windows.h>

namespace tolve::helper {

std::optional<int> run_platform_command(const std::string& command, const tolve::MarkFilePlaces& places, int,
                                        char*[])
{
    if (command != "keep-open" && command != "keep-open-briefly")
        return std::nullopt;
    const QString path = QDir::toNativeSeparators(QDir(places.program_dir).filePath(tolve::mark_file_name));
    const HANDLE file = CreateFileW(path.toStdWString().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    say(file == INVALID_HANDLE_VALUE ? "not open" : "open");
    if (command == "keep-open-briefly") {
        Sleep(200);
    } else {
        std::string line;
        while (std::getline(std::cin, line)) {
        }
    }
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return 0;
}

}  // namespace tolve::helper
