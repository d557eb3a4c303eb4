// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/per_user_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace tolve {

QString per_user_folder()
{
    QString per_user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A relative XDG_DATA_HOME is to be ignored; followed, it would put the marks under
    // whatever the current folder happens to be.
    const QString data_home = qEnvironmentVariable("XDG_DATA_HOME");
    if (!data_home.isEmpty() && QDir::isRelativePath(data_home)) {
        const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        per_user = QDir::homePath() + QStringLiteral("/.local/share") + per_user.mid(generic.size());
    }
    return QDir::cleanPath(per_user);
}

QString lock_folder()
{
    // This user's alone, on this machine; Qt makes one in the temporary folder when
    // XDG_RUNTIME_DIR names none.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : QDir::cleanPath(runtime);
}

}  // namespace tolve
