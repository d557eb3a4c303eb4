// SPDX-License-Identifier: GPL-3.0-or-later
// Times the mark file: loading a file of 100 marks, loading hand-made files of a quarter, a
// half and a whole million lines (the time per line must stay flat: reading grows linearly;
// such a file is also copied aside at its load, for the lines it skips), a save of a full
// table with its load, and the saves of a session after its changes. Prints figures; exits 1 only when the reading is plainly not
// linear.
#include "core/calendar_state.h"
#include "store/mark_file.h"
#include "store/mark_lines.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using tolve::CalendarState;
using tolve::MarkFile;

double median_ms(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

tolve::MarkTable full_table()
{
    tolve::MarkTable table;
    for (int i = 0; i < tolve::max_marks; ++i) {
        table.mark_keys[i] = tolve::make_date_key(2019, 1 + i / 28, 1 + i % 28);
        table.mark_kinds[i] = static_cast<tolve::MarkKind>(1 + i % 3);
        table.mark_notes[i] = "Note " + std::to_string(i) + (i % 5 == 0 ? "\r\nsecond line" : "");
    }
    return table;
}

// A file made by hand, of the given number of lines: mark lines of every sort (most of them
// repeats or past the hundredth, so skipped), short lines, blank ones and long notes.
QByteArray hand_made_file(int lines)
{
    const char* shapes[] = {"marked1=20190801 Dentist 10:30",
                            "   MARKED3=20200229 Leap day   ",
                            "marked4=20200101 skipped",
                            "short",
                            "",
                            "marked2=20191301 not a day",
                            "marked1=9e999999 too large",
                            "marked2=01230405 year 123 with a rather longer note than most"};
    QByteArray text = " \r\n";
    text.reserve(static_cast<qsizetype>(lines) * 32);
    for (int i = 1; i < lines; ++i) {
        if (i <= 100) {
            text += "marked" + QByteArray::number(1 + i % 3) + "=" +
                    QByteArray::number(tolve::make_date_key(2018, 1 + (i - 1) / 28, 1 + (i - 1) % 28)) +
                    " note\r\n";
        } else {
            text += shapes[i % std::size(shapes)];
            text += "\r\n";
        }
    }
    return text;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(2);
    }
}

// Median time of load_marks on the file, from disk. The copies a load keeps aside of a file
// with skipped lines are removed after each run, outside the time.
double load_ms(const QString& dir, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(median_ms(1, [&] {
            MarkFile file({dir, dir + QStringLiteral("/user"), dir + QStringLiteral("/locks")});
            CalendarState state;
            file.load_marks(state.marks);
        }));
        for (const QString& copy : QDir(dir).entryList({QStringLiteral("tolve-original-*.ini")}))
            QFile::remove(QDir(dir).filePath(copy));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main()
{
    QTemporaryDir temp;
    if (!temp.isValid())
        return 2;
    const QString dir = temp.path();
    const QString path = QDir(dir).filePath(tolve::mark_file_name);

    const QByteArray hundred = QByteArray::fromStdString(tolve::mark_file_text(full_table()));
    write(path, hundred);
    std::printf("load, 100 marks (%lld bytes):          %8.3f ms\n", static_cast<long long>(hundred.size()),
                load_ms(dir, 200));

    double per_line[3] = {};
    const int sizes[3] = {250000, 500000, 1000000};
    for (int i = 0; i < 3; ++i) {
        const QByteArray text = hand_made_file(sizes[i]);
        write(path, text);
        const double ms = load_ms(dir, 7);
        per_line[i] = ms * 1e6 / sizes[i];
        std::printf("load, hand-made file of %7d lines:  %8.1f ms  (%5.1f ns a line, %lld bytes)\n", sizes[i], ms,
                    per_line[i], static_cast<long long>(text.size()));
    }

    const tolve::MarkTable table = full_table();
    const double save = median_ms(50, [&] {
        MarkFile file({dir, dir + QStringLiteral("/user"), dir + QStringLiteral("/locks")});
        CalendarState state;
        file.load_marks(state.marks);
        state.marks = table;
        file.save_marks(state.marks, tolve::SaveMoment::at_close);
    });
    const double load_alone = load_ms(dir, 50);
    std::printf("save, 100 marks (with its load):       %8.3f ms  (the load alone %.3f ms)\n", save, load_alone);

    {
        MarkFile file({dir, dir + QStringLiteral("/user"), dir + QStringLiteral("/locks")});
        file.claim();
        CalendarState state;
        file.load_marks(state.marks);
        int change = 0;
        const double session_save = median_ms(50, [&] {
            state.marks = table;
            state.marks.mark_kinds[change % tolve::max_marks] = static_cast<tolve::MarkKind>(1 + change % 3);
            ++change;
            file.save_marks(state.marks, tolve::SaveMoment::during_session);
        });
        std::printf("save during the session, 100 marks:    %8.3f ms\n", session_save);
    }

    // Twice the time per line at four times the lines would be no longer linear.
    if (per_line[2] > 2 * per_line[0]) {
        std::printf("reading is not linear: %.1f ns a line at a million lines, %.1f at a quarter\n", per_line[2],
                    per_line[0]);
        return 1;
    }
    return 0;
}
