// SPDX-License-Identifier: GPL-3.0-or-later
// Times what the running calendar does when a sync renames another version of the mark file
// over its own, for a full table whose days fill the grid shown: MarkFile::take_in_changes
// alone (the read, the day-by-day merge, and the copy it keeps beside the file of the marks
// that lost), the repaint of the grid after it, alone and with the marked-dates list open,
// and the whole through MarkFileWatch, from the rename to the repainted grid, less the
// watch's deliberate wait for the folder to settle. Once for a version with half the days
// changed, and once for one changed day. Prints figures only; it checks no time.
#include "app/mark_file_watch.h"
#include "app/mark_saver.h"
#include "bench/support/bench_window.h"
#include "core/calendar_state.h"
#include "core/mark_merge.h"
#include "core/mark_rules.h"
#include "core/note_text.h"
#include "store/mark_file.h"
#include "store/mark_lines.h"
#include "ui/calendar_window.h"
#include "ui/marked_dates_window.h"
#include "ui/toolkit/message_box.h"
#include "ui/window_set.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tolve::MarkFile;
using tolve::MarkTable;

constexpr int take_in_runs = 201;
constexpr int repaint_runs = 201;
// Each waits out the settle, about half a second.
constexpr int whole_runs = 25;

constexpr int grid_days = 91;
constexpr int conflict_slots[] = {10, 40, 70};
constexpr int removed_slots[] = {5, 25, 45, 65, 85};
constexpr int added_days = 5;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(2);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double elapsed_ms(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// A note of 20 to 200 characters (200 on every tenth slot), one of them outside ASCII;
// `version` makes another version's note of the same day differ from it.
std::string note_of(int slot, int version)
{
    static const QString words = QStringLiteral(
        "Dentist at half past ten, café with Ana after, then the long walk home by the river. ");
    const int length = slot % 10 == 0 ? tolve::note_max_characters
                                      : 20 + (slot * 53 + version * 17) % (tolve::note_max_characters - 20);
    QString note = QStringLiteral("v%1 ").arg(version);
    while (note.size() < length)
        note += words;
    note.truncate(length);
    // The reader trims a note's edges; an edge of a word keeps the file's text as it is.
    if (note.endsWith(QLatin1Char(' ')))
        note[note.size() - 1] = QLatin1Char('.');
    return note.toStdString();
}

tolve::MarkKind next_kind(tolve::MarkKind kind, int steps)
{
    return static_cast<tolve::MarkKind>(1 + (kind - 1 + steps) % 3);
}

// The file as the calendar last read it, the table as it is now, and the version renamed over
// the file.
struct Change {
    const char* name;
    MarkTable base;
    MarkTable ours;
    MarkTable theirs;
};

// 100 marks: every day of the grid shown, then the days just after it.
MarkTable full_table(tolve::Date grid_start)
{
    MarkTable table;
    for (int slot = 0; slot < tolve::max_marks; ++slot) {
        table.mark_keys[slot] = tolve::make_date_key(grid_start + std::chrono::days{slot});
        table.mark_kinds[slot] = static_cast<tolve::MarkKind>(1 + slot % 3);
        table.mark_notes[slot] = note_of(slot, 0);
    }
    return table;
}

// Every other day changed, its kind or its note; a few of them changed here too, another way;
// a few unchanged days of the grid removed and as many days after the grid added.
Change half_changed(tolve::Date grid_start, bool with_conflicts)
{
    Change change{with_conflicts ? "half the days" : "half the days, no conflict", full_table(grid_start), {}, {}};
    change.ours = change.base;
    if (with_conflicts) {
        for (int slot : conflict_slots)
            change.ours.mark_kinds[slot] = next_kind(change.ours.mark_kinds[slot], 2);
    }
    MarkTable theirs = change.base;
    for (int slot = 0; slot < tolve::max_marks; slot += 2) {
        if (slot % 4 == 0)
            theirs.mark_kinds[slot] = next_kind(theirs.mark_kinds[slot], 1);
        else
            theirs.mark_notes[slot] = note_of(slot, 1);
    }
    int at = 0;
    for (int slot = 0; slot < tolve::max_marks; ++slot) {
        if (std::find(std::begin(removed_slots), std::end(removed_slots), slot) != std::end(removed_slots))
            continue;
        change.theirs.mark_keys[at] = theirs.mark_keys[slot];
        change.theirs.mark_kinds[at] = theirs.mark_kinds[slot];
        change.theirs.mark_notes[at] = theirs.mark_notes[slot];
        ++at;
    }
    for (int day = 0; day < added_days; ++day, ++at) {
        change.theirs.mark_keys[at] = tolve::make_date_key(grid_start + std::chrono::days{tolve::max_marks + day});
        change.theirs.mark_kinds[at] = 2;
        change.theirs.mark_notes[at] = note_of(tolve::max_marks + day, 1);
    }
    return change;
}

Change one_day_changed(tolve::Date grid_start)
{
    Change change{"one day", full_table(grid_start), {}, {}};
    change.ours = change.base;
    change.theirs = change.base;
    change.theirs.mark_kinds[30] = next_kind(change.theirs.mark_kinds[30], 1);
    change.theirs.mark_notes[30] = note_of(30, 1);
    return change;
}

// Whether the two hold the same marks, whatever their order.
bool same_marks(const MarkTable& a, const MarkTable& b)
{
    const int count = tolve::mark_count(a);
    if (count != tolve::mark_count(b))
        return false;
    for (int slot = 0; slot < count; ++slot) {
        const std::optional<int> at = tolve::slot_of_day(b, a.mark_keys[slot]);
        if (!at || b.mark_kinds[*at] != a.mark_kinds[slot] || b.mark_notes[*at] != a.mark_notes[slot])
            return false;
    }
    return true;
}

class Folders {
public:
    Folders()
    {
        if (!temp_.isValid() || !QDir().mkpath(program()) || !QDir().mkpath(incoming()))
            fail("cannot make the folders");
    }
    QString program() const { return temp_.filePath(QStringLiteral("program")); }
    QString file() const { return QDir(program()).filePath(tolve::mark_file_name); }
    tolve::MarkFilePlaces places() const
    {
        return {program(), temp_.filePath(QStringLiteral("user")), temp_.filePath(QStringLiteral("locks"))};
    }

    // The file holds `table`, as the calendar wrote it, with no kept copy beside it.
    void start_with(const MarkTable& table) const
    {
        for (const QString& kept : QDir(program()).entryList({QStringLiteral("tolve-*.ini")}))
            QFile::remove(QDir(program()).filePath(kept));
        write(file(), table);
    }
    // Another version, written where a sync keeps it before the rename: outside the folder
    // the watch sees, on the same file system.
    void stage(const MarkTable& table) const { write(staged(), table); }
    // As a sync puts its version in place: one rename over the file.
    void rename_over() const
    {
        if (std::rename(QFile::encodeName(staged()).constData(), QFile::encodeName(file()).constData()) != 0)
            fail("cannot rename the other version over the file");
    }

private:
    QString incoming() const { return temp_.filePath(QStringLiteral("incoming")); }
    QString staged() const { return QDir(incoming()).filePath(tolve::mark_file_name); }

    static void write(const QString& path, const MarkTable& table)
    {
        const QByteArray bytes = QByteArray::fromStdString(tolve::mark_file_text(table));
        QFile::remove(path);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            fail("cannot write a mark file");
    }

    QTemporaryDir temp_;
};

// A mark file that knows the change's base, its table now the change's own.
void read_base(const Folders& folders, MarkFile& file, MarkTable& marks, const Change& change)
{
    folders.start_with(change.base);
    marks = MarkTable{};
    if (!file.load_marks(marks).isEmpty() || !same_marks(marks, change.base))
        fail("the base version did not load as written");
    marks = change.ours;
}

struct TakeIn {
    double ms = 0;
    MarkTable merged;
    int notices = 0;
};

TakeIn time_take_in(const Folders& folders, const Change& change)
{
    std::vector<double> times;
    TakeIn result;
    for (int run = 0; run < take_in_runs; ++run) {
        MarkFile file(folders.places());
        MarkTable marks;
        read_base(folders, file, marks, change);
        folders.stage(change.theirs);
        folders.rename_over();
        QElapsedTimer clock;
        clock.start();
        const tolve::ChangesTakenIn taken = file.take_in_changes(marks);
        times.push_back(elapsed_ms(clock));
        result.merged = marks;
        result.notices = static_cast<int>(taken.notices.size());
    }
    // A take-in that found nothing to do would time nothing.
    if (!same_marks(result.merged, tolve::merge_marks(change.base, change.ours, change.theirs).merged))
        fail("the other version was not merged into the table");
    result.ms = median(std::move(times));
    return result;
}

// Counts the paint events of a window and all its widgets.
class PaintCounter : public QObject {
public:
    int paints = 0;

    void count(QWidget& window)
    {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>())
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Repaint {
    double ms = 0;
    double paints = 0;
};

// The grid, and the list when open, repainted from the table before the change to the table
// after it: the repaint that the take-in asks for, until every widget has painted.
Repaint time_repaint(tolve::CalendarState& state, tolve::CalendarWindow& calendar, PaintCounter& counter,
                     const MarkTable& before, const MarkTable& after)
{
    std::vector<double> times;
    int paints = 0;
    for (int run = 0; run < repaint_runs; ++run) {
        state.marks = before;
        calendar.repaint_marks();
        QCoreApplication::processEvents();
        state.marks = after;
        const int painted = counter.paints;
        QElapsedTimer clock;
        clock.start();
        calendar.repaint_marks();
        QCoreApplication::processEvents();
        times.push_back(elapsed_ms(clock));
        paints += counter.paints - painted;
    }
    return {median(std::move(times)), double(paints) / repaint_runs};
}

// Follows the watch from outside, through the application's events: when it has handled a
// change of the folder or the file, and when its settle timer fires.
class WatchFollower : public QObject {
public:
    explicit WatchFollower(const QElapsedTimer& clock) : clock_(clock) {}

    qint64 last_change = -1;  // on the clock, after the watch's own handler of the change
    qint64 fired = -1;        // as the settle timer's event arrives

    void reset() { last_change = fired = -1; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::SockAct)
            follow(object);
        else if (event->type() == QEvent::Timer && fired < 0 && is_settle_timer(object))
            fired = clock_.nsecsElapsed();
        return false;
    }

private:
    // The watcher's socket notifier is its grandchild. Connected before the notifier's event is
    // delivered, and after the watch's own connection, the slot sees the change once the watch
    // has handled it.
    void follow(QObject* notifier)
    {
        for (QObject* up = notifier->parent(); up; up = up->parent()) {
            auto* watcher = qobject_cast<QFileSystemWatcher*>(up);
            if (!watcher)
                continue;
            if (watcher != followed_) {
                followed_ = watcher;
                // Only before the timer: the take-in's own copy kept beside the file is a
                // change of the folder too, which the watch takes in again, finding nothing new.
                const auto seen = [this] {
                    if (fired < 0)
                        last_change = clock_.nsecsElapsed();
                };
                connect(watcher, &QFileSystemWatcher::directoryChanged, this, seen);
                connect(watcher, &QFileSystemWatcher::fileChanged, this, seen);
            }
            return;
        }
    }

    static bool is_settle_timer(QObject* object)
    {
        const auto* timer = qobject_cast<QTimer*>(object);
        return timer && timer->isSingleShot() && timer->intervalAsDuration() == tolve::MarkFileWatch::settle;
    }

    const QElapsedTimer& clock_;
    QPointer<QFileSystemWatcher> followed_;
};

struct Whole {
    double ms = 0;      // the notice of the change, then the take-in and the repaint
    double notice = 0;  // from the rename until the watch has handled the change
    double after = 0;   // from the settle timer to the repainted grid
    double waited = 0;  // the settle timer's wait, left out
};

// From the rename to the repainted grid, through the calendar's own watch. The saver only
// counts its writes: the write that follows a merge comes later and is no part of this.
Whole time_whole(const Folders& folders, tolve::WindowSet& windows, tolve::MarkSaver& saver, const Change& change)
{
    tolve::CalendarState& state = windows.state();
    tolve::CalendarWindow& calendar = windows.calendar_window();
    QElapsedTimer clock;
    clock.start();
    WatchFollower follower(clock);
    qApp->installEventFilter(&follower);
    std::vector<double> wholes, notices, afters, waits;
    for (int run = 0; run < whole_runs; ++run) {
        MarkFile file(folders.places());
        read_base(folders, file, state.marks, change);
        calendar.repaint_marks();
        folders.stage(change.theirs);
        const tolve::MarkFileWatch watch(file, windows, saver);
        QCoreApplication::processEvents();
        follower.reset();

        const qint64 start = clock.nsecsElapsed();
        folders.rename_over();
        while (follower.fired < 0 && clock.nsecsElapsed() - start < qint64{10'000'000'000})
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The paints the take-in left pending.
        QCoreApplication::processEvents();
        const qint64 end = clock.nsecsElapsed();
        if (follower.fired < 0 || follower.last_change < 0)
            fail("the watch did not take the change in");
        if (!same_marks(state.marks, tolve::merge_marks(change.base, change.ours, change.theirs).merged))
            fail("the watch did not merge the other version");
        notices.push_back(static_cast<double>(follower.last_change - start) / 1e6);
        afters.push_back(static_cast<double>(end - follower.fired) / 1e6);
        waits.push_back(static_cast<double>(follower.fired - follower.last_change) / 1e6);
        wholes.push_back(notices.back() + afters.back());
    }
    qApp->removeEventFilter(&follower);
    return {median(wholes), median(notices), median(afters), median(waits)};
}

}  // namespace

int main(int argc, char** argv)
{
    tolve::bench::use_offscreen_without_display();
    QApplication app(argc, argv);
    tolve::bench::drop_messages_containing("propagateSizeHints");
    // What a merge has to tell (the marks kept beside the file) is counted, not shown.
    int boxes = 0;
    tolve::set_message_box_handler([&boxes](const tolve::MessageRequest&) {
        ++boxes;
        return tolve::MessageAnswer::ok;
    });

    tolve::CalendarState state;
    tolve::bench::start_today(state);
    tolve::WindowSet windows(state);
    tolve::CalendarWindow& calendar = windows.calendar_window();
    // As the program connects it, so that a repaint of the grid refreshes the marked-dates list too.
    QObject::connect(&calendar, &tolve::CalendarWindow::grid_rebuilt, &windows,
                     &tolve::WindowSet::refresh_marked_dates);
    calendar.build_cal();
    QElapsedTimer shown;
    shown.start();
    while (!(calendar.windowHandle() && calendar.windowHandle()->isExposed()) && shown.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    const Folders folders;
    const Change changes[] = {half_changed(state.grid_start, true), one_day_changed(state.grid_start)};
    const Change no_conflict = half_changed(state.grid_start, false);

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("full table: %d marks, %d on the grid shown (every cell) and %d just after it, notes of 20 to %d "
                "characters\n",
                tolve::max_marks, grid_days, tolve::max_marks - grid_days, tolve::note_max_characters);
    const tolve::MarkMerge merge = tolve::merge_marks(changes[0].base, changes[0].ours, changes[0].theirs);
    std::printf("half the days: %d of %d days taken from the other version (%zu removed from the grid, %d added "
                "after it), %zu conflicts (changed here too: ours stays, theirs kept beside the file)\n",
                static_cast<int>(merge.taken.size()), tolve::max_marks, std::size(removed_slots), added_days,
                merge.conflicts.size());
    std::printf("one day: its kind and note changed\n");

    TakeIn taken[2];
    for (int i = 0; i < 2; ++i) {
        taken[i] = time_take_in(folders, changes[i]);
        std::printf("take in, %s, median of %d: %.3f ms (notices: %d)\n", changes[i].name, take_in_runs,
                    taken[i].ms, taken[i].notices);
    }
    const TakeIn plain = time_take_in(folders, no_conflict);
    std::printf("take in, %s, median of %d: %.3f ms (nothing kept beside the file)\n", no_conflict.name,
                take_in_runs, plain.ms);

    PaintCounter counter;
    counter.count(calendar);
    for (const bool list_open : {false, true}) {
        if (list_open) {
            windows.open_marked_dates();
            tolve::MarkedDatesWindow& list = windows.marked_dates_window();
            while (!(list.windowHandle() && list.windowHandle()->isExposed()) && shown.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            counter.count(list);
        }
        for (int i = 0; i < 2; ++i) {
            const Repaint repaint = time_repaint(state, calendar, counter, changes[i].ours, taken[i].merged);
            std::printf("repaint, %s, %s, median of %d: %.3f ms (%.1f widget paints)\n", changes[i].name,
                        list_open ? "grid and list" : "grid", repaint_runs, repaint.ms, repaint.paints);
        }
    }
    windows.marked_dates_window().hide();
    QCoreApplication::processEvents();

    tolve::MarkSaver saver([] {}, [] {}, [] {});
    for (const Change& change : changes) {
        const Whole whole = time_whole(folders, windows, saver, change);
        std::printf("rename to repainted grid, %s, median of %d: %.3f ms (the change noticed in %.3f ms, taken in "
                    "and painted in %.3f ms; the settle of %lld ms left out: waited %.1f ms)\n",
                    change.name, whole_runs, whole.ms, whole.notice, whole.after,
                    static_cast<long long>(tolve::MarkFileWatch::settle.count()), whole.waited);
    }
    std::printf("boxes the merges would have shown: %d\n", boxes);
    tolve::set_message_box_handler({});
    return 0;
}
