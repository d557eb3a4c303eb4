// SPDX-License-Identifier: GPL-3.0-or-later
#include "marked_dates_list.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tolve {

MarkedDatesList::MarkedDatesList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
}

void MarkedDatesList::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    emit got_focus();
}

void MarkedDatesList::mousePressEvent(QMouseEvent* event)
{
    pressed_row_ = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()).row() : -1;
    QListWidget::mousePressEvent(event);
}

void MarkedDatesList::mouseReleaseEvent(QMouseEvent* event)
{
    const int row = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()).row() : -1;
    const int pressed = pressed_row_;
    pressed_row_ = -1;
    QListWidget::mouseReleaseEvent(event);
    // Announced after the list has finished with the event: the choice rebuilds the rows.
    // A press and release on the same row is a click; one beside the rows chooses nothing.
    if (row >= 0 && row == pressed)
        emit row_chosen(row);
}

void MarkedDatesList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    const int after = currentRow();
    if (after >= 0 && after != before && currentItem() && currentItem()->isSelected())
        emit row_chosen(after);
}

}  // namespace tolve
