// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the marks go when the program's own folder may not hold them: Qt's per-user data
// location, ~/.local/share/tolve on Linux, %APPDATA%\Tolve on Windows.

#include <QString>

namespace tolve {

QString per_user_folder();

}  // namespace tolve
