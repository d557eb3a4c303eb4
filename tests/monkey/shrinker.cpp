// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/shrinker.h"

#include "core/clock.h"
#include "tests/core/core_test_support.h"
#include "tests/monkey/driver.h"

#include <algorithm>
#include <iostream>

namespace tolve::testing {

using namespace std::chrono;
using test::iso_text;

// Runs an action list on a calendar built anew for each call and stops at the first action that
// reports a failure, giving its text and index. The shrinking calls this for each shorter
// candidate and keeps a candidate when its failure, cut down to its kind, equals the kind passed
// in. That kind must therefore be cut the same way, and an empty failure means the list passed.
Outcome replay(Date start_today, const std::vector<Action>& actions, bool trace)
{
    Calendar calendar(start_today);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        std::string failure = calendar.act(actions[i]);
        // Printed before the failure is looked at, so the failing action is traced too.
        if (trace) {
            const CalendarState& state = calendar.state();
            std::cout << "  " << (i + 1) << ". " << describe(actions[i]) << "\n       anchor "
                      << iso_text(state.anchor_date) << ", grid from " << iso_text(state.grid_start) << ", today "
                      << iso_text(local_today()) << ", " << mark_count(state.marks) << " marks, focus cell "
                      << state.focus_index << "\n";
        }
        if (!failure.empty())
            return {std::move(failure), i};
    }
    return {};
}

std::string failure_kind(const std::string& failure)
{
    // Cut before the first digit, quote or parenthesis, so "cell 17 is off" and "cell 4 is off"
    // both give "cell "; without any of these the whole text is the kind.
    const auto cut = failure.find_first_of("0123456789\"(");
    return failure.substr(0, cut);
}

Shrunk shrink(Date start_today, std::vector<Action> actions, const std::string& kind, seconds budget)
{
    const auto deadline = steady_clock::now() + budget;
    Shrunk result;
    for (std::size_t chunk = std::max<std::size_t>(actions.size() / 2, 1); chunk >= 1; chunk /= 2) {
        const std::size_t before_sweep = actions.size();
        for (std::size_t start = 0; start < actions.size();) {
            if (steady_clock::now() >= deadline) {
                result.finished = false;
                result.actions = std::move(actions);
                return result;
            }
            const std::size_t end = std::min(start + chunk, actions.size());
            std::vector<Action> candidate(actions.begin(), actions.begin() + static_cast<long>(start));
            candidate.insert(candidate.end(), actions.begin() + static_cast<long>(end), actions.end());
            ++result.replays;
            const Outcome outcome = replay(start_today, candidate);
            if (!outcome.failure.empty() && failure_kind(outcome.failure) == kind) {
                candidate.resize(outcome.at + 1);  // what follows the failure is not needed
                actions = std::move(candidate);
            } else {
                // Moves on only when the chunk was needed; after a removal the next actions
                // already sit at start.
                start = end;
            }
        }
        if (chunk == 1) {
            // Single actions again, until a whole sweep removes none.
            if (actions.size() == before_sweep)
                break;
            // The loop halves this to 1, so 10 actions go 5, 2, 1 and then 1 again.
            chunk = 2;
        }
    }
    result.actions = std::move(actions);
    return result;
}

std::string listing(const std::vector<Action>& actions)
{
    std::string out;
    for (std::size_t i = 0; i < actions.size(); ++i)
        out += "  " + std::to_string(i + 1) + ". " + describe(actions[i]) + "\n";
    return out;
}

}  // namespace tolve::testing
