// SPDX-License-Identifier: GPL-3.0-or-later
// The marked-dates window: its layout, the list it shows, the jump to a chosen day,
// "Clear All", the rebuilds while it is on screen, and where it stands.
#include "window_fixture.h"

#include "ui/marked_dates_list.h"
#include "ui/marked_dates_window.h"
#include "ui/note_dialog.h"

#include <QCursor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <ostream>
#include <sstream>

namespace tolve::testing {
namespace {

// Waits for a real state like Qt Test's QTRY macros, but gives the answer to GoogleTest,
// which never sees a failed QVERIFY.
bool eventually(const std::function<bool()>& holds)
{
    return QTest::qWaitFor(holds, 5000);
}

void click_row(MarkedDatesWindow& list, int row)
{
    MarkedDatesList* rows = list.dates_list();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(row)).center());
}

class MarkedDatesWindowTest : public WindowTest {
protected:
    // "All  Dates" on a calendar that has been built as at start-up.
    MarkedDatesWindow& open_list()
    {
        shown_calendar();
        QTest::mouseClick(calendar_window().all_dates_button(), Qt::LeftButton);
        MarkedDatesWindow* list = windows->existing_marked_dates_window();
        EXPECT_NE(list, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(list));
        return *list;
    }

    // Three marks in slot order August, March, January: the list shows them January first.
    void add_three_marks()
    {
        add_mark(ymd(2019, 8, 5), 1, "Dentist");
        add_mark(ymd(2020, 3, 14), 2, "Trip");
        add_mark(ymd(2019, 1, 10), 3);
    }

    static QStringList rows(const MarkedDatesWindow& list)
    {
        QStringList texts;
        for (int i = 0; i < list.dates_list()->count(); ++i)
            texts << list.dates_list()->item(i)->text();
        return texts;
    }

    static QPoint pointer_spot(CalendarWindow& calendar, int cell)
    {
        return calendar.mapToGlobal(CalendarWindow::cell_top_left(cell) + QPoint(20, 30));
    }
};

TEST_F(MarkedDatesWindowTest, WindowHasItsCaptionSizeColoursAndControls)
{
    MarkedDatesWindow& f = open_list();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Marked Dates"));
    EXPECT_EQ(f.size(), QSize(361, 299));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    // Kept out of the taskbar, with a title bar and close box but no minimise or maximise.
    EXPECT_EQ(f.windowType(), Qt::Tool);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::FramelessWindowHint);

    MarkedDatesList* list = f.dates_list();
    EXPECT_EQ(list->geometry(), QRect(2, 3, 356, 251));
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(list->isSortingEnabled());
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(224, 224, 224));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(0, 0, 255));
    // The 11-character date column lines up only when every character is equally wide.
    const QFontMetrics metrics(list->font());
    for (const QChar c : QStringLiteral("1-JanMmi W")) {
        EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char('0')))
            << QString(c).toStdString() << " in " << QFontInfo(list->font()).family().toStdString();
    }
    EXPECT_DOUBLE_EQ(list->font().pointSizeF(), 9.75);

    EXPECT_EQ(f.ok_button()->text(), QStringLiteral("OK"));
    EXPECT_EQ(f.ok_button()->geometry(), QRect(33, 267, 89, 25));
    EXPECT_EQ(f.clear_all_button()->text(), QStringLiteral("Clear All"));
    EXPECT_EQ(f.clear_all_button()->geometry(), QRect(240, 267, 89, 25));
    for (QPushButton* button : {f.ok_button(), f.clear_all_button()}) {
        EXPECT_EQ(button->font().family(), QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 9.75);
        EXPECT_TRUE(button->font().bold());
    }
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_TRUE(f.ok_button()->hasFocus());
    QTest::keyClick(f.ok_button(), Qt::Key_Tab);
    EXPECT_TRUE(f.clear_all_button()->hasFocus());
    QTest::keyClick(f.clear_all_button(), Qt::Key_Tab);
    EXPECT_TRUE(list->hasFocus());

    const QImage image = f.grab().toImage();
    EXPECT_EQ(image.pixelColor(180, 262), QColor(64, 64, 0));      // between the list and the buttons
    EXPECT_EQ(image.pixelColor(180, 200), QColor(224, 224, 224));  // inside the empty list
}

