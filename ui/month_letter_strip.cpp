// SPDX-License-Identifier: GPL-3.0-or-later
#include "month_letter_strip.h"

#include <QPainter>
#include <QPaintEvent>

namespace tolve {

// Draws a grid of letters in one widget: the setters store texts and boxes and only ask for a
// repaint, and paintEvent later draws from what is stored. Both arrays are indexed column first.
// set_box subtracts the strip's position, so the geometry must be set before the boxes.
MonthLetterStrip::MonthLetterStrip(const QRect& geometry, QWidget* parent) : QWidget(parent)
{
    setGeometry(geometry);
}

void MonthLetterStrip::set_box(int column, int row, const QRect& in_parent)
{
    // With the strip at (100, 50), a box at (110, 70) in the parent is kept as (10, 20).
    boxes_[column][row] = in_parent.translated(-pos());
    update(boxes_[column][row]);
}

void MonthLetterStrip::set_letter(int column, int row, const QString& text)
{
    QString& shown = letters_[column][row];
    if (shown == text)
        return;
    shown = text;
    update(boxes_[column][row]);
}

void MonthLetterStrip::set_letters(const Letters& letters)
{
    QRect changed;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            QString& shown = letters_[column][row];
            if (shown == letters[column][row])
                continue;
            shown = letters[column][row];
            // The union is one bounding rectangle, so unchanged letters lying between two changed
            // ones are repainted too.
            changed |= boxes_[column][row];
        }
    }
    if (!changed.isEmpty())
        update(changed);
}

void MonthLetterStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Centred and wrapped as a word-wrapping label draws its text, so the letters keep their pixels.
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextForceLeftToRight;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const QRect& box = boxes_[column][row];
            if (!letters_[column][row].isEmpty() && event->region().intersects(box))
                painter.drawText(box, flags, letters_[column][row]);
        }
    }
}

}  // namespace tolve
