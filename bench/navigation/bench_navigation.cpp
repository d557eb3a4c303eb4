// Times one month step (rebuild of all 91 cells and an immediate repaint of the window) and a
// fast wheel burst through the wheel loop. Prints figures only; it checks nothing.
#include "app/wheel_loop.h"
#include "core/calendar_state.h"
#include "core/clock.h"
#include "ui/form1.h"
#include "ui/windows.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int timed_steps = 200;
constexpr int burst_notches = 500;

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

// Median milliseconds of one month step followed by a repaint of the whole window. Half the
// steps go forward and half back, so the grid ends where it began.
double time_month_step(tolve::Form1& form)
{
    std::vector<double> ms;
    ms.reserve(timed_steps);
    QElapsedTimer clock;
    for (int i = 0; i < timed_steps; ++i) {
        clock.start();
        i < timed_steps / 2 ? form.month_forward() : form.month_back();
        form.repaint();
        ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return median(ms);
}

struct BurstResult {
    int steps;
    double seconds;
};

// Posts a burst of wheel notches at once and runs the wheel loop until every step is done.
BurstResult time_wheel_burst(tolve::CalendarState& state, tolve::Windows& windows)
{
    tolve::Form1& form = windows.form1();
    QWidget* cell = form.Command1(45);
    const int builds_before = form.build_count();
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
    const auto connection =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] {
            if (state.quitting)
                return;
            if (form.build_count() - builds_before >= burst_notches || clock.elapsed() > 10000) {
                state.quitting = true;
                QMetaObject::invokeMethod(&wake, [] {}, Qt::QueuedConnection);
            }
        });
    tolve::wheel_loop(state, windows);
    QObject::disconnect(connection);
    return {form.build_count() - builds_before, static_cast<double>(clock.nsecsElapsed()) / 1e9};
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    tolve::CalendarState state;
    tolve::fill_month_tables(state);
    state.anchor_date = tolve::local_today();
    state.focus_index = -1;
    tolve::Windows windows(state);
    tolve::Form1& form = windows.form1();
    form.build_cal();
    wait_until_exposed(form);
    // A few steps first, so that fonts and pictures are loaded before the clock runs.
    for (int i = 0; i < 10; ++i)
        i % 2 ? form.month_back() : form.month_forward();
    form.repaint();

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("one month step (rebuild and repaint of all 91 cells), median of %d: %.3f ms\n", timed_steps,
                time_month_step(form));

    const BurstResult burst = time_wheel_burst(state, windows);
    std::printf("wheel burst of %d notches: %d steps in %.3f s, %.0f steps per second\n", burst_notches,
                burst.steps, burst.seconds, burst.steps / burst.seconds);
    return 0;
}
