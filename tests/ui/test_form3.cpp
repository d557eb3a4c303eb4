// SPDX-License-Identifier: GPL-3.0-or-later
// The marked-dates window: its layout, the list it shows, the jump to a chosen day,
// "Clear All", the rebuilds while it is on screen, and where it stands.
#include "window_fixture.h"

#include "ui/note_dialog.h"
#include "ui/form3.h"
#include "ui/marked_dates_list.h"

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
    // Runs the event loop until the condition holds, at most 5 seconds. It returns early on
    // success, so a generous limit costs time only when a test fails.
    return QTest::qWaitFor(holds, 5000);
}

// The row must exist. visualItemRect gives viewport coordinates, so the click goes to the
// viewport; sent to the list widget itself, it would be off by the frame.
void click_row(Form3& list, int row)
{
    MarkedDatesList* list1 = list.List1();
    QTest::mouseClick(list1->viewport(), Qt::LeftButton, {}, list1->visualItemRect(list1->item(row)).center());
}

// Shared by all the suites below. Marks must be added before open_list when a test wants them in
// the first fill, because a later change to the table shows only after a refresh.
class Form3Test : public WindowTest {
protected:
    // "All  Dates" on a calendar that has been built as at start-up.
    Form3& open_list()
    {
        shown_form();
        QTest::mouseClick(form().all_dates_button(), Qt::LeftButton);
        Form3* list = windows->existing_form3();
        // GoogleTest's fatal checks need a function returning void, so this helper, which returns
        // a reference, can only use EXPECT.
        EXPECT_NE(list, nullptr);
        // Focus and key tests depend on the window being active, and activation arrives through
        // the event loop.
        EXPECT_TRUE(QTest::qWaitForWindowActive(list));
        return *list;
    }

    // Three marks in slot order August, March, January: the list shows them January first.
    void add_three_marks()
    {
        // The marks fill slots 0, 1 and 2. Other tests rely on this: one removes slot 0 to drop
        // August, another writes an extra key into slot 3.
        add_mark(ymd(2019, 8, 5), 1, "Dentist");
        add_mark(ymd(2020, 3, 14), 2, "Trip");
        add_mark(ymd(2019, 1, 10), 3);
    }

    // Reads the texts from top to bottom, so a comparison checks the order as well as the content.
    static QStringList rows(const Form3& list)
    {
        QStringList texts;
        for (int i = 0; i < list.List1()->count(); ++i)
            texts << list.List1()->item(i)->text();
        return texts;
    }

    // The screen position where a jump must leave the pointer: 20 right and 30 down from the
    // cell's top left corner, converted from calendar to screen coordinates.
    static QPoint pointer_spot(CalendarWindow& calendar, int cell)
    {
        return calendar.mapToGlobal(CalendarWindow::cell_top_left(cell) + QPoint(20, 30));
    }
};

TEST_F(Form3Test, WindowHasItsCaptionSizeColoursAndControls)
{
    Form3& f = open_list();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Marked Dates"));
    EXPECT_EQ(f.size(), QSize(361, 299));
    // Equal minimum and maximum sizes mean the user cannot resize the window, so the fixed
    // geometries below stay valid.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    // Kept out of the taskbar, with a title bar and close box but no minimise or maximise.
    EXPECT_EQ(f.windowType(), Qt::Tool);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::FramelessWindowHint);

    MarkedDatesList* list = f.List1();
    EXPECT_EQ(list->geometry(), QRect(2, 3, 356, 251));
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(list->isSortingEnabled());
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(224, 224, 224));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(0, 0, 255));
    // The 11-character date column lines up only when every character is equally wide.
    const QFontMetrics metrics(list->font());
    for (const QChar c : QStringLiteral("1-JanMmi W")) {
        // Each sample character is compared with the width of a zero. A fallback to a proportional
        // font fails here, and the message names the font really used.
        EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char('0')))
            << QString(c).toStdString() << " in " << QFontInfo(list->font()).family().toStdString();
    }
    EXPECT_DOUBLE_EQ(list->font().pointSizeF(), 9.75);

    EXPECT_EQ(f.Command1()->text(), QStringLiteral("OK"));
    EXPECT_EQ(f.Command1()->geometry(), QRect(33, 267, 89, 25));
    EXPECT_EQ(f.Command2()->text(), QStringLiteral("Clear All"));
    EXPECT_EQ(f.Command2()->geometry(), QRect(240, 267, 89, 25));
    for (QPushButton* button : {f.Command1(), f.Command2()}) {
        EXPECT_EQ(button->font().family(), QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 9.75);
        EXPECT_TRUE(button->font().bold());
    }
    // Tab must go round in a ring: list, OK, Clear All and back to the list. Each key is sent to
    // the widget that should have the focus at that step.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_TRUE(f.Command1()->hasFocus());
    QTest::keyClick(f.Command1(), Qt::Key_Tab);
    EXPECT_TRUE(f.Command2()->hasFocus());
    QTest::keyClick(f.Command2(), Qt::Key_Tab);
    EXPECT_TRUE(list->hasFocus());

    const QImage image = f.grab().toImage();
    // The list ends at y 254 (3 + 251) and the buttons start at 267, so y 262 shows the window's
    // own background.
    EXPECT_EQ(image.pixelColor(180, 262), QColor(64, 64, 0));  // between the list and the buttons
    EXPECT_EQ(image.pixelColor(180, 200), QColor(224, 224, 224));  // inside the empty list
}

