// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar's own event loop. It lets every event run and turns each vertical wheel
// notch aimed at the main window or any of its controls into exactly one month step:
// toward the user (negative delta) forward, away from the user back. Turns that arrive
// while a step's rebuild is processing events are queued, not run nested, so no turn is
// lost or doubled however fast the wheel spins. It returns once `quitting` is set, and is
// entered once: a call while it runs or after it has ended returns at once, but a loop left
// by an exception may be entered again.

namespace tolve {

struct CalendarState;
class WindowSet;

void wheel_loop(CalendarState& state, WindowSet& windows);

}  // namespace tolve
