// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where libical finds the time zones named by a TZID (Europe/Berlin) that a calendar does not
// define itself. On Linux they are the system's. Windows has none that libical reads, so the
// Windows build ships them, made from the build machine's, in the folder zoneinfo\ beside the
// program (scripts/build-windows.sh).

namespace tolve {

// Points libical at the time zones beside the running program, on Windows; on Linux it does
// nothing. Called once, before libical looks up a time zone, and again at no cost.
void use_time_zones_beside_program();

}  // namespace tolve
