// SPDX-License-Identifier: GPL-3.0-or-later
// iCalendar files dropped on the calendar window: only local .ics files are taken, so that
// anything else shows no drop under the cursor; what they hold is for the app to read.
#include "ui/calendar_window.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace tolve {

void CalendarWindow::accept_ical_drops(std::function<bool()> refused_now)
{
    drops_refused_ = std::move(refused_now);
    setAcceptDrops(true);
}

QStringList CalendarWindow::dropped_ical_files(const QMimeData& data)
{
    if (!data.hasUrls())
        return {};
    QStringList paths;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile())
            return {};
        const QString path = url.toLocalFile();
        if (!path.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive) || QFileInfo(path).isDir())
            return {};
        paths.append(path);
    }
    return paths;
}

bool CalendarWindow::takes_drop(QDropEvent& event) const
{
    if (!drops_refused_ || drops_refused_() || state_.quitting || !(event.possibleActions() & Qt::CopyAction))
        return false;
    const QMimeData* data = event.mimeData();
    return data && !dropped_ical_files(*data).isEmpty();
}

void CalendarWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!takes_drop(*event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// Asked again at every move: a box may have opened since the drag came in.
void CalendarWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (!takes_drop(*event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CalendarWindow::dropEvent(QDropEvent* event)
{
    if (!takes_drop(*event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The drag source waits for the drop's end: the box comes after it, not inside it.
    const QStringList paths = dropped_ical_files(*event->mimeData());
    QTimer::singleShot(0, this, [this, paths] { emit ical_files_dropped(paths); });
}

}  // namespace tolve
