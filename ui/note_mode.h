// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tolve {

// What the note dialog is shown for: to write the day's note, or to show it.
enum class NoteMode { edit, show };

}  // namespace tolve