TEST_F(MarkedDatesWindowTest, WithoutMarksTheListIsEmptyAndOkHasTheFocus)
{
    MarkedDatesWindow& f = open_list();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.dates_list()->count(), 0);
    EXPECT_TRUE(eventually([&] { return f.ok_button()->hasFocus(); }));
}

TEST_F(MarkedDatesWindowTest, RowsComeInDateOrderWithTheirNotes)
{
    add_three_marks();
    MarkedDatesWindow& f = open_list();
    EXPECT_EQ(rows(f), (QStringList{QStringLiteral("10-Jan-2019    "), QStringLiteral(" 5-Aug-2019    Dentist"),
                                    QStringLiteral("14-Mar-2020    Trip")}));
    EXPECT_TRUE(f.dates_list()->selectedItems().isEmpty());
}

// --- Choosing a row --------------------------------------------------------------------

struct ChoiceCase {
    const char* name;
    std::function<void(MarkedDatesWindow&)> choose;  // chooses the last row, March 2020
    ChosenBy by;
};

void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class MarkedDatesWindowChoiceTest : public MarkedDatesWindowTest,
                                    public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MarkedDatesWindowChoiceTest, MovesTheGridAndThePointerToTheChosenDay)
{
    add_three_marks();
    MarkedDatesWindow& f = open_list();
    ASSERT_TRUE(eventually([&] { return f.dates_list()->hasFocus(); }));
    ASSERT_TRUE(state.list_armed);

    GetParam().choose(f);

    CalendarWindow& calendar = calendar_window();
    EXPECT_EQ(state.anchor_date, ymd(2020, 3, 14));
    EXPECT_EQ(calendar.month_display()->text(), QStringLiteral("March"));
    EXPECT_EQ(calendar.year_display()->text(), QStringLiteral(" 2020"));
    EXPECT_EQ(state.focus_key, 20200314);
    const int cell = state.focus_index;
    ASSERT_GE(cell, 0);
    EXPECT_EQ(state.grid_start + std::chrono::days{cell}, ymd(2020, 3, 14));
    EXPECT_EQ(QCursor::pos(), pointer_spot(calendar, cell));
    // The day's cell is the one the main window focuses, now or when it is next active.
    EXPECT_EQ(calendar.focusWidget(), calendar.day_cell(cell));

    // The refilled list marks the same row again, and that selection chose nothing new.
    EXPECT_EQ(f.dates_list()->count(), 3);
    EXPECT_EQ(f.dates_list()->currentRow(), 2);
    EXPECT_TRUE(f.dates_list()->item(2)->isSelected());

    if (GetParam().by == ChosenBy::pointer) {
        EXPECT_TRUE(eventually([&] { return calendar.isActiveWindow(); }));
        EXPECT_TRUE(eventually([&] { return calendar.day_cell(cell)->hasFocus(); }));
        EXPECT_FALSE(state.list_armed);
    } else {
        // The keyboard stays in the list, ready for the next row.
        QApplication::processEvents();
        EXPECT_TRUE(f.isActiveWindow());
        EXPECT_FALSE(calendar.isActiveWindow());
        EXPECT_TRUE(f.dates_list()->hasFocus());
        EXPECT_TRUE(state.list_armed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, MarkedDatesWindowChoiceTest,
    ::testing::Values(
        ChoiceCase{"ClickOnTheRow", [](MarkedDatesWindow& f) { click_row(f, 2); }, ChosenBy::pointer},
        ChoiceCase{"EndKey", [](MarkedDatesWindow& f) { QTest::keyClick(f.dates_list(), Qt::Key_End); },
                   ChosenBy::keyboard},
        ChoiceCase{"ArrowKeys",
                   [](MarkedDatesWindow& f) {
                       f.dates_list()->setCurrentRow(1);  // the program's selection: no jump
                       QTest::keyClick(f.dates_list(), Qt::Key_Down);
                   },
                   ChosenBy::keyboard},
        ChoiceCase{"ReturnOnTheRow",
                   [](MarkedDatesWindow& f) {
                       f.dates_list()->setCurrentRow(2);
                       QTest::keyClick(f.dates_list(), Qt::Key_Return);
                   },
                   ChosenBy::keyboard},
        ChoiceCase{"SpaceOnTheRow",
                   [](MarkedDatesWindow& f) {
                       f.dates_list()->setCurrentRow(2);
                       QTest::keyClick(f.dates_list(), Qt::Key_Space);
                   },
                   ChosenBy::keyboard},
        ChoiceCase{"KeypadEnterOnTheRow",
                   [](MarkedDatesWindow& f) {
                       f.dates_list()->setCurrentRow(2);
                       QTest::keyClick(f.dates_list(), Qt::Key_Enter, Qt::KeypadModifier);
                   },
                   ChosenBy::keyboard}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Choosing from the keyboard ----------------------------------------------------------

// Every key that chooses must choose the one row of a list, on which the list opens without
// a selection and which no move can leave.
struct OneRowCase {
    const char* name;
    Qt::Key key;
};

void PrintTo(const OneRowCase& c, std::ostream* os)
{
    *os << c.name;
}

class MarkedDatesWindowOneRowTest : public MarkedDatesWindowTest,
                                    public ::testing::WithParamInterface<OneRowCase> {};

TEST_P(MarkedDatesWindowOneRowTest, TheKeyChoosesTheOnlyRow)
{
    add_mark(ymd(2020, 3, 14), 2, "Trip");
    MarkedDatesWindow& f = open_list();
    ASSERT_TRUE(eventually([&] { return f.dates_list()->hasFocus(); }));
    ASSERT_EQ(f.dates_list()->count(), 1);
    ASSERT_TRUE(f.dates_list()->selectedItems().isEmpty());

    QTest::keyClick(f.dates_list(), GetParam().key);

    EXPECT_EQ(state.anchor_date, ymd(2020, 3, 14));
    EXPECT_EQ(state.focus_key, 20200314);
    EXPECT_EQ(QCursor::pos(), pointer_spot(calendar_window(), state.focus_index));
    EXPECT_TRUE(f.dates_list()->item(0)->isSelected());
    EXPECT_TRUE(f.dates_list()->hasFocus());
    EXPECT_TRUE(state.list_armed);
}

INSTANTIATE_TEST_SUITE_P(Keys, MarkedDatesWindowOneRowTest,
                         ::testing::Values(OneRowCase{"Down", Qt::Key_Down}, OneRowCase{"Up", Qt::Key_Up},
                                           OneRowCase{"Space", Qt::Key_Space},
                                           OneRowCase{"Return", Qt::Key_Return}, OneRowCase{"Home", Qt::Key_Home},
                                           OneRowCase{"End", Qt::Key_End},
                                           OneRowCase{"PageDown", Qt::Key_PageDown},
                                           OneRowCase{"PageUp", Qt::Key_PageUp}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkedDatesWindowTest, ArrowsWalkTheRowsAndEachMovesTheGrid)
{
    add_three_marks();
    MarkedDatesWindow& f = open_list();
    ASSERT_TRUE(eventually([&] { return f.dates_list()->hasFocus(); }));
    CalendarWindow& calendar = calendar_window();

    // Down from no selection chooses the first row; at the last row it has nowhere to go.
    const struct {
        Qt::Key key;
        int row;
        Date day;
    } steps[] = {{Qt::Key_Down, 0, ymd(2019, 1, 10)},
                 {Qt::Key_Down, 1, ymd(2019, 8, 5)},
                 {Qt::Key_Down, 2, ymd(2020, 3, 14)},
                 {Qt::Key_Up, 1, ymd(2019, 8, 5)},
                 {Qt::Key_Up, 0, ymd(2019, 1, 10)}};
    for (const auto& step : steps) {
        SCOPED_TRACE(iso_text(step.day));
        const int builds = calendar.build_count();
        QTest::keyClick(f.dates_list(), step.key);
        EXPECT_EQ(calendar.build_count(), builds + 1);
        EXPECT_EQ(state.anchor_date, step.day);
        EXPECT_EQ(state.grid_start + std::chrono::days{state.focus_index}, step.day);
        EXPECT_EQ(QCursor::pos(), pointer_spot(calendar, state.focus_index));
        EXPECT_EQ(f.dates_list()->currentRow(), step.row);
        EXPECT_TRUE(f.dates_list()->item(step.row)->isSelected());
        EXPECT_TRUE(f.isActiveWindow());
        EXPECT_TRUE(f.dates_list()->hasFocus());
    }

    // Up on the first row moves nowhere and chooses nothing.
    const int builds = calendar.build_count();
    QTest::keyClick(f.dates_list(), Qt::Key_Up);
    EXPECT_EQ(calendar.build_count(), builds);
}

TEST_F(MarkedDatesWindowTest, ReturnAndSpaceChooseTheSelectedRowAgain)
{
    add_three_marks();
    MarkedDatesWindow& f = open_list();
    ASSERT_TRUE(eventually([&] { return f.dates_list()->hasFocus(); }));
    QTest::keyClick(f.dates_list(), Qt::Key_End);
    ASSERT_EQ(state.anchor_date, ymd(2020, 3, 14));

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        // Moved away meanwhile, from the main window; the list still has the row selected.
        state.anchor_date = ymd(2019, 8, 1);
        QCursor::setPos(QPoint(7, 9));
        const int builds = calendar_window().build_count();
        QTest::keyClick(f.dates_list(), key);
        EXPECT_EQ(calendar_window().build_count(), builds + 1);
        EXPECT_EQ(state.anchor_date, ymd(2020, 3, 14));
        EXPECT_EQ(QCursor::pos(), pointer_spot(calendar_window(), state.focus_index));
        EXPECT_EQ(f.dates_list()->currentRow(), 2);
        EXPECT_TRUE(f.dates_list()->hasFocus());
    }

    // A held key chooses once.
    const int builds = calendar_window().build_count();
    QTest::keyPress(f.dates_list(), Qt::Key_Return, Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(f.dates_list(), &repeat);
    EXPECT_EQ(calendar_window().build_count(), builds + 1);
}

// Escape puts the window away as "OK" does, whichever control has the focus.
class MarkedDatesWindowEscapeTest : public MarkedDatesWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(MarkedDatesWindowEscapeTest, HidesTheWindowAsOkDoes)
{
    add_three_marks();
    const MarkTable before = state.marks;
    MarkedDatesWindow& f = open_list();
    ASSERT_TRUE(eventually([&] { return f.dates_list()->hasFocus(); }));
    QWidget* const controls[] = {f.dates_list(), f.ok_button(), f.clear_all_button()};
    QWidget* control = controls[GetParam()];
    control->setFocus();
    const int builds = calendar_window().build_count();

    QTest::keyClick(control, Qt::Key_Escape);

    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(windows->existing_marked_dates_window(), &f) << "Escape unloaded the window";
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.marks, before);
    EXPECT_EQ(calendar_window().build_count(), builds);
    // Shown again, it is the same window with the same rows.
    QTest::mouseClick(calendar_window().all_dates_button(), Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.dates_list()->count(), 3);
}

std::string escape_case_name(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"OnTheList", "OnOk", "OnClearAll"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Focus, MarkedDatesWindowEscapeTest, ::testing::Values(0, 1, 2), escape_case_name);

// --- Opening the list from the main window's keyboard ----------------------------------

struct OpenKeyCase {
    const char* name;
    std::function<QWidget*(CalendarWindow&)> focused;
};

void PrintTo(const OpenKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class MarkedDatesWindowOpenKeyTest : public MarkedDatesWindowTest,
                                     public ::testing::WithParamInterface<OpenKeyCase> {};

TEST_P(MarkedDatesWindowOpenKeyTest, CtrlDOpensTheListAsAllDatesDoes)
{
    add_three_marks();
    CalendarWindow& calendar = shown_calendar();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calendar));
    QWidget* focused = GetParam().focused(calendar);
    focused->setFocus();
    const Date anchor = state.anchor_date;

    QTest::keyClick(focused, Qt::Key_D, Qt::ControlModifier);

    MarkedDatesWindow* list = windows->existing_marked_dates_window();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(list));
    EXPECT_EQ(rows(*list).size(), 3);
    EXPECT_EQ(state.anchor_date, anchor) << "the key did what a designed key does as well";
    EXPECT_EQ(calendar.day_cell(21)->picture(), CellPicture::kind1);
}

INSTANTIATE_TEST_SUITE_P(
    Focus, MarkedDatesWindowOpenKeyTest,
    ::testing::Values(
        OpenKeyCase{"OnADay", [](CalendarWindow& c) -> QWidget* { return c.day_cell(30); }},
        OpenKeyCase{"OnCurrentMonth", [](CalendarWindow& c) -> QWidget* { return c.current_month_button(); }},
        OpenKeyCase{"OnAllDates", [](CalendarWindow& c) -> QWidget* { return c.all_dates_button(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarkedDatesWindowTest, AllDatesTellsAScreenReaderItsKey)
{
    CalendarWindow& calendar = shown_calendar();
    EXPECT_TRUE(accessible(calendar.all_dates_button())->text(QAccessible::Description).contains("Ctrl+D"))
        << accessible(calendar.all_dates_button())->text(QAccessible::Description).toStdString();
}

// A row choice rebuilds the grid, and the rebuild lets pending events run: they may close
// the list, close the main window or refill the list with fewer rows before the choice's
// handler goes on. It must then leave alone whatever is gone.
struct ReentryCase {
    const char* name;
    std::function<void(MarkedDatesWindowTest&, MarkedDatesWindow&)> meanwhile;  // runs inside the rebuild
    bool list_stays;
    int rows_after;  // in the list that stays
};

void PrintTo(const ReentryCase& c, std::ostream* os)
{
    *os << c.name;
}

class MarkedDatesWindowReentryTest : public MarkedDatesWindowTest,
                                     public ::testing::WithParamInterface<ReentryCase> {
public:
    using MarkedDatesWindowTest::calendar_window;
    using MarkedDatesWindowTest::state;
    using MarkedDatesWindowTest::windows;
};

TEST_P(MarkedDatesWindowReentryTest, AChoiceLeavesAloneWhatItsRebuildTookAway)
{
    const ReentryCase& c = GetParam();
    add_three_marks();
    MarkedDatesWindow& f = open_list();
    ASSERT_TRUE(eventually([&] { return f.dates_list()->hasFocus(); }));
    const QPointer<MarkedDatesWindow> chosen_in(&f);
    QMetaObject::invokeMethod(
        &f, [this, &c, &f] { c.meanwhile(*this, f); }, Qt::QueuedConnection);

    click_row(f, 2);  // March 2020

    EXPECT_EQ(state.focus_key, 20200314);
    // A list window asked about after the unload is a new one.
    ASSERT_EQ(
        windows->existing_marked_dates_window() && windows->existing_marked_dates_window() == chosen_in.data(),
        c.list_stays);
    if (c.list_stays) {
        EXPECT_EQ(f.dates_list()->count(), c.rows_after);
        EXPECT_EQ(f.dates_list()->currentRow(), c.rows_after > 2 ? 2 : -1);
    } else {
        EXPECT_TRUE(eventually([&] { return chosen_in.isNull(); })) << "the unloaded list was never freed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Meanwhile, MarkedDatesWindowReentryTest,
    ::testing::Values(ReentryCase{"Nothing", [](MarkedDatesWindowTest&, MarkedDatesWindow&) {}, true, 3},
                      ReentryCase{"ListClosed",
                                  [](MarkedDatesWindowTest&, MarkedDatesWindow& list) { list.close(); }, false, 0},
                      ReentryCase{"MainWindowClosed",
                                  [](MarkedDatesWindowTest& t, MarkedDatesWindow&) {
                                      static_cast<MarkedDatesWindowReentryTest&>(t).calendar_window().close();
                                  },
                                  false, 0},
                      ReentryCase{"ListRefilledShorter",
                                  [](MarkedDatesWindowTest& t, MarkedDatesWindow&) {
                                      auto& test = static_cast<MarkedDatesWindowReentryTest&>(t);
                                      remove_mark(test.state.marks, 0);  // 5 August 2019
                                      test.windows->refresh_marked_dates();
                                  },
                                  true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

enum class NoChoice {
    click_while_disarmed,
    click_below_the_rows,
    row_selected_by_the_program,
    day_that_does_not_exist
};

void PrintTo(NoChoice c, std::ostream* os)
{
    switch (c) {
    case NoChoice::click_while_disarmed: *os << "ClickWhileDisarmed"; return;
    case NoChoice::click_below_the_rows: *os << "ClickBelowTheRows"; return;
    case NoChoice::row_selected_by_the_program: *os << "RowSelectedByTheProgram"; return;
    case NoChoice::day_that_does_not_exist: *os << "DayThatDoesNotExist"; return;
    }
}

class MarkedDatesWindowNoChoiceTest : public MarkedDatesWindowTest,
                                      public ::testing::WithParamInterface<NoChoice> {};

TEST_P(MarkedDatesWindowNoChoiceTest, ChangesNothing)
{
    add_three_marks();
    if (GetParam() == NoChoice::day_that_does_not_exist) {
        // Only a hand-edited mark file brings such a key; it lists last, as 31 February 2021.
        state.marks.mark_keys[3] = 20210231;
        state.marks.mark_kinds[3] = 1;
    }
    MarkedDatesWindow& f = open_list();
    ASSERT_TRUE(eventually([&] { return f.dates_list()->hasFocus(); }));
    ASSERT_TRUE(state.list_armed);
    const Date anchor = state.anchor_date;
    const int builds = calendar_window().build_count();
    QCursor::setPos(QPoint(7, 9));
    const QPoint pointer = QCursor::pos();

    switch (GetParam()) {
    case NoChoice::click_while_disarmed:
        windows->refresh_marked_dates();  // what every rebuild's hook does
        click_row(f, 2);
        break;
    case NoChoice::click_below_the_rows:
        QTest::mouseClick(f.dates_list()->viewport(), Qt::LeftButton, {}, QPoint(100, 230));
        break;
    case NoChoice::row_selected_by_the_program: f.dates_list()->setCurrentRow(2); break;
    case NoChoice::day_that_does_not_exist:
        ASSERT_EQ(f.dates_list()->count(), 4);
        click_row(f, 3);
        break;
    }
    QApplication::processEvents();

    EXPECT_EQ(state.anchor_date, anchor);
    EXPECT_EQ(calendar_window().build_count(), builds);
    EXPECT_EQ(QCursor::pos(), pointer);
    EXPECT_TRUE(f.isActiveWindow());
}

INSTANTIATE_TEST_SUITE_P(Clicks, MarkedDatesWindowNoChoiceTest,
                         ::testing::Values(NoChoice::click_while_disarmed, NoChoice::click_below_the_rows,
                                           NoChoice::row_selected_by_the_program,
                                           NoChoice::day_that_does_not_exist),
                         [](const auto& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

// --- Clear All -------------------------------------------------------------------------

TEST_F(MarkedDatesWindowTest, ClearAllAnsweredNoChangesNothing)
{
    add_three_marks();
    const MarkTable before = state.marks;
    MarkedDatesWindow& f = open_list();
    answer = MessageAnswer::no;
    QTest::mouseClick(f.clear_all_button(), Qt::LeftButton);

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Are you sure?"));
    EXPECT_EQ(messages[0].title, QStringLiteral("Clear all dates"));
    EXPECT_EQ(messages[0].buttons, MessageButtons::yes_no);
    EXPECT_EQ(state.marks, before);
    EXPECT_EQ(f.dates_list()->count(), 3);
    EXPECT_EQ(calendar_window().day_cell(21)->picture(), CellPicture::kind1);
}

TEST_F(MarkedDatesWindowTest, ClearAllAnsweredYesEmptiesTableGridAndList)
{
    add_three_marks();
    MarkedDatesWindow& f = open_list();
    answer = MessageAnswer::yes;
    QTest::mouseClick(f.clear_all_button(), Qt::LeftButton);

    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(state.marks, MarkTable{});
    for (int k = 0; k < grid_cells; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(calendar_window().day_cell(k)->picture(), CellPicture::none);
        EXPECT_TRUE(calendar_window().day_cell(k)->toolTip().isEmpty());
    }
    EXPECT_EQ(f.dates_list()->count(), 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(eventually([&] { return f.ok_button()->hasFocus(); }));
}

// --- Rebuilds while the window is on screen -------------------------------------------

enum class Rebuild { month_forward, year_back, current_month, day_marked, note_stored };

void PrintTo(Rebuild r, std::ostream* os)
{
    switch (r) {
    case Rebuild::month_forward: *os << "MonthForward"; return;
    case Rebuild::year_back: *os << "YearBack"; return;
    case Rebuild::current_month: *os << "CurrentMonth"; return;
    case Rebuild::day_marked: *os << "DayMarked"; return;
    case Rebuild::note_stored: *os << "NoteStored"; return;
    }
}

class MarkedDatesWindowRebuildTest : public MarkedDatesWindowTest,
                                     public ::testing::WithParamInterface<Rebuild> {};

TEST_P(MarkedDatesWindowRebuildTest, RefreshesTheVisibleListAndDisarmsIt)
{
    add_mark(ymd(2019, 8, 5), 1, "Dentist");
    MarkedDatesWindow& f = open_list();
    ASSERT_TRUE(eventually([&] { return f.dates_list()->hasFocus(); }));
    ASSERT_TRUE(state.list_armed);
    // Changed behind the list's back; only a rebuild shows it. The note dialog stores it itself.
    if (GetParam() != Rebuild::note_stored)
        state.marks.mark_notes[0] = "Dentist 10:30";

    switch (GetParam()) {
    case Rebuild::month_forward: QTest::mouseClick(calendar_window().month_up_button(), Qt::LeftButton); break;
    case Rebuild::year_back: QTest::mouseClick(calendar_window().year_down_button(), Qt::LeftButton); break;
    case Rebuild::current_month:
        QTest::mouseClick(calendar_window().current_month_button(), Qt::LeftButton);
        break;
    case Rebuild::day_marked:
        QTest::mouseClick(calendar_window().day_cell(20), Qt::LeftButton);
        break;  // 4 August
    case Rebuild::note_stored: {
        // Storing a note rebuilds no grid, only the list.
        const int builds = calendar_window().build_count();
        QTest::mouseClick(calendar_window().day_cell(21), Qt::RightButton);  // 5 August
        NoteDialog* dialog = windows->existing_note_dialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        ASSERT_TRUE(dialog->edit_mode());
        dialog->note_box()->setPlainText(QStringLiteral("Dentist 10:30"));
        QTest::mouseClick(dialog->save_button(), Qt::LeftButton);
        EXPECT_EQ(calendar_window().build_count(), builds);
        break;
    }
    }

    EXPECT_TRUE(rows(f).contains(QStringLiteral(" 5-Aug-2019    Dentist 10:30")))
        << rows(f).join('|').toStdString();
    EXPECT_EQ(rows(f).contains(QStringLiteral(" 4-Aug-2019    ")), GetParam() == Rebuild::day_marked);
    EXPECT_FALSE(state.list_armed);
}

INSTANTIATE_TEST_SUITE_P(Changes, MarkedDatesWindowRebuildTest,
                         ::testing::Values(Rebuild::month_forward, Rebuild::year_back, Rebuild::current_month,
                                           Rebuild::day_marked, Rebuild::note_stored),
                         [](const auto& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

TEST_F(MarkedDatesWindowTest, OkHidesAndAHiddenListIsLeftAlone)
{
    add_mark(ymd(2019, 8, 5), 1, "Dentist");
    MarkedDatesWindow& f = open_list();
    ASSERT_TRUE(eventually([&] { return f.dates_list()->hasFocus(); }));
    QTest::mouseClick(f.ok_button(), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());

    add_mark(ymd(2019, 8, 6), 1);
    calendar_window().build_cal();
    EXPECT_EQ(f.dates_list()->count(), 1);
    EXPECT_TRUE(state.list_armed);

    QTest::mouseClick(calendar_window().all_dates_button(), Qt::LeftButton);
    EXPECT_EQ(windows->existing_marked_dates_window(), &f);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.dates_list()->count(), 2);
}

// --- Where the window stands -----------------------------------------------------------

TEST_F(MarkedDatesWindowTest, PlacedAtStartUpBesideTheMainWindowAndKeptAfterItMoves)
{
    CalendarWindow& calendar = shown_calendar();
    MarkedDatesWindow* list = windows->existing_marked_dates_window();
    ASSERT_NE(list, nullptr) << "the first build asks whether the list is visible, which loads it";
    EXPECT_FALSE(list->isVisible());
    const QPoint place = calendar.pos() + QPoint(600, 200);
    EXPECT_EQ(list->pos(), place);

    calendar.move(calendar.pos() + QPoint(-250, 40));
    QTest::mouseClick(calendar.all_dates_button(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
    EXPECT_EQ(list->pos(), place);
}

// Loaded hidden by the first build, the window makes its list and buttons only when it is first
// shown; they must show with it, in their places and tab order, whichever way it is shown.
TEST_F(MarkedDatesWindowTest, ControlsAreMadeWhenFirstShownAndShowWithTheWindow)
{
    shown_calendar();
    MarkedDatesWindow* list = windows->existing_marked_dates_window();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->findChildren<QWidget*>().isEmpty()) << "the hidden window made its controls";

    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    for (QWidget* control : {static_cast<QWidget*>(list->dates_list()), static_cast<QWidget*>(list->ok_button()),
                             static_cast<QWidget*>(list->clear_all_button())}) {
        EXPECT_TRUE(control->isVisible()) << control->metaObject()->className();
        EXPECT_EQ(control->parentWidget(), list);
    }
    EXPECT_EQ(list->dates_list()->geometry(), QRect(2, 3, 356, 251));
    list->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list));
    list->dates_list()->setFocus();
    QTest::keyClick(list->dates_list(), Qt::Key_Tab);
    EXPECT_TRUE(list->ok_button()->hasFocus());
    QTest::keyClick(list->ok_button(), Qt::Key_Tab);
    EXPECT_TRUE(list->clear_all_button()->hasFocus());
}

TEST_F(MarkedDatesWindowTest, TitleBarCloseUnloadsItAndTheNextUsePlacesItAnew)
{
    MarkedDatesWindow& f = open_list();
    const QPointer<MarkedDatesWindow> closed(&f);
    f.close();
    EXPECT_EQ(windows->existing_marked_dates_window(), nullptr);
    EXPECT_TRUE(eventually([&] { return closed.isNull(); }));

    calendar_window().move(40, 30);
    calendar_window().build_cal();
    MarkedDatesWindow* fresh = windows->existing_marked_dates_window();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isVisible());
    EXPECT_EQ(fresh->pos(), QPoint(640, 230));
}

TEST_F(MarkedDatesWindowTest, MainWindowCloseUnloadsIt)
{
    const QPointer<MarkedDatesWindow> list(&open_list());
    calendar_window().close();
    EXPECT_EQ(windows->existing_marked_dates_window(), nullptr);
    EXPECT_TRUE(eventually([&] { return list.isNull(); }));
}

}  // namespace
}  // namespace tolve::testing
