// SPDX-License-Identifier: GPL-3.0-or-later
#include "note_limit.h"

#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tolve {

// Counts and cuts text by grapheme clusters and holds a text box to a maximum. The box's document
// reports each change to on_contents_change, which measures the whole text and, when it is too
// long, removes the end of what was just added. While active_ is false, changes pass unchecked.
int visible_character_count(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

QString first_visible_characters(const QString& text, int max_characters)
{
    if (max_characters <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // The end moves only to a found boundary, so a text shorter than the limit comes back whole.
    qsizetype end = 0;
    while (count < max_characters) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
        ++count;
    }
    return text.left(end);
}

NoteLimit::NoteLimit(QPlainTextEdit* box, int max_characters) : box_(box), max_characters_(max_characters)
{
    QObject::connect(
        box_->document(), &QTextDocument::contentsChange, box_,
        [this](int position, int removed, int added) { on_contents_change(position, removed, added); });
}

void NoteLimit::on_contents_change(int position, int, int added)
{
    if (!active_ || added <= 0)
        return;
    const QString text = box_->toPlainText();
    if (visible_character_count(text) <= max_characters_)
        return;

    // Qt may report a change wider than the document; keep to what is there.
    position = std::clamp(position, 0, static_cast<int>(text.size()));
    added = std::min(added, static_cast<int>(text.size()) - position);
    const QString before = text.left(position);
    const QString inserted = text.mid(position, added);
    const QString after = text.mid(position + added);
    // With a limit of 5, pasting "xyz" into "abcd" leaves room for 1: "x" stays and "yz" goes. If
    // the rest already fills the limit, room is 0 or less and the whole insertion goes.
    const int room = max_characters_ - visible_character_count(before + after);
    const QString kept = first_visible_characters(inserted, room);

    // The removals below change the document too, and would call this method again from inside
    // itself.
    active_ = false;
    QTextCursor cursor(box_->document());
    // Cursor positions count UTF-16 units, as QString sizes do, not visible characters.
    cursor.setPosition(position + static_cast<int>(kept.size()));
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // A join across the cut (a combining mark meeting the letter before it) can still
    // leave one too many; then the end goes.
    const QString now = box_->toPlainText();
    if (visible_character_count(now) > max_characters_) {
        const int keep = static_cast<int>(first_visible_characters(now, max_characters_).size());
        QTextCursor tail(box_->document());
        tail.setPosition(keep);
        tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        tail.removeSelectedText();
    }
    active_ = true;
}

}  // namespace tolve
