// SPDX-License-Identifier: GPL-3.0-or-later
#include "mark_file.h"

#include "core/mark_merge.h"
#include "core/mark_rules.h"
#include "core/texts.h"
#include "store/mark_file_support.h"
#include "store/mark_lines.h"
#include "store/platform/file_replace.h"
#include "store/platform/file_system.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <functional>

namespace tolve {

namespace {

// Loads the marks and saves them, keeping aside file contents this session does not know. The
// constructor picks the path, claim takes the lock, and load_marks records in known_ what the file
// held, or in keep_as_ why its old contents must be kept. A save writes a temporary file, swaps it
// into place and only then compares the replaced file with known_. When the save fails,
// save_elsewhere writes to a fallback path that stays the same for the session. claim belongs
// before load_marks, since only a claimed session tidies interrupted saves.
QByteArray hash_of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool same_file(const QString& a, const QString& b)
{
    auto where = [](const QString& path) {
        const QFileInfo info(path);
        const QString canonical = info.canonicalFilePath();
        // The canonical path resolves links but is empty for a path that does not exist; the
        // cleaned absolute path takes its place, so that missing files can be compared too.
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    return where(a) == where(b);
}

QString record_of(const QString& fallback)
{
    return fallback + fallback_record_suffix;
}

// Whether the record beside the per-user file names this program folder.
bool is_fallback_of(const QString& fallback, const QString& program_dir)
{
    QFile record(record_of(fallback));
    if (!QFileInfo(record.fileName()).isFile() || !record.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 longest = 64 * 1024;  // a path, nothing like it in size
    QByteArray line = record.read(longest + 1);
    if (line.size() > longest)
        return false;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return !line.isEmpty() && same_file(QString::fromUtf8(line), program_dir);
}

// A link is followed to the file it names, so that a save replaces that file, not the link.
QString followed(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    // A link that leads nowhere has no canonical path, and the link's own path is then used.
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? path : target;
}

// Without its write bits, as every save leaves the file; a file system without them keeps it
// as it is.
void make_read_only(const QString& path)
{
    constexpr QFileDevice::Permissions writable = QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                                  QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileDevice::Permissions now = QFile::permissions(path);
    if (now & writable)
        QFile::setPermissions(path, now & ~writable);
}

// This user may write the folder and replace the file in it.
bool may_use_program_folder(const QString& dir, const QString& file)
{
    return QFileInfo(dir).isDir() && may_write_in(dir) && may_replace(file);
}

// How many lines the reader skipped or changed, and why, one reason a line.
QString changes_told(const MarkFileReading& reading)
{
    static constexpr std::array<std::array<const char*, 2>, line_change_kinds> why = {{
        {"- %n line past the hundredth mark (at most 100 days can be marked)",
         QT_TRANSLATE_N_NOOP("MarkFile", "- %n lines past the hundredth mark (at most 100 days can be marked)")},
        {"- %n line repeating a day read before",
         QT_TRANSLATE_N_NOOP("MarkFile", "- %n lines repeating a day read before")},
        {"- %n line with a date that is no real day of the years 100 to 9999",
         QT_TRANSLATE_N_NOOP("MarkFile", "- %n lines with a date that is no real day of the years 100 to 9999")},
        {"- %n line with a date too large to be read",
         QT_TRANSLATE_N_NOOP("MarkFile", "- %n lines with a date too large to be read")},
        {"- %n line with a kind of mark other than 1, 2 or 3",
         QT_TRANSLATE_N_NOOP("MarkFile", "- %n lines with a kind of mark other than 1, 2 or 3")},
        {"- %n line that are not marks", QT_TRANSLATE_N_NOOP("MarkFile", "- %n lines that are not marks")},
        {"- %n line not in UTF-8, read as Windows-1252 and written in UTF-8 from now on",
         QT_TRANSLATE_N_NOOP("MarkFile", "- %n lines not in UTF-8, read as Windows-1252 and written in UTF-8 from "
                                         "now on")},
        {"- %n line that will be written differently",
         QT_TRANSLATE_N_NOOP("MarkFile", "- %n lines that will be written differently")},
    }};
    QStringList lines;
    for (std::size_t i = 0; i < line_change_kinds; ++i) {
        if (reading.changed[i] > 0)
            lines += counted(reading.changed[i], why[i][0], why[i][1]);
    }
    return lines.join(QLatin1Char('\n'));
}

// Puts `text` in the place of `target` in one step: written whole beside it under a temporary
// name, then exchanged with it, or, where the file system cannot exchange two names, moved
// over it. After an exchange `dispose` deals with what was replaced, now at the temporary
// name; `before_move` runs before a move. Either may fail the replace. A failure removes
// the temporary file, but not after an exchange: `dispose` has then seen to both names.
// `tail` names the temporary file (see temporary_tail); empty, the name is random. A failure
// to flush the folder afterwards fails the replace too: the new name might not outlast a
// power cut.
bool replace_whole(const QString& target, const QByteArray& text, const QString& tail,
                   const std::function<bool(const QString& replaced)>& dispose,
                   const std::function<bool()>& before_move, QString* failure)
{
    const QString temporary = write_temporary_beside(target, text, failure, tail);
    if (temporary.isEmpty())
        return false;
    QString replaced;
    switch (swap_into_place(temporary, target, &replaced, failure)) {
    case Swap::placed: break;
    case Swap::exchanged:
        if (!dispose(replaced))
            return false;
        break;
    case Swap::unsupported:
        if (!before_move() || !move_over(temporary, target, failure)) {
            remove_file(temporary);
            return false;
        }
        break;
    case Swap::failed: remove_file(temporary); return false;
    }
    if (!flush_folder_of(target, failure)) {
        *failure = QCoreApplication::translate("MarkFile", "its folder could not be flushed to disk: %1")
                       .arg(*failure);
        return false;
    }
    return true;
}

// Records beside the per-user file `fallback` that it holds the marks of `program_dir`.
bool write_record(const QString& fallback, const QString& program_dir, QString* failure)
{
    const QByteArray line = QDir::cleanPath(QFileInfo(program_dir).absoluteFilePath()).toUtf8() + '\n';
    return replace_whole(
        record_of(fallback), line, QString(),
        [](const QString& old) {
            remove_file(old);  // a record, of this folder or of one that gave the file up
            return true;
        },
        [] { return true; }, failure);
}

}  // namespace

QString kept_copy_name(KeptCopy kind, const QString& stamp)
{
    const auto word = [kind] {
        switch (kind) {
        case KeptCopy::changed: return QStringLiteral("changed");
        case KeptCopy::not_read: return QStringLiteral("not-read");
        case KeptCopy::original: return QStringLiteral("original");
        case KeptCopy::saved: return QStringLiteral("saved");
        }
        return QString();
    };
    return QStringLiteral("tolve-%1-%2.ini").arg(word(), stamp);
}

MarkFileBytes read_mark_file_bytes(QIODevice& device)
{
    MarkFileBytes read;
    constexpr qint64 chunk = 64 * 1024;
    QByteArray buffer(chunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = device.read(buffer.data(), chunk);
        if (got < 0) {
            read.failure = device.errorString();
            return read;
        }
        if (got == 0) {
            read.complete = true;
            return read;
        }
        if (read.bytes.size() + got > largest_mark_file) {
            read.failure = larger_than_largest();
            return read;
        }
        read.bytes.append(buffer.constData(), got);
    }
}

MarkFilePlace choose_mark_file_place(const MarkFilePlaces& places)
{
    MarkFilePlace place;
    const QString beside_program = QDir(places.program_dir).filePath(mark_file_name);
    const QString own = QDir(places.per_user_dir).filePath(mark_file_name);
    if (may_use_program_folder(places.program_dir, beside_program)) {
        place.path = beside_program;
        const QFileInfo beside(beside_program);
        const QFileInfo users(own);
        // Only a save from this folder that could not write beside the program makes the
        // user's file this folder's: else it is another copy's, and not this one's to show.
        if (users.isFile() && is_fallback_of(own, places.program_dir)) {
            place.fallback_path = own;
            if (!entry_exists(beside_program) || (beside.isFile() && users.lastModified() > beside.lastModified()))
                place.seed_path = own;
        }
        return place;
    }
    // Installed where this user may not write: each user keeps marks of their own.
    place.path = own;
    // A user's first run takes the marks that lie beside the program, if any.
    if (!entry_exists(own) && QFileInfo(beside_program).isFile())
        place.seed_path = beside_program;
    return place;
}

// Chooses and reads the file as MarkFile does, but takes no lock, starts no new file and keeps no
// copy or snapshot, so nothing here prepares for a save.
MarkFileLook look_at_marks(const MarkFilePlaces& places, MarkTable& table)
{
    const MarkFilePlace place = choose_mark_file_place(places);
    MarkFileLook look;
    look.path = place.seed_path.isEmpty() ? place.path : place.seed_path;
    look.found = entry_exists(look.path);
    if (!look.found)
        return look;
    const MarkFileBytes read = read_file(look.path);
    read_mark_file_text(std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())),
                        table, !read.complete);
    look.complete = read.complete;
    look.failure = read.failure;
    return look;
}

MarkFile::MarkFile(MarkFilePlaces places) : places_(std::move(places))
{
    const MarkFilePlace place = choose_mark_file_place(places_);
    path_ = place.path;
    seed_path_ = place.seed_path;
    folder_fallback_ = place.fallback_path;
    if (!QFileInfo(path_).absoluteDir().exists())
        QDir().mkpath(places_.per_user_dir);
    lock_path_ = lock_path_of(path_);
}

MarkFile::~MarkFile() = default;

MarkFileClaim MarkFile::claim()
{
    if (lock_path_.isEmpty())
        return MarkFileClaim::unguarded;
    switch (take_lock(lock_, path_)) {
    case FileLock::Result::taken: claimed_ = true; return MarkFileClaim::claimed;
    case FileLock::Result::held: return MarkFileClaim::held_elsewhere;
    case FileLock::Result::failed: break;
    }
    return MarkFileClaim::unguarded;
}

QString MarkFile::lock_path_of(const QString& file) const
{
    if (places_.lock_dir.isEmpty())
        return {};
    return QDir(places_.lock_dir).filePath(lock_name_for(file));
}

FileLock::Result MarkFile::take_lock(FileLock& lock, const QString& file) const
{
    const QString path = file == path_ ? lock_path_ : lock_path_of(file);
    if (path.isEmpty())
        return FileLock::Result::failed;
    QDir().mkpath(places_.lock_dir);
    return lock.take(path);
}

void MarkFile::remove_interrupted_saves(QStringList* notices) const
{
    // Only the holder of the lock saves here from this machine, so no save of this machine is
    // under way. A copy on another machine sharing the file may be saving: of its temporary
    // files only one that holds nothing new goes, so none of its marks is lost. The saves
    // write beside the file a link leads to.
    const QFileInfo file(followed(path_));
    const QDir dir = file.absoluteDir();
    const MarkFileBytes now = read_file(file.filePath());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!is_temporary_name(name, file.fileName()))
            continue;
        const QString entry = dir.filePath(name);
        if (!is_own_plain_file(entry))
            continue;
        // A save killed after the names changed places leaves what it replaced, which may be
        // another program's version: only a file with nothing new in it goes.
        const MarkFileBytes left = read_file(entry);
        if (left.complete &&
            (left.bytes.isEmpty() ||
             (now.complete && (left.bytes == now.bytes ||
                               is_own_leftover(name.right(6), hash_of(left.bytes), hash_of(now.bytes)))))) {
            remove_file(entry);
            continue;
        }
        const QString kept = unused_name_beside(file.filePath(), KeptCopy::changed);
        if (!move_aside(entry, kept)) {
            *notices += QCoreApplication::translate(
                            "MarkFile", "A save of the mark file\n%1\nwas interrupted and left beside it a "
                                        "version that may hold marks Tolve did not write. It could "
                                        "not be renamed, so it is left as\n%2")
                            .arg(native(path_), native(entry));
            continue;
        }
        // Nothing is replaced by this move: a failure to flush loses nothing that was safe.
        QString failure;
        if (flush_file(kept, &failure))
            flush_folder_of(kept, &failure);
        *notices += QCoreApplication::translate(
                        "MarkFile", "A save of the mark file\n%1\nwas interrupted and left beside it a "
                                    "version that may hold marks Tolve did not write. That version "
                                    "is kept as\n%2")
                        .arg(native(path_), native(kept));
    }
}

