// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marked-dates window (Form3 in the layout): every marked day in date order with its
// note; choosing a row signals the day, and the calendar moves there. The list is only a
// view of the MarkTable, made afresh by build_list, never edited row by row. It knows no
// other window: it is placed beside the main window by whoever makes it, and signals what
// the user did.

#include "core/date_key.h"
#include "ui/marked_dates_list.h"
#include "ui/window_place.h"

#include <QWidget>

#include <vector>

class QListWidgetItem;
class QPushButton;

namespace tolve {

struct CalendarState;

class MarkedDatesWindow : public QWidget {
    Q_OBJECT
public:
    explicit MarkedDatesWindow(CalendarState& state);

    // Just right of the main window and a little lower, on its screen and inside it; until
    // this window is framed, its frame is taken to be the main window's.
    void place(const MainWindowPlace& main);

    // Rebuilds the list from the MarkTable; with no marks the focus moves to "OK".
    void build_list();

    // The controls, each with its name in the window's layout.
    MarkedDatesList* dates_list() const  // List1
    {
        make_controls();
        return list_;
    }
    QPushButton* ok_button() const  // Command1
    {
        make_controls();
        return ok_button_;
    }
    QPushButton* clear_all_button() const  // Command2
    {
        make_controls();
        return clear_all_button_;
    }

    void setVisible(bool visible) override;

    // The MarkTable slot shown in each row of the list.
    const std::vector<int>& list_order() const { return list_order_; }

signals:
    // A row was chosen: the calendar is to move to its day. The window may be unloaded
    // (hidden, and freed later) or its list refilled by the time this returns. A day chosen
    // by the keyboard keeps the keyboard in the list.
    void day_chosen(DateKey day, ChosenBy by = ChosenBy::pointer);
    // "Clear All", confirmed, removed every mark.
    void marks_cleared();
    // The window was closed, by its title-bar close or by close(): it is to be unloaded.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window itself is made, hidden, by the first build; most runs never show it, so its
    // controls are made when first shown or asked for.
    void make_controls() const;
    void set_row_spoken_text(QListWidgetItem* row, int slot) const;
    void list_focused();
    void row_chosen(int row, ChosenBy by);
    void ok_clicked();
    void clear_all_clicked();

    CalendarState& state_;
    mutable MarkedDatesList* list_ = nullptr;
    mutable QPushButton* ok_button_ = nullptr;
    mutable QPushButton* clear_all_button_ = nullptr;
    std::vector<int> list_order_;
};

}  // namespace tolve
