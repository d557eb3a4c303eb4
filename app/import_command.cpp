// SPDX-License-Identifier: GPL-3.0-or-later
#include "import_command.h"

#include "app/command_line.h"
#include "app/platform/console.h"
#include "app/platform/single_copy.h"
#include "app/start_up.h"
#include "core/clock.h"
#include "store/mark_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <tuple>

namespace tolve {

namespace {

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

void tell(const QString& message)
{
    print(standard_error(), QStringLiteral("tolve: %1\n").arg(message));
}

int fail(const QString& message)
{
    tell(message);
    return 1;
}

QString source_name(const QString& source)
{
    return source == QStringLiteral("-") ? QCoreApplication::translate("CommandLine", "standard input") : source;
}

// Standard input through the C library: Qt's file on Windows takes the end of a pipe for a
// failure to read.
std::optional<std::string> read_standard_input(QString* failure)
{
    read_bytes_unchanged(stdin);
    constexpr std::size_t most = largest_ical_text + 1;
    std::string text;
    char buffer[65536];
    while (text.size() < most) {
        const std::size_t got = std::fread(buffer, 1, std::min(sizeof buffer, most - text.size()), stdin);
        if (got == 0)
            break;
        text.append(buffer, got);
    }
    if (std::ferror(stdin)) {
        *failure = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    return text;
}

// Reads a whole file, or standard input for "-", up to one byte more than an import takes,
// so that a larger one is told as such instead of read without end.
std::optional<std::string> read_source(const QString& source, QString* failure)
{
    if (source == QStringLiteral("-"))
        return read_standard_input(failure);
    constexpr qint64 most = static_cast<qint64>(largest_ical_text) + 1;
    if (QFileInfo(source).isDir()) {
        *failure = QCoreApplication::translate("CommandLine", "it is a folder");
        return std::nullopt;
    }
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        *failure = file.errorString();
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    while (static_cast<qint64>(text.size()) < most) {
        const qint64 got = file.read(buffer,
                                     std::min<qint64>(sizeof buffer, most - static_cast<qint64>(text.size())));
        if (got < 0) {
            *failure = file.errorString();
            return std::nullopt;
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// The window of recurring events: --from (else today) to --to (else a year later).
ImportOptions options_of(const CommandLine& command)
{
    ImportOptions options = default_import_options(command.import_from.value_or(local_today()));
    if (command.import_to)
        options.to = *command.import_to;
    options.kind = command.import_kind;
    options.dry_run = command.import_dry_run;
    return options;
}

QString iso(Date day)
{
    return QString::fromStdString(iso_date_text(day));
}

// The marks as (day, kind, note), in no particular slot.
std::vector<std::tuple<DateKey, MarkKind, std::string>> marks_of(const MarkTable& table)
{
    std::vector<std::tuple<DateKey, MarkKind, std::string>> out;
    for (int slot = 0; slot < max_marks; ++slot)
        if (table.mark_keys[slot] != no_date_key)
            out.emplace_back(table.mark_keys[slot], table.mark_kinds[slot], table.mark_notes[slot]);
    std::sort(out.begin(), out.end());
    return out;
}

bool changed(const ImportReport& report)
{
    return !report.taken.empty() || !report.updated.empty();
}

}  // namespace

int import_through_running_copy(const QString& lock_path, const QStringList& sources,
                                const std::vector<std::string>& texts, const ImportOptions& options)
{
    Q_UNUSED(sources);
    // The texts go, not the paths: the calendar opens nothing a caller names.
    ImportRequest request;
    for (const std::string& text : texts)
        request.texts.push_back(QByteArray::fromStdString(text));
    request.from = options.from;
    request.to = options.to;
    request.kind = options.kind.value_or(0);
    request.dry_run = options.dry_run;
    const ImportAnswer answer = ask_running_copy_to_import(lock_path, request);
    switch (answer.outcome) {
    case ImportAnswer::Outcome::imported: print(standard_output(), answer.report); return 0;
    case ImportAnswer::Outcome::not_ical: return fail(answer.report);
    case ImportAnswer::Outcome::busy:
        return fail(QCoreApplication::translate("SingleCopy",
                                                "Tolve is open on these marks with a box or the note dialog "
                                                "open; close it and import again. Nothing was imported."));
    case ImportAnswer::Outcome::too_big:
        return fail(QCoreApplication::translate("SingleCopy",
                                                "the open Tolve takes at most 16 MiB of iCalendar at a time; "
                                                "nothing was imported"));
    case ImportAnswer::Outcome::no_answer: break;
    }
    return fail(QCoreApplication::translate(
        "SingleCopy", "Tolve is open on these marks and did not answer; close it and import again. Nothing was "
                      "imported."));
}

int import_command(const CommandLine& command)
{
    const ImportOptions options = options_of(command);
    if (options.to < options.from) {
        tell(QCoreApplication::translate("CommandLine", "--to %1 is before the start of the import, %2")
                 .arg(iso(options.to), iso(options.from)));
        return 2;
    }

    // Every text is read, and found to be iCalendar, before the marks are touched.
    std::vector<std::string> texts;
    std::vector<IcalReading> readings;
    for (const QString& source : command.import_sources) {
        QString failure;
        std::optional<std::string> text = read_source(source, &failure);
        if (!text)
            return fail(QCoreApplication::translate("CommandLine", "cannot read %1: %2; nothing was imported")
                            .arg(source_name(source), failure));
        IcalReading reading = read_ical_days(*text, options);
        if (!reading.read)
            return fail(
                QCoreApplication::translate("CommandLine", "%1 is not an iCalendar file: %2; nothing was imported")
                    .arg(source_name(source), QString::fromStdString(reading.failure)));
        texts.push_back(std::move(*text));
        readings.push_back(std::move(reading));
    }

    MarkTable table;
    if (options.dry_run) {
        // As an export reads: no lock, nothing created or written.
        const MarkFileLook look = look_at_marks(mark_file_places(), table);
        if (!look.complete)
            tell(QCoreApplication::translate("CommandLine",
                                             "the marks in %1 could not be read whole (%2); the dry run starts "
                                             "from what could be read")
                     .arg(look.path, look.failure));
        const ImportOutcome outcome = import_ical_readings(table, readings, options);
        print(standard_output(), import_report_text(outcome));
        return 0;
    }

    MarkFile mark_file(session_mark_file_places());
    if (mark_file.claim() == MarkFileClaim::held_elsewhere)
        return import_through_running_copy(mark_file.lock_path(), command.import_sources, texts, options);
    for (const QString& notice : mark_file.load_marks(table))
        tell(notice);
    const ImportOutcome outcome = import_ical_readings(table, readings, options);
    if (!outcome.ok)
        return fail(outcome.failure);
    if (changed(outcome.report)) {
        for (const QString& notice : mark_file.save_marks(table, SaveMoment::at_close))
            tell(notice);
        // What a start would read now must hold the marks, or the import did not happen;
        // the save may have merged another program's version in (given back in `table`).
        MarkTable read_back;
        const MarkFileLook look = look_at_marks(mark_file_places(), read_back);
        if (!look.complete || marks_of(read_back) != marks_of(table)) {
            print(standard_output(), import_report_text(outcome));
            return fail(QCoreApplication::translate("CommandLine", "the imported marks could not be saved in %1")
                            .arg(mark_file.path()));
        }
    }
    print(standard_output(), import_report_text(outcome));
    return 0;
}

}  // namespace tolve