std::optional<MarkFile::Snapshot> MarkFile::snapshot_of(const QString& path, const QByteArray& bytes) const
{
    // The stamp comes from the file, the hash from the bytes handed in, so the caller must pass
    // what the file holds. Without a stamp there is no snapshot, and the file later counts as
    // unknown.
    const std::optional<FileStamp> stamp = file_stamp(path);
    if (!stamp)
        return std::nullopt;
    return Snapshot{hash_of(bytes), *stamp};
}

QStringList MarkFile::load_marks(MarkTable& marks)
{
    forget();
    keep_as_.reset();
    QStringList notices;
    if (claimed_)
        remove_interrupted_saves(&notices);

    fallback_known_.reset();
    const bool from_fallback = !folder_fallback_.isEmpty() && seed_path_ == folder_fallback_;
    if (from_fallback) {
        notices += QCoreApplication::translate(
                       "MarkFile", "The marks in\n%1\nare newer than those in\n%2\n(Tolve could not write "
                                   "that file when it last saved there). Tolve shows the newer marks and "
                                   "saves them in that file again.")
                       .arg(native(seed_path_), native(path_));
    }
    const QString source = seed_path_.isEmpty() ? path_ : seed_path_;
    if (!entry_exists(source)) {
        start_new_file();
    } else if (const QByteArray taken = read_existing(source, marks, &notices); from_fallback) {
        if (!taken.isEmpty())
            fallback_known_ = taken;
        // The folder's own file is older and is replaced at the next save, as one this
        // session knows; one that cannot be read whole is kept aside then.
        if (entry_exists(path_)) {
            const MarkFileBytes own = read_file(path_);
            if (own.complete) {
                MarkTable own_marks{};
                read_mark_file_text(
                    std::string_view(own.bytes.constData(), static_cast<std::size_t>(own.bytes.size())),
                    own_marks);
                remember(path_, own.bytes, own_marks);
            } else
                keep_as_ = KeptCopy::not_read;
        }
        // The marks are newer than the folder's file: the next save writes them there.
        elsewhere_newer_ = true;
    }
    take_in_conflict_copies(marks, &notices);
    if (const QString unsaved = no_writable_place(); !unsaved.isEmpty())
        notices += unsaved;
    return notices;
}

