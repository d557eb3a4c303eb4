#pragma once
// The mark file on disk, "tolve.ini". It is read once at start-up and written soon after
// every change and at the close, and no mark may be lost on the way:
// - it lives beside the program when the program may write there, else in the per-user
//   data folder;
// - a lock beside it, held for the life of the program, keeps a second copy of the
//   calendar away from it;
// - every save writes a complete new file beside the old one and moves it over in one step,
//   so a crash, a kill or a full disk leaves the old file or the new one, never a torn one;
// - a file the calendar could not read whole, or that someone changed while it ran, is
//   kept aside under a name that says so before the new one takes its place;
// - a save that cannot write the file saves the marks in the per-user folder instead.
// What the user needs to hear comes back as sentences for the caller to show.

#include "core/mark_table.h"

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QIODevice;

namespace tolve {

struct CalendarState;

inline const QString mark_file_name = QStringLiteral("tolve.ini");

// A file larger than this is no mark file (those are a few kilobytes); it is treated as
// one that could not be read, and kept.
inline constexpr qint64 largest_mark_file = qint64{256} * 1024 * 1024;

struct MarkFilePlaces {
    QString program_dir;   // the directory of the running program
    QString per_user_dir;  // the per-user data folder, for when the program's cannot be written
};

enum class MarkFileClaim {
    claimed,         // this copy holds the lock
    held_elsewhere,  // another running copy of the calendar holds it
    unguarded,       // no lock could be made; the file is used without one
};

// Where a start finds the marks: the file it reads and writes, and the file its first read
// comes from when that is another one (the program folder's, on a user's first run).
struct MarkFilePlace {
    QString path;
    QString seed_path;
};

// The place a start uses, found without creating or changing anything.
MarkFilePlace choose_mark_file_place(const MarkFilePlaces& places);

// Which save this is: one of the session, soon after a change, or the one at the close.
enum class SaveMoment {
    during_session,
    at_close,
};

struct MarkFileBytes {
    QByteArray bytes;
    bool complete = false;  // read to its end without a failure
    QString failure;        // why not, when not
};

// Reads a whole open device, keeping what came before a failure.
MarkFileBytes read_mark_file_bytes(QIODevice& device);

class MarkFile {
public:
    explicit MarkFile(MarkFilePlaces places);
    ~MarkFile();
    MarkFile(const MarkFile&) = delete;
    MarkFile& operator=(const MarkFile&) = delete;

    // Chooses where the file lives and locks it until this object goes. A lock left by a
    // copy that was killed is taken over.
    MarkFileClaim claim();

    // The file chosen by claim().
    QString path() const { return path_; }
    QString lock_path() const { return path_ + QStringLiteral(".lock"); }

    // Points mark_file_path at the file and reads its marks into the empty table; a missing
    // file is created with the header line alone. Returns what to tell the user.
    QStringList load_marks(CalendarState& state);

    // Writes the whole table, as it is now, to the file; it may be called any number of
    // times. Every call has all the guards: a file changed by someone else since the last
    // read or write, or one that could not be read whole, is kept aside first, and when the
    // file cannot be written the marks go to the per-user folder (the same file there for
    // every later failure of this session). The file is read-only between saves.
    // Returns what to tell the user: a copy kept aside, every time; where the marks went
    // when the file could not be written, at the close always, during the session only at
    // the first failure since the last write that worked. A failed save is simply tried
    // again by the next call.
    QStringList save_marks(const CalendarState& state, SaveMoment moment);

private:
    void choose_path();
    // Keeps what is at path_ under a new name (a copy of `bytes`, or the file itself when it
    // could not be read); returns that name.
    std::optional<QString> keep_aside(const QString& kind, const QByteArray* bytes, QString* failure);
    // Writes the marks in the per-user folder; returns the sentence that says where, or that
    // they could not be saved.
    QString save_elsewhere(const QByteArray& text, const QString& failure);

    MarkFilePlaces places_;
    QString path_;
    QString seed_path_;  // where the first read comes from when it is not path_
    std::unique_ptr<QLockFile> lock_;
    // What the file held when it was read (absent: there was no file), unless it could not
    // be read whole.
    std::optional<QByteArray> read_hash_;
    bool read_whole_ = true;
    // Set while the session's saves fail and the user has been told so.
    bool failure_told_ = false;
    // Where this session's saves went when the file could not be written, with its lock.
    QString fallback_path_;
    std::unique_ptr<QLockFile> fallback_lock_;
};

struct MarkFileLook {
    QString path;       // the file a start would read
    bool found = false;  // there is one
    bool complete = true;
    QString failure;  // why it could not be read whole, when not
};

// For reading the marks outside a session, such as an export: finds the file exactly as a
// start would and reads its marks into the empty table, without taking the lock and
// without writing or creating anything.
MarkFileLook look_at_marks(const MarkFilePlaces& places, MarkTable& table);

}  // namespace tolve
