#include "day_button.h"

#include "ui/day_cell_painter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tolve {

DayButton::DayButton(int index, DayFocusLedger& ledger, QWidget* parent)
    : QPushButton(parent), index_(index), ledger_(ledger), back_(palette().color(QPalette::Button))
{
    // The cell takes the focus itself on a left press only, so that right and middle
    // presses leave the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &DayButton::on_clicked);
}

void DayButton::take_focus()
{
    setFocus(Qt::OtherFocusReason);
    announce_focus();
}

void DayButton::set_back_colour(const QColor& colour)
{
    if (colour == back_)
        return;
    back_ = colour;
    update();
}

void DayButton::set_picture(CellPicture picture)
{
    if (picture == picture_)
        return;
    picture_ = picture;
    update();
}

void DayButton::set_face(int font_points, bool italic)
{
    QFont f = font();
    if (f.pointSize() == font_points && f.italic() == italic)
        return;
    f.setPointSize(font_points);
    f.setItalic(italic);
    setFont(f);
}

void DayButton::announce_focus()
{
    if (ledger_.owner == this)
        return;
    ledger_.owner = this;
    emit got_focus(index_);
}

void DayButton::on_clicked()
{
    // The mouse path announces its own click in order; this is the keyboard's.
    if (!in_mouse_release_)
        emit click(index_);
}

void DayButton::mousePressEvent(QMouseEvent* event)
{
    pressed_ |= event->button();
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        announce_focus();
        QPushButton::mousePressEvent(event);
        return;
    }
    event->accept();
}

void DayButton::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if (!(pressed_ & button)) {
        event->ignore();
        return;
    }
    pressed_ &= ~button;
    if (button == Qt::LeftButton) {
        const bool over_cell = isDown() && hitButton(event->position().toPoint());
        in_mouse_release_ = true;
        QPushButton::mouseReleaseEvent(event);
        in_mouse_release_ = false;
        if (over_cell)
            emit click(index_);
    } else {
        event->accept();
    }
    emit mouse_up(index_, button);
}

void DayButton::keyPressEvent(QKeyEvent* event)
{
    // Moving between days and months belongs to the window, not to a button group.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
        event->ignore();
        return;
    default:
        break;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        emit click(index_);
        return;
    }
    QPushButton::keyPressEvent(event);
}

void DayButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        announce_focus();
}

void DayButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    // Leaving for another control means the next focus on this cell is a new one; losing
    // it to another window or a popup does not.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason &&
        ledger_.owner == this)
        ledger_.owner = nullptr;
}

void DayButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DayCellPaint cell;
    cell.back = back_;
    cell.picture = picture_;
    cell.caption = text();
    cell.font = font();
    cell.has_focus = hasFocus();
    cell.pressed = isDown();
    paint_day_cell(painter, rect(), cell);
}

}  // namespace tolve
