// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_window.h"

#include "core/calendar_words.h"
#include "core/clock.h"
#include "ui/arrow_button.h"
#include "ui/calendar_window_accessible.h"
#include "ui/colours.h"
#include "ui/layout.h"
#include "ui/plain_tool_tip.h"
#include "ui/push_button.h"
#include "ui/text_fit.h"
#include "ui/toolkit/pending_events.h"
#include "ui/window_place.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace tolve {

namespace {

// The designed English names are never shortened, whatever the fonts at hand measure (under
// Wine the stand-in for the design's font is wider): shorter forms stand in for translations.
bool shorter_forms_allowed()
{
    const CalendarWords& words = calendar_words();
    return words.month_names != english_words().month_names ||
           words.weekday_names != english_words().weekday_names;
}

constexpr int cell_lefts[grid_columns] = {480, 1560, 2640, 3720, 4800, 5910, 6990};

QFont arial(qreal points, bool bold = true)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void paint_flat(QWidget* widget, const QColor& back, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPushButton* make_arrow_button(QWidget* parent, bool up, int left)
{
    return place_button(new ArrowButton(up ? ArrowButton::Direction::up : ArrowButton::Direction::down, parent),
                        twips_rect(left, 9120, 375, 315));
}

// Captionless until the first build_cal fills it, like every cell and month letter: a caption
// set before would only be laid out and replaced before anyone sees it.
QLabel* make_display(QWidget* parent, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    return label;
}

}  // namespace

CalendarWindow::CalendarWindow(CalendarState& state) : QWidget(nullptr), state_(state)
{
    // Before the first control: a control asks for its accessible interface as it is made.
    install_calendar_window_accessibility();
    setWindowTitle(QStringLiteral("  Tolve"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(8580), px(9705));
    // Its own place, or as near to it as the screen allows.
    place_on_screen(*this, QPoint(px(9045), px(1275)), nullptr);
    setFont(arial(9.75));
    paint_flat(this, colours::window_grey, colours::black);

    create_weekday_frame();
    create_month_letters();
    create_bottom_row();
    create_cells();

    setTabOrder(current_month_button_, all_dates_button_);
    setTabOrder(all_dates_button_, month_up_);
    setTabOrder(month_up_, month_down_);
    setTabOrder(month_down_, year_up_);
    setTabOrder(year_up_, year_down_);
    setTabOrder(year_down_, cells_[0]);
    for (int k = 1; k < grid_cells; ++k)
        setTabOrder(cells_[k - 1], cells_[k]);

    auto* today_timer = new QTimer(this);
    today_timer->setInterval(std::chrono::seconds(20));
    connect(today_timer, &QTimer::timeout, this, &CalendarWindow::check_today);
    today_timer->start();
}

QKeySequence CalendarWindow::all_dates_shortcut()
{
    return QKeySequence(Qt::CTRL | Qt::Key_D);
}

QPoint CalendarWindow::cell_top_left(int index)
{
    return {px(cell_lefts[index % grid_columns]), px(840 + 600 * (index / grid_columns))};
}

void CalendarWindow::create_cells()
{
    const QFont cell_font = arial(11.25);
    // A note is plain text, whatever it looks like.
    auto* plain_tips = new PlainToolTip(this);
    for (int k = 0; k < grid_cells; ++k) {
        auto* cell = new DayButton(k, focus_ledger_, this);
        cell->setFont(cell_font);
        cell->setGeometry(QRect(cell_top_left(k), QSize(px(1095), px(615))));
        cell->installEventFilter(plain_tips);
        cell->set_repaint_gather(&cell_repaints_);
        connect(cell, &DayButton::click, this, &CalendarWindow::day_cell_clicked);
        connect(cell, &DayButton::mouse_up, this, &CalendarWindow::day_cell_released);
        connect(cell, &DayButton::got_focus, this, &CalendarWindow::day_cell_focused);
        cells_[k] = cell;
    }
}

void CalendarWindow::create_weekday_frame()
{
    frame_ = new QFrame(this);
    frame_->setGeometry(twips_rect(480, 120, 7575, 440));
    frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    paint_flat(frame_, colours::window_grey, colours::black);

    const CalendarWords& words = calendar_words();
    static const int lefts[7] = {200, 1250, 2220, 3410, 4470, 5600, 6670};
    for (int i = 0; i < 7; ++i) {
        const int width = i == 2 ? 975 : i == 3 ? 795 : 735;
        auto* label = new QLabel(frame_);
        label->setGeometry(twips_rect(lefts[i], 140, width, 255));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(arial(8.25));
        paint_flat(label, colours::window_grey, colours::black);
        weekday_labels_[i] = label;
    }
    // One name too wide for its label gives the whole row the shorter forms, so that the row
    // reads alike.
    bool whole_fit = true;
    if (shorter_forms_allowed())
        for (int i = 0; i < 7; ++i)
            whole_fit = whole_fit &&
                        text_fits(*weekday_labels_[i], QString::fromStdString(words.weekday_names[i]));
    for (int i = 0; i < 7; ++i) {
        weekday_labels_[i]->setText(
            QString::fromStdString(whole_fit ? words.weekday_names[i] : words.weekday_short_names[i]));
    }
}

void CalendarWindow::create_month_letters()
{
    // Label2 (anchor month), Label3 (next), Label4 (previous), Label5 (second next),
    // each beside the grid rows its month usually covers.
    static const int tops[4][3] = {{2805, 3195, 3600}, {5400, 5805, 6195}, {840, 1245, 1635}, {7440, 7845, 8235}};
    static const int lefts[2] = {-15, 8085};
    for (int side = 0; side < 2; ++side) {
        auto* strip = new MonthLetterStrip(twips_rect(lefts[side], 840, 495, 8235 + 390 - 840), this);
        strip->setFont(arial(20.25));
        paint_flat(strip, colours::window_grey, colours::light_blue);
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < MonthLetterStrip::rows; ++row)
                strip->set_box(column, row, twips_rect(lefts[side], tops[column][row], 495, 390));
        }
        letter_strips_[side] = strip;
    }
}

