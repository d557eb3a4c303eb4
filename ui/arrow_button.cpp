// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/arrow_button.h"

#include "ui/arrow_glyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tolve {

namespace {

// The triangle of an 11.25 pt bold symbol caption: 11.4 pixels wide and 11.5 high, centred
// across and sitting a little below the middle, where a caption's glyph sits; its flat side
// lies on a pixel edge at scale 1, as a hinted glyph's does. Logical pixels from the button's
// centre, so it grows with the scale factor like a caption.
constexpr qreal half_width = 5.6875;
struct Span {
    qreal top;
    qreal bottom;
};
constexpr Span up_span{-4.25, 7.5};
constexpr Span down_span{-4.0, 7.0};

}  // namespace

ArrowButton::ArrowButton(Direction direction, QWidget* parent)
    : QPushButton(direction == Direction::up ? QStringLiteral("\u25B2") : QStringLiteral("\u25BC"), parent),
      direction_(direction)
{
}

void ArrowButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    // The button itself (face, border, focus) exactly as the style draws any command button.
    painter.drawControl(QStyle::CE_PushButton, option);

    QPointF centre = QRectF(rect()).center();
    if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
        centre += QPointF(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    // The colour the style gives a caption, so a dark theme keeps it readable.
    const QColor ink = option.palette.color(QPalette::ButtonText);
    if (const std::optional<ArrowGlyphs>& glyphs = arrow_glyphs()) {
        painter.setFont(glyphs->font);
        painter.setPen(ink);
        QRectF area(QPointF(0, 0), QSizeF(size()));
        area.moveCenter(centre);
        painter.drawText(area, Qt::AlignCenter, direction_ == Direction::up ? glyphs->up : glyphs->down);
        return;
    }
    const Span span = direction_ == Direction::up ? up_span : down_span;
    const qreal top = centre.y() + span.top;
    const qreal bottom = centre.y() + span.bottom;
    const qreal point_y = direction_ == Direction::up ? top : bottom;
    const qreal base_y = direction_ == Direction::up ? bottom : top;
    QPainterPath triangle;
    triangle.moveTo(centre.x(), point_y);
    triangle.lineTo(centre.x() + half_width, base_y);
    triangle.lineTo(centre.x() - half_width, base_y);
    triangle.closeSubpath();

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(triangle, ink);
}

}  // namespace tolve
