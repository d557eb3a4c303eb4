// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_ical.h"

#include "app/ical/ical_calendar.h"
#include "app/platform/console.h"
#include "app/start_up.h"
#include "store/mark_file.h"
#include "store/platform/file_system.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <chrono>
#include <cstdio>

namespace tolve {

namespace {

int fail(const QString& message)
{
    std::fputs(qPrintable(QStringLiteral("tolve: %1\n").arg(message)), standard_error());
    return 1;
}

}  // namespace

int export_ical(const QString& target)
{
    // Without changing the mark file, its time is what tells a client that this export is
    // newer than one it took before (LAST-MODIFIED, SEQUENCE). The time is taken before the
    // marks are read, so that a save in between can only make the export look older than
    // it is, never newer: the next export is then newer still.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    MarksVersion version{now, now};
    MarkTable table;
    MarkFileLook look = look_at_marks(mark_file_places(), table);
    if (const std::optional<FileStamp> stamp = look.found ? file_stamp(look.path) : std::nullopt) {
        version.modified = std::chrono::floor<std::chrono::seconds>(
            std::chrono::sys_time<std::chrono::nanoseconds>{std::chrono::nanoseconds{stamp->modified_ns}});
        table = MarkTable{};
        look = look_at_marks(mark_file_places(), table);
    }
    if (!look.complete) {
        return fail(QCoreApplication::translate(
                        "CommandLine", "the marks in %1 could not be read whole (%2); nothing was exported")
                        .arg(look.path, look.failure));
    }
    const std::string text = ical_calendar(table, version);
    const QByteArray bytes = QByteArray::fromStdString(text);

    if (target == QStringLiteral("-")) {
        std::FILE* out = standard_output();
        write_bytes_unchanged(out);
        const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out) ==
                             static_cast<std::size_t>(bytes.size());
        if (std::fflush(out) != 0 || !written)
            return fail(
                QCoreApplication::translate("CommandLine", "cannot write the calendar to standard output"));
        return 0;
    }
    // The export replaces its target whole; over the mark file it would take every mark. The
    // files themselves are compared: a name differing in case (on Windows), a link or ".."
    // leads there as well.
    if (look.found && same_file_on_disk(target, look.path))
        return fail(QStringLiteral("%1 is the mark file itself; choose another file for the export").arg(target));
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(
            QCoreApplication::translate("CommandLine", "cannot write %1: %2").arg(target, file.errorString()));
    return 0;
}

}  // namespace tolve
