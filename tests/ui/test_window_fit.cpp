// SPDX-License-Identifier: GPL-3.0-or-later
// On a 1024 x 768 screen the main window's own place would put Saturday, Sunday and the year
// steps off the right edge, and the list window's place beside it its "Clear All": both
// windows are moved left just far enough to show all of themselves, and keep their heights.
#include "window_fixture.h"

#include "ui/marked_dates_window.h"

#include <QPushButton>
#include <QScreen>

namespace tolve::testing {
namespace {

class WindowFitTest : public WindowTest {};

TEST_F(WindowFitTest, MainWindowMovesLeftJustEnoughToFit)
{
    CalendarWindow& f = shown_calendar();
    const QRect area = f.screen()->availableGeometry();
    ASSERT_EQ(area, QRect(0, 0, 1024, 768)) << "the test's screen";
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(f.frameGeometry()); }, 5000))
        << "frame at (" << f.frameGeometry().x() << ", " << f.frameGeometry().y() << ")";
    EXPECT_EQ(f.frameGeometry().right(), area.right()) << "moved further than it had to";
    EXPECT_EQ(f.pos().y(), 85) << "its height on the screen fitted and is kept";
    EXPECT_TRUE(area.contains(f.year_down_button()->mapToGlobal(f.year_down_button()->rect().bottomRight())));
}

TEST_F(WindowFitTest, ListWindowMovesLeftJustEnoughToFit)
{
    CalendarWindow& f = shown_calendar();
    QTest::mouseClick(f.all_dates_button(), Qt::LeftButton);
    MarkedDatesWindow* list = windows->existing_marked_dates_window();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
    const QRect area = list->screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(list->frameGeometry()); }, 5000))
        << "frame at (" << list->frameGeometry().x() << ", " << list->frameGeometry().y() << ")";
    EXPECT_EQ(list->frameGeometry().right(), area.right()) << "moved further than it had to";
    EXPECT_EQ(list->pos().y(), f.pos().y() + 200) << "its height beside the main window fitted and is kept";
    QPushButton* clear_all = list->clear_all_button();
    EXPECT_TRUE(area.contains(clear_all->mapToGlobal(clear_all->rect().bottomRight())));
}

}  // namespace
}  // namespace tolve::testing