void CalendarWindow::create_bottom_row()
{
    current_month_button_ = place_button(new QPushButton(tr("Current  Month"), this),
                                         twips_rect(500, 9120, 1700, 315));
    all_dates_button_ = place_button(new QPushButton(tr("All  Dates"), this), twips_rect(2450, 9120, 1300, 315));
    month_display_ = make_display(this, twips_rect(4000, 9120, 1200, 315));
    month_up_ = make_arrow_button(this, true, 5320);
    month_down_ = make_arrow_button(this, false, 5770);
    year_display_ = make_display(this, twips_rect(6410, 9120, 700, 315));
    year_up_ = make_arrow_button(this, true, 7230);
    year_down_ = make_arrow_button(this, false, 7680);
    // What each display shows; it is read with its value ("Month: August").
    month_display_->setAccessibleName(tr("Month"));
    year_display_->setAccessibleName(tr("Year"));
    // The arrows alone do not say what they step.
    month_up_->setAccessibleName(tr("Next month"));
    month_down_->setAccessibleName(tr("Previous month"));
    year_up_->setAccessibleName(tr("Next year"));
    year_down_->setAccessibleName(tr("Previous year"));

    connect(month_up_, &QPushButton::clicked, this, &CalendarWindow::month_up_clicked);
    connect(month_down_, &QPushButton::clicked, this, &CalendarWindow::month_down_clicked);
    connect(year_up_, &QPushButton::clicked, this, &CalendarWindow::year_up_clicked);
    connect(year_down_, &QPushButton::clicked, this, &CalendarWindow::year_down_clicked);
    connect(current_month_button_, &QPushButton::clicked, this, &CalendarWindow::current_month_clicked);
    connect(all_dates_button_, &QPushButton::clicked, this, &CalendarWindow::all_dates_wanted);

    // From anywhere in the window, the key presses "All  Dates": otherwise the button lies
    // some 30 tab stops behind a day.
    auto* all_dates_key = new QShortcut(all_dates_shortcut(), this);
    connect(all_dates_key, &QShortcut::activated, all_dates_button_, &QPushButton::click);
    all_dates_button_->setAccessibleDescription(
        tr("Opens the list of marked dates (%1)").arg(all_dates_shortcut().toString(QKeySequence::NativeText)));
}