TEST_F(Form3Test, WithoutMarksTheListIsEmptyAndOkHasTheFocus)
{
    Form3& f = open_list();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.List1()->count(), 0);
    // Focus is polled because it may settle only after the window has become active.
    EXPECT_TRUE(eventually([&] { return f.Command1()->hasFocus(); }));
}

TEST_F(Form3Test, RowsComeInDateOrderWithTheirNotes)
{
    add_three_marks();
    Form3& f = open_list();
    // The date column is 11 characters wide, so a one-digit day gets a leading space, and four
    // spaces follow it. A mark without a note keeps those trailing spaces, as the January row
    // shows.
    EXPECT_EQ(rows(f), (QStringList{QStringLiteral("10-Jan-2019    "), QStringLiteral(" 5-Aug-2019    Dentist"),
                                    QStringLiteral("14-Mar-2020    Trip")}));
    // Opening the list must not preselect a row, or it would look as if a day had been chosen.
    EXPECT_TRUE(f.List1()->selectedItems().isEmpty());
}

// --- Choosing a row --------------------------------------------------------------------

struct ChoiceCase {
    // Becomes the last part of the test's name, so it must be unique in its suite and contain only
    // letters and digits.
    const char* name;
    std::function<void(Form3&)> choose;  // chooses the last row, March 2020
};

// GoogleTest finds this overload by argument type and prints the name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class Form3ChoiceTest : public Form3Test, public ::testing::WithParamInterface<ChoiceCase> {};

