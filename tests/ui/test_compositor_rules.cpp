// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' flags, their transient parents and the states they refuse, as a Wayland
// compositor gets them and as an X window manager does.

#include "tests/ui/window_fixture.h"
#include "ui/marked_dates_window.h"
#include "ui/note_dialog.h"
#include "ui/note_mode.h"
#include "ui/toolkit/compositor_rules.h"

#include <QWindow>

namespace tolve::testing {
namespace {

enum class Which { main_window, note_dialog, marked_dates };

struct WindowCase {
    const char* name;
    Which which;
    bool wayland;
    bool minimise_button;
    bool transient;  // a transient of the main window
};

void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.name;
}

class CompositorRules : public WindowTest {
protected:
    void start(bool wayland)
    {
        pretend_wayland(wayland);
        shown_calendar();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        pretend_wayland(std::nullopt);
    }

    QWidget& shown(Which which)
    {
        switch (which) {
        case Which::main_window: return calendar_window();
        case Which::note_dialog:
            windows->show_note_dialog(DateKey(20190809), NoteMode::edit);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&windows->note_dialog()));
            return windows->note_dialog();
        case Which::marked_dates:
            windows->open_marked_dates();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&windows->marked_dates_window()));
            return windows->marked_dates_window();
        }
        return calendar_window();
    }

    // Lets the window's own handlers, which run after the event that set a state, run: until
    // `expected` holds (a slow platform, Wine's, delivers the state late), then a little more,
    // so that a state that should stay is seen to stay.
    template <typename Expected>
    static void settle(Expected expected)
    {
        (void)QTest::qWaitFor(expected, 2000);  // the test checks the state itself
        QTest::qWait(50);
    }
};

class EachWindow : public CompositorRules, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(EachWindow, HasTheTitleBarAndParentItsPlatformAllows)
{
    const WindowCase& c = GetParam();
    start(c.wayland);
    QWidget& window = shown(c.which);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << c.name << " offers to maximise a fixed window";
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimise_button) << c.name;
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << c.name << " is not of a fixed size";
    ASSERT_TRUE(window.windowHandle());
    QWindow* const expected = c.transient ? calendar_window().windowHandle() : nullptr;
    EXPECT_EQ(window.windowHandle()->transientParent(), expected) << c.name;
}

TEST_P(EachWindow, AMaximiseIsUndoneOnWaylandOnly)
{
    const WindowCase& c = GetParam();
    start(c.wayland);
    QWidget& window = shown(c.which);
    // What the title bar Qt draws on Wayland does on a click of its maximise button.
    window.windowHandle()->setWindowState(Qt::WindowMaximized);
    settle([&] { return window.isMaximized() == !c.wayland; });
    EXPECT_EQ(window.isMaximized(), !c.wayland) << c.name;
}

TEST_P(EachWindow, AMinimiseStaysOnlyWhereTheWindowAllowsIt)
{
    const WindowCase& c = GetParam();
    start(c.wayland);
    QWidget& window = shown(c.which);
    window.windowHandle()->setWindowState(Qt::WindowMinimized);
    // The X window manager's minimise is put back by the next showing, as before.
    const bool stays = !c.wayland || c.minimise_button;
    settle([&] { return window.isMinimized() == stays; });
    EXPECT_EQ(window.isMinimized(), stays) << c.name;
    EXPECT_TRUE(window.isVisible()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EachWindow,
    ::testing::Values(WindowCase{"MainWindowOnWayland", Which::main_window, true, true, false},
                      WindowCase{"MainWindowOnX11", Which::main_window, false, true, false},
                      WindowCase{"NoteDialogOnWayland", Which::note_dialog, true, false, true},
                      WindowCase{"NoteDialogOnX11", Which::note_dialog, false, false, false},
                      WindowCase{"MarkedDatesOnWayland", Which::marked_dates, true, false, true},
                      WindowCase{"MarkedDatesOnX11", Which::marked_dates, false, false, false}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

class ShownAgain : public CompositorRules, public ::testing::WithParamInterface<bool> {};

// A Wayland compositor never says that it restored a window, so Qt may still take it for
// minimised: the next right click maps the dialog anew, normal, for the new day.
TEST_P(ShownAgain, AMinimisedNoteDialogComesBackNormalForTheNewDay)
{
    start(GetParam());
    NoteDialog& dialog = static_cast<NoteDialog&>(shown(Which::note_dialog));
    dialog.setWindowState(Qt::WindowMinimized);
    windows->show_note_dialog(DateKey(20190812), NoteMode::edit);
    settle([&] { return dialog.isVisible() && !dialog.isMinimized(); });
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isMinimized());
    EXPECT_EQ(dialog.day_key(), DateKey(20190812));
    EXPECT_EQ(dialog.windowHandle()->transientParent(), GetParam() ? calendar_window().windowHandle() : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Platforms, ShownAgain, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "OnWayland" : "OnX11");
                         });

}  // namespace
}  // namespace tolve::testing
