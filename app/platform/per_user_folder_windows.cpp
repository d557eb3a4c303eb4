// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/per_user_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tolve {

QString per_user_folder()
{
    // Qt's per-user data location is the roaming application data folder with the program's
    // name after it: the calendar sets no organisation and no name of its own, so Qt takes the
    // file's, "tolve". The folder is named as Windows users know the calendar instead.
    const QString app_data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (app_data.isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(app_data).path() + QStringLiteral("/Tolve"));
}

QString lock_folder()
{
    // The local application data folder, which never roams with the user's profile, named as
    // the roaming one beside it.
    const QString local = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (local.isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(local).path() + QStringLiteral("/Tolve"));
}

}  // namespace tolve
