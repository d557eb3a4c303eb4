// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the marks go when the program's own folder may not hold them: Qt's per-user data
// location, ~/.local/share/tolve on Linux, %APPDATA%\Tolve on Windows; and where their lock
// goes.

#include <QString>

namespace tolve {

QString per_user_folder();

// Where this user's locks of mark files live on this machine: a local folder that no synced
// or shared folder holds, the runtime folder on Linux ($XDG_RUNTIME_DIR), %LOCALAPPDATA%\Tolve
// on Windows. Empty when there is none.
QString lock_folder();

}  // namespace tolve
