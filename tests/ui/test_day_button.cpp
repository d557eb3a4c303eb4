// SPDX-License-Identifier: GPL-3.0-or-later
// The day button announces GotFocus, Click and MouseUp in the calendar's order, whatever
// order Qt delivers its own events in.
#include "ui/day_button.h"

#include <QAccessible>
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

// A window that moves the focus into itself as it becomes active, as the note dialog does.
class FocusTakingWindow : public QWidget {
public:
    FocusTakingWindow() : box(new QPushButton("box", this)) { resize(100, 50); }
    QPushButton* box;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate)
            box->setFocus(Qt::OtherFocusReason);
        return QWidget::event(e);
    }
};

TEST_F(DayButtonTest, FocusLentToAnotherWindowIsNoNewFocusOnReturn)
{
    cells[0]->take_focus();
    FocusTakingWindow dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_TRUE(dialog.box->hasFocus());
    dialog.hide();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(cells[0]->hasFocus());
    events.clear();

    QTest::mouseClick(cells[0], Qt::LeftButton);
    EXPECT_EQ(events, (Events{"click 0", "up-left 0"}));
}

TEST_F(DayButtonTest, ArrowKeysAreLeftToTheWindow)
{
    cells[0]->take_focus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(cells[0], &key);
    EXPECT_FALSE(key.isAccepted());
    EXPECT_TRUE(cells[0]->hasFocus());
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool auto_repeat;
    Events events;
};

class DayButtonKey : public DayButtonTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DayButtonKey, GivesTheEventsOfItsPress)
{
    const KeyCase& c = GetParam();
    cells[0]->take_focus();
    events.clear();
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(), c.auto_repeat);
    QApplication::sendEvent(cells[0], &press);
    EXPECT_EQ(events, c.events);
    EXPECT_TRUE(cells[0]->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DayButtonKey,
    ::testing::Values(
        // Keyboard activation is a click alone.
        KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, false, {"click 0"}},
        // The keyboard's right click: what a right press gives, and nothing more.
        KeyCase{"MenuKey", Qt::Key_Menu, Qt::NoModifier, false, {"up-right 0"}},
        KeyCase{"ShiftF10", Qt::Key_F10, Qt::ShiftModifier, false, {"up-right 0"}},
        KeyCase{"MenuKeyHeldDown", Qt::Key_Menu, Qt::NoModifier, true, {}},
        KeyCase{"F10Alone", Qt::Key_F10, Qt::NoModifier, false, {}},
        KeyCase{"CtrlShiftF10", Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_TRUE(iface);
    return iface;
}

TEST_F(DayButtonTest, ScreenReaderHearsAButtonNamedByItsWholeDay)
{
    cells[0]->set_caption(QStringLiteral(" 1"));
    cells[0]->setToolTip(QStringLiteral("Dentist 10:30"));
    cells[0]->set_spoken_day({Date{std::chrono::year{2019} / 8 / 1}, true, 2, "Dentist 10:30"});
    QAccessibleInterface* cell = accessible(cells[0]);
    EXPECT_EQ(cell->role(), QAccessible::Button);
    EXPECT_EQ(cell->text(QAccessible::Name),
              QStringLiteral("Thursday 1 August 2019, today, mark 2, note Dentist 10:30"));
    // The note is part of the name already; the tooltip is not read a second time.
    EXPECT_EQ(cell->text(QAccessible::Description), QString());

    // The name follows the day at once, without any push from the program.
    cells[0]->set_spoken_day({Date{std::chrono::year{2019} / 8 / 2}, false, 0, ""});
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Friday 2 August 2019, no mark"));
}

TEST_F(DayButtonTest, CellActionsArePressSetFocusAndEditNote)
{
    QAccessibleActionInterface* actions = accessible(cells[1])->actionInterface();
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->actionNames(),
              (QStringList{QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction(),
                           QStringLiteral("Edit note")}));
    EXPECT_EQ(actions->localizedActionName(QStringLiteral("Edit note")), QStringLiteral("Edit note"));
    EXPECT_EQ(actions->keyBindingsForAction(QStringLiteral("Edit note")),
              (QStringList{QStringLiteral("Menu"), QStringLiteral("Shift+F10")}));
}

TEST_F(DayButtonTest, EditNoteActionGivesMouseUpRightOnceTheRequestIsAnswered)
{
    accessible(cells[1])->actionInterface()->doAction(QStringLiteral("Edit note"));
    EXPECT_TRUE(events.empty());
    QApplication::processEvents();
    EXPECT_EQ(events, (Events{"up-right 1"}));
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(DayButtonTest, PressActionIsAKeyboardClick)
{
    accessible(cells[1])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !events.empty(); }));
    EXPECT_EQ(events, (Events{"click 1"}));
}

}  // namespace
}  // namespace tolve
