// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A change of the mark file on disk, such as a synced folder's rename of another machine's
// version over it, shows in the running calendar: the folder and the file are watched, a
// burst of changes is taken in once it has settled (MarkFile::take_in_changes), and the grid
// and the list repaint without taking the focus. A change that leaves the table with marks of
// this run that the file lacks gets the saver's normal write. While a box or the note dialog
// is open the change waits, so that nothing is rebuilt under the user's hand; after the close
// has begun it is no longer taken in. A sync tool's conflict copy appearing in the folder is
// such a change too: the take-in merges it (MarkFile::take_in_changes).

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <chrono>

namespace tolve {

class MarkFile;
class MarkSaver;
class WindowSet;

class MarkFileWatch : public QObject {
    Q_OBJECT
public:
    // A sync writes and renames in a burst; the file is read once it has been quiet this long.
    static constexpr std::chrono::milliseconds settle{400};
    // Other files changing in the folder without a pause delay it no longer than this.
    static constexpr std::chrono::milliseconds longest_wait{2000};

    // All three must outlive it.
    MarkFileWatch(MarkFile& file, WindowSet& windows, MarkSaver& saver);

private:
    void changed();
    void take_in();
    // A rename puts another file under the name: the new one is watched again.
    void watch_file();

    MarkFile& file_;
    WindowSet& windows_;
    MarkSaver& saver_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    QElapsedTimer burst_;  // since the first change of the burst
};

}  // namespace tolve
