// SPDX-License-Identifier: GPL-3.0-or-later
#include "marked_dates_pointer.h"

#include "core/grid.h"
#include "ui/form1.h"

#include <QCursor>

namespace tolve {

void point_at_cell(Form1& form1, int cell)
{
    if (cell < 0 || cell >= grid_cells)
        return;
    // 20 pixels right of and 30 below the cell's corner: inside the cell, clear of its border.
    // Where the platform forbids moving the pointer (a Wayland session) it simply stays.
    QCursor::setPos(form1.mapToGlobal(Form1::cell_top_left(cell) + QPoint(20, 30)));
    form1.activateWindow();
}

}  // namespace tolve
