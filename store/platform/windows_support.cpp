// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/platform/windows_support.h"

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
                              : QStringLiteral("error %1").arg(error);
    LocalFree(text);
    // The messages put the reason in brackets after a path.
    if (said.endsWith(QLatin1Char('.')))
        said.chop(1);
    return said;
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
