// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names sync tools give the conflict copies they leave beside a file that two machines
// changed, so that the calendar can find the marks in them. Told by the name alone, the
// mark file's name and a name in its folder in UTF-8:
//   Syncthing          tolve.sync-conflict-20190821-093612-ABCDEF7.ini (older: no device)
//   Nextcloud          tolve (conflicted copy 2019-08-21 093612).ini (newer ownCloud too,
//                      and a user's name may come before the date)
//   ownCloud           tolve_conflict-20190821-093612.ini
//   Dropbox            tolve (Ann's conflicted copy 2019-08-21).ini, with or without a
//                      name, and a number " (1)" inside the brackets or after them
//   OneDrive           tolve-DESKTOP-7Q2.ini: the computer's name as Windows gives it, in
//                      capitals, digits and hyphens, at most 15 characters. The calendar's
//                      own copies (tolve-changed-..., tolve-not-read-...) are in small
//                      letters and are never taken for one.

#include <optional>
#include <string_view>

namespace tolve {

enum class SyncTool {
    syncthing,
    nextcloud,
    owncloud,
    dropbox,
    onedrive,
};

// Which tool left `file_name` as a conflict copy of the file `mark_file_name`; nothing when
// it is no such copy.
std::optional<SyncTool> conflict_copy_tool(std::string_view mark_file_name, std::string_view file_name);

// The tool's name as the sentences give it: "Syncthing".
std::string_view sync_tool_name(SyncTool tool);

}  // namespace tolve