void MarkFile::start_new_file()
{
    const QByteArray empty = QByteArray::fromStdString(empty_mark_file_text());
    QString failure;
    if (write_new_file(path_, empty, &failure))
        remember(path_, empty, MarkTable{});
}

QByteArray MarkFile::read_existing(const QString& source, MarkTable& marks, QStringList* notices)
{
    const MarkFileBytes read = read_file(source);
    const MarkFileReading reading = read_mark_file_text(
        std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())), marks,
        !read.complete);
    const bool replaced_later = source == path_;
    if (!read.complete) {
        if (replaced_later)
            keep_as_ = KeptCopy::not_read;
        *notices += counted(
                        reading.accepted,
                        "Tolve could not read all of the mark file\n%1\n(%2).\n\n"
                        "It shows the %n marks it could read.",
                        QT_TRANSLATE_N_NOOP("MarkFile", "Tolve could not read all of the mark file\n%1\n(%2).\n\n"
                                                        "It shows the %n marks it could read."))
                        .arg(native(source), read.failure) +
                    QLatin1Char(' ') +
                    (replaced_later ? QCoreApplication::translate(
                                          "MarkFile", "So that none of the others is lost, that file will not be "
                                                      "overwritten: when Tolve saves, it is kept beside the "
                                                      "new one as %1.")
                                          .arg(kept_copy_name(KeptCopy::not_read, QStringLiteral("<date>-<time>")))
                                    : QCoreApplication::translate("MarkFile", "That file is left as it is."));
        return {};
    }
    if (replaced_later)
        remember(path_, read.bytes, marks);
    if (reading.lossless())
        // The snapshot just taken holds these bytes' hash: a long file is not hashed twice.
        return replaced_later && known_ ? known_->hash : hash_of(read.bytes);
    const QString told = counted(reading.changed_lines(),
                                 "Tolve skipped or changed %n line of the mark file\n%1\nwhen it read it:\n%2",
                                 QT_TRANSLATE_N_NOOP("MarkFile", "Tolve skipped or changed %n lines of the mark "
                                                                 "file\n%1\nwhen it read it:\n%2"))
                             .arg(native(source), changes_told(reading)) +
                         QStringLiteral("\n\n");
    QString kept_at;
    QString failure;
    if (!replaced_later) {
        *notices += told + QCoreApplication::translate("MarkFile", "That file is left as it is.");
    } else if (kept_at = unused_name_beside(path_, KeptCopy::original);
               write_kept_copy(kept_at, read.bytes, &failure)) {
        *notices += told + QCoreApplication::translate("MarkFile",
                                                       "So that nothing of it is lost, the file as it was "
                                                       "is kept as\n%1")
                               .arg(native(kept_at));
    } else {
        keep_as_ = KeptCopy::original;
        *notices += told + QCoreApplication::translate("MarkFile",
                                                       "It could not be copied aside now (%1), so when Tolve "
                                                       "saves, the file as it was is kept beside the new one "
                                                       "as %2.")
                               .arg(failure, kept_copy_name(KeptCopy::original, QStringLiteral("<date>-<time>")));
    }
    return {};
}

