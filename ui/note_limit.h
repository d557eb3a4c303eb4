// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The note box's length limit, counted in characters as the user sees them (grapheme
// clusters): an accented letter written with a combining mark, an emoji outside the
// Basic Multilingual Plane or a flag counts once, whatever it takes in UTF-16.

#include <QString>

class QPlainTextEdit;

namespace tolve {

int visible_character_count(const QString& text);

// The first max_characters characters of text, never splitting one.
QString first_visible_characters(const QString& text, int max_characters);

// Keeps a text box to max_characters: whatever typing or pasting adds beyond the limit is
// cut from the added text, so the text already in the box stays. Text the program puts
// in the box while suspended() is not cut: a longer note from the table shows whole.
class NoteLimit {
public:
    NoteLimit(QPlainTextEdit* box, int max_characters);

    // Runs fill() without the limit.
    template <typename Fill>
    void suspended(Fill fill)
    {
        const bool was = active_;
        active_ = false;
        fill();
        active_ = was;
    }

private:
    void on_contents_change(int position, int removed, int added);

    QPlainTextEdit* box_;
    int max_characters_;
    bool active_ = true;
};

}  // namespace tolve
