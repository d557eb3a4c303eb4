// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month letters on one side of the grid: twelve big pale letters (three for each of four
// months) drawn by one widget. One widget instead of a label per letter keeps a month step to
// one paint of each side, and a letter is repainted only when its text has changed.

#include <QString>
#include <QWidget>

#include <array>

namespace tolve {

class MonthLetterStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int columns = 4;
    static constexpr int rows = 3;
    using Letters = std::array<std::array<QString, rows>, columns>;

    // Sits at `geometry` in the parent; each letter's box is given in the parent's coordinates
    // and lies inside the strip.
    MonthLetterStrip(const QRect& geometry, QWidget* parent);

    void set_box(int column, int row, const QRect& in_parent);
    // Repaints the letter's box only when its text differs.
    void set_letter(int column, int row, const QString& text);
    // All twelve at once, as a month step changes them: one repaint of the boxes that changed.
    void set_letters(const Letters& letters);

    const QString& letter(int column, int row) const { return letters_[column][row]; }
    // In the parent's coordinates.
    QRect box(int column, int row) const { return boxes_[column][row].translated(pos()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Letters letters_{};
    std::array<std::array<QRect, rows>, columns> boxes_{};  // in the strip's coordinates
};

}  // namespace tolve
