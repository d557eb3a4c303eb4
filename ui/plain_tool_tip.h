// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tooltips that show their text exactly as it is. Qt shows a tooltip that looks like rich
// text ("<b>Bold</b> & <i>it</i>") as rich text; a day's note is the user's plain text,
// so it is escaped for display while the widget's toolTip() stays the note itself.

#include <QObject>
#include <QString>

namespace tolve {

// Rich text that shows text literally: markup characters escaped, spaces and line breaks
// (LF, CR or CR LF) kept, long lines wrapped.
QString plain_tool_tip_markup(const QString& text);

// An event filter that shows the watched widget's toolTip() through plain_tool_tip_markup.
class PlainToolTip : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tolve
