// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder of the running program, as the mark file beside it is named from it.

#include <QString>

namespace tolve {

// Ends in the platform's separator. On Linux, whose file names tell case apart, it is the
// folder exactly as the system reports it; on Windows it is lower-cased.
QString program_folder();

}  // namespace tolve
