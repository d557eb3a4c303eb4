// SPDX-License-Identifier: GPL-3.0-or-later
#include "mark_file_support.h"

#include "store/platform/file_replace.h"
#include "store/platform/file_system.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tolve {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool entry_exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

MarkFileBytes read_file(const QString& path)
{
    MarkFileBytes read;
    const QFileInfo info(path);
    if (!info.isFile()) {
        read.failure = info.isDir() ? QCoreApplication::translate("MarkFile", "it is a folder")
                                    : QCoreApplication::translate("MarkFile", "it is not a plain file");
        return read;
    }

    if (info.size() > largest_mark_file) {
        read.failure = larger_than_largest();
        return read;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.failure = file.errorString();
        return read;
    }

    return read_mark_file_bytes(file);  // the file closes as it goes out of scope
}

bool write_new_file(const QString& path, const QByteArray& bytes, QString* failure)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *failure = file.errorString();
        return false;
    }

    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *failure = file.errorString();
        file.close();
        file.remove();
        return false;
    }

    file.close();
    if (!flush_file(path, failure)) {
        file.remove();
        return false;
    }

    return true;
}

bool write_kept_copy(const QString& path, const QByteArray& bytes, QString* failure)
{
    if (!write_new_file(path, bytes, failure))
        return false;
    if (flush_folder_of(path, failure))
        return true;
    remove_file(path);
    return false;
}

QString unused_name_beside(const QString& path, KeptCopy kind)
{
    const QDir dir = QFileInfo(path).absoluteDir();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1;; ++n) {
        const QString suffix = n == 1 ? QString() : QStringLiteral("-%1").arg(n);
        const QString candidate = dir.filePath(kept_copy_name(kind, stamp + suffix));
        if (!entry_exists(candidate))
            return candidate;
    }
}

QString counted(int n, const char* one, const char* many)
{
    const auto with_n = [n](const char* text) {
        return QString::fromUtf8(text).replace(QLatin1String("%n"), QString::number(n));
    };
    const QString translated = QCoreApplication::translate("MarkFile", many, nullptr, n);
    // Untranslated, Qt gives back the English text for many, whatever n is.
    return translated == with_n(many) ? with_n(n == 1 ? one : many) : translated;
}

QString larger_than_largest()
{
    return QCoreApplication::translate("MarkFile", "it is larger than %1 MiB").arg(largest_mark_file >> 20);
}

}  // namespace tolve
