// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh calendar for each window test: its own state and windows, today fixed to
// 1 August 2019 unless a test says otherwise, and message boxes answered by the test.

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
        fill_month_tables(state);
        state.anchor_date = today;
        state.focus_index = -1;
        windows = std::make_unique<WindowSet>(state);
    }

    void TearDown() override
    {
        windows.reset();
        QApplication::processEvents();
        set_message_box_handler({});
        set_today_source({});
    }

    CalendarWindow& form() { return windows->calendar_window(); }

    // Builds the grid, as start-up does, and waits until the window is on screen.
    CalendarWindow& shown_form()
    {
        form().build_cal();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form()));
        return form();
    }

    void add_mark(Date date, MarkKind kind, const std::string& note = {})
    {
        const int slot = mark_count(state.marks);
        state.marks.mark_keys[slot] = make_date_key(date);
        state.marks.mark_kinds[slot] = kind;
        state.marks.mark_notes[slot] = note;
    }

    Date today = ymd(2019, 8, 1);
    CalendarState state;
    std::unique_ptr<WindowSet> windows;
    std::vector<MessageRequest> messages;
    MessageAnswer answer = MessageAnswer::ok;
};

}  // namespace tolve::testing
