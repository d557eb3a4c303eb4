// SPDX-License-Identifier: GPL-3.0-or-later
#include "marked_dates_pointer.h"

#include "core/grid.h"
#include "ui/calendar_window.h"

#include <QCursor>

namespace tolve {

void point_at_cell(CalendarWindow& calendar, int cell, Activation activation)
{
    if (cell < 0 || cell >= grid_cells)
        return;
    // 20 pixels right of and 30 below the cell's corner: inside the cell, clear of its border.
    // Where the platform forbids moving the pointer (a Wayland session) it simply stays.
    QCursor::setPos(calendar.mapToGlobal(CalendarWindow::cell_top_left(cell) + QPoint(20, 30)));
    if (activation == Activation::take)
        calendar.activateWindow();
}

}  // namespace tolve
