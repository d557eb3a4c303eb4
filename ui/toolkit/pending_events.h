// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/toolkit/nested_loops.h"

#include <QCoreApplication>

namespace tolve {

// Runs every queued event, nested, then returns.
inline void process_pending_events()
{
    const NestedLoop nested;
    QCoreApplication::processEvents();
}

}  // namespace tolve