QString MarkFile::no_writable_place() const
{
    if (may_write_in(QFileInfo(path_).absolutePath()) || may_write_in(places_.per_user_dir))
        return {};
    return QCoreApplication::translate("MarkFile",
                                       "Tolve can write its marks neither beside the program in\n%1\nnor in "
                                       "your own folder\n%2\n\nThe marks you make in this session cannot be "
                                       "saved.")
        .arg(native(places_.program_dir), native(places_.per_user_dir));
}

bool MarkFile::is_as_known(const QString& old) const
{
    // With no snapshot the answer is no, so the caller keeps the file instead of removing it.
    if (!known_)
        return false;
    const MarkFileBytes now = read_file(old);
    if (now.complete)
        return hash_of(now.bytes) == known_->hash;
    // It cannot be read now (no descriptors left, a failing disk): then it is the file last
    // read or written when it is still the same file, untouched.
    const std::optional<Snapshot> then = snapshot_of(old, {});
    // Only the stamps are compared; the hash in this snapshot was made from no bytes and says
    // nothing about the file.
    return then && then->stamp == known_->stamp;
}

QString MarkFile::kept_notice(KeptCopy kind, const QString& kept) const
{
    switch (kind) {
    case KeptCopy::changed:
        return QCoreApplication::translate("MarkFile",
                                           "The mark file\n%1\nwas changed by another program while Tolve "
                                           "was open. That version is kept as\n%2")
            .arg(native(path_), native(kept));
    case KeptCopy::not_read:
        return QCoreApplication::translate("MarkFile",
                                           "Tolve could not read all of the mark file\n%1\nwhen it started. "
                                           "That file is kept as\n%2")
            .arg(native(path_), native(kept));
    case KeptCopy::original:
    case KeptCopy::saved: break;  // a save elsewhere keeps nothing of this file aside
    }
    return QCoreApplication::translate("MarkFile",
                                       "The mark file\n%1\nas it was before Tolve first wrote it is kept as\n%2")
        .arg(native(path_), native(kept));
}

