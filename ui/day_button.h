// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A day cell of the grid. Qt's own signal order depends on timing (clicked() is emitted
// inside the release handler, and on an inactive window the focus-in can arrive late,
// even after the release), so this button announces its events itself, in the order the
// calendar's handlers rely on:
//   left press and release over the cell:  got_focus (only if the cell lacked it), click, mouse_up
//   left press released outside the cell: got_focus (as above), mouse_up
//   right or middle press and release:     mouse_up alone
//   keyboard activation (Space, Return):   click alone
//   Menu or Shift+F10, or the "Edit note"
//   action of an assistive tool:           mouse_up with the right button alone, as a
//                                          right press gives
//   a focus move by the program:           got_focus (take_focus)
//
// A screen reader hears the cell's whole day (its SpokenDay), computed only when it asks;
// with no assistive tool listening, setting the caption or the day sends nothing.

#include "core/accessible_text.h"
#include "core/grid.h"

#include <QColor>
#include <QPushButton>

namespace tolve {

class DayFocusLedger;
class RepaintGather;

class DayButton : public QPushButton {
    Q_OBJECT
public:
    DayButton(int index, DayFocusLedger& ledger, QWidget* parent);

    int index() const { return index_; }

    // The day of the month the cell shows (" 1" .. " 31"). Kept apart from the button's
    // text, which would announce every change to assistive tools, listening or not.
    void set_caption(const QString& caption);
    const QString& caption() const { return caption_; }

    // What the cell stands for; an assistive tool that listens hears of a real change once.
    void set_spoken_day(SpokenDay day);
    // "Thursday 1 August 2019, today, mark 2, note Dentist 10:30".
    QString spoken_name() const;

    // Opens the day's note as a right press does: raises mouse_up with the right button.
    void edit_note();

    // Gives this cell the input focus from the program; raises got_focus when it lacked it.
    void take_focus();

    void set_back_colour(const QColor& colour);
    QColor back_colour() const { return back_; }
    void set_picture(CellPicture picture);
    CellPicture picture() const { return picture_; }
    void set_face(int font_points, bool italic);
    // A change of the caption, back colour or picture is repainted through the gather (the grid's,
    // so that a rebuild repaints all its cells at once), or by the cell alone without one.
    void set_repaint_gather(RepaintGather* gather) { repaint_gather_ = gather; }

signals:
    void got_focus(int index);
    void click(int index);
    void mouse_up(int index, Qt::MouseButton button);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void announce_focus();
    void on_clicked();
    void repaint_look();

    int index_;
    DayFocusLedger& ledger_;
    QString caption_;
    SpokenDay spoken_;
    QColor back_;
    CellPicture picture_ = CellPicture::none;
    Qt::MouseButtons pressed_ = Qt::NoButton;
    bool in_mouse_release_ = false;
    RepaintGather* repaint_gather_ = nullptr;
};

// Which day cell has last announced the focus, so that one focus change raises one
// got_focus however many focus events Qt delivers for it.
class DayFocusLedger {
public:
    DayButton* owner = nullptr;
};

}  // namespace tolve
