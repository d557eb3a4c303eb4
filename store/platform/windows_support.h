// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Windows implementations of the file services share: paths for the wide-character
// calls, and the system's own words for a failure.

#include <QString>

#include <string>

namespace tolve {

// `path` as the W calls take it: backslashes, UTF-16, so that any folder name works.
std::wstring wide_path(const QString& path);

// The system's sentence for the error code `error`, without its full stop.
QString windows_error_text(unsigned long error);

// MoveFileExW and CreateFileW (OPEN_EXISTING), tried again for about a second while another
// program holds the file open without letting others move or remove it: a virus scanner or
// a backup tool looks at a file just written for a moment, and the save must not take that
// for a failure.
bool move_file(const QString& from, const QString& to, unsigned long flags);
void* open_existing(const QString& path, unsigned long access, unsigned long share, unsigned long flags);

// `attributes` without the read-only one; a plain file's when nothing else is left.
unsigned long without_read_only(unsigned long attributes);

// A file's attributes with its read-only attribute lifted, or put back as they were. The
// attribute belongs to the file, so it holds for every name the file has.
bool lift_read_only(const QString& path, unsigned long* attributes_before);
void put_back_attributes(const QString& path, unsigned long attributes);

}  // namespace tolve
