// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The note dialog (Form2 in the layout): a small modeless window that writes, shows or
// removes the note of one marked day. It is shown for a day and a mode; each time it becomes
// active it fills itself in for that day. What it changes in the MarkTable it signals, and
// the grid and the mark file follow.
//
// The main window stays usable while the dialog is open, so the day's slot can move (a
// removal closes up the table) and the grid can show other months. The dialog therefore
// keeps the day's DateKey, not its slot: each button looks the day up again, so it never
// stores into or removes another day's mark, and the tooltip goes to whichever cell shows
// the day. A day that lost its mark meanwhile is marked again (kind 1) when its note is
// stored, and its "Clear Date" / "Remove Note" only closes the dialog.
//
// It knows no other window: it is told the screen to centre on, and signals what it did.

#include "core/date_key.h"
#include "ui/note_limit.h"
#include "ui/note_mode.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include <string>

class QPlainTextEdit;
class QPushButton;
class QScreen;

namespace tolve {

struct CalendarState;

class NoteDialog : public QWidget {
    Q_OBJECT
public:
    explicit NoteDialog(CalendarState& state);

    // Takes the day to work on and the mode. Fills in at once when the dialog is already
    // the active window, since then no activation follows.
    void take_day(DateKey day, NoteMode mode);

    // Where the first showing centres the dialog: on the main window's screen (the primary
    // screen when null), its frame taken to be the main window's (`main_frame`) until the
    // window manager has framed the dialog.
    void centre_on(QScreen* screen, QMargins main_frame);

    // The day the dialog works on; 0 before the first take_day.
    DateKey day_key() const { return day_key_; }
    NoteMode mode() const { return mode_; }
    bool edit_mode() const { return edit_mode_; }

    // The controls, each with its name in the window's layout.
    QPlainTextEdit* note_box() const { return text_; }             // Text1
    QPushButton* save_button() const { return save_button_; }      // Command1: "Save Note" or "OK"
    QPushButton* remove_button() const { return remove_button_; }  // Command2: "Clear Date" or "Remove Note"

signals:
    // The note of the mark in this slot was stored; the day kept its mark.
    void note_stored(int slot);
    // The day had lost its mark while the dialog was open; storing its note marked it again.
    void day_marked_again();
    // "Clear Date" / "Remove Note" removed the day's mark.
    void mark_removed();
    // "Save Note" / "OK" has put the dialog away, after the signal of what it stored.
    void closed_by_save();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The window title: the day in the grid's caption form.
    QString caption() const;
    QRect centred_geometry() const;
    void keep_centred();
    void fill_in();
    void apply_mode(bool edit, bool note_empty);
    void save_clicked();
    void remove_clicked();

    CalendarState& state_;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* save_button_ = nullptr;
    QPushButton* remove_button_ = nullptr;
    NoteLimit limit_;

    DateKey day_key_ = no_date_key;
    QString shown_in_box_;   // the text the last fill-in put in the box
    std::string long_note_;  // the whole note when the box shows only its beginning
    NoteMode mode_ = NoteMode::show;
    bool edit_mode_ = false;  // as of the last fill-in; the buttons act on it
    QPointer<QScreen> centre_screen_;
    QMargins main_frame_;
    bool placed_ = false;
    bool centring_ = false;  // from the first showing until the frame stands centred
    int corrections_ = 0;
};

}  // namespace tolve