// The three ways of choosing share one set of checks, so mouse and keyboard must lead to the same
// final state.
TEST_P(Form3ChoiceTest, MovesTheGridAndThePointerToTheChosenDay)
{
    add_three_marks();
    Form3& f = open_list();
    ASSERT_TRUE(eventually([&] { return f.List1()->hasFocus(); }));
    // A row choice counts only while the list is armed. Checking it here separates a list that was
    // never ready from a jump that went wrong.
    ASSERT_TRUE(state.list_armed);

    GetParam().choose(f);

    CalendarWindow& calendar = form();
    EXPECT_EQ(state.anchor_date, ymd(2020, 3, 14));
    EXPECT_EQ(calendar.month_display()->text(), QStringLiteral("March"));
    EXPECT_EQ(calendar.year_display()->text(), QStringLiteral(" 2020"));
    // The key packs the date as year * 10000 + month * 100 + day: 20200000 + 300 + 14 = 20200314.
    EXPECT_EQ(state.focus_key, 20200314);
    const int cell = state.focus_index;
    // Fatal, because the index is used below to find a cell and a negative one would name none.
    ASSERT_GE(cell, 0);
    // Cells count days from the first day of the grid, so adding the index to that day must give
    // the chosen date back.
    EXPECT_EQ(state.grid_start + std::chrono::days{cell}, ymd(2020, 3, 14));
    EXPECT_EQ(QCursor::pos(), pointer_spot(calendar, cell));
    // Activation and focus pass through the window system, so they are waited for, while the state
    // above is already set when the key or click returns.
    EXPECT_TRUE(eventually([&] { return calendar.isActiveWindow(); }));
    EXPECT_TRUE(eventually([&] { return calendar.day_cell(cell)->hasFocus(); }));

    // The refilled list marks the same row again, and that selection chose nothing new.
    EXPECT_EQ(f.List1()->count(), 3);
    EXPECT_EQ(f.List1()->currentRow(), 2);
    EXPECT_TRUE(f.List1()->item(2)->isSelected());
    // The jump's own rebuild refilled the list, and a refill leaves it disarmed.
    EXPECT_FALSE(state.list_armed);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, Form3ChoiceTest,
    ::testing::Values(ChoiceCase{"ClickOnTheRow", [](Form3& f) { click_row(f, 2); }},
                      ChoiceCase{"EndKey", [](Form3& f) { QTest::keyClick(f.List1(), Qt::Key_End); }},
                      ChoiceCase{"ArrowKeys",
                                 [](Form3& f) {
                                     // Starts one row above the target, so a single Down reaches
                                     // row 2. The list must still be armed after this call, or the
                                     // key would choose nothing.
                                     f.List1()->setCurrentRow(1);  // the program's selection: no jump
                                     QTest::keyClick(f.List1(), Qt::Key_Down);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A row choice rebuilds the grid, and the rebuild lets pending events run: they may close
// the list, close the main window or refill the list with fewer rows before the choice's
// handler goes on. It must then leave alone whatever is gone.
struct ReentryCase {
    const char* name;
    std::function<void(Form3Test&, Form3&)> meanwhile;  // runs inside the rebuild
    // Tells whether the very same window object is still in use after the choice, not merely
    // whether some list window exists.
    bool list_stays;
    int rows_after;  // in the list that stays
};

void PrintTo(const ReentryCase& c, std::ostream* os)
{
    *os << c.name;
}

// The using lines make protected fixture members public, because the lambdas in the case table are
// not members and reach them through a cast.
class Form3ReentryTest : public Form3Test, public ::testing::WithParamInterface<ReentryCase> {
public:
    using Form3Test::form;
    using Form3Test::state;
    using Form3Test::windows;
};

TEST_P(Form3ReentryTest, AChoiceLeavesAloneWhatItsRebuildTookAway)
{
    const ReentryCase& c = GetParam();
    add_three_marks();
    Form3& f = open_list();
    ASSERT_TRUE(eventually([&] { return f.List1()->hasFocus(); }));
    // Turns null when the window is destroyed, so the test can ask about it later without touching
    // a dead object.
    const QPointer<Form3> chosen_in(&f);
    // Queued, so the action does not run here but waits for events to be processed. It must be
    // posted before the click, so that it is already pending when the choice's rebuild lets events
    // run.
    QMetaObject::invokeMethod(
        &f, [this, &c, &f] { c.meanwhile(*this, f); }, Qt::QueuedConnection);

    click_row(f, 2);  // March 2020

    // The chosen day must be recorded in every case, even when the list or the main window has
    // gone, because the state outlives both.
    EXPECT_EQ(state.focus_key, 20200314);
    // A list window asked about after the unload is a new one.
    ASSERT_EQ(windows->existing_form3() && windows->existing_form3() == chosen_in.data(), c.list_stays);
    // The reference f may be used only in this branch; in the other one the window is being
    // destroyed or already is.
    if (c.list_stays) {
        EXPECT_EQ(f.List1()->count(), c.rows_after);
        // With three rows the March row is selected again at index 2. With two rows that index no
        // longer exists, so nothing may be current: -1.
        EXPECT_EQ(f.List1()->currentRow(), c.rows_after > 2 ? 2 : -1);
    } else {
        // Closing does not destroy the window on the spot, so the event loop has to run before the
        // pointer turns null.
        EXPECT_TRUE(eventually([&] { return chosen_in.isNull(); })) << "the unloaded list was never freed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Meanwhile, Form3ReentryTest,
    ::testing::Values(ReentryCase{"Nothing", [](Form3Test&, Form3&) {}, true, 3},
                      ReentryCase{"ListClosed", [](Form3Test&, Form3& list) { list.close(); }, false, 0},
                      ReentryCase{"MainWindowClosed",
                                  [](Form3Test& t, Form3&) {
                                      // The cast is valid because the test passes itself as the
                                      // first argument, and it is of this derived class.
                                      static_cast<Form3ReentryTest&>(t).form().close();
                                  },
                                  false, 0},
                      ReentryCase{"ListRefilledShorter",
                                  [](Form3Test& t, Form3&) {
                                      auto& test = static_cast<Form3ReentryTest&>(t);
                                      // Slots then hold only March and January, so the refill
                                      // gives 2 rows while the handler is still working with row
                                      // 2.
                                      remove_mark(test.state.marks, 0);  // 5 August 2019
                                      test.windows->refresh_marked_dates();
                                  },
                                  true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Actions that look like a choice, or come close to one, but must not move the calendar.
enum class NoChoice { click_while_disarmed, click_below_the_rows, row_selected_by_the_program, day_that_does_not_exist };

// Also supplies the test names, so each text must be unique and free of spaces. A new value needs
// its own case here, or its name would be empty.
void PrintTo(NoChoice c, std::ostream* os)
{
    switch (c) {
    case NoChoice::click_while_disarmed: *os << "ClickWhileDisarmed"; return;
    case NoChoice::click_below_the_rows: *os << "ClickBelowTheRows"; return;
    case NoChoice::row_selected_by_the_program: *os << "RowSelectedByTheProgram"; return;
    case NoChoice::day_that_does_not_exist: *os << "DayThatDoesNotExist"; return;
    }
}

class Form3NoChoiceTest : public Form3Test, public ::testing::WithParamInterface<NoChoice> {};

TEST_P(Form3NoChoiceTest, ChangesNothing)
{
    add_three_marks();
    if (GetParam() == NoChoice::day_that_does_not_exist) {
        // Only a hand-edited mark file brings such a key; it lists last, as 31 February 2021.
        state.marks.mark_keys[3] = 20210231;
        // Its key is larger than 20200314, so the row comes after March 2020 at index 3. This
        // happens before the list is opened, so the first fill includes it.
        state.marks.mark_kinds[3] = 1;
    }
    Form3& f = open_list();
    ASSERT_TRUE(eventually([&] { return f.List1()->hasFocus(); }));
    ASSERT_TRUE(state.list_armed);
    const Date anchor = state.anchor_date;
    const int builds = form().build_count();
    // Moves the pointer to a spot no jump would choose. The position is read back rather than
    // assumed, since the platform may not place it exactly there.
    QCursor::setPos(QPoint(7, 9));
    const QPoint pointer = QCursor::pos();

    switch (GetParam()) {
    case NoChoice::click_while_disarmed:
        // The refill disarms the list, so the click that follows may select a row but must not
        // jump.
        windows->refresh_marked_dates();  // what every rebuild's hook does
        click_row(f, 2);
        break;
    case NoChoice::click_below_the_rows:
        // The list is 251 high and its three rows end far above y 230, so this click hits empty
        // space.
        QTest::mouseClick(f.List1()->viewport(), Qt::LeftButton, {}, QPoint(100, 230));
        break;
    case NoChoice::row_selected_by_the_program:
        // The list is still armed here. What keeps the calendar still is that the selection comes
        // from code and not from the user.
        f.List1()->setCurrentRow(2);
        break;
    case NoChoice::day_that_does_not_exist:
        // click_row needs an existing item, so the test stops if the odd key was not listed.
        ASSERT_EQ(f.List1()->count(), 4);
        click_row(f, 3);
        break;
    }
    // Gives a wrongly queued jump the chance to run; without it the checks could pass too early.
    QApplication::processEvents();

    EXPECT_EQ(state.anchor_date, anchor);
    // An unchanged build count also catches a rebuild that ends on the same month.
    EXPECT_EQ(form().build_count(), builds);
    EXPECT_EQ(QCursor::pos(), pointer);
    EXPECT_TRUE(f.isActiveWindow());
}

INSTANTIATE_TEST_SUITE_P(Clicks, Form3NoChoiceTest,
                         ::testing::Values(NoChoice::click_while_disarmed, NoChoice::click_below_the_rows,
                                           NoChoice::row_selected_by_the_program,
                                           NoChoice::day_that_does_not_exist),
                         [](const auto& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

// --- Clear All -------------------------------------------------------------------------

TEST_F(Form3Test, ClearAllAnsweredNoChangesNothing)
{
    add_three_marks();
    const MarkTable before = state.marks;
    Form3& f = open_list();
    // Set before the click, because the question is asked and answered while the click is being
    // handled.
    answer = MessageAnswer::no;
    QTest::mouseClick(f.Command2(), Qt::LeftButton);

    // Fatal, since the next lines read the first entry.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Are you sure?"));
    EXPECT_EQ(messages[0].title, QStringLiteral("Clear all dates"));
    EXPECT_EQ(messages[0].buttons, MessageButtons::yes_no);
    EXPECT_EQ(state.marks, before);
    EXPECT_EQ(f.List1()->count(), 3);
    // The grid starts on 15 July 2019, so cell 21 is 5 August, which has a mark of kind 1.
    EXPECT_EQ(form().day_cell(21)->picture(), CellPicture::kind1);
}

TEST_F(Form3Test, ClearAllAnsweredYesEmptiesTableGridAndList)
{
    add_three_marks();
    Form3& f = open_list();
    answer = MessageAnswer::yes;
    QTest::mouseClick(f.Command2(), Qt::LeftButton);

    EXPECT_EQ(messages.size(), 1u);
    // Compares with a freshly made table, so leftover notes or kinds fail as well as leftover
    // keys.
    EXPECT_EQ(state.marks, MarkTable{});
    for (int k = 0; k < grid_cells; ++k) {
        // Adds the cell number to any failure message from inside the loop.
        SCOPED_TRACE(k);
        EXPECT_EQ(form().day_cell(k)->picture(), CellPicture::none);
        EXPECT_TRUE(form().day_cell(k)->toolTip().isEmpty());
    }
    EXPECT_EQ(f.List1()->count(), 0);
    EXPECT_TRUE(f.isVisible());
    // With no rows left the focus goes to OK, the same rule as when an empty list is opened.
    EXPECT_TRUE(eventually([&] { return f.Command1()->hasFocus(); }));
}

// --- Rebuilds while the window is on screen -------------------------------------------

enum class Rebuild { month_forward, year_back, current_month, day_marked, note_stored };

// Each text serves as a test name too, so it has to stay unique and purely alphanumeric.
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

class Form3RebuildTest : public Form3Test, public ::testing::WithParamInterface<Rebuild> {};

// The list must be visible and armed beforehand, or a refresh that did nothing could not be told
// from one that worked.
TEST_P(Form3RebuildTest, RefreshesTheVisibleListAndDisarmsIt)
{
    add_mark(ymd(2019, 8, 5), 1, "Dentist");
    Form3& f = open_list();
    ASSERT_TRUE(eventually([&] { return f.List1()->hasFocus(); }));
    ASSERT_TRUE(state.list_armed);
    // Changed behind the list's back; only a rebuild shows it. The note dialog stores it itself.
    if (GetParam() != Rebuild::note_stored)
        state.marks.mark_notes[0] = "Dentist 10:30";

    switch (GetParam()) {
    case Rebuild::month_forward: QTest::mouseClick(form().month_up_button(), Qt::LeftButton); break;
    case Rebuild::year_back: QTest::mouseClick(form().year_down_button(), Qt::LeftButton); break;
    case Rebuild::current_month: QTest::mouseClick(form().current_month_button(), Qt::LeftButton); break;
    // Cell 20 is one day before the marked 5 August. The click marks it, so a second row is
    // expected.
    case Rebuild::day_marked: QTest::mouseClick(form().day_cell(20), Qt::LeftButton); break;  // 4 August
    case Rebuild::note_stored: {
        // Storing a note rebuilds no grid, only the list.
        const int builds = form().build_count();
        QTest::mouseClick(form().day_cell(21), Qt::RightButton);  // 5 August
        NoteDialog* dialog = windows->existing_note_dialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        // The day already has a note, and the text can be replaced only if the dialog opened ready
        // for editing.
        ASSERT_TRUE(dialog->edit_mode());
        dialog->note_box()->setPlainText(QStringLiteral("Dentist 10:30"));
        QTest::mouseClick(dialog->save_button(), Qt::LeftButton);
        EXPECT_EQ(form().build_count(), builds);
        break;
    }
    }

    EXPECT_TRUE(rows(f).contains(QStringLiteral(" 5-Aug-2019    Dentist 10:30"))) << rows(f).join('|').toStdString();
    // Compares two truth values: the 4 August row must be there when that day was marked and
    // absent in the other four cases.
    EXPECT_EQ(rows(f).contains(QStringLiteral(" 4-Aug-2019    ")), GetParam() == Rebuild::day_marked);
    EXPECT_FALSE(state.list_armed);
}

INSTANTIATE_TEST_SUITE_P(Changes, Form3RebuildTest,
                         ::testing::Values(Rebuild::month_forward, Rebuild::year_back, Rebuild::current_month,
                                           Rebuild::day_marked, Rebuild::note_stored),
                         [](const auto& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

// A rebuild must neither refill nor disarm the list while it is hidden; the next opening brings it
// up to date.
TEST_F(Form3Test, OkHidesAndAHiddenListIsLeftAlone)
{
    add_mark(ymd(2019, 8, 5), 1, "Dentist");
    Form3& f = open_list();
    ASSERT_TRUE(eventually([&] { return f.List1()->hasFocus(); }));
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());

    add_mark(ymd(2019, 8, 6), 1);
    form().build_cal();
    // Still one row although the table now has two marks, which proves that the rebuild skipped
    // the hidden window.
    EXPECT_EQ(f.List1()->count(), 1);
    EXPECT_TRUE(state.list_armed);

    QTest::mouseClick(form().all_dates_button(), Qt::LeftButton);
    // OK only hides the window, so the same object comes back, now filled with both marks.
    EXPECT_EQ(windows->existing_form3(), &f);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.List1()->count(), 2);
}

// --- Where the window stands -----------------------------------------------------------

TEST_F(Form3Test, PlacedAtStartUpBesideTheMainWindowAndKeptAfterItMoves)
{
    CalendarWindow& calendar = shown_form();
    Form3* list = windows->existing_form3();
    ASSERT_NE(list, nullptr) << "the first build asks whether the list is visible, which loads it";
    EXPECT_FALSE(list->isVisible());
    // Taken before the calendar moves, so the last check compares with the old place and not with
    // one that follows the calendar.
    const QPoint place = calendar.pos() + QPoint(600, 200);
    EXPECT_EQ(list->pos(), place);

    calendar.move(calendar.pos() + QPoint(-250, 40));
    QTest::mouseClick(calendar.all_dates_button(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
    EXPECT_EQ(list->pos(), place);
}

// Loaded hidden by the first build, the window makes its list and buttons only when it is first
// shown; they must show with it, in their places and tab order, whichever way it is shown.
TEST_F(Form3Test, ControlsAreMadeWhenFirstShownAndShowWithTheWindow)
{
    shown_form();
    Form3* list = windows->existing_form3();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->findChildren<QWidget*>().isEmpty()) << "the hidden window made its controls";

    // Shown directly instead of through the calendar's button, so making the controls cannot
    // depend on that button's handler.
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    // The casts give the three pointers one common type, which the braced list needs.
    for (QWidget* control : {static_cast<QWidget*>(list->List1()), static_cast<QWidget*>(list->Command1()),
                             static_cast<QWidget*>(list->Command2())}) {
        EXPECT_TRUE(control->isVisible()) << control->metaObject()->className();
        EXPECT_EQ(control->parentWidget(), list);
    }
    EXPECT_EQ(list->List1()->geometry(), QRect(2, 3, 356, 251));
    // A widget has the keyboard focus only in the active window, so the tab checks need this
    // first.
    list->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list));
    list->List1()->setFocus();
    QTest::keyClick(list->List1(), Qt::Key_Tab);
    EXPECT_TRUE(list->Command1()->hasFocus());
    QTest::keyClick(list->Command1(), Qt::Key_Tab);
    EXPECT_TRUE(list->Command2()->hasFocus());
}

TEST_F(Form3Test, TitleBarCloseUnloadsItAndTheNextUsePlacesItAnew)
{
    Form3& f = open_list();
    const QPointer<Form3> closed(&f);
    f.close();
    // The window is dropped from use at once, while its memory is freed later through the event
    // loop.
    EXPECT_EQ(windows->existing_form3(), nullptr);
    EXPECT_TRUE(eventually([&] { return closed.isNull(); }));

    form().move(40, 30);
    // The build needs to know whether the list is visible, and that question loads a new, hidden
    // window.
    form().build_cal();
    Form3* fresh = windows->existing_form3();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isVisible());
    // The place is worked out again from the calendar's new position: 40 + 600 = 640 and 30 + 200
    // = 230.
    EXPECT_EQ(fresh->pos(), QPoint(640, 230));
}

// The list must not outlive the calendar: it is dropped at once and then destroyed by the event
// loop.
TEST_F(Form3Test, MainWindowCloseUnloadsIt)
{
    const QPointer<Form3> list(&open_list());
    form().close();
    EXPECT_EQ(windows->existing_form3(), nullptr);
    EXPECT_TRUE(eventually([&] { return list.isNull(); }));
}

}  // namespace
}  // namespace tolve::testing
