#pragma once
// A day cell of the grid. Qt's own signal order depends on timing (clicked() is emitted
// inside the release handler, and on an inactive window the focus-in can arrive late,
// even after the release), so this button announces its events itself, in the order the
// calendar's handlers rely on:
//   left press and release over the cell:  got_focus (only if the cell lacked it), click, mouse_up
//   left press released outside the cell: got_focus (as above), mouse_up
//   right or middle press and release:     mouse_up alone
//   keyboard activation (Space, Return):   click alone
//   a focus move by the program:           got_focus (take_focus)

#include "core/grid.h"

#include <QColor>
#include <QPushButton>

namespace tolve {

class DayFocusLedger;

class DayButton : public QPushButton {
    Q_OBJECT
public:
    DayButton(int index, DayFocusLedger& ledger, QWidget* parent);

    int index() const { return index_; }

    // Gives this cell the input focus from the program; raises got_focus when it lacked it.
    void take_focus();

    void set_back_colour(const QColor& colour);
    QColor back_colour() const { return back_; }
    void set_picture(CellPicture picture);
    CellPicture picture() const { return picture_; }
    void set_face(int font_points, bool italic);

signals:
    void got_focus(int index);
    void click(int index);
    void mouse_up(int index, Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void announce_focus();
    void on_clicked();

    int index_;
    DayFocusLedger& ledger_;
    QColor back_;
    CellPicture picture_ = CellPicture::none;
    Qt::MouseButtons pressed_ = Qt::NoButton;
    bool in_mouse_release_ = false;
};

// Which day cell has last announced the focus, so that one focus change raises one
// got_focus however many focus events Qt delivers for it.
class DayFocusLedger {
public:
    DayButton* owner = nullptr;
};

}  // namespace tolve
