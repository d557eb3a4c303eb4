// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "app/platform/console.h"
#include "core/agenda.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace tolve {

namespace {

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// Qt names the program in the usage's first line as it was started.
QString help_text(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    const QString started_as = QCoreApplication::instance() ? QCoreApplication::arguments().value(0) : QString();
    const QString named = program_name_in_usage(started_as);
    const qsizetype at = started_as.isEmpty() ? -1 : text.indexOf(started_as);
    if (named != started_as && at >= 0 && at < text.indexOf(QLatin1Char('\n')))
        text.replace(at, started_as.size(), named);
    return text;
}

// A whole number of days, digits only: "+3", " 3" or "3.0" is a mistake rather than a number.
std::optional<int> agenda_days(const QString& text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const int days = text.toInt();
    if (days < 1 || days > agenda_max_days)
        return std::nullopt;
    return days;
}

CommandLine done(int status)
{
    CommandLine command;
    command.action = CommandLine::Action::done;
    command.exit_status = status;
    return command;
}

}  // namespace

CommandLine read_command_line(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "A desktop calendar that shows thirteen weeks at a glance, with marked days and notes."));
    // Qt's session restore starts the program again with "-session <id>", one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Show the version and exit."));
    const QCommandLineOption export_ical(
        QStringLiteral("export-ical"),
        QCoreApplication::translate(
            "CommandLine",
            "Write every marked day as an all-day event to <file> in iCalendar format "
            "(- for standard output) and exit, without opening a window or changing the marks.",
            "<file> names the value, as the help shows it"),
        QCoreApplication::translate("CommandLine", "file", "the value's name in the help"));
    const QCommandLineOption agenda(
        QStringLiteral("agenda"),
        QCoreApplication::translate(
            "CommandLine",
            "Print the marked days from today for the next 7 days, or as many days as the number "
            "after it says (--agenda 1: today alone), one line each: weekday, date, kind and the "
            "note's first line, parted by tabs; and exit, without opening a window or changing the marks.",
            "keep --agenda 1 as it is"));
    QCommandLineOption session(QStringLiteral("session"), QStringLiteral("Restore a desktop session."),
                               QStringLiteral("id"));
    session.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({help, version, export_ical, agenda, session});

    const auto usage_error = [&](const QString& error) {
        print(standard_error(), QStringLiteral("tolve: %1\n\n%2").arg(error, help_text(parser)));
        return done(2);
    };
    if (!parser.parse(arguments))
        return usage_error(parser.errorText());
    // The number of days is the one argument, and only after --agenda.
    const QStringList arguments_left = parser.positionalArguments();
    const qsizetype allowed = parser.isSet(agenda) ? 1 : 0;
    if (arguments_left.size() > allowed)
        return usage_error(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                               .arg(arguments_left.at(allowed)));
    if (parser.isSet(help)) {
        print(standard_output(), help_text(parser));
        return done(0);
    }
    if (parser.isSet(version)) {
        print(standard_output(), QStringLiteral("tolve %1\n").arg(QStringLiteral(TOLVE_VERSION)));
        return done(0);
    }
    CommandLine command;
    if (parser.isSet(agenda) && parser.isSet(export_ical))
        return usage_error(
            QCoreApplication::translate("CommandLine", "--agenda and --export-ical cannot be given together"));
    if (parser.isSet(agenda)) {
        command.action = CommandLine::Action::agenda;
        if (!arguments_left.isEmpty()) {
            const std::optional<int> days = agenda_days(arguments_left.first());
            if (!days)
                return usage_error(QCoreApplication::translate("CommandLine", "--agenda takes a whole number of "
                                                                              "days from 1 to %1, not '%2'")
                                       .arg(agenda_max_days)
                                       .arg(arguments_left.first()));
            command.agenda_days = *days;
        }
    }
    if (parser.isSet(export_ical)) {
        command.action = CommandLine::Action::export_ical;
        command.export_target = parser.value(export_ical);
        if (command.export_target.isEmpty())
            return usage_error(QCoreApplication::translate(
                "CommandLine", "--export-ical needs a file name, or - for standard output"));
    }
    return command;
}

}  // namespace tolve
