// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Windows side of the program folder, given the folder as Qt reports it.

#include <QString>

namespace tolve {

// "C:/Tools/Calendar" becomes "c:\tools\calendar\", "D:/" becomes "d:\".
QString lower_cased_folder(const QString& reported);

}  // namespace tolve
