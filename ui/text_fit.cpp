// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace tolve {

int text_room(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return contents.width();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->contentsRect().width() - 2 * std::max(label->margin(), 0);
    return control.contentsRect().width();
}

bool text_fits(const QWidget& control, const QString& text)
{
    return QFontMetrics(control.font()).horizontalAdvance(text) <= text_room(control);
}

QString fitted_text(const QWidget& control, const QString& whole, const QString& shorter)
{
    return text_fits(control, whole) || shorter.isEmpty() ? whole : shorter;
}

}  // namespace tolve
