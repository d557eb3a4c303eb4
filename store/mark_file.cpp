#include "mark_file.h"

#include "core/calendar_state.h"
#include "store/mark_lines.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tolve {

namespace {

constexpr QFileDevice::Permissions write_permissions =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup |
    QFileDevice::WriteOther;

QByteArray hash_of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Something is there: a file, a folder, or a link, even one that leads nowhere.
bool entry_exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

MarkFileBytes read_file(const QString& path)
{
    MarkFileBytes read;
    const QFileInfo info(path);
    if (!info.isFile()) {
        read.failure = info.isDir() ? QStringLiteral("it is a folder") : QStringLiteral("it is not a plain file");
        return read;
    }
    if (info.size() > largest_mark_file) {
        read.failure = QStringLiteral("it is larger than %1 MiB").arg(largest_mark_file >> 20);
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.failure = file.errorString();
        return read;
    }
    return read_mark_file_bytes(file);  // the file closes as it goes out of scope
}

// Creates a file that must not exist yet; on a failure nothing of it is left.
bool write_new_file(const QString& path, const QByteArray& bytes, QString* failure)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *failure = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *failure = file.errorString();
        file.close();
        file.remove();
        return false;
    }
    file.close();
    return true;
}

// The new text goes into a temporary file beside the old one, is flushed to disk and then
// moved over the old one in one step, already read-only: whenever this stops, the old file
// or the new one is there, never a part of either.
bool replace_file(const QString& path, const QByteArray& text, QString* failure)
{
    const QFileInfo existing(path);
    // The file is read-only between runs; the save needs it writable.
    const QFileDevice::Permissions before = existing.permissions();
    const bool lifted = existing.exists() && !existing.isWritable() &&
                        QFile::setPermissions(path, before | QFileDevice::WriteOwner);
    auto restore = [&] {
        if (lifted)
            QFile::setPermissions(path, before);
    };

    QSaveFile file(path);
    // Unbuffered, so that a full disk shows in write() itself and the file is discarded.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *failure = file.errorString();
        restore();
        return false;
    }
    if (file.write(text) != text.size()) {
        *failure = file.errorString();
        file.cancelWriting();
        file.commit();
        restore();
        return false;
    }
    file.setPermissions(file.permissions() & ~write_permissions);
    if (!file.commit()) {
        *failure = file.errorString();
        restore();
        return false;
    }
    return true;
}

// A name beside `path` that nothing has yet: tolve-<kind>-<date>-<time>[-n].ini.
QString unused_name_beside(const QString& path, const QString& kind)
{
    const QDir dir = QFileInfo(path).absoluteDir();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1;; ++n) {
        const QString suffix = n == 1 ? QString() : QStringLiteral("-%1").arg(n);
        const QString candidate =
            dir.filePath(QStringLiteral("tolve-%1-%2%3.ini").arg(kind, stamp, suffix));
        if (!entry_exists(candidate))
            return candidate;
    }
}

bool same_file(const QString& a, const QString& b)
{
    auto where = [](const QString& path) {
        const QFileInfo info(path);
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    return where(a) == where(b);
}

}  // namespace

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
            read.failure = QStringLiteral("it is larger than %1 MiB").arg(largest_mark_file >> 20);
            return read;
        }
        read.bytes.append(buffer.constData(), got);
    }
}

MarkFile::MarkFile(MarkFilePlaces places) : places_(std::move(places))
{
    choose_path();
}

MarkFile::~MarkFile() = default;

MarkFilePlace choose_mark_file_place(const MarkFilePlaces& places)
{
    MarkFilePlace place;
    const QString beside_program = QDir(places.program_dir).filePath(mark_file_name);
    const QFileInfo program_dir(places.program_dir);
    if (program_dir.isDir() && program_dir.isWritable()) {
        place.path = beside_program;
        return place;
    }
    // Installed where a normal user may not write: each user keeps marks of their own.
    place.path = QDir(places.per_user_dir).filePath(mark_file_name);
    // A user's first run takes the marks that lie beside the program, if any.
    if (!entry_exists(place.path) && QFileInfo(beside_program).isFile())
        place.seed_path = beside_program;
    return place;
}

MarkFileLook look_at_marks(const MarkFilePlaces& places, MarkTable& table)
{
    const MarkFilePlace place = choose_mark_file_place(places);
    MarkFileLook look;
    look.path = place.seed_path.isEmpty() ? place.path : place.seed_path;
    look.found = entry_exists(look.path);
    if (!look.found)
        return look;
    const MarkFileBytes read = read_file(look.path);
    read_mark_file_text(
        std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())), table,
        !read.complete);
    look.complete = read.complete;
    look.failure = read.failure;
    return look;
}

void MarkFile::choose_path()
{
    const MarkFilePlace place = choose_mark_file_place(places_);
    path_ = place.path;
    seed_path_ = place.seed_path;
    if (!QFileInfo(path_).absoluteDir().exists())
        QDir().mkpath(places_.per_user_dir);
}

MarkFileClaim MarkFile::claim()
{
    lock_ = std::make_unique<QLockFile>(lock_path());
    // The lock is held for hours: only a lock whose process is gone counts as stale.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return MarkFileClaim::claimed;
    const QLockFile::LockError error = lock_->error();
    lock_.reset();
    return error == QLockFile::LockFailedError ? MarkFileClaim::held_elsewhere
                                               : MarkFileClaim::unguarded;
}

