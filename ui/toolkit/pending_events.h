#pragma once

#include <QCoreApplication>

namespace tolve {

// Runs every queued event, nested, then returns.
inline void process_pending_events()
{
    QCoreApplication::processEvents();
}

}  // namespace tolve
