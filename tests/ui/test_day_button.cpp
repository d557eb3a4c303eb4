// The day button announces GotFocus, Click and MouseUp in the calendar's order, whatever
// order Qt delivers its own events in.
#include "ui/toolkit/day_button.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolve {
namespace {

class DayButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 100);
        other = new QPushButton("other", &window);
        other->setGeometry(200, 0, 60, 30);
        for (int i = 0; i < 2; ++i) {
            cells[i] = new DayButton(i, ledger, &window);
            cells[i]->setGeometry(80 * i, 0, 73, 41);
            QObject::connect(cells[i], &DayButton::got_focus, [this](int k) { log("focus", k); });
            QObject::connect(cells[i], &DayButton::click, [this](int k) { log("click", k); });
            QObject::connect(cells[i], &DayButton::mouse_up, [this](int k, Qt::MouseButton b) {
                log(b == Qt::LeftButton ? "up-left" : b == Qt::RightButton ? "up-right" : "up-middle", k);
            });
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QApplication::processEvents();
        events.clear();
    }

    void log(const char* what, int k) { events.push_back(std::string(what) + " " + std::to_string(k)); }

    QWidget window;
    DayFocusLedger ledger;
    DayButton* cells[2] = {};
    QPushButton* other = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(DayButtonTest, LeftClickGivesFocusThenClickThenMouseUp)
{
    QTest::mouseClick(cells[0], Qt::LeftButton);
    EXPECT_EQ(events, (Events{"focus 0", "click 0", "up-left 0"}));
    EXPECT_TRUE(cells[0]->hasFocus());
}

TEST_F(DayButtonTest, SecondClickOnTheFocusedCellRaisesNoFocusEvent)
{
    QTest::mouseClick(cells[0], Qt::LeftButton);
    events.clear();
    QTest::mouseClick(cells[0], Qt::LeftButton);
    EXPECT_EQ(events, (Events{"click 0", "up-left 0"}));
}

TEST_F(DayButtonTest, RightAndMiddlePressesGiveMouseUpAloneAndLeaveTheFocus)
{
    QTest::mouseClick(cells[1], Qt::RightButton);
    QTest::mouseClick(cells[1], Qt::MiddleButton);
    EXPECT_EQ(events, (Events{"up-right 1", "up-middle 1"}));
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(DayButtonTest, LeftPressReleasedOutsideGivesNoClick)
{
    QTest::mousePress(cells[0], Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(cells[0], Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_EQ(events, (Events{"focus 0", "up-left 0"}));
}

TEST_F(DayButtonTest, KeyboardActivationGivesClickAlone)
{
    cells[0]->take_focus();
    events.clear();
    QTest::keyClick(cells[0], Qt::Key_Space);
    QTest::keyClick(cells[0], Qt::Key_Return);
    EXPECT_EQ(events, (Events{"click 0", "click 0"}));
}

TEST_F(DayButtonTest, FocusMovesRaiseOneFocusEventEach)
{
    cells[0]->take_focus();
    cells[0]->take_focus();
    QApplication::processEvents();
    cells[1]->take_focus();
    QApplication::processEvents();
    // Tab back to the first cell: a focus move by the keyboard counts like any other.
    QTest::keyClick(cells[1], Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(events, (Events{"focus 0", "focus 1", "focus 0"}));
}

TEST_F(DayButtonTest, FocusAnnouncedBeforeTheWindowDeliversItStillCountsOnce)
{
    // On an inactive window Qt's focus-in can arrive after the release; the cell has
    // announced its focus at the press, so the late focus-in adds nothing.
    window.hide();
    QApplication::processEvents();
    QTest::mouseClick(cells[1], Qt::LeftButton);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::processEvents();
    EXPECT_EQ(events, (Events{"focus 1", "click 1", "up-left 1"}));
}

TEST_F(DayButtonTest, ArrowKeysAreLeftToTheWindow)
{
    cells[0]->take_focus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(cells[0], &key);
    EXPECT_FALSE(key.isAccepted());
    EXPECT_TRUE(cells[0]->hasFocus());
}

}  // namespace
}  // namespace tolve
