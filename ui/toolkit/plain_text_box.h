// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A multi-line text box that takes nothing but plain text from a paste, a middle click or a
// drop. Qt 6.4's own insertion looks at the first format of whatever it is handed and crashes
// when there is none, which is what an X clipboard or selection that nobody owns gives; rich
// text, images and files have no place in a note either.

#include <QPlainTextEdit>

class QMimeData;

namespace tolve {

class PlainTextBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    // What the box takes from `source`: its plain text, else the text of its HTML, else
    // nothing (an empty or absent clipboard, an image, a file without a text form).
    static QString insertable_text(const QMimeData* source);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    // The menu and a drag of the selection run loops of their own inside these.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace tolve
