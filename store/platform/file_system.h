// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few things the mark file asks of the file system beyond QFile and QDir: who may write
// where, what tells one file from another, and names given, moved and removed. Each platform
// has its own implementation beside this header, chosen by the build.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tolve {

// What tells one file from another, and a file left alone from one written again since.
struct FileStamp {
    qint64 volume = 0;   // the device, or on Windows the volume's serial number
    qint64 file_id = 0;  // the inode, or on Windows the file index
    qint64 size = 0;
    qint64 modified_ns = 0;  // only compared for equality

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file `path` names, a link followed; absent when there is none.
std::optional<FileStamp> file_stamp(const QString& path);

// Whether `a` and `b` name one and the same file, whatever the spelling, case (where the
// system ignores it), links or ".." take each there: their volume and file number, not
// their names, are compared. False when either names nothing.
bool same_file_on_disk(const QString& a, const QString& b);

// Whether this user may create and remove files in the folder `dir`.
bool may_write_in(const QString& dir);

// Whether a save of this user may put a new file in the place of `file` and make it its
// own, in a folder it may write: not when the file is another user's. True when nothing
// is there.
bool may_replace(const QString& file);

// Whether `path` is a plain file of this user's, not a link nor a folder.
bool is_own_plain_file(const QString& path);

// Removes the file `path`, read-only or not.
bool remove_file(const QString& path);

// Moves the file or folder `from` to the name `to`, which nothing has.
bool move_aside(const QString& from, const QString& to);

// Whether two paths that differ only in the case of their letters name the same file, as
// on Windows.
bool paths_ignore_case();

// Gives the file `path` the second name `to` (a hard link), leaving it where it is.
bool second_name(const QString& path, const QString& to);

}  // namespace tolve
