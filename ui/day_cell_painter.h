// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints one day cell: a flat back colour, the mark picture when the day is marked, the
// day number and a thin button edge. Everything is drawn with the calendar's own colours,
// never with the style's palette, so a dark desktop theme or a style's gradients cannot
// change the cell colours or make the number unreadable.

#include "core/grid.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace tolve {

struct DayCellPaint {
    QColor back;                              // flat back colour of the cell
    CellPicture picture = CellPicture::none;  // none, or the mark kind's picture
    QString caption;                          // " 1" .. " 31"
    QFont font;                               // Arial-family bold, 11 pt upright or 20 pt italic for a marked day
    bool has_focus = false;                   // draw a visible focus indication
    bool pressed = false;                     // sunken while pressed
};

// Paints the cell into rect (logical pixels; the cells are 73 x 41). A marked day's picture
// is larger than the cell: it is shown at its own scale, centred across and placed so that
// the white line runs just under the top edge and the panel fills the rest, with the number
// on the panel. The number is black or white, whichever stands out more from what is
// behind it, and is made smaller only if a fallback font would spill it off the panel.
void paint_day_cell(QPainter& painter, const QRect& rect, const DayCellPaint& cell);

}  // namespace tolve
