// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mark file on disk, "tolve.ini". It is read once at start-up and written soon after
// every change and at the close, and no mark may be lost on the way:
// - it lives beside the program when this user may replace the file there, else in the
//   per-user data folder; a session writes where it read, but for the marks a save had to
//   put in the per-user folder, which go back beside the program at the next save there;
// - a lock held for the life of the program keeps a second copy of the calendar on this
//   machine away from it; the lock lives in a local folder of this user's, never beside the
//   file, so that a synced folder neither carries it to another machine nor brings one back;
// - every save writes a complete new file beside the old one and puts it in the old one's
//   place in one step, so a crash, a kill or a full disk leaves the old file or the new
//   one, never a torn one, and what it replaced can still be looked at;
// - a file the calendar could not read whole, one with lines the reader skipped or
//   changed, or one that someone changed while it ran, is kept aside under a name that
//   says so before the new one takes its place;
// - a save that cannot write the file saves the marks in the per-user folder instead.
// What the user needs to hear comes back as sentences for the caller to show.

#include "core/mark_table.h"
#include "store/conflict_copies.h"
#include "store/platform/file_lock.h"
#include "store/platform/file_system.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace tolve {

inline const QString mark_file_name = QStringLiteral("tolve.ini");

// A file larger than this is no mark file (those are a few kilobytes); it is treated as
// one that could not be read, and kept.
inline constexpr qint64 largest_mark_file = qint64{256} * 1024 * 1024;

struct MarkFilePlaces {
    QString program_dir;   // the directory of the running program
    QString per_user_dir;  // the per-user data folder, for when the program's cannot be used
    QString lock_dir;      // this user's local folder on this machine for the locks; empty: no lock
};

// Where a start finds the marks.
struct MarkFilePlace {
    QString path;           // the file the session reads and writes
    QString seed_path;      // where its first read comes from instead: the program folder's
                            // file on a user's first run in the per-user folder, or the
                            // fallback below when it is newer than the file at `path`
    QString fallback_path;  // the per-user file, when it holds this program folder's marks
                            // (a save from this folder could not write its own file)
};

// A save from a program folder that puts the marks in the per-user tolve.ini records that
// folder in this file beside it, one line of UTF-8. A per-user tolve.ini without it is the
// file of the copies that cannot write their own folder (an installed copy), whoever wrote
// it, and a copy that can write its folder leaves it alone.
inline const QString fallback_record_suffix = QStringLiteral(".for");

// The place a start uses, found without creating or changing anything: beside the program
// when this user may write the folder and replace the file in it (not another user's file,
// whatever the folder's mode or sticky bit), else the per-user file. Beside the program, the
// first read comes from the per-user file instead when that file holds this folder's marks
// and is newer than the folder's own (or the folder has none).
MarkFilePlace choose_mark_file_place(const MarkFilePlaces& places);

// Which save this is: one of the session, soon after a change, or the one at the close.
enum class SaveMoment {
    during_session,
    at_close,
};

// The copies of the mark file kept beside it, each under a name that says why:
// tolve-<kind>-<date>-<time>.ini.
enum class KeptCopy {
    changed,   // changed by another program while the calendar ran
    not_read,  // could not be read whole at the start
    original,  // as it was before its lines were first written differently
    saved,     // a save's marks, in the per-user folder, when neither the file nor the user's own took them
};

// The file name of a kept copy: tolve-<kind>-<stamp>.ini.
QString kept_copy_name(KeptCopy kind, const QString& stamp);

enum class MarkFileClaim {
    claimed,         // this copy holds the lock
    held_elsewhere,  // another running copy of the calendar holds it
    unguarded,       // no lock could be had; the file is used without one
};

struct MarkFileBytes {
    QByteArray bytes;
    bool complete = false;  // read to its end without a failure
    QString failure;        // why not, when not
};

// Reads a whole open device, keeping what came before a failure.
MarkFileBytes read_mark_file_bytes(QIODevice& device);

struct ChangesTakenIn {
    QStringList notices;       // what to tell the user
    bool save_needed = false;  // the table holds changes of this run that the file lacks
};

