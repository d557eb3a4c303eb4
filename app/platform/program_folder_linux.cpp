// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/program_folder.h"

#include <QCoreApplication>

namespace tolve {

QString program_folder()
{
    // Linux file names are case-sensitive, so the folder is kept exactly as it is.
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

}  // namespace tolve
