// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/platform/file_lock.h"

#include "store/platform/lock_details.h"
#include "store/platform/windows_support.h"

#include <QByteArray>
#include <QSysInfo>

#include <windows.h>

namespace tolve {

namespace {

// Windows enforces a lock on the bytes it covers, also against reading: the lock is taken
// far past the holder's details, so that a second copy can still read them.
constexpr DWORD lock_offset_high = 0x40000000;

// Every open shares everything, so that the lock file never keeps anyone from reading,
// locking or removing it; the lock itself does the keeping. No open asks for the right to
// remove it, which would shut out every program that opens it without sharing that.
constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Another copy that lets go removes its file first; until it has closed it, the file
// cannot be opened. Waits that long before the next try.
constexpr DWORD pause_ms = 20;

// The lock file of another process, which may be in the middle of writing it.
void read_holder(HANDLE file, QString* pid, QString* host)
{
    char buffer[512];
    DWORD got = 0;
    OVERLAPPED from_start{};
    if (ReadFile(file, buffer, sizeof buffer, &got, &from_start))
        read_lock_details(QByteArray(buffer, static_cast<qsizetype>(got)), pid, host);
}

bool identity_of(HANDLE file, BY_HANDLE_FILE_INFORMATION* info)
{
    return GetFileInformationByHandle(file, info) != 0;
}

// The lock was won on the file that still has the name, not on one a releasing copy has
// just removed.
bool same_entry(HANDLE file, const std::wstring& name)
{
    const HANDLE named = CreateFileW(name.c_str(), 0, share_all, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION open_one{};
    BY_HANDLE_FILE_INFORMATION at_name{};
    const bool same = identity_of(file, &open_one) && identity_of(named, &at_name) &&
                      open_one.dwVolumeSerialNumber == at_name.dwVolumeSerialNumber &&
                      open_one.nFileIndexHigh == at_name.nFileIndexHigh &&
                      open_one.nFileIndexLow == at_name.nFileIndexLow;
    CloseHandle(named);
    return same;
}

}  // namespace

QString this_host_name()
{
    return QSysInfo::machineHostName();
}

std::optional<FileLock::Result> FileLock::take_once(const QString& path)
{
    const std::wstring name = wide_path(path);
    bool writable = true;
    bool folder = false;
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself, never what it leads to: a link
    // planted in a shared folder must not make the calendar write into another file.
    HANDLE file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, share_all, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
        const DWORD attributes = GetFileAttributesW(name.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            // Being removed by a copy that lets go.
            Sleep(pause_ms);
            return std::nullopt;
        }
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            // A folder cannot carry a byte lock. It is held open with the right to remove
            // it, without letting anyone else have that right: a second copy asking the
            // same is refused, and so kept away, while a program only looking into the
            // folder is not.
            folder = true;
            file = CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                               nullptr);
            if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION)
                return Result::held;
        } else {
            writable = false;  // another user's or a read-only lock file: it can still be locked
            file = CreateFileW(name.c_str(), GENERIC_READ, share_all, nullptr, OPEN_EXISTING,
                               FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        }
    }
    if (file == INVALID_HANDLE_VALUE) {
        failure_ = windows_error_text(GetLastError());
        return Result::failed;
    }
    if (!folder) {
        OVERLAPPED far_out{};
        far_out.OffsetHigh = lock_offset_high;
        if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &far_out)) {
            const DWORD error = GetLastError();
            if (error == ERROR_LOCK_VIOLATION)
                read_holder(file, &holder_pid_, &holder_host_);
            CloseHandle(file);
            if (error == ERROR_LOCK_VIOLATION)
                return Result::held;
            failure_ = windows_error_text(error);
            return Result::failed;
        }
    }
    if (!same_entry(file, name)) {
        CloseHandle(file);
        return std::nullopt;
    }
    handle_ = reinterpret_cast<qintptr>(file);
    path_ = path;
    owns_file_ = writable && !folder;
    if (owns_file_) {
        const QByteArray details = lock_details(GetCurrentProcessId(), this_host_name());
        // Information only: a failure here changes nothing about the lock.
        LARGE_INTEGER start{};
        DWORD written = 0;
        const bool recorded = SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && SetEndOfFile(file) &&
                              WriteFile(file, details.constData(), static_cast<DWORD>(details.size()), &written,
                                        nullptr);
        static_cast<void>(recorded);
    }
    return Result::taken;
}

void FileLock::release()
{
    if (handle_ == no_handle)
        return;
    const HANDLE file = reinterpret_cast<HANDLE>(handle_);
    // Removed while still locked, so that no one takes the lock on the old file; until the
    // handle closes, no one can open it.
    if (owns_file_)
        DeleteFileW(wide_path(path_).c_str());
    CloseHandle(file);
    handle_ = no_handle;
    owns_file_ = false;
}

}  // namespace tolve
