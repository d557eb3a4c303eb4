// SPDX-License-Identifier: GPL-3.0-or-later
// Times what the user waits for with a note of 10 MB on a day of the grid, as only a
// hand-made mark file holds one: the note dialog opened for the day until it has filled
// itself in and painted, the day hovered until its tooltip has painted, and "All  Dates"
// until the list has painted. Prints figures only; it checks nothing.
#include "bench/support/bench_window.h"
#include "core/calendar_state.h"
#include "ui/calendar_window.h"
#include "ui/marked_dates_list.h"
#include "ui/marked_dates_window.h"
#include "ui/note_dialog.h"
#include "ui/window_set.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t note_bytes = 10 * 1000 * 1000;
constexpr int rounds = 7;
constexpr int day_cell = 20;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs events until the state holds, at most a minute.
template <typename Holds>
void run_until(Holds holds)
{
    QElapsedTimer clock;
    clock.start();
    while (!holds() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

template <typename Action>
double time_ms(Action action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

QWidget* tool_tip_label()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

long resident_kib()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// A note of words, so that it wraps as written text does.
std::string long_note()
{
    const std::string words = "Dentist at half past ten, then the long walk home by the river. ";
    std::string note;
    note.reserve(note_bytes + words.size());
    while (note.size() < note_bytes)
        note += words;
    return note;
}

}  // namespace

int main(int argc, char** argv)
{
    tolve::bench::use_offscreen_without_display();
    QApplication app(argc, argv);
    tolve::bench::drop_messages_containing("does not support raise");

    tolve::CalendarState state;
    tolve::bench::start_today(state);
    tolve::WindowSet windows(state);
    tolve::CalendarWindow& calendar = windows.calendar_window();
    // As the program connects it, so that every rebuild refreshes the marked-dates list too.
    QObject::connect(&calendar, &tolve::CalendarWindow::grid_rebuilt, &windows,
                     &tolve::WindowSet::refresh_marked_dates);
    calendar.build_cal();
    run_until([&] { return calendar.windowHandle() && calendar.windowHandle()->isExposed(); });

    const tolve::Date day = state.grid_start + std::chrono::days{day_cell};
    state.marks.mark_keys[0] = tolve::make_date_key(day);
    state.marks.mark_kinds[0] = 2;
    state.marks.mark_notes[0] = long_note();
    const long before_kib = resident_kib();
    std::vector<double> builds, dialogs, hovers, lists;
    for (int round = 0; round < rounds; ++round) {
        builds.push_back(time_ms([&] { calendar.build_cal(); }));

        // As a right click on the day does it.
        dialogs.push_back(time_ms([&] {
            windows.show_note_dialog(state.marks.mark_keys[0], tolve::NoteMode::edit);
            tolve::NoteDialog* dialog = windows.existing_note_dialog();
            run_until([&] { return dialog->isActiveWindow() && !dialog->note_box()->toPlainText().isEmpty(); });
            dialog->repaint();
        }));
        windows.existing_note_dialog()->hide();
        calendar.activateWindow();
        run_until([&] { return calendar.isActiveWindow(); });

        hovers.push_back(time_ms([&] {
            QWidget* cell = calendar.day_cell(day_cell);
            const QPoint inside = cell->rect().center();
            QHelpEvent help(QEvent::ToolTip, inside, cell->mapToGlobal(inside));
            QApplication::sendEvent(cell, &help);
            run_until([] { return tool_tip_label() != nullptr; });
            if (QWidget* label = tool_tip_label())
                label->repaint();
        }));
        QToolTip::hideText();

        lists.push_back(time_ms([&] {
            windows.open_marked_dates();
            tolve::MarkedDatesWindow& list = windows.marked_dates_window();
            run_until([&] { return list.isVisible() && list.dates_list()->count() == 1; });
            list.repaint();
        }));
        windows.marked_dates_window().hide();
        QCoreApplication::processEvents();
    }

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("note of %zu bytes, median of %d rounds\n", state.marks.mark_notes[0].size(), rounds);
    std::printf("grid rebuild with the note: %.2f ms\n", median(builds));
    std::printf("note dialog, open to painted: %.2f ms\n", median(dialogs));
    std::printf("tooltip, hover to painted: %.2f ms\n", median(hovers));
    std::printf("All Dates, open to painted: %.2f ms\n", median(lists));
    std::printf("memory the windows added while showing it, VmRSS: %+.1f MiB\n",
                double(resident_kib() - before_kib) / 1024.0);
    return 0;
}