void CalendarWindow::apply_cell(int index, const CellLook& look)
{
    DayButton* cell = cells_[index];
    cell->set_caption(QString::fromStdString(look.caption));
    cell->set_picture(look.picture);
    cell->set_face(look.font_points, look.italic);
    const QString tip = QString::fromStdString(look.tooltip);
    if (cell->toolTip() != tip)
        cell->setToolTip(tip);
    // The caption is only the day of the month; a screen reader needs the whole day.
    cell->set_spoken_day({look.date, look.is_today, look.mark_kind, look.tooltip});
    if (look.back != CellBack::keep)
        cell->set_back_colour(colours::of(look.back));
}

GridView CalendarWindow::paint_grid()
{
    GridView view = compute_grid(state_, local_today());

    set_display_text(year_display_, QString::fromStdString(view.year_text));
    set_display_text(month_display_, shorter_forms_allowed()
                                         ? fitted_text(*month_display_, QString::fromStdString(view.month_text),
                                                       QString::fromStdString(view.month_short_text))
                                         : QString::fromStdString(view.month_text));
    for (int side = 0; side < 2; ++side) {
        MonthLetterStrip::Letters letters;
        for (int column = 0; column < MonthLetterStrip::columns; ++column) {
            for (int row = 0; row < MonthLetterStrip::rows; ++row) {
                letters[column][row] = QString::fromStdString(
                    view.month_letters[column][side * MonthLetterStrip::rows + row]);
            }
        }
        letter_strips_[side]->set_letters(letters);
    }

    state_.grid_start = view.grid_start;
    state_.today_key = view.today_key;
    state_.today_index = view.today_index;
    {
        const RepaintGather::Scope gathered(cell_repaints_);
        for (int i = 0; i < grid_cells; ++i)
            apply_cell(i, view.cells[i]);
    }
    return view;
}

void CalendarWindow::build_cal(Activation activation)
{
    // A handler that was running when the close came may still ask for a rebuild; the
    // closed window stays closed.
    if (state_.quitting)
        return;
    ++build_count_;
    {
        // The focus move repaints two cells on its own; asked for before the grid's gathered
        // repaint, they are painted in the same pass instead of once more after it.
        const RepaintGather::Scope gathered(cell_repaints_);
        state_.focus_index = paint_grid().focus_index;

        show();

        state_.skip_focus_event = true;
        cells_[state_.focus_index]->take_focus();
    }
    // Activating asks the X server to move the input focus: a round trip on every step, for
    // nothing when the window is active already.
    if (activation == Activation::take && !isActiveWindow())
        activateWindow();
    process_pending_events();
    state_.skip_focus_event = false;

    emit grid_rebuilt();
}

void CalendarWindow::check_today()
{
    // A calendar stays open for days: when the date has moved on (midnight, a resume from
    // sleep, a clock change), repaint today's cell where it now is, without moving the
    // grid or taking the focus from another program.
    if (!isVisible() || make_date_key(local_today()) == state_.today_key)
        return;
    paint_grid();
}

void CalendarWindow::repaint_marks()
{
    if (state_.quitting || !isVisible())
        return;
    paint_grid();
    emit grid_rebuilt();
}

void CalendarWindow::closeEvent(QCloseEvent* event)
{
    // The close is never refused: whatever asked for it, the boxes still open are closed
    // unanswered, the marks are written, and the program ends once the handlers below this
    // one have returned.
    emit closing();
    event->accept();
}

}  // namespace tolve
