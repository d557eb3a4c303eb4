// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the Windows session, as Windows tells it to the calendar's own window: the
// close runs inside WM_QUERYENDSESSION and writes the marks before the answer, a box open
// then closes unanswered, and what a handler changes after the close is written at
// WM_ENDSESSION, after which Windows ends the process. WM_CLOSE (taskkill, the taskbar)
// closes the calendar even while a box blocks it. These need Qt's Windows platform
// (-platform windows), whose windows get the messages, and under Wine an X display: without
// one the windows never show, and the cases are skipped.

#include "app/platform/session_end.h"
#include "tests/app/calendar_mark_file_fixture.h"
#include "ui/blocked_close_box.h"
#include "ui/marked_dates_window.h"

#include <QTimer>

#include <windows.h>

namespace tolve {
namespace {

class SessionEndTest : public CalendarMarkFileTest {
protected:
    void SetUp() override
    {
        CalendarMarkFileTest::SetUp();
        // Wine shows windows on the X display it is given, and on none without one.
        static const bool under_wine_without_display = ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"),
                                                                        "wine_get_version") &&
                                                       qEnvironmentVariableIsEmpty("DISPLAY");
        static const bool windows_show = QGuiApplication::platformName() == QStringLiteral("windows") &&
                                         !under_wine_without_display && [this] {
                                             calendar_window().build_cal();
                                             return QTest::qWaitForWindowExposed(&calendar_window());
                                         }();
        if (!windows_show)
            GTEST_SKIP() << "Qt's Windows platform with windows that show is needed";
        close_on_session_end(*windows);
        load();
    }

    void TearDown() override
    {
        // Windows says so when the session goes on after all; until then Qt takes every
        // later query for a repeat of the first.
        if (queried_ && !ended_)
            send_to_calendar(WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
        QObject::disconnect(qApp, &QGuiApplication::commitDataRequest, nullptr, nullptr);
        await_answers(true);
        CalendarMarkFileTest::TearDown();
    }

    LRESULT send_to_calendar(UINT message, WPARAM w, LPARAM l)
    {
        queried_ = queried_ || message == WM_QUERYENDSESSION;
        ended_ = ended_ || message == WM_ENDSESSION;
        return ::SendMessageW(reinterpret_cast<HWND>(calendar_window().winId()), message, w, l);
    }

    QByteArray written()
    {
        QFile file(program_ + QStringLiteral("/tolve.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    // A change as the windows make it: into the table, then told to the saver.
    void change_marks(Date day, MarkKind kind, const std::string& note)
    {
        add_mark(day, kind, note);
        file_saver_->marks_changed();
    }

    // Runs `action` as soon as a modal box is open, from inside that box's loop.
    void on_box(std::function<void()> action)
    {
        auto* timer = new QTimer(&calendar_window());
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action)] {
            if (!QApplication::activeModalWidget())
                return;
            timer->stop();
            action();
            // Should the box stay open, its loop would never return: this ends it, so that a
            // failing case fails instead of hanging.
            QTimer::singleShot(3000, [] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    ADD_FAILURE() << "the box stayed open";
                    box->close();
                }
            });
        });
        timer->start();
    }

    bool queried_ = false;
    bool ended_ = false;

    void open_clear_all_box()
    {
        calendar_window().build_cal();
        QTest::mouseClick(calendar_window().all_dates_button(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windows->existing_marked_dates_window()));
        QTest::mouseClick(windows->existing_marked_dates_window()->clear_all_button(), Qt::LeftButton);
    }
};

TEST_F(SessionEndTest, TheEndOfTheLogonClosesTheCalendarAndWritesBeforeItsAnswer)
{
    shown_calendar();
    change_marks(testing::ymd(2019, 8, 15), 2, "Dentist");
    // Any answer but 0 lets the session end.
    EXPECT_NE(send_to_calendar(WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), 0);
    EXPECT_TRUE(state.quitting);
    EXPECT_FALSE(calendar_window().isVisible());
    EXPECT_EQ(written(), " \r\nmarked2=20190815 Dentist\r\n");
    // Read-only between writes, as after any other close.
    const DWORD attributes = ::GetFileAttributesW(
        QDir::toNativeSeparators(program_ + QStringLiteral("/tolve.ini")).toStdWString().c_str());
    EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_READONLY);
}

TEST_F(SessionEndTest, ABoxOpenAtTheEndOfTheLogonClosesUnanswered)
{
    set_message_box_handler({});  // the real boxes, with their own event loops
    change_marks(testing::ymd(2019, 8, 15), 2, "Dentist");
    shown_calendar();
    LRESULT answer = 0;
    on_box([&] { answer = send_to_calendar(WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF); });
    open_clear_all_box();

    EXPECT_NE(answer, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(state.quitting);
    // Clear All was not answered: the mark stays, and is written.
    EXPECT_EQ(written(), " \r\nmarked2=20190815 Dentist\r\n");
}

// Qt tells aboutToQuit once per process: this is the one test of WM_ENDSESSION.
TEST_F(SessionEndTest, AChangeAfterTheCloseIsWrittenWhenTheSessionEnds)
{
    shown_calendar();
    ASSERT_NE(send_to_calendar(WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), 0);
    // A handler that returns after the close changes the marks.
    change_marks(testing::ymd(2019, 8, 16), 1, "");
    ASSERT_EQ(written(), " \r\n");
    send_to_calendar(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(written(), " \r\nmarked1=20190816 \r\n");
}

// What taskkill, the taskbar's Close and the close box send, while the Clear All box blocks
// the main window: Qt alone would drop it.
TEST_F(SessionEndTest, CloseRequestWhileABoxIsOpenClosesTheCalendar)
{
    const BlockedCloseBox close_box(*windows);
    set_message_box_handler({});
    change_marks(testing::ymd(2019, 8, 15), 2, "Dentist");
    shown_calendar();
    on_box([&] { ::PostMessageW(reinterpret_cast<HWND>(calendar_window().winId()), WM_CLOSE, 0, 0); });
    open_clear_all_box();

    EXPECT_TRUE(state.quitting);
    EXPECT_FALSE(calendar_window().isVisible());
    EXPECT_EQ(written(), " \r\nmarked2=20190815 Dentist\r\n");
}

}  // namespace
}  // namespace tolve
