// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar window (Form1 in the layout): thirteen weeks of day cells, the month letters
// beside them and the month and year steps below. The shared CalendarState holds everything
// the window shows; core's compute_grid turns it into plain cell looks, and build_cal, the
// window's only painting routine, applies them to the widgets. Every change of the anchor
// or of a mark ends in build_cal. It knows no other window: it signals its changes of the
// marks, what the user asks of the other windows, its rebuilds and its close; the day
// cells' handlers and the navigation steps live in their own source files.

#include "core/calendar_state.h"
#include "core/grid.h"
#include "ui/day_button.h"
#include "ui/month_letter_strip.h"
#include "ui/note_mode.h"
#include "ui/toolkit/repaint_gather.h"

#include <QKeySequence>
#include <QWidget>

#include <array>
#include <functional>

class QDropEvent;
class QFrame;
class QMimeData;
class QLabel;
class QPushButton;

namespace tolve {

// Whether a rebuild makes the calendar the active window, as every change made in it does, or
// leaves the keyboard in the window it is in (a day chosen in the list by the keyboard).
enum class Activation { take, leave };

class CalendarWindow : public QWidget {
    Q_OBJECT
public:
    explicit CalendarWindow(CalendarState& state);

    // Rebuilds every cell, label and display from the state, shows the window and moves
    // the focus to the chosen cell, activating the window unless told to leave it.
    void build_cal(Activation activation = Activation::take);

    // Repaints today's cell when the local date has changed since the last build; runs
    // from a timer, so that today moves over while the calendar stays open.
    void check_today();

    // Repaints every cell from the marks as they are now (another machine's, merged in by a
    // save), without moving the grid or the focus; then grid_rebuilt, so the list follows.
    void repaint_marks();

    // Sets the tooltip (and what a screen reader hears) of the cell that shows this slot's day to
    // its note; an empty note leaves the cell without a tooltip.
    void set_cell_tip(int slot);

    // The steps of the month and year arrows and "Current  Month", also taken by the keys
    // and the wheel; each ends in build_cal, or is refused at the edge of the date range.
    void month_up_clicked();
    void month_down_clicked();
    void year_up_clicked();
    void year_down_clicked();
    void current_month_clicked();

    // The controls, each with its name in the window's layout.
    DayButton* day_cell(int index) const { return cells_[index]; }               // Command1(index)
    QPushButton* year_up_button() const { return year_up_; }                     // Command2
    QPushButton* year_down_button() const { return year_down_; }                 // Command3
    QPushButton* current_month_button() const { return current_month_button_; }  // Command4
    QPushButton* month_up_button() const { return month_up_; }                   // Command5
    QPushButton* month_down_button() const { return month_down_; }               // Command6
    QPushButton* all_dates_button() const { return all_dates_button_; }          // Command7
    QLabel* year_display() const { return year_display_; }                       // Text1
    QLabel* month_display() const { return month_display_; }                     // Text2
    QFrame* weekday_frame() const { return frame_; }                             // Frame1
    QLabel* weekday_label(int index) const { return weekday_labels_[index]; }    // Label1(index)
    // Month letters, Label2 (anchor month), Label3 (next), Label4 (previous) and Label5
    // (second next): column is one of LetterColumn, index 0..5; 0..2 stand left of the grid,
    // 3..5 right. Each side's letters are drawn by one strip.
    MonthLetterStrip* month_letter_strip(int index) const
    {
        return letter_strips_[index / MonthLetterStrip::rows];
    }
    const QString& month_letter(int column, int index) const
    {
        return month_letter_strip(index)->letter(column, index % MonthLetterStrip::rows);
    }
    // The letter's box in the window.
    QRect month_letter_geometry(int column, int index) const
    {
        return month_letter_strip(index)->box(column, index % MonthLetterStrip::rows);
    }

    int build_count() const { return build_count_; }

    // A cell's top-left corner in the client area.
    static QPoint cell_top_left(int index);

    // The key that presses "All  Dates" from anywhere in the window: Ctrl+D.
    static QKeySequence all_dates_shortcut();
    // From now on the window takes a drop of local .ics files (ical_files_dropped), and refuses
    // every drop while `refused_now` says so (a box or the note dialog is open).
    void accept_ical_drops(std::function<bool()> refused_now);
    // The local files a drag brings when every one of them is an .ics file; else none.
    static QStringList dropped_ical_files(const QMimeData& data);

signals:
    // A day cell made, cycled or removed a mark.
    void marks_changed();
    // "All  Dates" was clicked: the marked-dates list is wanted on screen.
    void all_dates_wanted();
    // A day cell asks for the note dialog on this marked day, in this mode.
    void note_wanted(DateKey day, NoteMode mode);
    // build_cal has applied the state to the grid; the marked-dates list follows it.
    void grid_rebuilt();
    // The window is closing, and the close is not refused: the other windows are to be
    // unloaded and every box closed, and what is to be written must be written now.
    void closing();
    // Local .ics files were dropped on the window; sent once the drop itself is over.
    void ical_files_dropped(const QStringList& paths);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void create_cells();
    void create_weekday_frame();
    void create_month_letters();
    void create_bottom_row();
    void apply_cell(int index, const CellLook& look);
    // Applies the grid of the current state to every cell, label and display.
    GridView paint_grid();
    // Moves the anchor by whole months; false when the step would leave the date range.
    bool step_anchor(int months);

    // What a press on a day cell does: its Click, MouseUp and GotFocus.
    // Records the pressed cell as the focused one; its day's key.
    DateKey cell_preamble(int index);
    // True, with a beep, when the pressed cell's day lies outside the date range.
    bool refuse_day_outside_range();
    void day_cell_clicked(int index);
    void day_cell_released(int index, Qt::MouseButton button);
    void day_cell_focused(int index);
    // Whether the drop in hand is taken: ical files, and nothing open that refuses it.
    bool takes_drop(QDropEvent& event) const;

    CalendarState& state_;
    DayFocusLedger focus_ledger_;
    std::array<DayButton*, grid_cells> cells_{};
    RepaintGather cell_repaints_{*this};  // a rebuild repaints its changed cells at once
    QFrame* frame_ = nullptr;
    std::array<QLabel*, 7> weekday_labels_{};
    std::array<MonthLetterStrip*, 2> letter_strips_{};  // left, right
    QPushButton* current_month_button_ = nullptr;
    QPushButton* all_dates_button_ = nullptr;
    QLabel* month_display_ = nullptr;
    QPushButton* month_up_ = nullptr;
    QPushButton* month_down_ = nullptr;
    QLabel* year_display_ = nullptr;
    QPushButton* year_up_ = nullptr;
    QPushButton* year_down_ = nullptr;
    Date clicked_date_{};
    int build_count_ = 0;
    std::function<bool()> drops_refused_;  // set once drops are taken
};

}  // namespace tolve