class MarkFile {
public:
    // Chooses the place; creates the per-user folder when that is the place.
    explicit MarkFile(MarkFilePlaces places);
    ~MarkFile();
    MarkFile(const MarkFile&) = delete;
    MarkFile& operator=(const MarkFile&) = delete;

    // Locks the file until this object goes. A lock whose owner has ended, however it
    // ended, is taken over. Nothing is created beside the file: a lock file found there (one
    // of an earlier version, or another machine's brought by a sync) is left alone.
    MarkFileClaim claim();

    // The file chosen at construction.
    QString path() const { return path_; }
    // Its lock, in the lock folder, named after the file whatever the path that leads to it
    // (see lock_name_for); empty without a lock folder.
    QString lock_path() const { return lock_path_; }

    // Reads the file's marks into the empty table; a missing file is created with the header
    // line alone, and temporary files of an interrupted save are removed (kept aside, when
    // they may hold another program's version). A file with lines the reader skipped or
    // changed is copied aside whole at once. The conflict copies of a sync tool beside it
    // are merged in (see take_in_conflict_copies). Returns what to tell the user, in one
    // sentence for each matter.
    QStringList load_marks(MarkTable& marks);

    // Writes the whole table, as it is now, to the file; it may be called any number of
    // times. Every call has all the guards: a file changed by someone else since the last
    // read or write, or one that could not be read whole, is kept aside, and when the file
    // cannot be written the marks go to the per-user folder (the same file there for every
    // later failure of this session). The file is read-only between saves.
    // Returns what to tell the user: a copy kept aside, every time; where the marks went
    // when the file could not be written, at the close always, during the session only at
    // the first failure since the last write that worked. A failed save is simply tried
    // again by the next call.
    // A save whose table gives exactly the text last read from the file or written to it
    // writes nothing while a file is there, whoever changed it since.
    // A file another program changed meanwhile, read whole and all marks, is merged day by
    // day with the table (see merge_marks) and the merged table written and given back in
    // `marks`; the marks of that version that lost are kept beside it first, in a
    // tolve-changed file of their own, and told.
    QStringList save_marks(MarkTable& marks, SaveMoment moment);

    // While the calendar runs: when the file now differs from what this run last read or
    // wrote and can be read whole as marks alone, merges it into `marks` as a save would
    // (see save_marks), keeping aside what of it lost, and takes it as the file last read.
    // Nothing is written to the file: when the merged table holds exactly the file's marks
    // it is the file's table, and a later save without a change leaves the file alone; else
    // the caller's next save writes it. A file that has gone is never "all marks removed":
    // the save it asks for writes it again from the table. Nothing changes when the file is
    // as known or not readable whole. Then the conflict copies beside it are merged in (see
    // take_in_conflict_copies).
    ChangesTakenIn take_in_changes(MarkTable& marks);

private:
    // When `text`, the table `marks` as the file's text, would bring nothing new to the file,
    // the save leaves it as it is and gives what it has to tell: the calendar's own file is
    // only made read-only, and the marked days another program's version lacks are kept
    // beside it. Nothing when the save must write.
    std::optional<QStringList> left_alone(const QByteArray& text, const MarkTable& marks) const;
    // When another program changed the file since it was last read or written, and it can be
    // read whole as marks alone: merges it into `marks`, keeps aside what of it lost, and
    // takes it as the file last read. False, with nothing changed, when the save must keep
    // that version aside whole instead.
    bool merge_with_file(MarkTable& marks, QStringList* notices);
    // take_in_changes for the file itself.
    ChangesTakenIn take_in_file(MarkTable& marks);
    // While this copy holds the lock and the file is as last read or written: merges the
    // conflict copies beside it into `marks` (ConflictCopies), saves the merged table when
    // the file lacks it, and removes each copy once the file holds it.
    void take_in_conflict_copies(MarkTable& marks, QStringList* notices);
    // Whether the file holds exactly `marks`, as this run last read or wrote it.
    bool file_holds(const MarkTable& marks) const;
    // What the file held last, as bytes and as a table, kept in step.
    void remember(const QString& path, const QByteArray& bytes, const MarkTable& table);
    void forget();
    // The first run in this place: the file starts with the header line alone.
    void start_new_file();
    // Reads the marks of the file at `source` (path_, or the seed), keeping aside at once or
    // at the first save what the read could not take whole or took differently. Returns the
    // hash of its bytes when the table took all of them as they are; else empty.
    QByteArray read_existing(const QString& source, MarkTable& marks, QStringList* notices);
    // The sentence to tell when neither the file's folder nor the per-user one may be
    // written; else empty.
    QString no_writable_place() const;

