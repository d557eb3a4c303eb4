// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Set-up shared by the benchmarks that run the calendar's windows.

namespace tolve {
struct CalendarState;
}

namespace tolve::bench {

// Offscreen unless a display or a platform is given; call before the QApplication is made.
void use_offscreen_without_display();

// Drops Qt's messages that contain fragment: the offscreen platform repeats some at every
// showing or layout change, and the figures would drown in them. Call after the QApplication
// is made; fragment must outlive it.
void drop_messages_containing(const char* fragment);

// The state of a start today: today as anchor, the focus left to the first build.
void start_today(CalendarState& state);

}  // namespace tolve::bench
