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

// `attributes` without the read-only one; a plain file's when nothing else is left.
unsigned long without_read_only(unsigned long attributes);

// A file's attributes with its read-only attribute lifted, or put back as they were. The
// attribute belongs to the file, so it holds for every name the file has.
bool lift_read_only(const QString& path, unsigned long* attributes_before);
void put_back_attributes(const QString& path, unsigned long attributes);

}  // namespace tolve
