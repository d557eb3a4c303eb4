// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_button.h"

#include "ui/day_cell_painter.h"
#include "ui/toolkit/repaint_gather.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tolve {

namespace {

const QString edit_note_action = QStringLiteral("Edit note");

// The cell as an assistive tool sees it: a button named by its whole day, with an action
// that opens the day's note beside Press and SetFocus.
class DayButtonAccessible : public QAccessibleWidget {
public:
    explicit DayButtonAccessible(DayButton* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return cell()->spoken_name();
        case QAccessible::Description:
            return {};  // the note, which the tooltip holds, is already part of the name
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = cell()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames() + QStringList{edit_note_action};
    }

    QString localizedActionName(const QString& name) const override
    {
        return name == edit_note_action ? DayButton::tr("Edit note")
                                        : QAccessibleWidget::localizedActionName(name);
    }

    QString localizedActionDescription(const QString& name) const override
    {
        return name == edit_note_action ? DayButton::tr("Opens the note of the day")
                                        : QAccessibleWidget::localizedActionDescription(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == edit_note_action)
            return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

    void doAction(const QString& name) override
    {
        if (!cell()->isEnabled())
            return;
        // Both run after the tool's request has been answered: a click or the note may
        // open a message box, whose own event loop would keep the answer waiting. A posted
        // click, not the pressed look's 100 ms timer, which Wine was seen to drop now and then.
        if (name == pressAction())
            QMetaObject::invokeMethod(cell(), &QAbstractButton::click, Qt::QueuedConnection);
        else if (name == edit_note_action)
            QMetaObject::invokeMethod(cell(), &DayButton::edit_note, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(name);
    }

private:
    DayButton* cell() const { return static_cast<DayButton*>(widget()); }
};

QAccessibleInterface* day_button_accessible(const QString& class_name, QObject* object)
{
    if (class_name != QLatin1String(DayButton::staticMetaObject.className()))
        return nullptr;
    auto* cell = qobject_cast<DayButton*>(object);
    return cell ? new DayButtonAccessible(cell) : nullptr;
}

}  // namespace

DayButton::DayButton(int index, DayFocusLedger& ledger, QWidget* parent)
    : QPushButton(parent), index_(index), ledger_(ledger), back_(palette().color(QPalette::Button))
{
    static const bool factory_installed = (QAccessible::installFactory(day_button_accessible), true);
    (void)factory_installed;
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

void DayButton::set_caption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    repaint_look();
}

void DayButton::set_spoken_day(SpokenDay day)
{
    if (day == spoken_)
        return;
    spoken_ = std::move(day);
    // The name is computed when a tool asks for it; only one that listens needs telling.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString DayButton::spoken_name() const
{
    return QString::fromStdString(accessible_cell_text(spoken_));
}

void DayButton::edit_note()
{
    emit mouse_up(index_, Qt::RightButton);
}

void DayButton::set_back_colour(const QColor& colour)
{
    if (colour == back_)
        return;
    back_ = colour;
    repaint_look();
}

void DayButton::set_picture(CellPicture picture)
{
    if (picture == picture_)
        return;
    picture_ = picture;
    repaint_look();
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

void DayButton::repaint_look()
{
    if (repaint_gather_)
        repaint_gather_->repaint(*this);
    else
        update();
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
    case Qt::Key_Home: event->ignore(); return;
    default: break;
    }
    // The keypad's Enter carries the keypad modifier; it is Enter all the same.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
        (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        // The keyboard's right click; a held key does not open the note again and again.
        if (!event->isAutoRepeat())
            edit_note();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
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
    // it to another window or a popup does not, even when that window's own code moves the
    // focus as it becomes active (the note dialog does), which Qt reports as a plain move.
    const QWidget* next = QApplication::focusWidget();
    const bool other_window = next && next->window() != window();
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason &&
        !other_window && ledger_.owner == this)
        ledger_.owner = nullptr;
}

bool DayButton::event(QEvent* event)
{
    const bool handled = QPushButton::event(event);
    // The style asks for a repaint whenever the pointer enters or leaves a button, but a cell
    // looks the same under the pointer: passing over the grid repaints nothing.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_Hover, false);
    return handled;
}

void DayButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DayCellPaint cell;
    cell.back = back_;
    cell.picture = picture_;
    cell.caption = caption_;
    cell.font = font();
    cell.has_focus = hasFocus();
    cell.pressed = isDown();
    paint_day_cell(painter, rect(), cell);
}

}  // namespace tolve
