// SPDX-License-Identifier: GPL-3.0-or-later
// The windows as a screen reader reads them: the names of the steps, the displays and the
// list, the month letters left out, the note dialog's title as it appears, and no work for
// assistive tools at a rebuild while none is listening.
#include "note_test_support.h"

#include "core/texts.h"
#include "ui/calendar_window_accessible.h"
#include "ui/marked_dates_list.h"
#include "ui/marked_dates_window.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <map>
#include <set>

namespace tolve::testing {
namespace {

using ScreenReaderTest = NoteWindowTest;

struct StepCase {
    const char* name;
    QPushButton* (CalendarWindow::*button)() const;
    const char* spoken;
    Date anchor_after;  // from 1 August 2019
};

class StepButtonName : public ScreenReaderTest, public ::testing::WithParamInterface<StepCase> {};

// The name must say what the arrow really does: the click is the check.
TEST_P(StepButtonName, SaysWhichWayItSteps)
{
    const StepCase& c = GetParam();
    CalendarWindow& f = shown_calendar();
    QPushButton* button = (f.*c.button)();
    EXPECT_EQ(spoken_name(button), QString::fromLatin1(c.spoken));
    EXPECT_EQ(accessible(button)->role(), QAccessible::Button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(iso_text(state.anchor_date), iso_text(c.anchor_after));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepButtonName,
    ::testing::Values(StepCase{"MonthUp", &CalendarWindow::month_up_button, "Next month", ymd(2019, 9, 1)},
                      StepCase{"MonthDown", &CalendarWindow::month_down_button, "Previous month", ymd(2019, 7, 1)},
                      StepCase{"YearUp", &CalendarWindow::year_up_button, "Next year", ymd(2020, 8, 1)},
                      StepCase{"YearDown", &CalendarWindow::year_down_button, "Previous year", ymd(2018, 8, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenReaderTest, DisplaysSayWhatTheyShow)
{
    state.anchor_date = ymd(2019, 12, 1);
    CalendarWindow& f = shown_calendar();
    EXPECT_EQ(spoken_name(f.month_display()), QStringLiteral("Month: December"));
    EXPECT_EQ(spoken_name(f.year_display()), QStringLiteral("Year: 2019"));
    EXPECT_EQ(accessible(f.year_display())->text(QAccessible::Value), QStringLiteral("2019"));
    f.month_up_clicked();
    EXPECT_EQ(spoken_name(f.month_display()), QStringLiteral("Month: January"));
    EXPECT_EQ(spoken_name(f.year_display()), QStringLiteral("Year: 2020"));
}

TEST_F(ScreenReaderTest, MonthLettersAreLeftOutOfTheWindow)
{
    CalendarWindow& f = shown_calendar();
    std::set<QObject*> letters;
    for (int index = 0; index < 6; ++index)
        letters.insert(f.month_letter_strip(index));
    ASSERT_EQ(letters.size(), 2u) << "one strip for each side";

    QAccessibleInterface* window = accessible(&f);
    EXPECT_EQ(window->role(), QAccessible::Window);
    std::set<QObject*> children;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        ASSERT_TRUE(child) << i;
        EXPECT_EQ(window->indexOfChild(child), i);
        children.insert(child->object());
    }
    for (QObject* letter : letters)
        EXPECT_FALSE(children.count(letter)) << letter->metaObject()->className();
    // Everything else is there: the cells, the buttons, the displays and the weekday frame.
    for (int k = 0; k < grid_cells; ++k)
        EXPECT_TRUE(children.count(f.day_cell(k))) << "cell " << k;
    for (QObject* control : std::initializer_list<QObject*>{
             f.year_up_button(), f.year_down_button(), f.current_month_button(), f.month_up_button(),
             f.month_down_button(), f.all_dates_button(), f.year_display(), f.month_display(), f.weekday_frame()})
        EXPECT_TRUE(children.count(control)) << control->metaObject()->className();

    // A letter reached all the same has nothing to say and is not shown.
    for (QObject* strip : letters) {
        QAccessibleInterface* letter = accessible(strip);
        EXPECT_EQ(letter->text(QAccessible::Name), QString());
        EXPECT_EQ(letter->text(QAccessible::Value), QString());
        EXPECT_TRUE(letter->state().invisible);
    }
    EXPECT_EQ(f.month_letter(letters_anchor, 0), QStringLiteral("A"));
}

TEST_F(ScreenReaderTest, MarkedDatesListIsNamedAndItsRowsSayDateKindAndNote)
{
    add_mark(ymd(2019, 8, 4), 2, "Dentist\r\n10:30");
    add_mark(ymd(2019, 1, 10), 1);
    shown_calendar();
    QTest::mouseClick(calendar_window().all_dates_button(), Qt::LeftButton);
    MarkedDatesWindow* list = windows->existing_marked_dates_window();
    ASSERT_TRUE(list);
    QAccessibleInterface* rows = accessible(list->dates_list());
    EXPECT_EQ(rows->text(QAccessible::Name), QStringLiteral("Marked dates"));
    EXPECT_EQ(rows->role(), QAccessible::List);

    const QStringList expected{QStringLiteral("Thursday 10 January 2019, mark 1"),
                               QStringLiteral("Sunday 4 August 2019, mark 2, note Dentist 10:30")};
    ASSERT_EQ(list->dates_list()->count(), expected.size());
    QStringList spoken;
    for (int i = 0; i < rows->childCount(); ++i)
        spoken << rows->child(i)->text(QAccessible::Name);
    EXPECT_EQ(spoken, expected);
}

// The note dialog's title at each moment it is shown.
class DialogShowings : public QObject {
public:
    DialogShowings() { QApplication::instance()->installEventFilter(this); }
    QStringList titles;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<NoteDialog*>(watched))
            titles << static_cast<QWidget*>(watched)->windowTitle();
        return false;
    }
};

TEST_F(ScreenReaderTest, NoteDialogIsTitledForItsDayWhenItAppears)
{
    shown_calendar();
    DialogShowings showings;
    press(Press::right, 20);  // the first showing makes the dialog
    active_dialog().hide();
    press(Press::right, 30);  // a later one, for another day
    const QStringList expected{QString::fromStdString(caption_text(date_of_cell(20))),
                               QString::fromStdString(caption_text(date_of_cell(30)))};
    EXPECT_EQ(showings.titles, expected);
}

// With no assistive tool listening, a rebuild tells the cells, the month letters and the
// displays nothing (Qt itself still tells of the focus move to the newly focused cell). Every
// announcement to assistive tools asks the object's interface whether it is valid, so an
// interface that counts those questions sees each one.
std::map<const QObject*, int> questions;

class CountingInterface : public QAccessibleWidget {
public:
    explicit CountingInterface(QWidget* widget) : QAccessibleWidget(widget) {}
    bool isValid() const override
    {
        ++questions[object()];
        return QAccessibleWidget::isValid();
    }
};

QAccessibleInterface* counting(const QString& class_name, QObject* object)
{
    if (class_name != QLatin1String(DayButton::staticMetaObject.className()) &&
        class_name != QLatin1String("QLabel") &&
        class_name != QLatin1String(MonthLetterStrip::staticMetaObject.className()))
        return nullptr;
    return new CountingInterface(static_cast<QWidget*>(object));
}

TEST_F(ScreenReaderTest, RebuildsWithoutAnAssistiveToolTellTheGridNothing)
{
    ASSERT_FALSE(QAccessible::isActive());
    {
        // The window's and the cells' own interface factories come first (a cell installs
        // its kind's with the first cell), so that the counting one, after them, is asked first.
        install_calendar_window_accessibility();
        DayFocusLedger ledger;
        DayButton first(0, ledger, nullptr);
    }
    QAccessible::installFactory(counting);
    CalendarWindow& f = shown_calendar();
    std::set<const QObject*> watched;
    for (int k = 0; k < grid_cells; ++k)
        watched.insert(f.day_cell(k));
    for (int index = 0; index < 6; ++index)
        watched.insert(f.month_letter_strip(index));
    watched.insert(f.year_display());
    watched.insert(f.month_display());
    const std::function<void()> rebuilds[] = {
        [&] {
            add_mark(date_of_cell(20), 2, "Dentist");
            f.build_cal();
        },
        [&] { f.month_up_clicked(); },
        [&] { press(Press::left, 40); },
        [&] { f.year_down_clicked(); },
    };
    for (const auto& rebuild : rebuilds) {
        questions.clear();
        rebuild();
        questions.erase(f.day_cell(state.focus_index));
        int told = 0;
        for (const auto& [object, count] : questions)
            told += watched.count(object) ? count : 0;
        EXPECT_EQ(told, 0) << "after rebuild " << (&rebuild - rebuilds);
    }
    QAccessible::removeFactory(counting);
}

}  // namespace
}  // namespace tolve::testing
