// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monkey's generator: what a restless user does next, given what is on the screen. The
// same seed gives the same actions on the same calendar.

#include "core/calendar_state.h"
#include "tests/monkey/actions.h"

#include <QString>

#include <cstdint>
#include <random>

namespace tolve::testing {

class Calendar;

class Generator {
public:
    explicit Generator(std::uint64_t seed) : rng_(seed) {}

    Date start_today();
    Action next(Calendar& calendar);

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    int some_cell(const CalendarState& state);
    QString some_text();
    Action dialog_action();
    Action list_action();
    Action main_action(const CalendarState& state, bool dialog, bool list);

    std::mt19937_64 rng_;
};

}  // namespace tolve::testing