bool MarkFile::dispose_of_replaced(const QString& old, const QString& target, const QByteArray& text,
                                   QString* notice, QString* failure)
{
    std::optional<KeptCopy> kind = keep_as_;
    if (!kind) {
        const MarkFileBytes now = read_file(old);
        // Nothing would be lost: the file as this session last knew it, or the new text.
        if (is_as_known(old) || (now.complete && now.bytes == text)) {
            remove_file(old);
            return true;
        }
        kind = KeptCopy::changed;
    }
    const QString kept = unused_name_beside(target, *kind);
    if (move_aside(old, kept)) {
        *notice = kept_notice(*kind, kept);
        // Its name reaches the disk with the folder's flush that ends the replace.
        if (!QFileInfo(kept).isFile() || flush_file(kept, failure))
            return true;
        *failure = QCoreApplication::translate(
                       "MarkFile", "its earlier contents, kept aside, could not be flushed to disk: %1")
                       .arg(*failure);
        return false;
    }
    // Left under its temporary name, it would go with the next start's tidying of interrupted
    // saves. Exchanging the two names again needs no room in the folder, so it goes back in
    // place and the new text goes elsewhere. Should another program have removed the new file
    // meanwhile, it is simply put back.
    QString ours;
    QString swap_failure;
    const Swap back = swap_into_place(old, target, &ours, &swap_failure);
    if (back == Swap::exchanged)
        remove_file(ours);
    if (back == Swap::exchanged || back == Swap::placed) {
        *failure = QCoreApplication::translate("MarkFile", "its earlier contents could not be kept aside");
        return false;
    }
    *notice = kept_notice(*kind, old);
    return true;
}

bool MarkFile::keep_before_replacing(const QString& target, const QByteArray& text, QString* notice,
                                     QString* failure)
{
    std::optional<KeptCopy> kind = keep_as_;
    const MarkFileBytes now = read_file(target);
    if (!kind) {
        if (!entry_exists(target) || (now.complete && now.bytes == text) ||
            (known_ && now.complete && hash_of(now.bytes) == known_->hash))
            return true;
        kind = KeptCopy::changed;
    }
    const QString kept = unused_name_beside(target, *kind);
    // A copy when it can be read; else the file itself under a second name, or, a folder or
    // a file that cannot be linked, moved under that name.
    const bool ok = now.complete ? write_kept_copy(kept, now.bytes, failure)
                                 : (second_name(target, kept) || move_aside(target, kept));
    if (!ok) {
        if (!now.complete)
            *failure = QCoreApplication::translate("MarkFile", "it could not be renamed to %1").arg(native(kept));
        *failure = QCoreApplication::translate("MarkFile", "its earlier contents could not be kept aside: %1")
                       .arg(*failure);
        return false;
    }
    *notice = kept_notice(*kind, kept);
    // A second name or a move: the copy too must be on disk before the move over the file.
    if (!now.complete &&
        ((QFileInfo(kept).isFile() && !flush_file(kept, failure)) || !flush_folder_of(kept, failure))) {
        *failure = QCoreApplication::translate(
                       "MarkFile", "its earlier contents, kept aside, could not be flushed to disk: %1")
                       .arg(*failure);
        return false;
    }
    return true;
}

bool MarkFile::write_in_place(const QByteArray& text, const MarkTable& marks, QStringList* notices,
                              QString* failure)
{
    const QString target = followed(path_);
    // Named so that a start after a kill may remove the file left under the temporary name
    // when it is this text or the file as last known; never when the file must be kept aside.
    const QByteArray text_hash = hash_of(text);
    const QString tail = known_ && !keep_as_ && known_->hash != text_hash ? temporary_tail(known_->hash, text_hash)
                                                                          : QString();
    QString notice;
    const bool replaced = replace_whole(
        target, text, tail,
        [&](const QString& old) { return dispose_of_replaced(old, target, text, &notice, failure); },
        [&] { return keep_before_replacing(target, text, &notice, failure); }, failure);
    // A copy kept aside is told even when the save fails afterwards.
    if (!notice.isEmpty())
        *notices += notice;
    if (!replaced) {
        // Failed after the new file was put in place (its folder could not be flushed): the
        // next save finds the file as this one left it, not changed by someone else.
        if (const MarkFileBytes now = read_file(target); now.complete && now.bytes == text) {
            remember(target, text, marks);
            keep_as_.reset();
        }
        return false;
    }
    // The next save compares the file with what this one wrote, not with the first read.
    remember(target, text, marks);
    keep_as_.reset();
    return true;
}

