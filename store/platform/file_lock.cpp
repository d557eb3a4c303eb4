// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/platform/file_lock.h"

#include "store/platform/file_system.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace tolve {

FileLock::~FileLock()
{
    release();
}

FileLock::Result FileLock::take(const QString& path)
{
    release();
    holder_host_.clear();
    holder_pid_.clear();
    failure_.clear();
    // A releasing owner removes its file: a lock won on a file that is no longer there is
    // worth nothing, and the next try opens the new one.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (const std::optional<Result> result = take_once(path))
            return *result;
    }
    failure_ = QStringLiteral("the lock file keeps being replaced");
    return Result::failed;
}

QString lock_name_for(const QString& path)
{
    const QFileInfo file(path);
    QString identity = file.canonicalFilePath();
    if (identity.isEmpty()) {
        // Not there yet (the first run): the same file once created, through its folder.
        const QString folder = file.absoluteDir().canonicalPath();
        identity = folder.isEmpty() ? QDir::cleanPath(file.absoluteFilePath())
                                    : QDir(folder).filePath(file.fileName());
    }
    if (paths_ignore_case())
        identity = identity.toCaseFolded();
    const QByteArray digest = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("tolve-%1.lock").arg(QString::fromLatin1(digest.left(32)));
}

}  // namespace tolve
