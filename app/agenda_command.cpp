// SPDX-License-Identifier: GPL-3.0-or-later
#include "agenda_command.h"

#include "app/platform/console.h"
#include "app/start_up.h"
#include "core/agenda.h"
#include "core/clock.h"
#include "store/mark_file.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

namespace tolve {

namespace {

int fail(const QString& message)
{
    const QByteArray bytes = QStringLiteral("tolve: %1\n").arg(message).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), standard_error());
    return 1;
}

}  // namespace

int print_agenda(int days)
{
    MarkTable table;
    const MarkFileLook look = look_at_marks(mark_file_places(), table);
    // Part of the marks would pass for all of them: a day left out would look unmarked.
    if (!look.complete) {
        return fail(QCoreApplication::translate(
                        "CommandLine", "the marks in %1 could not be read whole (%2); no agenda was printed")
                        .arg(look.path, look.failure));
    }
    const std::string kind = QCoreApplication::translate("CommandLine", "mark %1",
                                                         "the kind of a marked day in the agenda; %1 is 1, 2 or 3")
                                 .toStdString();
    QByteArray bytes;
    for (const std::string& line : agenda_lines(table, local_today(), days, kind)) {
        bytes += QString::fromStdString(line).toLocal8Bit();
        bytes += '\n';
    }
    std::FILE* out = standard_output();
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out) ==
                         static_cast<std::size_t>(bytes.size());
    if (std::fflush(out) != 0 || !written)
        return fail(QCoreApplication::translate("CommandLine", "cannot write the agenda to standard output"));
    return 0;
}

}  // namespace tolve
