// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replays of an action list on a fresh calendar, and the shrinking of a failing list to a
// short one that still shows the same fault.

#include "core/date_key.h"
#include "tests/monkey/actions.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace tolve::testing {

struct Outcome {
    std::string failure;  // empty when every action passed
    std::size_t at = 0;   // the failing action's index
};

// TOLVE_MONKEY_TRACE's trace prints the calendar after each action.
Outcome replay(Date start_today, const std::vector<Action>& actions, bool trace = false);

// The part of a failure that names the broken check, so that shrinking keeps to one fault.
std::string failure_kind(const std::string& failure);

struct Shrunk {
    std::vector<Action> actions;
    int replays = 0;
    bool finished = true;  // false when the time ran out first
};

// Delta debugging: drops chunks of the list, halving their size from half the list down
// to single actions, and keeps every removal after which the same failure still shows.
Shrunk shrink(Date start_today, std::vector<Action> actions, const std::string& kind, std::chrono::seconds budget);

// The actions, numbered from 1, one a line.
std::string listing(const std::vector<Action>& actions);

}  // namespace tolve::testing
