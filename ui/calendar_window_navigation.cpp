// SPDX-License-Identifier: GPL-3.0-or-later
// The month and year steps, and the keys that move between days and months.

#include "calendar_window.h"

#include "core/clock.h"
#include "core/month_steps.h"

#include <QApplication>
#include <QKeyEvent>

namespace tolve {

bool CalendarWindow::step_anchor(int months)
{
    const std::optional<Date> anchor = stepped_anchor(state_.anchor_date, months);
    if (!anchor) {
        // The grid would leave 1 January 100 .. 31 December 9999: stay where we are.
        QApplication::beep();
        return false;
    }
    state_.anchor_date = *anchor;
    return true;
}

void CalendarWindow::month_up_clicked()
{
    if (!step_anchor(1))
        return;
    // A one-month step shifts the band pattern by one month; toggling keeps every month's colour.
    state_.band_flag = !state_.band_flag;
    state_.focus_index = -1;
    build_cal();
}

void CalendarWindow::month_down_clicked()
{
    if (!step_anchor(-1))
        return;
    state_.band_flag = !state_.band_flag;
    state_.focus_index = -1;
    build_cal();
}

void CalendarWindow::year_up_clicked()
{
    if (!step_anchor(12))
        return;
    state_.focus_index = -1;
    build_cal();
}

void CalendarWindow::year_down_clicked()
{
    if (!step_anchor(-12))
        return;
    state_.focus_index = -1;
    build_cal();
}

void CalendarWindow::current_month_clicked()
{
    const Date today = local_today();
    if (!grid_fits_range(today)) {
        QApplication::beep();
        return;
    }
    state_.anchor_date = today;
    state_.band_flag = false;
    state_.focus_index = -1;
    build_cal();
}

void CalendarWindow::keyPressEvent(QKeyEvent* event)
{
    // The page keys and Home do what the arrows and "Current  Month" do.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageUp: ctrl ? year_down_clicked() : month_down_clicked(); return;
    case Qt::Key_PageDown: ctrl ? year_up_clicked() : month_up_clicked(); return;
    case Qt::Key_Home: current_month_clicked(); return;
    default: break;
    }

    int offset = 0;
    switch (event->key()) {
    case Qt::Key_Left: offset = -1; break;
    case Qt::Key_Right: offset = 1; break;
    case Qt::Key_Up: offset = -grid_columns; break;
    case Qt::Key_Down: offset = grid_columns; break;
    default: QWidget::keyPressEvent(event); return;
    }
    // The cell that has the focus, whether or not it has announced it: a window that takes
    // the focus as it opens (the note dialog) leaves it unannounced when it comes back.
    const auto* focused = qobject_cast<const DayButton*>(focusWidget());
    if (!focused) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int target = focused->index() + offset;
    if (target >= 0 && target < grid_cells) {
        // A move by keyboard counts as the user's, like a click: the cell's focus
        // handler records it.
        cells_[target]->take_focus();
        return;
    }
    // Past the first or last row: step a month and keep the focus on the day moved to.
    const Date wanted = state_.grid_start + std::chrono::days{target};
    const DateKey before = state_.focus_key;
    state_.focus_key = make_date_key(wanted);
    const Date anchor_before = state_.anchor_date;
    target < 0 ? month_down_clicked() : month_up_clicked();
    if (state_.anchor_date == anchor_before)
        state_.focus_key = before;  // refused at the edge of the date range
}

}  // namespace tolve
