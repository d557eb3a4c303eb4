// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list box of the marked-dates window. A row counts as chosen when the user clicks it
// or moves to it with the keyboard; rows the program selects are never a choice.

#include <QListWidget>

namespace tolve {

class MarkedDatesList : public QListWidget {
    Q_OBJECT
public:
    explicit MarkedDatesList(QWidget* parent);

signals:
    void got_focus();
    void row_chosen(int row);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int pressed_row_ = -1;
};

}  // namespace tolve