    struct Snapshot {
        QByteArray hash;
        FileStamp stamp;
    };
    // What the file held last, read or written; absent when it was not read whole.
    std::optional<Snapshot> snapshot_of(const QString& path, const QByteArray& bytes) const;
    // Whether what a save replaced, now at `old`, is what this session last knew.
    bool is_as_known(const QString& old) const;
    // Moves what a save replaced out of the way: removed when nothing would be lost, else
    // kept under a name that says why, with the sentence to tell in `notice`. When it must be
    // kept and cannot be moved aside, it goes back in place of the new file: false, with
    // `failure` set, and the save has failed.
    bool dispose_of_replaced(const QString& old, const QString& target, const QByteArray& text, QString* notice,
                             QString* failure);
    // The same for a file system that cannot exchange two names: keeps the file at
    // `target` aside before the new one is moved over it.
    bool keep_before_replacing(const QString& target, const QByteArray& text, QString* notice, QString* failure);
    QString kept_notice(KeptCopy kind, const QString& kept) const;
    bool write_in_place(const QByteArray& text, const MarkTable& marks, QStringList* notices, QString* failure);
    // Writes the marks in the per-user folder; returns the sentence that says where, or
    // that they could not be saved.
    QString save_elsewhere(const QByteArray& text, const QString& failure);
    // After a write beside the program: the per-user file that stood in for it no longer
    // does. It goes when the table held all of its marks, else it is kept under a name that
    // says so, with the sentence to tell in `notices`. After a write of the per-user file as
    // this copy's own, a record of another folder beside it goes.
    void retire_fallback(QStringList* notices);
    // Removes what an interrupted save left under a temporary name when it holds nothing new;
    // keeps anything else aside, with a sentence in `notices`.
    void remove_interrupted_saves(QStringList* notices) const;

    MarkFilePlaces places_;
    QString path_;
    QString seed_path_;
    // The per-user file recorded as this folder's fallback; empty when there is none.
    QString folder_fallback_;
    // The hash of what that file holds when the table holds all of its marks (read whole at
    // the start, or written by this session).
    std::optional<QByteArray> fallback_known_;
    // The lock of the file at `file` in the lock folder; empty without one.
    QString lock_path_of(const QString& file) const;
    // Takes `lock` for the file at `file`, creating the lock folder when it is missing.
    FileLock::Result take_lock(FileLock& lock, const QString& file) const;

    QString lock_path_;
    FileLock lock_;
    bool claimed_ = false;
    // What the file held when last read or written; absent: no file, or one not read whole.
    std::optional<Snapshot> known_;
    // The table the file held then, the base of a merge; present exactly when known_ is.
    std::optional<MarkTable> base_;
    // Set when the file now at path_ must be kept aside at the next save whatever it
    // holds, and under which kind of name: not_read, original.
    std::optional<KeptCopy> keep_as_;
    // Set while the session's saves fail and the user has been told so.
    bool failure_told_ = false;
    // Set when the last save went to the per-user folder instead of the file.
    bool elsewhere_newer_ = false;
    // Where this session's saves went when the file could not be written, with its lock.
    QString fallback_path_;
    FileLock fallback_lock_;
    ConflictCopies conflict_copies_;
};

struct MarkFileLook {
    QString path;        // the file a start would read
    bool found = false;  // there is one
    bool complete = true;
    QString failure;  // why it could not be read whole, when not
};

// For reading the marks outside a session, such as an export: finds the file exactly as a
// start would and reads its marks into the empty table, without taking the lock and
// without writing or creating anything.
MarkFileLook look_at_marks(const MarkFilePlaces& places, MarkTable& table);

}  // namespace tolve
