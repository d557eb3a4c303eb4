// SPDX-License-Identifier: GPL-3.0-or-later
#include "mark_saver.h"

#include "core/calendar_state.h"
#include "store/mark_file.h"
#include "ui/calendar_window.h"
#include "ui/toolkit/descriptor_reserve.h"
#include "ui/toolkit/message_box.h"
#include "ui/window_set.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace tolve {

namespace {

// The saver of the running program, for the exit-time write.
MarkSaver* running_saver = nullptr;

// Set while a write must not wait for a box: its notices are shown once it has returned.
bool notices_after_write = false;

// Over the main window while it exists.
void show_notices(const QStringList& notices, WindowSet& windows)
{
    if (notices_after_write) {
        if (!notices.isEmpty())
            QTimer::singleShot(0, QCoreApplication::instance(),
                               [notices, &windows] { show_notices(notices, windows); });
        return;
    }
    for (const QString& notice : notices)
        show_message({windows.calendar_window_exists() ? &windows.calendar_window() : nullptr, notice});
}

// A session save that merged another machine's marks into the table: the grid and the list
// show them. Queued, so that no handler below the save (a box's loop, the note dialog's
// own) finds its window rebuilt under it; the focus stays where the user is.
void show_merged_marks(WindowSet& windows)
{
    if (!windows.calendar_window_exists())
        return;
    CalendarWindow& calendar = windows.calendar_window();
    QTimer::singleShot(0, &calendar, [&calendar] { calendar.repaint_marks(); });
}

// The last write may spend the descriptors kept for it: when the process has none left, they
// are all the marks have.
QStringList last_save(MarkFile& file, MarkTable& marks)
{
    const SpentReserve spent;
    return file.save_marks(marks, SaveMoment::at_close);
}

}  // namespace

MarkSaver::MarkSaver(Save session_save, Save close_save, Save quiet_save)
    : session_save_(std::move(session_save)),
      close_save_(std::move(close_save)),
      quiet_save_(std::move(quiet_save))
{
    timer_.setSingleShot(true);
    timer_.setInterval(delay);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        changed_ = false;
        session_save_();
    });

    // Qt's last word before the program ends: the end of exec(), or the end of the Windows
    // session, after which Windows ends the process before main could write.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &timer_, [this] { finish(); });

    static const bool registered = std::atexit(save_at_exit) == 0;
    (void)registered;
    running_saver = this;
}

MarkSaver::~MarkSaver()
{
    // A normal end has finished; exit() after main returns has nothing left to write.
    if (running_saver == this)
        running_saver = nullptr;
}

void MarkSaver::marks_changed()
{
    changed_ = true;
    if (closed_)
        return;  // finish() writes it, as a close does
    // Not restarted by later changes: a long burst still reaches the disk within `delay`.
    if (!timer_.isActive())
        timer_.start();
}

void MarkSaver::save_now()
{
    if (closed_) {
        marks_changed();
        return;
    }
    timer_.stop();
    changed_ = false;
    // Whoever waits for this write (a second copy) hears of it at once; a box it has to
    // show follows.
    const bool before = notices_after_write;
    notices_after_write = true;
    session_save_();
    notices_after_write = before;
}

void MarkSaver::save_at_close()
{
    timer_.stop();
    changed_ = false;
    closed_ = true;
    close_save_();
}

void MarkSaver::finish()
{
    if (!closed_ || changed_)
        save_at_close();
}

void MarkSaver::save_at_exit()
{
    MarkSaver* saver = running_saver;
    running_saver = nullptr;
    if (!saver || (saver->closed_ && !saver->changed_))
        return;
    saver->timer_.stop();
    saver->changed_ = false;
    saver->closed_ = true;
    saver->quiet_save_();
}

void load_marks(MarkFile& file, MarkTable& marks)
{
    for (const QString& notice : file.load_marks(marks))
        show_message({nullptr, notice});
}

std::unique_ptr<MarkSaver> mark_saver(MarkFile& file, WindowSet& windows)
{
    // Every save gives the merged table back into the state, also at the close: a later save
    // of this run starts from it.
    MarkTable& marks = windows.state().marks;
    return std::make_unique<MarkSaver>(
        [&file, &windows, &marks] {
            const MarkTable before = marks;
            const QStringList notices = file.save_marks(marks, SaveMoment::during_session);
            if (marks != before)
                show_merged_marks(windows);
            show_notices(notices, windows);
        },
        [&file, &windows, &marks] { show_notices(last_save(file, marks), windows); },
        [&file, &marks] {
            for (const QString& notice : last_save(file, marks))
                std::fprintf(stderr, "tolve: %s\n", qPrintable(notice));
        });
}

}  // namespace tolve
