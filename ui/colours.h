// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar's own colours. They are set explicitly, never taken from the desktop
// theme, so that a dark theme cannot put light text on the light cells.

#include "core/grid.h"

#include <QColor>

namespace tolve::colours {

// The calendar window, its weekday labels and month-letter strips, and the marked-dates list.
inline const QColor window_grey{224, 224, 224};
inline const QColor today_cyan{0, 255, 255};  // today's cell
inline const QColor band_green{0, 255, 0};    // the cells of the green months
// The month letters, and the note box while a note is edited.
inline const QColor light_blue{192, 192, 255};
// Text, the focus ring's dashes, and the band months' white cells.
inline const QColor black{0, 0, 0};
inline const QColor white{255, 255, 255};
// A day cell's edges: light at the top and left of a raised cell, dark there on a pressed one.
inline const QColor cell_edge_light{160, 160, 160};
inline const QColor cell_edge_dark{64, 64, 64};
// The note dialog while it edits a note: grey around a light blue box with dark red text;
// showing one, it is white with black text.
inline const QColor note_edit_grey{192, 192, 192};
inline const QColor note_edit_red{64, 0, 0};
// The marked-dates window around its list, and the list's text.
inline const QColor marked_dates_olive{64, 64, 0};
inline const QColor list_blue{0, 0, 255};
// The mark pictures' colours beside black and white: kind 1 is black with a sage panel,
// kind 2 blue with a pink panel, kind 3 orange all over.
inline const QColor mark1_sage{161, 176, 121};
inline const QColor mark2_blue{56, 166, 193};
inline const QColor mark2_pink{255, 216, 217};
inline const QColor mark3_orange{255, 157, 84};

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
