#pragma once
// The mark file on disk, "tolve.ini". It is read once at start-up and written once at the
// close, and no mark may be lost on the way:
// - it lives beside the program when the program may write there, else in the per-user
//   data folder;
// - a lock beside it, held for the life of the program, keeps a second copy of the
//   calendar away from it;
// - the close writes a complete new file beside the old one and moves it over in one step,
//   so a crash, a kill or a full disk leaves the old file or the new one, never a torn one;
// - a file the calendar could not read whole, or that someone changed while it ran, is
//   kept aside under a name that says so before the new one takes its place;
// - a close that cannot write the file saves the marks in the per-user folder instead.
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

    // Writes the whole table to the file; only the first call writes. Returns what to tell
    // the user.
    QStringList save_marks(const CalendarState& state);

private:
    void choose_path();
    // Keeps what is at path_ under a new name (a copy of `bytes`, or the file itself when it
    // could not be read); returns that name.
    std::optional<QString> keep_aside(const QString& kind, const QByteArray* bytes, QString* failure);
    QStringList save_elsewhere(const QByteArray& text, const QString& failure);

    MarkFilePlaces places_;
    QString path_;
    QString seed_path_;  // where the first read comes from when it is not path_
    std::unique_ptr<QLockFile> lock_;
    // What the file held when it was read (absent: there was no file), unless it could not
    // be read whole.
    std::optional<QByteArray> read_hash_;
    bool read_whole_ = true;
    bool saved_ = false;
};

}  // namespace tolve
