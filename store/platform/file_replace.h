// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Putting a new file in the place of an old one so that, whenever the process stops, the old
// file or the new one is there, whole. The new file is written completely beside the old one
// under a temporary name and flushed to disk; then it takes the old one's place in one step,
// and what was overwritten is still there under a temporary name, to be looked at and kept
// or removed. Nothing is moved away before the new file is written. Each platform has its
// own implementation beside this header, chosen by the build.

#include <QByteArray>
#include <QString>

namespace tolve {

// Whether `file_name` is one of the temporary files this writes for `of` and a kill may
// leave: "<of>.XXXXXX", six random letters and digits. A tail of small letters alone
// (".backup") is taken for someone's own name and not counted.
bool is_temporary_name(const QString& file_name, const QString& of);

// The six letters and digits of a save's temporary name that let a later start tell a file
// left under it for the calendar's own: drawn from the hashes of the file the save expects
// to replace and of the one it writes, in that order. A file left under such a name that,
// together with the mark file, is exactly those two holds nothing the calendar did not know.
QString temporary_tail(const QByteArray& replaced_hash, const QByteArray& written_hash);
// The tail of the second name a save without an exchange of names gives what it replaces
// (Windows), drawn from the tail of the new file's temporary name.
QString second_tail(const QString& tail);
// Whether a file left under the temporary name ending in `tail`, which holds what hashes to
// `left_hash` while the mark file holds what hashes to `file_hash`, is one of the two files
// of a save that named it so.
bool is_own_leftover(const QString& tail, const QByteArray& left_hash, const QByteArray& file_hash);

// Writes `bytes` to a new temporary file beside `path`, flushed to disk and read-only (on
// POSIX, the mode of the file at `path` without its write bits, when there is one; run as
// root, it gets that file's owner and group), named with `tail` when one is given and that
// name is free, else with a random one. Returns its path, or empty with `failure` set; a
// failed write leaves nothing behind.
QString write_temporary_beside(const QString& path, const QByteArray& bytes, QString* failure,
                               const QString& tail = {});

enum class Swap {
    placed,       // nothing was at `path`; the new file is there now
    exchanged,    // the new file is at `path`; what was there is now at `replaced`
    unsupported,  // this file system cannot keep what was there under a second name;
                  // nothing changed
    failed,       // nothing changed; see `failure`
};

// Puts `temporary` in the place of `path` in one step, keeping what was there.
Swap swap_into_place(const QString& temporary, const QString& path, QString* replaced, QString* failure);

// Puts `temporary` in the place of `path`, and what was there is gone: for after
// Swap::unsupported, once the caller has kept what it must.
bool move_over(const QString& temporary, const QString& path, QString* failure);

// Makes what the file `path` holds survive a power cut; false with `failure` set when the
// system could not.
bool flush_file(const QString& path, QString* failure);

// Makes the names in the folder of `path` as they now are survive a power cut; false with
// `failure` set when the system could not.
bool flush_folder_of(const QString& path, QString* failure);

}  // namespace tolve
