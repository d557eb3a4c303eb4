// SPDX-License-Identifier: GPL-3.0-or-later
// The close arriving while a real message box is open, as a signal or the desktop's logout
// brings it: the box closes unanswered (Clear All clears nothing), the marks are written
// once, the dialogs go, and no window is freed while one of its handlers still runs.
#include "note_test_support.h"

#include "ui/marked_dates_window.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <ostream>

namespace tolve::testing {
namespace {

constexpr int day_cell = 21;    // Monday 5 August 2019
constexpr int other_cell = 22;  // Tuesday 6 August 2019

class CloseWithBoxOpen;

struct BoxCase {
    const char* name;
    // Sets the table up and makes the box show; the close comes while it is open.
    std::function<void(CloseWithBoxOpen&)> open_box;
    const char* title;
    int marks_after;
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class CloseWithBoxOpen : public NoteWindowTest, public ::testing::WithParamInterface<BoxCase> {
public:
    void SetUp() override
    {
        NoteWindowTest::SetUp();
        set_message_box_handler({});  // the real boxes, with their own event loops
    }

    void open_list()
    {
        calendar_window().build_cal();
        QTest::mouseClick(calendar_window().all_dates_button(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowActive(windows->existing_marked_dates_window()));
    }

    using NoteWindowTest::active_dialog;
    using NoteWindowTest::fill_marks_to;
    using NoteWindowTest::press;
    using NoteWindowTest::windows;
};

// Closes the main window as soon as a modal box is open, from inside that box's loop.
class CloserOnBox {
public:
    explicit CloserOnBox(CalendarWindow& main)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, &main] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                title = box->windowTitle();
                timer_.stop();
                main.close();
            }
        });
        timer_.start();
    }
    QString title;

private:
    QTimer timer_;
};

// Should the close leave a box open, its loop would never return: this ends it, so that a
// failing case fails instead of hanging.
class BoxWatchdog {
public:
    BoxWatchdog()
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            fired = true;
            while (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->done(0);
        });
        timer_.start(3000);
    }
    bool fired = false;

private:
    QTimer timer_;
};

TEST_P(CloseWithBoxOpen, ClosesTheBoxUnansweredWritesOnceAndEnds)
{
    const BoxWatchdog watchdog;
    const BoxCase& c = GetParam();
    calendar_window().build_cal();
    const CloserOnBox closer(calendar_window());
    c.open_box(*this);

    EXPECT_FALSE(watchdog.fired) << "the box stayed open after the close";
    EXPECT_EQ(closer.title, QString::fromLatin1(c.title));
    EXPECT_TRUE(state.quitting);
    EXPECT_EQ(close_writes, 1);
    EXPECT_EQ(mark_count(table_written), c.marks_after);
    EXPECT_EQ(mark_count(state.marks), c.marks_after);
    EXPECT_FALSE(calendar_window().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(windows->existing_note_dialog(), nullptr);
    EXPECT_EQ(windows->existing_marked_dates_window(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CloseWithBoxOpen,
    ::testing::Values(BoxCase{"ClearAllConfirmation",
                              [](CloseWithBoxOpen& t) {
                                  t.fill_marks_to(3);
                                  t.open_list();
                                  QTest::mouseClick(t.windows->existing_marked_dates_window()->clear_all_button(),
                                                    Qt::LeftButton);
                              },
                              "Clear all dates", 3},
                      BoxCase{"MainWindowLimit",
                              [](CloseWithBoxOpen& t) {
                                  t.fill_marks_to(100);
                                  t.press(Press::left, day_cell);
                              },
                              "Tolve", 100},
                      BoxCase{"NoteDialogLimit",
                              // The dialog's day loses its mark while it is open, another day takes the
                              // last slot, and storing the note finds the table full.
                              [](CloseWithBoxOpen& t) {
                                  t.fill_marks_to(99);
                                  t.press(Press::right, day_cell);
                                  NoteDialog& dialog = t.active_dialog();
                                  for (int i = 0; i < 3; ++i)
                                      t.press(Press::left, day_cell);
                                  t.press(Press::left, other_cell);
                                  QTest::mouseClick(dialog.save_button(), Qt::LeftButton);
                              },
                              "Tolve", 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoteWindowTest, AnUnloadedDialogIsFreedOnlyOnceItsHandlerHasReturned)
{
    // A dialog that the close unloads while the limit box it opened still runs.
    const BoxWatchdog watchdog;
    set_message_box_handler({});
    fill_marks_to(99);
    calendar_window().build_cal();
    press(Press::right, day_cell);
    const QPointer<NoteDialog> opened(&active_dialog());
    for (int i = 0; i < 3; ++i)
        press(Press::left, day_cell);
    press(Press::left, other_cell);

    bool alive_in_box = false;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!QApplication::activeModalWidget())
            return;
        closer.stop();
        windows->begin_close();
        // Events run here, inside the box's loop, with the dialog's handler below.
        QTest::qWait(50);
        alive_in_box = !opened.isNull();
    });
    closer.start();
    QTest::mouseClick(opened->save_button(), Qt::LeftButton);

    EXPECT_FALSE(watchdog.fired) << "the box stayed open after the close";
    EXPECT_TRUE(alive_in_box);
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened.isNull(); }, 5000));
}

}  // namespace
}  // namespace tolve::testing