QStringList MarkFile::load_marks(CalendarState& state)
{
    state.mark_file_path = path_.toStdString();
    const QString source = seed_path_.isEmpty() ? path_ : seed_path_;
    read_whole_ = true;
    read_hash_.reset();

    if (!entry_exists(source)) {
        // The first run in this place: the file starts with the header line alone.
        const QByteArray empty = QByteArray::fromStdString(empty_mark_file_text());
        QString failure;
        if (write_new_file(path_, empty, &failure))
            read_hash_ = hash_of(empty);
        return {};
    }

    const MarkFileBytes read = read_file(source);
    const MarkFileReading reading = read_mark_file_text(
        std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())),
        state.marks, !read.complete);

    if (!seed_path_.isEmpty()) {
        // The file beside the program is only read; the marks go to the user's own file.
        if (read.complete)
            return {};
        return {QStringLiteral("Tolve could not read all of the mark file\n%1\n(%2).\n\n"
                               "It shows the %3 marks it could read. That file is left as it is.")
                    .arg(native(source), read.failure)
                    .arg(reading.accepted)};
    }
    if (read.complete) {
        read_hash_ = hash_of(read.bytes);
        return {};
    }
    read_whole_ = false;
    return {QStringLiteral("Tolve could not read all of the mark file\n%1\n(%2).\n\n"
                           "It shows the %3 marks it could read. So that none of the others is "
                           "lost, that file will not be overwritten: when Tolve closes, it is kept "
                           "beside the new one as tolve-not-read-<date>-<time>.ini.")
                .arg(native(path_), read.failure)
                .arg(reading.accepted)};
}

std::optional<QString> MarkFile::keep_aside(const QString& kind, const QByteArray* bytes,
                                                   QString* failure)
{
    const QString target = unused_name_beside(path_, kind);
    if (bytes) {
        if (!write_new_file(target, *bytes, failure))
            return std::nullopt;
    } else if (!QDir().rename(path_, target)) {
        // What could not be read cannot be copied; it keeps its place under a new name.
        *failure = QStringLiteral("it could not be renamed to %1").arg(native(target));
        return std::nullopt;
    }
    return target;
}

QStringList MarkFile::save_marks(const CalendarState& state, SaveMoment moment)
{
    const QByteArray text = QByteArray::fromStdString(mark_file_text(state.marks));

    QStringList notices;
    QString failure;
    // Whatever is there now and would be lost by the write is kept aside first: a file that
    // could not be read whole, or one that someone else changed since it was last read or
    // written.
    bool may_replace = true;
    if (entry_exists(path_)) {
        const MarkFileBytes now = read_file(path_);
        const bool nothing_to_lose = now.complete && now.bytes == text;
        const bool changed = !read_hash_ || !now.complete || hash_of(now.bytes) != *read_hash_;
        if (!nothing_to_lose && (!read_whole_ || changed)) {
            const QString kind = read_whole_ ? QStringLiteral("changed") : QStringLiteral("not-read");
            QString keep_failure;
            const std::optional<QString> kept = keep_aside(kind, now.complete ? &now.bytes : nullptr, &keep_failure);
            if (kept) {
                notices += (read_whole_ ? QStringLiteral("The mark file\n%1\nwas changed by another program "
                                                         "while Tolve was open. That version is kept as\n%2")
                                        : QStringLiteral("Tolve could not read all of the mark file\n%1\n"
                                                         "when it started. That file is kept as\n%2"))
                               .arg(native(path_), native(*kept));
            } else {
                may_replace = false;
                failure = QStringLiteral("its earlier contents could not be kept aside: %1").arg(keep_failure);
            }
        }
    }

    if (may_replace && replace_file(path_, text, &failure)) {
        // The next save compares the file with what this one wrote, not with the first read.
        read_hash_ = hash_of(text);
        read_whole_ = true;
        failure_told_ = false;
        return notices;
    }
    const QString where = save_elsewhere(text, failure);
    if (moment == SaveMoment::at_close || !failure_told_)
        notices += where;
    if (moment == SaveMoment::during_session)
        failure_told_ = true;
    return notices;
}

QString MarkFile::save_elsewhere(const QByteArray& text, const QString& failure)
{
    QDir().mkpath(places_.per_user_dir);
    if (fallback_path_.isEmpty()) {
        const QString own = QDir(places_.per_user_dir).filePath(mark_file_name);
        // The user's own file is taken only when it is free: no marks there, no copy using
        // it. Taken, it stays this session's until the session ends.
        auto own_lock = std::make_unique<QLockFile>(own + QStringLiteral(".lock"));
        own_lock->setStaleLockTime(0);
        if (!same_file(own, path_) && !entry_exists(own) && own_lock->tryLock(0)) {
            fallback_path_ = own;
            fallback_lock_ = std::move(own_lock);
        } else {
            fallback_path_ = unused_name_beside(own, QStringLiteral("saved"));
        }
    }

    QString second_failure;
    if (replace_file(fallback_path_, text, &second_failure)) {
        return QStringLiteral("Tolve could not write the mark file\n%1\n(%2).\n\n"
                              "The marks were saved instead in\n%3")
            .arg(native(path_), failure, native(fallback_path_));
    }
    return QStringLiteral("Tolve could not write the mark file\n%1\n(%2),\n"
                          "nor save the marks instead in\n%3\n(%4).\n\n"
                          "The marks of this session could not be saved.")
        .arg(native(path_), failure, native(fallback_path_), second_failure);
}

}  // namespace tolve
