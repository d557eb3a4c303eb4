// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tolve {

QString program_folder()
{
    // "C:/Tools/Calendar", or "D:/" for the root of a drive.
    const QString reported = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    // Windows file names ignore case, so the lower-cased text names the same folder. Each
    // character is lower-cased on its own, as the file system compares them; a folder whose
    // lower-cased name is no folder (one made case-sensitive, as WSL can) keeps its own
    // spelling rather than send the marks to a folder that is not there.
    QString lowered = reported;
    for (QChar& c : lowered)
        c = c.toLower();
    QString folder = lowered == reported || QFileInfo(lowered).isDir() ? lowered : reported;
    if (!folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('\\');
    return folder;
}

}  // namespace tolve
