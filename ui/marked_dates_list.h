// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list box of the marked-dates window. A row counts as chosen when the user clicks it,
// moves to it with the keyboard, or presses Return, Enter or Space on it; rows the program
// selects are never a choice.

#include <QListWidget>

namespace tolve {

// How a row was chosen: a row chosen by the keyboard keeps the keyboard in the list.
enum class ChosenBy { pointer, keyboard };

class MarkedDatesList : public QListWidget {
    Q_OBJECT
public:
    explicit MarkedDatesList(QWidget* parent);

signals:
    void got_focus();
    void row_chosen(int row, ChosenBy by);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int pressed_row_ = -1;
};

}  // namespace tolve
