// SPDX-License-Identifier: GPL-3.0-or-later
#include "mark_file_watch.h"

#include "app/mark_saver.h"
#include "core/calendar_state.h"
#include "store/mark_file.h"
#include "ui/calendar_window.h"
#include "ui/note_dialog.h"
#include "ui/toolkit/message_box.h"
#include "ui/window_set.h"

#include <QApplication>
#include <QFileInfo>

namespace tolve {

MarkFileWatch::MarkFileWatch(MarkFile& file, WindowSet& windows, MarkSaver& saver)
    : file_(file), windows_(windows), saver_(saver)
{
    settle_.setSingleShot(true);
    settle_.setInterval(settle);
    connect(&settle_, &QTimer::timeout, this, &MarkFileWatch::take_in);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &MarkFileWatch::changed);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &MarkFileWatch::changed);
    watcher_.addPath(QFileInfo(file_.path()).absolutePath());
    watch_file();
}

void MarkFileWatch::watch_file()
{
    // Added anew: a watch that is still listed may hold the file the name had before. Gone,
    // the file is added again by the change of the folder that brings it back.
    if (watcher_.files().contains(file_.path()))
        watcher_.removePath(file_.path());
    if (QFileInfo::exists(file_.path()))
        watcher_.addPath(file_.path());
}

void MarkFileWatch::changed()
{
    watch_file();
    // Restarted by every change: a file written in place in several steps is read once the
    // writer is done, not half written; but a folder that never rests is still read.
    if (!settle_.isActive())
        burst_.start();
    if (burst_.elapsed() < longest_wait.count())
        settle_.start();
}

void MarkFileWatch::take_in()
{
    CalendarState& state = windows_.state();
    if (state.quitting)
        return;
    // Nothing is rebuilt under an open box or the note dialog: tried again once it is gone.
    const NoteDialog* note = windows_.existing_note_dialog();
    if (QApplication::activeModalWidget() || (note && note->isVisible())) {
        settle_.start();
        return;
    }
    watch_file();
    const MarkTable before = state.marks;
    const ChangesTakenIn taken = file_.take_in_changes(state.marks);
    if (taken.save_needed)
        saver_.marks_changed();
    QWidget* parent = nullptr;
    if (windows_.calendar_window_exists()) {
        CalendarWindow& calendar = windows_.calendar_window();
        if (state.marks != before)
            calendar.repaint_marks();
        parent = &calendar;
    }
    for (const QString& notice : taken.notices)
        show_message({parent, notice});
}

}  // namespace tolve
