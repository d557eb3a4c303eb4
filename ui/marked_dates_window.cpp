// SPDX-License-Identifier: GPL-3.0-or-later
#include "marked_dates_window.h"

#include "core/accessible_text.h"
#include "core/calendar_state.h"
#include "core/marked_dates.h"
#include "core/note_text.h"
#include "ui/colours.h"
#include "ui/layout.h"
#include "ui/marked_dates_list.h"
#include "ui/push_button.h"
#include "ui/toolkit/message_box.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPushButton>

namespace tolve {

namespace {

// The date column is 11 characters wide, so the rows line up only in a fixed-pitch font.
// Linux rarely has Lucida Console, and fontconfig would answer with a proportional face.
QFont list_font()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("Lucida Console"), font.family()});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(9.75);
    font.setBold(false);
    font.setItalic(false);
    return font;
}

}  // namespace

MarkedDatesWindow::MarkedDatesWindow(CalendarState& state) : QWidget(nullptr), state_(state)
{
    setWindowTitle(tr("Marked Dates"));
    // A tool window stays out of the taskbar; with its title bar and close button the
    // window manager still lets the user drag and close it like any other.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(px(5415), px(4485));

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colours::marked_dates_olive);
    setPalette(palette);
    setAutoFillBackground(true);
}

void MarkedDatesWindow::make_controls() const
{
    if (list_)
        return;
    // Made from the const accessors too; the controls belong to this window all the same.
    auto* self = const_cast<MarkedDatesWindow*>(this);
    list_ = new MarkedDatesList(self);
    list_->setGeometry(twips_rect(34, 40, 5340, 3765));
    list_->setAccessibleName(tr("Marked dates"));
    list_->setFont(list_font());
    QPalette list_palette = list_->palette();
    list_palette.setColor(QPalette::Base, colours::window_grey);
    list_palette.setColor(QPalette::Text, colours::list_blue);
    list_->setPalette(list_palette);

    ok_button_ = place_button(new QPushButton(tr("OK"), self), twips_rect(500, 4000, 1335, 375));
    clear_all_button_ = place_button(new QPushButton(tr("Clear All"), self), twips_rect(3600, 4000, 1335, 375));

    QWidget::setTabOrder(list_, ok_button_);
    QWidget::setTabOrder(ok_button_, clear_all_button_);

    // Escape is seen before the focused control gets it: the list would take it for typing.
    for (QWidget* control : {static_cast<QWidget*>(list_), static_cast<QWidget*>(ok_button_),
                             static_cast<QWidget*>(clear_all_button_)})
        control->installEventFilter(self);

    QObject::connect(list_, &MarkedDatesList::got_focus, self, &MarkedDatesWindow::list_focused);
    QObject::connect(list_, &MarkedDatesList::row_chosen, self, &MarkedDatesWindow::row_chosen);
    QObject::connect(ok_button_, &QPushButton::clicked, self, &MarkedDatesWindow::ok_clicked);
    QObject::connect(clear_all_button_, &QPushButton::clicked, self, &MarkedDatesWindow::clear_all_clicked);
}

void MarkedDatesWindow::setVisible(bool visible)
{
    // Before the window shows, so the controls show with it.
    if (visible)
        make_controls();
    QWidget::setVisible(visible);
}

void MarkedDatesWindow::place(const MainWindowPlace& main)
{
    place_on_screen(*this, main.pos + QPoint(px(9000), px(3000)), main.screen, main.frame);
}

void MarkedDatesWindow::build_list()
{
    make_controls();
    list_order_ = marked_dates_order(state_.marks);
    list_->clear();
    for (const int slot : list_order_) {
        list_->addItem(
            QString::fromStdString(list_row_text(state_.marks.mark_keys[slot], state_.marks.mark_notes[slot])));
        set_row_spoken_text(list_->item(list_->count() - 1), slot);
    }
    if (list_->count() == 0)
        ok_button_->setFocus();
}

void MarkedDatesWindow::set_row_spoken_text(QListWidgetItem* row, int slot) const
{
    // The row shows the date in figures and the note; read aloud it gives the whole date
    // and the mark's kind as well.
    const MarkTable& marks = state_.marks;
    if (const std::optional<Date> day = date_of_key(marks.mark_keys[slot]))
        row->setData(Qt::AccessibleTextRole,
                     QString::fromStdString(
                         accessible_row_text(*day, marks.mark_kinds[slot], shown_note(marks.mark_notes[slot]))));
}

void MarkedDatesWindow::list_focused()
{
    state_.list_armed = true;
}

void MarkedDatesWindow::row_chosen(int row, ChosenBy by)
{
    if (!state_.list_armed)
        return;
    if (row < 0 || row >= static_cast<int>(list_order_.size()))
        return;
    const DateKey key = state_.marks.mark_keys[list_order_[row]];
    // Only a hand-edited mark file holds a key that names no day; there is nowhere to go.
    const std::optional<Date> day = date_of_key(key);
    if (!day)
        return;

    // What the choice sets off lets pending events run: this window may be unloaded, or its
    // list refilled, meanwhile. It is not freed while this handler runs (unloaded_windows.h).
    emit day_chosen(key, by);

    // The rebuild refilled the list on screen; keep the chosen row marked. The rebuild also
    // disarmed the list, so this selection is no new choice. A list put away meanwhile, by
    // "OK" or an unload, is left as it is: only a list on screen is refilled.
    if (!isVisible())
        return;
    if (row < list_->count())
        list_->setCurrentRow(row);
    // A choice by the keyboard left the focus in the list, which takes it as the focus it
    // would otherwise get again on the next click: the next key chooses the next row.
    if (by == ChosenBy::keyboard && list_->hasFocus())
        state_.list_armed = true;
}

void MarkedDatesWindow::ok_clicked()
{
    hide();
}

void MarkedDatesWindow::clear_all_clicked()
{
    MessageRequest request;
    request.parent = this;
    request.text = tr("Are you sure?");
    request.title = tr("Clear all dates");
    request.buttons = MessageButtons::yes_no;
    if (show_message(request) != MessageAnswer::yes)
        return;

    clear_marks(state_.marks);
    list_->clear();
    list_order_.clear();
    emit marks_cleared();
    // The rebuild activated the main window; the user is still working here, on "OK". An
    // unloaded window is hidden, and stays so.
    if (isVisible())
        activateWindow();
}

bool MarkedDatesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        ok_clicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MarkedDatesWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The title-bar close unloads the window: the next use makes it anew and places it again.
    emit closed();
}

}  // namespace tolve
