// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_tool_tip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace tolve {

// Shows widget tool tips as literal text: the filter takes over the tool tip event, and the markup
// escapes the text while keeping its spaces and line breaks.
QString plain_tool_tip_markup(const QString& text)
{
    QString lines = text;
    // Pairs go first; otherwise "a\r\nb" would end up with two line breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + lines.toHtmlEscaped() + QStringLiteral("</p>");
}

bool PlainToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    const QString tip = widget->toolTip();
    if (tip.isEmpty()) {
        // Takes down a tip that may still be showing from elsewhere.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), plain_tool_tip_markup(tip), widget, QRect(), widget->toolTipDuration());
    return true;
}

}  // namespace tolve