std::optional<QStringList> MarkFile::left_alone(const QByteArray& text, const MarkTable& marks) const
{
    // A file to be kept aside at this save, or marks saved elsewhere since the last write here
    // (newer than this file, so that the next start would take them), still need the write.
    if (!known_ || keep_as_ || elsewhere_newer_ || hash_of(text) != known_->hash)
        return std::nullopt;
    const QString target = followed(path_);
    // A vanished file is never "all marks removed": it is written again, as is anything else
    // that took its place and is no file.
    if (!QFileInfo(target).isFile())
        return std::nullopt;
    // The calendar's own is made read-only, as a write would have left it.
    if (is_as_known(target)) {
        make_read_only(target);
        return QStringList();
    }
    // Another program's version is newer than this unchanged table and stays. But a file
    // emptied or damaged by a sync is not the user's wish to remove those days: the days it
    // lacks are kept beside it, and the user is told.
    const MarkFileBytes now = read_file(target);
    if (!now.complete)
        return std::nullopt;  // written as before, that version kept aside whole
    MarkTable theirs{};
    const MarkFileReading reading = read_mark_file_text(
        std::string_view(now.bytes.constData(), static_cast<std::size_t>(now.bytes.size())), theirs);
    // Past the hundredth its days are not all in the table; written as before then.
    if (reading.changed[static_cast<std::size_t>(LineChange::past_hundredth)] > 0)
        return std::nullopt;
    // Days removed by another machine's own change go, as that machine wants. Only a file left
    // with no mark at all, or with lines that are no marks, may be a sync's accident.
    if (mark_count(theirs) > 0 && reading.lossless())
        return QStringList();
    MarkTable lacking{};
    int kept = 0;
    for (int slot = 0; slot < mark_count(marks); ++slot) {
        if (slot_of_day(theirs, marks.mark_keys[slot]))
            continue;
        lacking.mark_keys[kept] = marks.mark_keys[slot];
        lacking.mark_kinds[kept] = marks.mark_kinds[slot];
        lacking.mark_notes[kept] = marks.mark_notes[slot];
        ++kept;
    }
    if (kept == 0)
        return QStringList();
    const QString kept_at = unused_name_beside(target, KeptCopy::changed);
    QString failure;
    if (!write_kept_copy(kept_at, QByteArray::fromStdString(mark_file_text(lacking)), &failure))
        return std::nullopt;
    return QStringList{
        counted(kept,
                "The mark file\n%1\nwas changed by another program while Tolve was open, and no "
                "longer holds %n marked day that Tolve showed. That version is kept as it is; the "
                "days it lacks are kept as\n%2",
                QT_TRANSLATE_N_NOOP("MarkFile", "The mark file\n%1\nwas changed by another program while "
                                                "Tolve was open, and no longer holds %n marked days that Tolve "
                                                "showed. That version is kept as it is; the days it lacks are "
                                                "kept as\n%2"))
            .arg(native(path_), native(kept_at))};
}

void MarkFile::remember(const QString& path, const QByteArray& bytes, const MarkTable& table)
{
    known_ = snapshot_of(path, bytes);
    if (known_)
        base_ = table;
    else
        base_.reset();
}

void MarkFile::forget()
{
    known_.reset();
    base_.reset();
}

