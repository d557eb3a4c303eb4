// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three mark pictures a marked day shows, drawn by our own code so that they are
// sharp at any device pixel ratio. All three share one shape (a band of the main colour
// at the top, white strips down both sides, a white line across and an inner panel);
// the main and panel colours tell the kinds apart.

#include "core/grid.h"

#include <QColor>
#include <QPixmap>
#include <QRect>

namespace tolve {

// Logical size of every mark picture.
inline constexpr int mark_picture_width = 69;
inline constexpr int mark_picture_height = 86;

// Where the inner panel lies, in the picture's logical pixels.
inline constexpr QRect mark_panel_rect{5, 45, 59, 30};  // columns 5..63, rows 45..74

struct MarkColours {
    QColor main;
    QColor panel;
};

// The colours of a kind's picture; CellPicture::none has no picture and gives invalid colours.
MarkColours mark_colours(CellPicture kind);

// The picture of a mark kind at the given device pixel ratio, with that ratio set on the
// pixmap. Cached per (kind, ratio); a null pixmap for CellPicture::none. Needs a
// QGuiApplication.
QPixmap mark_picture(CellPicture kind, qreal device_pixel_ratio);

}  // namespace tolve
