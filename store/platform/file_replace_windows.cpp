// SPDX-License-Identifier: GPL-3.0-or-later
// Windows cannot exchange two names in one step. What the save replaces is first given a
// second name (a hard link), then the new file takes the mark file's name in one move that
// replaces it: the name always leads to the old file or the new one, whole, and the old one
// can still be looked at under its second name afterwards.

#include "store/platform/file_replace.h"

#include "store/platform/file_system.h"
#include "store/platform/windows_support.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <windows.h>

namespace tolve {

namespace {

// A name "<path>.XXXXXX" as is_temporary_name knows it: six letters and digits, one of
// them at least a capital or a digit.
QString temporary_name_beside(const QString& path)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int small_from = 26;
    constexpr int small_to = 52;
    for (;;) {
        QString tail;
        bool capital_or_digit = false;
        for (int i = 0; i < 6; ++i) {
            const int at = static_cast<int>(QRandomGenerator::system()->bounded(sizeof letters - 1));
            tail += QLatin1Char(letters[at]);
            capital_or_digit = capital_or_digit || at < small_from || at >= small_to;
        }
        if (capital_or_digit)
            return path + QLatin1Char('.') + tail;
    }
}

bool write_all(HANDLE file, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const DWORD piece = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 30));
        DWORD written = 0;
        if (!WriteFile(file, data, piece, &written, nullptr))
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// Moves `from` over `to` in one step. A read-only file cannot be replaced: its attribute is
// lifted just before the move and put back when the move fails, so that a failure leaves it
// as it was.
bool replace_name(const QString& from, const QString& to, unsigned long* attributes_before, QString* failure)
{
    if (!lift_read_only(to, attributes_before)) {
        *failure = windows_error_text(GetLastError());
        return false;
    }
    if (move_file(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    *failure = windows_error_text(GetLastError());
    put_back_attributes(to, *attributes_before);
    return false;
}

}  // namespace

QString write_temporary_beside(const QString& path, const QByteArray& bytes, QString* failure, const QString& tail)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The given name first; when it is taken, random ones.
        const QString name = attempt == 0 && !tail.isEmpty() ? path + QLatin1Char('.') + tail
                                                             : temporary_name_beside(path);
        const HANDLE file = CreateFileW(wide_path(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            *failure = windows_error_text(GetLastError());
            return {};
        }
        bool ok = write_all(file, bytes) && FlushFileBuffers(file);
        DWORD error = ok ? 0 : GetLastError();
        if (!CloseHandle(file) && ok) {
            ok = false;
            error = GetLastError();
        }
        // Read-only like the file it replaces, between two saves.
        if (ok && !SetFileAttributesW(wide_path(name).c_str(), FILE_ATTRIBUTE_READONLY)) {
            ok = false;
            error = GetLastError();
        }
        if (!ok) {
            *failure = windows_error_text(error);
            remove_file(name);
            return {};
        }
        return name;
    }
    *failure = QCoreApplication::translate("MarkFile", "no unused temporary name was found");
    return {};
}

Swap swap_into_place(const QString& temporary, const QString& path, QString* replaced, QString* failure)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails when something is there.
    if (move_file(temporary, path, MOVEFILE_WRITE_THROUGH))
        return Swap::placed;
    if (const DWORD error = GetLastError(); error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) {
        *failure = windows_error_text(error);
        return Swap::failed;
    }
    // A file another program holds open without letting others remove it cannot be
    // replaced: asked first, so that no second name is left behind for nothing.
    const HANDLE old = open_existing(path, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     FILE_FLAG_BACKUP_SEMANTICS);
    if (old == INVALID_HANDLE_VALUE) {
        *failure = windows_error_text(GetLastError());
        return Swap::failed;
    }
    CloseHandle(old);
    // Named after the new file's name, so that a start can tell it for the save's own.
    QString second = path + QLatin1Char('.') + second_tail(temporary.right(6));
    for (;;) {
        if (CreateHardLinkW(wide_path(second).c_str(), wide_path(path).c_str(), nullptr))
            break;
        // A file system without hard links (FAT on a memory stick), or a folder in the
        // file's place: the caller keeps what must be kept, then moves over it.
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            return Swap::unsupported;
        second = temporary_name_beside(path);
    }
    unsigned long attributes = INVALID_FILE_ATTRIBUTES;
    if (!replace_name(temporary, path, &attributes, failure)) {
        remove_file(second);
        return Swap::failed;
    }
    // The old file, now under its second name alone, is read-only again as it was.
    put_back_attributes(second, attributes);
    *replaced = second;
    return Swap::exchanged;
}

bool move_over(const QString& temporary, const QString& path, QString* failure)
{
    unsigned long attributes = INVALID_FILE_ATTRIBUTES;
    return replace_name(temporary, path, &attributes, failure);
}

bool flush_file(const QString& path, QString* failure)
{
    // FlushFileBuffers needs a handle that may write, which a read-only file refuses: its
    // attribute is lifted for the open alone.
    unsigned long attributes = INVALID_FILE_ATTRIBUTES;
    if (!lift_read_only(path, &attributes)) {
        *failure = windows_error_text(GetLastError());
        return false;
    }
    const HANDLE file = open_existing(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      FILE_FLAG_OPEN_REPARSE_POINT);
    DWORD error = file == INVALID_HANDLE_VALUE ? GetLastError() : 0;
    put_back_attributes(path, attributes);
    if (file == INVALID_HANDLE_VALUE) {
        *failure = windows_error_text(error);
        return false;
    }
    const bool flushed = FlushFileBuffers(file) != 0;
    error = flushed ? 0 : GetLastError();
    CloseHandle(file);
    if (!flushed)
        *failure = windows_error_text(error);
    return flushed;
}

bool flush_folder_of(const QString&, QString*)
{
    // Windows has no way to flush a folder: MOVEFILE_WRITE_THROUGH, which every move of the
    // save asks for, is what makes the new name reach the disk before the move returns.
    return true;
}

}  // namespace tolve
