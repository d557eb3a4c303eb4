// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "app/platform/console.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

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
    QCommandLineOption session(QStringLiteral("session"), QStringLiteral("Restore a desktop session."),
                               QStringLiteral("id"));
    session.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({help, version, export_ical, session});

    const auto usage_error = [&](const QString& error) {
        print(standard_error(), QStringLiteral("tolve: %1\n\n%2").arg(error, help_text(parser)));
        return done(2);
    };
    if (!parser.parse(arguments))
        return usage_error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usage_error(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                               .arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        print(standard_output(), help_text(parser));
        return done(0);
    }
    if (parser.isSet(version)) {
        print(standard_output(), QStringLiteral("tolve %1\n").arg(QStringLiteral(TOLVE_VERSION)));
        return done(0);
    }
    CommandLine command;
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
