// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two sides of the single-copy channel share on every platform: its limits, its
// two short lines, its name, and what a request to show does.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstddef>

namespace tolve {

class WindowSet;

namespace single_copy {

constexpr int answer_wait_ms = 3000;  // how long a second copy waits for its answer
constexpr std::size_t max_callers = 8;
constexpr std::chrono::milliseconds caller_time_limit{2000};
constexpr qsizetype longest_request = 64;
constexpr int accepts_per_turn = 64;  // then the window's own events run again
inline const QByteArray show_request = "show\n";
inline const QByteArray shown_reply = "shown\n";

// The channel's name for the lock at lock_path: 32 hexadecimal digits of its absolute path.
QString channel_id(const QString& lock_path);

// The running copy's answer to a request: its main window in front, unless it is closing.
void bring_calendar_forward(WindowSet& windows);

// The second copy's question, on the platform's channel; true when the running copy says it
// has shown its window.
bool ask_running_copy_to_show(const QString& lock_path);

}  // namespace single_copy
}  // namespace tolve
