// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/platform/file_system.h"

#include "store/platform/windows_support.h"

#include <QFileInfo>

#include <vector>

#include <windows.h>

namespace tolve {

namespace {

qint64 joined(DWORD high, DWORD low)
{
    return static_cast<qint64>((static_cast<quint64>(high) << 32) | low);
}

// Whether this process's user is granted every one of `rights` on `path` by the rules of
// its security descriptor, as the system would decide when the file is opened.
bool granted(const QString& path, DWORD rights)
{
    const std::wstring name = wide_path(path);
    constexpr SECURITY_INFORMATION parts = OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION |
                                           DACL_SECURITY_INFORMATION;
    DWORD needed = 0;
    GetFileSecurityW(name.c_str(), parts, nullptr, 0, &needed);
    if (needed == 0)
        return false;
    // Whole words, so that the descriptor is aligned as the system expects.
    std::vector<quint64> buffer((needed + sizeof(quint64) - 1) / sizeof(quint64));
    const auto descriptor = static_cast<PSECURITY_DESCRIPTOR>(buffer.data());
    if (!GetFileSecurityW(name.c_str(), parts, descriptor, needed, &needed))
        return false;
    HANDLE process_token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_QUERY, &process_token))
        return false;
    HANDLE token = nullptr;
    const bool duplicated = DuplicateToken(process_token, SecurityImpersonation, &token) != 0;
    CloseHandle(process_token);
    if (!duplicated)
        return false;
    GENERIC_MAPPING mapping{FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE, FILE_ALL_ACCESS};
    DWORD wanted = rights;
    MapGenericMask(&wanted, &mapping);
    PRIVILEGE_SET privileges{};
    DWORD privileges_size = sizeof privileges;
    DWORD granted_rights = 0;
    BOOL allowed = FALSE;
    const bool checked = AccessCheck(descriptor, token, wanted, &mapping, &privileges, &privileges_size,
                                     &granted_rights, &allowed) != 0;
    CloseHandle(token);
    return checked && allowed;
}

}  // namespace

std::optional<FileStamp> file_stamp(const QString& path)
{
    // Opened for no access at all, only to ask about it; a folder too.
    const HANDLE file = CreateFileW(wide_path(path).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    if (!known)
        return std::nullopt;
    return FileStamp{
        static_cast<qint64>(info.dwVolumeSerialNumber), joined(info.nFileIndexHigh, info.nFileIndexLow),
        joined(info.nFileSizeHigh, info.nFileSizeLow),
        // Counted in 100 ns; unsigned, so that it wraps instead of overflowing.
        static_cast<qint64>(
            static_cast<quint64>(joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime)) *
            100u)};
}

bool may_write_in(const QString& dir)
{
    // The folder's access rules, not its read-only attribute, which Windows keeps for other
    // uses (Program Files is closed to a normal user by its rules alone).
    return granted(dir, FILE_ADD_FILE);
}

bool may_replace(const QString& file)
{
    if (GetFileAttributesW(wide_path(file).c_str()) == INVALID_FILE_ATTRIBUTES)
        return true;
    // The save takes the name from the old file: by the file's own rules or by the folder's
    // right to remove what is in it. (Its read-only attribute is no reason to go elsewhere,
    // and a save that cannot lift it says so and saves elsewhere.)
    return granted(file, DELETE) || granted(QFileInfo(file).absolutePath(), FILE_DELETE_CHILD);
}

bool is_own_plain_file(const QString& path)
{
    // Not a folder and no link. Who owns it is not asked: only the holder of the lock saves
    // in the folder, and the folder's rules say who may remove what is in it.
    const DWORD attributes = GetFileAttributesW(wide_path(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

bool remove_file(const QString& path)
{
    // A read-only file cannot be removed, and under Wine a normal user cannot even open one
    // to change it: the attribute is lifted by name first. It is the file's, not the name's:
    // when the file keeps another name (the save's second name of the mark file), or stays,
    // it gets its attribute back.
    unsigned long before = INVALID_FILE_ATTRIBUTES;
    if (!lift_read_only(path, &before))
        return false;
    const bool read_only = before != INVALID_FILE_ATTRIBUTES && (before & FILE_ATTRIBUTE_READONLY) != 0;
    const HANDLE file = open_existing(path, DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      FILE_FLAG_OPEN_REPARSE_POINT);
    if (file == INVALID_HANDLE_VALUE) {
        put_back_attributes(path, before);
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    bool removed = GetFileInformationByHandle(file, &info) != 0;
    if (removed) {
        FILE_DISPOSITION_INFO gone{TRUE};
        removed = SetFileInformationByHandle(file, FileDispositionInfo, &gone, sizeof gone) != 0;
    }
    if (read_only && (!removed || info.nNumberOfLinks > 1)) {
        // Through the handle: the name may already be gone. Times of zero are left as they are.
        FILE_BASIC_INFO basic{};
        basic.FileAttributes = before;
        SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic);
    }
    CloseHandle(file);
    return removed;
}

bool move_aside(const QString& from, const QString& to)
{
    // Without MOVEFILE_REPLACE_EXISTING it never takes the place of anything.
    return move_file(from, to, MOVEFILE_WRITE_THROUGH);
}

bool paths_ignore_case()
{
    return true;
}

bool second_name(const QString& path, const QString& to)
{
    return CreateHardLinkW(wide_path(to).c_str(), wide_path(path).c_str(), nullptr) != 0;
}

}  // namespace tolve
