// SPDX-License-Identifier: GPL-3.0-or-later
// Times one month step as the user gets it (the rebuild of all 91 cells and the one paint that
// its pending events bring) beside QCalendarWidget's next-month step in the same process, steps
// of the two taken in turn; and a burst of wheel notches through the wheel loop. Prints figures
// only; it checks nothing.
#include "app/wheel_loop.h"
#include "bench/support/bench_window.h"
#include "core/calendar_state.h"
#include "ui/calendar_window.h"
#include "ui/window_set.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int timed_steps = 400;
constexpr int burst_notches = 100;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void wait_until_exposed(QWidget& window)
{
    QElapsedTimer clock;
    clock.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Counts the paint events of a window and all its widgets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void count_paints(QWidget& window, PaintCounter& counter)
{
    window.installEventFilter(&counter);
    for (QWidget* child : window.findChildren<QWidget*>())
        child->installEventFilter(&counter);
}

struct StepTimes {
    std::vector<double> ms;
    int paints = 0;
};

// One step, timed: what the user waits for from the press to the painted window.
template <typename Step>
void time_step(StepTimes& times, PaintCounter& counter, Step step)
{
    const int before = counter.paints;
    QElapsedTimer clock;
    clock.start();
    step();
    times.ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    times.paints += counter.paints - before;
}

struct BurstResult {
    int steps;
    double seconds;
};

// Posts a burst of wheel notches at once and runs the wheel loop until every step is done.
BurstResult time_wheel_burst(tolve::CalendarState& state, tolve::WindowSet& windows)
{
    tolve::CalendarWindow& tolve_window = windows.calendar_window();
    QWidget* cell = tolve_window.day_cell(45);
    const int builds_before = tolve_window.build_count();
    const QPointF at = QRectF(cell->rect()).center();

    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < burst_notches; ++i) {
        QCoreApplication::postEvent(cell, new QWheelEvent(at, cell->mapToGlobal(at), QPoint(), QPoint(0, -120),
                                                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
    }
    // The loop is about to wait once every collected step has run; a stray lost notch ends
    // the run after ten seconds instead of never.
    QObject wake;
    const auto connection = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] {
            if (state.quitting)
                return;
            if (tolve_window.build_count() - builds_before >= burst_notches || clock.elapsed() > 10000) {
                state.quitting = true;
                QMetaObject::invokeMethod(
                    &wake, [] {}, Qt::QueuedConnection);
            }
        });
    tolve::wheel_loop(state, windows);
    QObject::disconnect(connection);
    return {tolve_window.build_count() - builds_before, static_cast<double>(clock.nsecsElapsed()) / 1e9};
}

}  // namespace

int main(int argc, char** argv)
{
    tolve::bench::use_offscreen_without_display();
    QApplication app(argc, argv);
    tolve::bench::drop_messages_containing("propagateSizeHints");

    tolve::CalendarState state;
    tolve::bench::start_today(state);
    tolve::WindowSet windows(state);
    tolve::CalendarWindow& tolve_window = windows.calendar_window();
    // As the program connects it, so that every rebuild refreshes the marked-dates list too.
    QObject::connect(&tolve_window, &tolve::CalendarWindow::grid_rebuilt, &windows,
                     &tolve::WindowSet::refresh_marked_dates);
    tolve_window.build_cal();
    wait_until_exposed(tolve_window);

    // Beside the calendar, not over it, so that neither hides the other's drawing on a display.
    QCalendarWidget calendar;
    calendar.move(tolve_window.frameGeometry().topRight() + QPoint(40, 0));
    calendar.show();
    wait_until_exposed(calendar);

    // A few steps of each first, so that fonts and pictures are loaded before the clock runs.
    for (int i = 0; i < 10; ++i) {
        i % 2 ? tolve_window.month_down_clicked() : tolve_window.month_up_clicked();
        i % 2 ? calendar.showPreviousMonth() : calendar.showNextMonth();
        QCoreApplication::processEvents();
    }

    PaintCounter tolve_paints;
    PaintCounter calendar_paints;
    count_paints(tolve_window, tolve_paints);
    count_paints(calendar, calendar_paints);
    StepTimes tolve_steps;
    StepTimes calendar_steps;
    // In turn, so that a busy moment of the machine falls on both; half the steps go forward
    // and half back, so that both end where they began.
    for (int i = 0; i < timed_steps; ++i) {
        const bool forward = i < timed_steps / 2;
        time_step(tolve_steps, tolve_paints,
                  [&] { forward ? tolve_window.month_up_clicked() : tolve_window.month_down_clicked(); });
        time_step(calendar_steps, calendar_paints, [&] {
            forward ? calendar.showNextMonth() : calendar.showPreviousMonth();
            QCoreApplication::processEvents();
        });
    }
    calendar.hide();

    const double tolve_ms = median(tolve_steps.ms);
    const double calendar_ms = median(calendar_steps.ms);
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("one month step, median of %d: %.3f ms (%.1f widget paints a step)\n", timed_steps, tolve_ms,
                double(tolve_steps.paints) / timed_steps);
    std::printf("QCalendarWidget next month, median of %d: %.3f ms (%.1f widget paints a step)\n", timed_steps,
                calendar_ms, double(calendar_steps.paints) / timed_steps);
    std::printf("month step against QCalendarWidget: %.2fx\n", tolve_ms / calendar_ms);

    const BurstResult burst = time_wheel_burst(state, windows);
    std::printf("wheel burst of %d notches: %d steps in %.3f s, %.0f steps per second\n", burst_notches,
                burst.steps, burst.seconds, burst.steps / burst.seconds);
    return 0;
}
