// SPDX-License-Identifier: GPL-3.0-or-later
#include "wheel_loop.h"

#include "core/calendar_state.h"
#include "ui/calendar_window.h"
#include "ui/window_set.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWheelEvent>

#include <deque>

namespace tolve {

namespace {

constexpr int notch = 120;  // one wheel detent; touchpads send smaller deltas that add up

class WheelCollector : public QObject {
public:
    explicit WheelCollector(WindowSet& windows) : windows_(windows) {}

    // The next notch collected and not yet stepped: 1 forward, -1 back, 0 when none is left.
    // Notches are kept in the order they came, so a quick turn forward and back makes two
    // steps, as it would at a slower pace (31 March + 1 month - 1 month is 30 March).
    int take_step()
    {
        if (pending_.empty())
            return 0;
        const int step = pending_.front();
        pending_.pop_front();
        return step;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType() || !windows_.calendar_window_exists())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != &windows_.calendar_window())
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const int dy = wheel->angleDelta().y();
        if (dy == 0)
            return false;  // horizontal scrolling steps nothing
        remainder_ += dy;
        while (remainder_ >= notch) {
            remainder_ -= notch;
            pending_.push_back(-1);  // away from the user: a month back
        }
        while (remainder_ <= -notch) {
            remainder_ += notch;
            pending_.push_back(1);  // toward the user: a month forward
        }
        // The loop's dispatch returns to step it rather than wait for the next event first:
        // Windows' dispatcher counts the posted events it has just delivered (a queued call
        // whose rebuild took in this turn) as nothing done, and would go to sleep.
        if (!pending_.empty())
            QAbstractEventDispatcher::instance()->interrupt();
        return true;
    }

private:
    WindowSet& windows_;
    std::deque<int> pending_;
    int remainder_ = 0;
};

}  // namespace

void wheel_loop(CalendarState& state, WindowSet& windows)
{
    if (state.wheel_running || state.quitting)
        return;
    state.wheel_running = true;

    WheelCollector collector(windows);
    qApp->installEventFilter(&collector);
    // A loop left by an exception may be entered again, so that start-up's retry really runs
    // it; one that ended with the close is never entered again.
    struct Leaving {
        CalendarState& state;
        WheelCollector& collector;
        bool ended = false;
        ~Leaving()
        {
            qApp->removeEventFilter(&collector);
            if (!ended)
                state.wheel_running = false;
        }
    } leaving{state, collector};
    while (!state.quitting) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        while (!state.quitting) {
            const int step = collector.take_step();
            if (step == 0)
                break;
            CalendarWindow& window = windows.calendar_window();
            step > 0 ? window.month_up_clicked() : window.month_down_clicked();
        }
    }
    leaving.ended = true;
}

}  // namespace tolve