bool MarkFile::merge_with_file(MarkTable& marks, QStringList* notices)
{
    if (!known_ || !base_ || keep_as_)
        return false;
    const QString target = followed(path_);
    if (!QFileInfo(target).isFile() || is_as_known(target))
        return false;
    const MarkFileBytes now = read_file(target);
    if (!now.complete)
        return false;
    MarkTable theirs{};
    // Lines that are no marks, or more than 100 marks, cannot come back from a table: that
    // version is kept aside whole, as before.
    if (!read_mark_file_text(std::string_view(now.bytes.constData(), static_cast<std::size_t>(now.bytes.size())),
                             theirs)
             .lossless())
        return false;
    const std::optional<Snapshot> seen = snapshot_of(target, now.bytes);
    if (!seen)
        return false;
    MarkMerge merge = merge_marks(*base_, marks, theirs);

    // What would be lost by writing the merge: their marks that lost, and, when their version
    // holds no mark at all (more often a sync's accident than a wish), the days it took away.
    MarkTable aside{};
    int kept = 0;
    const auto keep = [&](DateKey day, MarkKind kind, const std::string& note) {
        if (kept >= max_marks)
            return false;
        aside.mark_keys[kept] = day;
        aside.mark_kinds[kept] = kind;
        aside.mark_notes[kept] = note;
        ++kept;
        return true;
    };
    QStringList both_changed;
    QStringList past_hundredth;
    QStringList emptied;
    const auto day_text = [](DateKey day) {
        const std::optional<Date> date = date_of_key(day);
        return date ? QString::fromStdString(caption_text(*date)) : QString::number(day);
    };
    for (const DayMark& mark : merge.set_aside) {
        if (!keep(mark.day, mark.kind, mark.note))
            return false;
        const bool over = std::find(merge.over_limit.begin(), merge.over_limit.end(), mark.day) !=
                          merge.over_limit.end();
        (over ? past_hundredth : both_changed) += day_text(mark.day);
    }
    if (mark_count(theirs) == 0) {
        for (const TakenDay& taken : merge.taken) {
            const std::optional<int> slot = slot_of_day(marks, taken.day);
            if (taken.change != TakenChange::removed || !slot)
                continue;
            if (!keep(taken.day, marks.mark_kinds[*slot], marks.mark_notes[*slot]))
                return false;
            emptied += day_text(taken.day);
        }
    }
    if (kept > 0) {
        const QString kept_at = unused_name_beside(target, KeptCopy::changed);
        QString failure;
        // Written and flushed before the file is replaced; when it cannot be, the save keeps
        // that whole version aside instead.
        if (!write_kept_copy(kept_at, QByteArray::fromStdString(mark_file_text(aside)), &failure))
            return false;
        QStringList told{QCoreApplication::translate("MarkFile",
                                                     "The mark file\n%1\nwas changed by another program while "
                                                     "Tolve was open. Tolve has merged that version's marks with "
                                                     "its own.")
                             .arg(native(path_))};
        const QString comma = QStringLiteral(", ");
        if (!both_changed.isEmpty())
            told += counted(static_cast<int>(both_changed.size()),
                            "Both changed %1: Tolve kept its own marks of that day.",
                            QT_TRANSLATE_N_NOOP("MarkFile",
                                                "Both changed %1: Tolve kept its own marks of those days."))
                        .arg(both_changed.join(comma));
        if (!past_hundredth.isEmpty())
            told += counted(static_cast<int>(past_hundredth.size()),
                            "%1 did not fit beside the other marks (at most 100 days can be marked).",
                            QT_TRANSLATE_N_NOOP("MarkFile", "%1 did not fit beside the other marks (at most 100 "
                                                            "days can be marked)."))
                        .arg(past_hundredth.join(comma));
        if (!emptied.isEmpty())
            told += counted(static_cast<int>(emptied.size()), "That version holds no mark at all, not even %1.",
                            QT_TRANSLATE_N_NOOP("MarkFile", "That version holds no mark at all, not even %1."))
                        .arg(emptied.join(comma));
        told += counted(
                    kept,
                    "So that nothing is lost, the marks of the day that are not in the file now are kept as\n%1",
                    QT_TRANSLATE_N_NOOP("MarkFile", "So that nothing is lost, the marks of the days that are not "
                                                    "in the file now are kept as\n%1"))
                    .arg(native(kept_at));
        *notices += told.join(QStringLiteral("\n\n"));
    }
    // Should another program replace the file again before the new one takes its place, what
    // it replaced is not this version and is kept aside whole.
    known_ = seen;
    base_ = theirs;
    marks = std::move(merge.merged);
    return true;
}

QStringList MarkFile::save_marks(MarkTable& marks, SaveMoment moment)
{
    QByteArray text = QByteArray::fromStdString(mark_file_text(marks));
    if (std::optional<QStringList> told = left_alone(text, marks))
        return *told;
    QStringList notices;
    if (merge_with_file(marks, &notices))
        text = QByteArray::fromStdString(mark_file_text(marks));
    QString failure;
    if (write_in_place(text, marks, &notices, &failure)) {
        retire_fallback(&notices);
        failure_told_ = false;
        elsewhere_newer_ = false;
        return notices;
    }
    elsewhere_newer_ = true;
    const QString where = save_elsewhere(text, failure);
    if (moment == SaveMoment::at_close || !failure_told_)
        notices += where;
    if (moment == SaveMoment::during_session)
        failure_told_ = true;
    return notices;
}

ChangesTakenIn MarkFile::take_in_changes(MarkTable& marks)
{
    ChangesTakenIn taken = take_in_file(marks);
    take_in_conflict_copies(marks, &taken.notices);
    return taken;
}

void MarkFile::take_in_conflict_copies(MarkTable& marks, QStringList* notices)
{
    // Not while the file holds a version not yet taken in: its save would keep it aside.
    if (!claimed_ || !known_ || !is_as_known(followed(path_)))
        return;
    const std::vector<ConflictCopyTaken> taken = conflict_copies_.merge_into(followed(path_), marks, notices);
    if (taken.empty())
        return;
    if (!file_holds(marks))
        *notices += save_marks(marks, SaveMoment::during_session);
    *notices += conflict_copies_.finish(taken, file_holds(marks));
}

bool MarkFile::file_holds(const MarkTable& marks) const
{
    return known_ && !elsewhere_newer_ &&
           known_->hash == hash_of(QByteArray::fromStdString(mark_file_text(marks))) &&
           is_as_known(followed(path_));
}

