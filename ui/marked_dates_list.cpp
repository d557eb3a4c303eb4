// SPDX-License-Identifier: GPL-3.0-or-later
#include "marked_dates_list.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tolve {

namespace {

bool is_choice_key(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool is_move_key(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

}  // namespace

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
        emit row_chosen(row, ChosenBy::pointer);
}

void MarkedDatesList::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Return, Enter and Space choose the row the keyboard is on, also one chosen already: the
    // list's own keys would only select it, and nothing at all once it is selected.
    // While no row is selected, the first arrow chooses the row the keyboard is on (the first,
    // as the list takes the focus) rather than move past it.
    const bool first_arrow = (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
                             selectedItems().isEmpty();
    if ((is_choice_key(event->key()) || first_arrow) && modifiers == Qt::NoModifier) {
        event->accept();
        const int row = currentRow() >= 0 ? currentRow() : (count() > 0 ? 0 : -1);
        // Like a button, a held key chooses once.
        if (row < 0 || (is_choice_key(event->key()) && event->isAutoRepeat()))
            return;
        setCurrentRow(row);
        emit row_chosen(row, ChosenBy::keyboard);
        return;
    }

    const int before = currentRow();
    const bool was_selected = currentItem() && currentItem()->isSelected();
    QListWidget::keyPressEvent(event);
    const int after = currentRow();
    if (after < 0 || !currentItem())
        return;
    // The list takes the focus on its first row without selecting it, and a move that cannot
    // go further leaves that row unselected: a move key then chooses the row it stays on, so
    // that a list of one row can be chosen with the arrows too.
    if (is_move_key(event->key()) && modifiers == Qt::NoModifier && !currentItem()->isSelected())
        setCurrentRow(after);
    if (currentItem()->isSelected() && (after != before || !was_selected))
        emit row_chosen(after, ChosenBy::keyboard);
}

}  // namespace tolve
