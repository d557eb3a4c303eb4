// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mark file tests' view of Windows: read-only is the file's attribute, and a file held
// open is one that cannot be opened without sharing.

#include <QDir>
#include <QString>

#include <windows.h>

namespace tolve::test {

// The tests run as one user on Windows: any folder of theirs serves every helper.
inline void make_shared_folder(const QString&) {}

inline std::wstring windows_path(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

inline DWORD attributes_of(const QString& path)
{
    return GetFileAttributesW(windows_path(path).c_str());
}

// Read-only in the calendar's sense: the read-only attribute.
inline bool read_only(const QString& path)
{
    const DWORD attributes = attributes_of(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Whether this process holds `path` open: then it cannot be opened by anyone sharing
// nothing. Only the file or folder itself, not what is inside a folder.
inline bool holds_open(const QString& path)
{
    const HANDLE alone = CreateFileW(windows_path(path).c_str(), FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (alone != INVALID_HANDLE_VALUE) {
        CloseHandle(alone);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

}  // namespace tolve::test