ChangesTakenIn MarkFile::take_in_file(MarkTable& marks)
{
    ChangesTakenIn taken;
    // Removed by hand or by a sync of another machine's removal: a table with marks is
    // written again, an empty one makes the header line again.
    if (!entry_exists(followed(path_)) && QFileInfo(path_).absoluteDir().exists()) {
        taken.save_needed = true;
        return taken;
    }
    MarkTable merged = marks;
    if (!merge_with_file(merged, &taken.notices))
        return {};
    // Holding the file's marks in another order, the table is the file's own: its text is
    // then the file's bytes, and a save with nothing new leaves the file alone.
    const MarkTable& theirs = *base_;
    const int count = mark_count(merged);
    bool same = count == mark_count(theirs);
    for (int slot = 0; same && slot < count; ++slot) {
        const std::optional<int> at = slot_of_day(theirs, merged.mark_keys[slot]);
        same = at && theirs.mark_kinds[*at] == merged.mark_kinds[slot] &&
               theirs.mark_notes[*at] == merged.mark_notes[slot];
    }
    marks = same ? theirs : std::move(merged);
    taken.save_needed = !same;
    return taken;
}

QString MarkFile::save_elsewhere(const QByteArray& text, const QString& failure)
{
    QDir().mkpath(places_.per_user_dir);
    if (fallback_path_.isEmpty()) {
        const QString own = QDir(places_.per_user_dir).filePath(mark_file_name);
        // The user's own file is taken only when it is free: no marks there, or only this
        // folder's that the table holds, and no copy using it. Taken, it stays this session's
        // until the session ends, recorded as this folder's so that the next start here reads
        // it and no other copy does; without the record, it is not taken.
        const auto held_by_table = [&] {
            if (own != folder_fallback_ || !fallback_known_)
                return false;
            const MarkFileBytes now = read_file(own);
            return now.complete && hash_of(now.bytes) == *fallback_known_;
        };
        QString record_failure;
        if (!same_file(own, path_) && (!entry_exists(own) || held_by_table()) &&
            take_lock(fallback_lock_, own) == FileLock::Result::taken &&
            write_record(own, places_.program_dir, &record_failure)) {
            fallback_path_ = own;
            folder_fallback_ = own;
        } else {
            fallback_lock_.release();
            fallback_path_ = unused_name_beside(own, KeptCopy::saved);
        }
    }

    QString second_failure;
    const bool saved = replace_whole(
        fallback_path_, text, QString(),
        [](const QString& old) {
            // What it replaced is this session's own earlier save.
            remove_file(old);
            return true;
        },
        [] { return true; }, &second_failure);
    if (saved) {
        if (fallback_path_ == folder_fallback_)
            fallback_known_ = hash_of(text);
        return QCoreApplication::translate("MarkFile", "Tolve could not write the mark file\n%1\n(%2).\n\n"
                                                       "The marks were saved instead in\n%3")
            .arg(native(path_), failure, native(fallback_path_));
    }
    return QCoreApplication::translate("MarkFile", "Tolve could not write the mark file\n%1\n(%2),\n"
                                                   "nor save the marks instead in\n%3\n(%4).\n\n"
                                                   "The marks of this session could not be saved.")
        .arg(native(path_), failure, native(fallback_path_), second_failure);
}

void MarkFile::retire_fallback(QStringList* notices)
{
    const QString own = QDir(places_.per_user_dir).filePath(mark_file_name);
    if (same_file(path_, own)) {
        // Written as this copy's own file (it cannot write its folder), the per-user file holds
        // no other folder's marks any more: that folder's next start must not take these and
        // then remove them as its own fallback. A record of this copy's folder stays, for its
        // start once it can write the folder again.
        if (QFileInfo(record_of(own)).isFile() && !is_fallback_of(own, places_.program_dir))
            remove_file(record_of(own));
        return;
    }
    if (folder_fallback_.isEmpty())
        return;
    const QString fallback = folder_fallback_;
    // A copy that uses that file as its own (one that cannot write its folder) keeps it; it
    // is only no longer this folder's.
    const bool ours = fallback_lock_.taken() || take_lock(fallback_lock_, fallback) == FileLock::Result::taken;
    if (ours && entry_exists(fallback)) {
        const MarkFileBytes now = read_file(fallback);
        if (fallback_known_ && now.complete && hash_of(now.bytes) == *fallback_known_) {
            remove_file(fallback);  // all of it was just written beside the program
        } else {
            const QString kept = unused_name_beside(fallback, KeptCopy::saved);
            if (!move_aside(fallback, kept)) {
                // Still recorded, it is tried again at the next save.
                fallback_lock_.release();
                return;
            }
            *notices += QCoreApplication::translate(
                            "MarkFile", "Tolve has written its marks in\n%1\nagain. The marks it had saved "
                                        "instead in\n%2\nmay hold some it does not show; they are kept as\n%3")
                            .arg(native(path_), native(fallback), native(kept));
        }
    }
    remove_file(record_of(fallback));
    fallback_lock_.release();
    fallback_path_.clear();
    folder_fallback_.clear();
    fallback_known_.reset();
}

}  // namespace tolve
