// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar's own colours. They are set explicitly, never taken from the desktop
// theme, so that a dark theme cannot put light text on the light cells.

#include "core/grid.h"

#include <QColor>

namespace tolve::colours {

inline const QColor window_grey{224, 224, 224};
inline const QColor today_cyan{0, 255, 255};
inline const QColor band_green{0, 255, 0};
// The month letters, and the note box while a note is edited.
inline const QColor light_blue{192, 192, 255};
// Text, the focus ring's dashes, and the band months' white cells.
inline const QColor black{0, 0, 0};
inline const QColor white{255, 255, 255};
// The note dialog while it edits a note: grey around a light blue box with dark red text;
// showing one, it is white with black text.
inline const QColor note_edit_grey{192, 192, 192};
inline const QColor note_edit_red{64, 0, 0};

inline QColor of(CellBack back)
{
    switch (back) {
    case CellBack::cyan: return today_cyan;
    case CellBack::green: return band_green;
    case CellBack::white: return white;
    case CellBack::keep: break;
    }
    return {};
}

}  // namespace tolve::colours
