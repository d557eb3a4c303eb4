// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many event loops and runs of pending events the calendar's handlers have started and
// not yet left (a message box, a rebuild's pending events, the note box's menu or drag).
// While one runs, a handler is on the stack below it, and its window must not be freed.

namespace tolve {

inline int& nested_loops()
{
    static int depth = 0;
    return depth;
}

// Counts one for as long as it lives.
class NestedLoop {
public:
    NestedLoop() { ++nested_loops(); }
    ~NestedLoop() { --nested_loops(); }
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;
};

}  // namespace tolve
