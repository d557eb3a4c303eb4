// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calendar_import.h"

#include "app/mark_saver.h"
#include "core/calendar_state.h"
#include "core/clock.h"
#include "ui/calendar_window.h"
#include "ui/note_dialog.h"
#include "ui/toolkit/message_box.h"
#include "ui/window_set.h"

#include "app/ical/ical_import.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <string>
#include <vector>

namespace tolve {

namespace {

// A dropped file is held to the bound a second copy's import is held to.
constexpr qint64 longest_dropped_file = 16 * 1024 * 1024;

// The file's bytes, or why they could not be read.
struct FileText {
    std::string text;
    QString failure;
};

FileText read_dropped_file(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{},
                QCoreApplication::translate("CalendarImport", "The file %1 could not be read: %2")
                    .arg(shown, file.errorString())};
    if (file.size() > longest_dropped_file)
        return {
            {},
            QCoreApplication::translate("CalendarImport", "The file %1 is too big for a calendar.").arg(shown)};
    const QByteArray bytes = file.read(longest_dropped_file + 1);
    if (file.error() != QFileDevice::NoError)
        return {{},
                QCoreApplication::translate("CalendarImport", "The file %1 could not be read: %2")
                    .arg(shown, file.errorString())};
    if (bytes.size() > longest_dropped_file)
        return {
            {},
            QCoreApplication::translate("CalendarImport", "The file %1 is too big for a calendar.").arg(shown)};
    return {bytes.toStdString(), {}};
}

}  // namespace

CalendarImport::CalendarImport(WindowSet& windows, MarkSaver& saver) : windows_(windows), saver_(saver)
{
    connect(&windows_, &WindowSet::calendar_window_made, this, &CalendarImport::take_drops);
    if (windows_.calendar_window_exists())
        take_drops(&windows_.calendar_window());
}

void CalendarImport::take_drops(CalendarWindow* window)
{
    window->accept_ical_drops([this] { return busy(); });
    connect(window, &CalendarWindow::ical_files_dropped, this, &CalendarImport::import_dropped_files);
}

// A box or the note dialog is open, or the close has begun.
bool CalendarImport::busy() const
{
    const NoteDialog* note = windows_.existing_note_dialog();
    return windows_.state().quitting || QApplication::activeModalWidget() || (note && note->isVisible());
}

ImportHandler CalendarImport::second_copy_handler()
{
    return [this](const ImportRequest& request) { return import_for_second_copy(request); };
}

ImportAnswer CalendarImport::import_for_second_copy(const ImportRequest& request)
{
    if (busy())
        return {ImportAnswer::Outcome::busy, {}};
    ImportOptions options;
    options.from = request.from;
    options.to = request.to;
    if (request.kind != 0)
        options.kind = MarkKind(request.kind);
    options.dry_run = request.dry_run;
    MarkTable& marks = windows_.state().marks;
    const MarkTable before = marks;
    std::vector<std::string> texts;
    for (const QByteArray& text : request.texts)
        texts.push_back(text.toStdString());
    const ImportOutcome outcome = import_ical(marks, texts, options);
    if (!outcome.ok)
        return {ImportAnswer::Outcome::not_ical, outcome.failure};
    if (marks != before) {
        if (windows_.calendar_window_exists())
            windows_.calendar_window().repaint_marks();
        // Written before the answer: once the second copy has printed its report, the file holds it.
        saver_.save_now();
    }
    return {ImportAnswer::Outcome::imported, import_report_text(outcome)};
}

void CalendarImport::import_dropped_files(const QStringList& paths)
{
    if (busy() || !windows_.calendar_window_exists())
        return;
    CalendarWindow& calendar = windows_.calendar_window();
    std::vector<std::string> texts;
    for (const QString& path : paths) {
        FileText read = read_dropped_file(path);
        if (!read.failure.isEmpty()) {
            show_message({&calendar, read.failure});
            return;
        }
        texts.push_back(std::move(read.text));
    }
    ImportOptions options = default_import_options(local_today());
    options.dry_run = true;
    MarkTable trial = windows_.state().marks;
    const ImportOutcome worked_out = import_ical(trial, texts, options);
    if (!worked_out.ok) {
        const int failed = worked_out.failed_text;
        const QString file = failed >= 0 && failed < paths.size() ? QDir::toNativeSeparators(paths[failed])
                                                                  : QString();
        show_message({&calendar, file.isEmpty()
                                     ? import_summary_text(worked_out)
                                     : file + QStringLiteral("\n\n") + import_summary_text(worked_out)});
        return;
    }
    MessageRequest box{&calendar, import_summary_text(worked_out)};
    box.buttons = MessageButtons::accept_cancel;
    box.accept_text = QCoreApplication::translate("CalendarImport", "Import");
    if (show_message(box) != MessageAnswer::yes || windows_.state().quitting)
        return;
    // Taken into the table as it is now, not the copy: a save while the box was open may
    // have brought another machine's marks into it.
    options.dry_run = false;
    MarkTable& marks = windows_.state().marks;
    const MarkTable before = marks;
    if (!import_ical(marks, texts, options).ok || marks == before)
        return;
    calendar.repaint_marks();
    saver_.marks_changed();
}

}  // namespace tolve
