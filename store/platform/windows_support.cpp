// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/platform/windows_support.h"

#include <QCoreApplication>
#include <QDir>

#include <windows.h>

namespace tolve {

std::wstring wide_path(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

QString windows_error_text(unsigned long error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString said = length > 0 ? QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed()
                              : QCoreApplication::translate("MarkFile", "error %1").arg(error);
    LocalFree(text);
    // The messages put the reason in brackets after a path.
    if (said.endsWith(QLatin1Char('.')))
        said.chop(1);
    return said;
}

namespace {

constexpr int patient_attempts = 20;
constexpr DWORD patient_pause_ms = 50;

// Whether `error` may be another program holding the file open for a moment.
bool held_open(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

}  // namespace

bool move_file(const QString& from, const QString& to, unsigned long flags)
{
    const std::wstring source = wide_path(from);
    const std::wstring target = wide_path(to);
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(source.c_str(), target.c_str(), flags))
            return true;
        const DWORD error = GetLastError();
        if (!held_open(error) || attempt == patient_attempts)
            return false;
        Sleep(patient_pause_ms);
    }
}

void* open_existing(const QString& path, unsigned long access, unsigned long share, unsigned long flags)
{
    const std::wstring name = wide_path(path);
    for (int attempt = 1;; ++attempt) {
        const HANDLE file = CreateFileW(name.c_str(), access, share, nullptr, OPEN_EXISTING, flags, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        const DWORD error = GetLastError();
        if (!held_open(error) || attempt == patient_attempts)
            return INVALID_HANDLE_VALUE;
        Sleep(patient_pause_ms);
    }
}

unsigned long without_read_only(unsigned long attributes)
{
    const DWORD rest = attributes & ~DWORD{FILE_ATTRIBUTE_READONLY};
    return rest == 0 ? FILE_ATTRIBUTE_NORMAL : rest;
}

bool lift_read_only(const QString& path, unsigned long* attributes_before)
{
    const std::wstring name = wide_path(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    *attributes_before = attributes;
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) == 0)
        return true;
    return SetFileAttributesW(name.c_str(), without_read_only(attributes)) != 0;
}

void put_back_attributes(const QString& path, unsigned long attributes)
{
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        SetFileAttributesW(wide_path(path).c_str(), attributes);
}

}  // namespace tolve
