// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh calendar for each window test: its own state and windows, connected as the
// program connects them, today fixed to 1 August 2019 unless a test says otherwise, and
// message boxes answered by the test. The mark file's writes are only counted.

#include "app/calendar_wiring.h"
#include "app/mark_saver.h"
#include "core/calendar_state.h"
#include "core/clock.h"
#include "tests/core/core_test_support.h"
#include "ui/calendar_window.h"
#include "ui/toolkit/message_box.h"
#include "ui/window_set.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tolve::testing {

// Dates written as year, month, day, and "2019-08-01" in failure messages, as every test has them.
using test::iso_text;
using test::ymd;

// The object as an assistive tool sees it.
inline QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_TRUE(iface);
    return iface;
}

// What a screen reader says for the object.
inline QString spoken_name(QObject* object)
{
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        set_today_source([this] { return today; });
        set_message_box_handler([this](const MessageRequest& request) {
            messages.push_back(request);
            return answer;
        });
        state.anchor_date = today;
        state.focus_index = -1;
        windows = std::make_unique<WindowSet>(state);
        wiring = std::make_unique<CalendarWiring>(*windows, saver);
    }

    void TearDown() override
    {
        wiring.reset();
        windows.reset();
        QApplication::processEvents();
        set_message_box_handler({});
        set_today_source({});
    }

    CalendarWindow& calendar_window() { return windows->calendar_window(); }

    // Builds the grid, as start-up does, and waits until the window is on screen.
    CalendarWindow& shown_calendar()
    {
        calendar_window().build_cal();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&calendar_window()));
        return calendar_window();
    }

    void add_mark(Date date, MarkKind kind, const std::string& note = {})
    {
        const int slot = mark_count(state.marks);
        state.marks.mark_keys[slot] = make_date_key(date);
        state.marks.mark_kinds[slot] = kind;
        state.marks.mark_notes[slot] = note;
    }

    void write(int& writes)
    {
        ++writes;
        table_written = state.marks;
    }

    Date today = ymd(2019, 8, 1);
    CalendarState state;
    // What the mark file would be given: a write during the session, soon after a change, and
    // the close's, with the table each one would write.
    int session_writes = 0;
    int close_writes = 0;
    MarkTable table_written{};
    MarkSaver saver{[this] { write(session_writes); }, [this] { write(close_writes); }, [] {}};
    std::unique_ptr<WindowSet> windows;
    std::unique_ptr<CalendarWiring> wiring;
    std::vector<MessageRequest> messages;
    MessageAnswer answer = MessageAnswer::ok;
};

}  // namespace tolve::testing
