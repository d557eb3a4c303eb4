// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "app/platform/console.h"
#include "core/agenda.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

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

// A day as YYYY-MM-DD, inside the calendar's range.
std::optional<Date> date_argument(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year{match.captured(1).toInt()},
                                          std::chrono::month{match.captured(2).toUInt()},
                                          std::chrono::day{match.captured(3).toUInt()}};
    if (!day.ok() || !in_supported_range(std::chrono::sys_days{day}))
        return std::nullopt;
    return std::chrono::sys_days{day};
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
    const QCommandLineOption import_ical(
        QStringLiteral("import-ical"),
        QCoreApplication::translate(
            "CommandLine",
            "Mark the days of the events in the iCalendar file <file> (- for standard input), print "
            "what was taken and what was not, and exit, without opening a window. May be given more "
            "than once.",
            "<file> names the value, as the help shows it"),
        QCoreApplication::translate("CommandLine", "file", "the value's name in the help"));
    const QCommandLineOption from(
        QStringLiteral("from"),
        QCoreApplication::translate(
            "CommandLine",
            "With --import-ical: the occurrences of recurring events from <date> (YYYY-MM-DD); "
            "today when not given.",
            "<date> names the value, as the help shows it"),
        QCoreApplication::translate("CommandLine", "date", "the value's name in the help"));
    const QCommandLineOption to(
        QStringLiteral("to"),
        QCoreApplication::translate(
            "CommandLine",
            "With --import-ical: the occurrences of recurring events up to <date> (YYYY-MM-DD), "
            "included; a year after the start when not given.",
            "<date> names the value, as the help shows it"),
        QCoreApplication::translate("CommandLine", "date", "the value's name in the help"));
    const QCommandLineOption kind(QStringLiteral("kind"),
                                  QCoreApplication::translate("CommandLine",
                                                              "With --import-ical: give every imported day the "
                                                              "mark <n> (1, 2 or 3) instead of its "
                                                              "event's.",
                                                              "<n> names the value, as the help shows it"),
                                  QCoreApplication::translate("CommandLine", "n", "the value's name in the help"));
    const QCommandLineOption dry_run(
        QStringLiteral("dry-run"),
        QCoreApplication::translate("CommandLine",
                                    "With --import-ical: print what the import would do, and change nothing."));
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
    parser.addOptions({help, version, export_ical, import_ical, from, to, kind, dry_run, agenda, session});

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
    if (parser.isSet(import_ical)) {
        if (command.action == CommandLine::Action::export_ical)
            return usage_error(QCoreApplication::translate(
                "CommandLine", "--export-ical and --import-ical cannot be given together"));
        if (command.action == CommandLine::Action::agenda)
            return usage_error(
                QCoreApplication::translate("CommandLine", "--agenda and --import-ical cannot be given together"));
        command.action = CommandLine::Action::import_ical;
        command.import_sources = parser.values(import_ical);
        for (const QString& source : command.import_sources)
            if (source.isEmpty())
                return usage_error(QCoreApplication::translate(
                    "CommandLine", "--import-ical needs a file name, or - for standard input"));
        if (command.import_sources.count(QStringLiteral("-")) > 1)
            return usage_error(
                QCoreApplication::translate("CommandLine", "standard input can be imported only once"));
    }
    for (const QCommandLineOption* option : {&from, &to, &kind, &dry_run})
        if (parser.isSet(*option) && command.action != CommandLine::Action::import_ical)
            return usage_error(QCoreApplication::translate("CommandLine", "--%1 goes with --import-ical")
                                   .arg(option->names().constFirst()));
    const auto date_of = [&](const QCommandLineOption& option, std::optional<Date>& day) {
        if (!parser.isSet(option))
            return true;
        const QStringList values = parser.values(option);
        day = date_argument(values.constLast());
        return values.size() == 1 && day.has_value();
    };
    if (!date_of(from, command.import_from))
        return usage_error(QCoreApplication::translate(
            "CommandLine", "--from needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31"));
    if (!date_of(to, command.import_to))
        return usage_error(QCoreApplication::translate(
            "CommandLine", "--to needs one date, YYYY-MM-DD, from 0100-01-01 to 9999-12-31"));
    if (command.import_from && command.import_to && *command.import_to < *command.import_from)
        return usage_error(QCoreApplication::translate("CommandLine", "--to is before --from"));
    if (parser.isSet(kind)) {
        const QStringList values = parser.values(kind);
        static const QRegularExpression one_digit(QStringLiteral("^[1-3]$"));
        if (values.size() != 1 || !one_digit.match(values.constFirst()).hasMatch())
            return usage_error(QCoreApplication::translate("CommandLine", "--kind needs one mark: 1, 2 or 3"));
        command.import_kind = static_cast<MarkKind>(values.constFirst().toInt());
    }
    command.import_dry_run = parser.isSet(dry_run);
    return command;
}

}  // namespace tolve
