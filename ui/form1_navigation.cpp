// SPDX-License-Identifier: GPL-3.0-or-later
// The month and year steps, and the keys that move between days and months.

#include "form1.h"

#include "core/clock.h"
#include "core/month_steps.h"

#include <QApplication>
#include <QKeyEvent>

namespace tolve {

bool Form1::step_anchor(int months)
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

void Form1::month_forward()
{
    if (!step_anchor(1))
        return;
    // A one-month step shifts the band pattern by one month; toggling keeps every month's colour.
    state_.band_flag = !state_.band_flag;
    state_.focus_index = -1;
    build_cal();
}

void Form1::month_back()
{
    if (!step_anchor(-1))
        return;
    state_.band_flag = !state_.band_flag;
    state_.focus_index = -1;
    build_cal();
}

void Form1::year_forward()
{
    if (!step_anchor(12))
        return;
    state_.focus_index = -1;
    build_cal();
}

void Form1::year_back()
{
    if (!step_anchor(-12))
        return;
    state_.focus_index = -1;
    build_cal();
}

void Form1::current_month()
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

void Form1::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageUp:
        ctrl ? year_back() : month_back();
        return;
    case Qt::Key_PageDown:
        ctrl ? year_forward() : month_forward();
        return;
    case Qt::Key_Home:
        current_month();
        return;
    default:
        break;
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
    target < 0 ? month_back() : month_forward();
    if (state_.anchor_date == anchor_before)
        state_.focus_key = before;  // refused at the edge of the date range
}

}  // namespace tolve
