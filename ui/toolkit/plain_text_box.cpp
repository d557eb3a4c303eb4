// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_text_box.h"

#include "ui/toolkit/nested_loops.h"

#include <QMimeData>
#include <QTextDocumentFragment>

namespace tolve {

QString PlainTextBox::insertable_text(const QMimeData* source)
{
    if (!source)
        return {};
    if (source->hasText()) {
        // A line break from another system is one break, as typing Enter gives.
        QString text = source->text();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return text;
    }
    if (source->hasHtml())
        return QTextDocumentFragment::fromHtml(source->html()).toPlainText();
    return {};
}

bool PlainTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return !insertable_text(source).isEmpty();
}

void PlainTextBox::insertFromMimeData(const QMimeData* source)
{
    // Never handed on to Qt's own insertion: see the header.
    const QString text = insertable_text(source);
    if (text.isEmpty() || isReadOnly())
        return;
    insertPlainText(text);
    ensureCursorVisible();
}

void PlainTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    const NestedLoop nested;
    QPlainTextEdit::contextMenuEvent(event);
}

void PlainTextBox::mouseMoveEvent(QMouseEvent* event)
{
    const NestedLoop nested;
    QPlainTextEdit::mouseMoveEvent(event);
}

}  // namespace tolve
