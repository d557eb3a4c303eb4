// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/program_folder_windows.h"

#include "app/platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tolve {

QString lower_cased_folder(const QString& reported)
{
    const QString native = QDir::toNativeSeparators(reported);
    // Windows file names ignore case, so the lower-cased text names the same folder. Each
    // character is lower-cased on its own, as the file system compares them; a folder whose
    // lower-cased name is no folder (one made case-sensitive, as WSL can) keeps its own
    // spelling rather than send the marks to a folder that is not there.
    QString lowered = native;
    for (QChar& c : lowered)
        c = c.toLower();
    QString folder = lowered == native || QFileInfo(lowered).isDir() ? lowered : native;
    if (!folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('\\');
    return folder;
}

QString program_folder()
{
    return lower_cased_folder(QCoreApplication::applicationDirPath());
}

}  // namespace tolve
