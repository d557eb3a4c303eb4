// SPDX-License-Identifier: GPL-3.0-or-later
// iCalendar imported into the open calendar: a drop shows what would change before anything
// does, and a second copy's import is written before it is answered; neither changes a table
// under an open box or the note dialog, nor loses a mark that reached the table meanwhile.

#include "app/calendar_import.h"
#include "core/mark_rules.h"
#include "tests/ui/window_fixture.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <ostream>
#include <string>

namespace tolve {
namespace {

using test::ymd;
using testing::WindowTest;

QByteArray calendar_of(const char* day, const char* summary)
{
    return QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tolve tests//EN\r\nBEGIN:VEVENT\r\nUID:") +
           day + "@tests\r\nDTSTAMP:20190801T000000Z\r\nDTSTART;VALUE=DATE:" + day + "\r\nSUMMARY:" + summary +
           "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

const QByteArray trip = calendar_of("20190820", "Trip");
const QByteArray not_a_calendar = "just some words\n";

class CalendarImportTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(temp_.isValid());
        import_ = std::make_unique<CalendarImport>(*windows, saver);
        add_mark(ymd(2019, 8, 15), 2, "Dentist");
    }

    void TearDown() override
    {
        import_.reset();
        WindowTest::TearDown();
    }

    QString file_with(const QString& name, const QByteArray& bytes)
    {
        QFile file(temp_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    bool marked(DateKey day) const { return slot_of_day(state.marks, day).has_value(); }

    QTemporaryDir temp_;
    std::unique_ptr<CalendarImport> import_;
};

struct SecondCopyCase {
    const char* name;
    QByteArray text;
    bool dry_run;
    bool note_open;
    ImportAnswer::Outcome outcome;
    bool taken;
};

void PrintTo(const SecondCopyCase& c, std::ostream* os)
{
    *os << c.name;
}

class SecondCopyImport : public CalendarImportTest, public ::testing::WithParamInterface<SecondCopyCase> {};

TEST_P(SecondCopyImport, ChangesTheTableOnlyWhenItMayAndWritesBeforeItAnswers)
{
    const SecondCopyCase& c = GetParam();
    shown_calendar();
    if (c.note_open)
        windows->show_note_dialog(DateKey(20190815), NoteMode::edit);
    const MarkTable before = state.marks;
    const ImportAnswer answer = import_->import_for_second_copy(
        {{c.text}, ymd(2019, 8, 1), ymd(2020, 8, 1), 0, c.dry_run});
    EXPECT_EQ(answer.outcome, c.outcome);
    EXPECT_EQ(marked(20190820), c.taken);
    EXPECT_TRUE(marked(20190815));
    if (!c.taken) {
        EXPECT_EQ(state.marks, before);
    }
    // Written at once: the second copy ends as soon as it has its answer.
    EXPECT_EQ(session_writes, c.taken ? 1 : 0);
    if (c.taken) {
        EXPECT_EQ(table_written, state.marks);
    }
    if (c.outcome != ImportAnswer::Outcome::busy) {
        EXPECT_FALSE(answer.report.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, SecondCopyImport,
                         ::testing::Values(SecondCopyCase{"ADayIsTaken", trip, false, false,
                                                          ImportAnswer::Outcome::imported, true},
                                           SecondCopyCase{"ADryRunChangesNothing", trip, true, false,
                                                          ImportAnswer::Outcome::imported, false},
                                           SecondCopyCase{"NotICalendarChangesNothing", not_a_calendar, false,
                                                          false, ImportAnswer::Outcome::not_ical, false},
                                           SecondCopyCase{"TheNoteDialogOpenIsBusy", trip, false, true,
                                                          ImportAnswer::Outcome::busy, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarImportTest, ADropShowsWhatWouldChangeAndCancelChangesNothing)
{
    shown_calendar();
    const MarkTable before = state.marks;
    answer = MessageAnswer::no;
    import_->import_dropped_files({file_with(QStringLiteral("trip.ics"), trip)});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].buttons, MessageButtons::accept_cancel);
    EXPECT_EQ(messages[0].accept_text, QStringLiteral("Import"));
    EXPECT_TRUE(messages[0].text.contains(QLatin1Char('1'))) << qPrintable(messages[0].text);
    EXPECT_EQ(state.marks, before);
    QTest::qWait(int(MarkSaver::delay.count()) + 200);
    EXPECT_EQ(session_writes, 0);
}

TEST_F(CalendarImportTest, ImportTakesTheDaysAndSavesAsAnyChange)
{
    shown_calendar();
    answer = MessageAnswer::yes;
    import_->import_dropped_files({file_with(QStringLiteral("trip.ics"), trip),
                                   file_with(QStringLiteral("fair.ICS"), calendar_of("20190827", "Fair"))});
    EXPECT_TRUE(marked(20190820));
    EXPECT_TRUE(marked(20190827));
    EXPECT_TRUE(marked(20190815));
    EXPECT_TRUE(QTest::qWaitFor([this] { return session_writes == 1; }, 2000));
    EXPECT_EQ(table_written, state.marks);
}

// A save while the box is open can merge another machine's marks into the table: the
// import is taken into that table, not into the copy it was worked out on.
TEST_F(CalendarImportTest, AMarkThatArrivesWhileTheBoxIsOpenIsKept)
{
    shown_calendar();
    set_message_box_handler([this](const MessageRequest&) {
        add_mark(ymd(2019, 8, 9), 3, "from the other machine");
        return MessageAnswer::yes;
    });
    import_->import_dropped_files({file_with(QStringLiteral("trip.ics"), trip)});
    EXPECT_TRUE(marked(20190809));
    EXPECT_TRUE(marked(20190820));
}

struct UnreadableCase {
    const char* name;
    const char* file;
    QByteArray bytes;  // written unless empty
};

void PrintTo(const UnreadableCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnreadableDrop : public CalendarImportTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableDrop, SaysWhyInABoxAndChangesNothing)
{
    shown_calendar();
    const MarkTable before = state.marks;
    answer = MessageAnswer::yes;
    QStringList paths{file_with(QStringLiteral("trip.ics"), trip)};
    paths.append(GetParam().bytes.isEmpty() ? temp_.filePath(QString::fromUtf8(GetParam().file))
                                            : file_with(QString::fromUtf8(GetParam().file), GetParam().bytes));
    import_->import_dropped_files(paths);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].buttons, MessageButtons::ok);
    EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(GetParam().file))) << qPrintable(messages[0].text);
    EXPECT_EQ(state.marks, before);
    QTest::qWait(int(MarkSaver::delay.count()) + 200);
    EXPECT_EQ(session_writes, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableDrop,
                         ::testing::Values(UnreadableCase{"NotICalendar", "words.ics", not_a_calendar},
                                           UnreadableCase{"Gone", "gone.ics", {}},
                                           UnreadableCase{"TooBig", "huge.ics",
                                                          QByteArray(16 * 1024 * 1024 + 1, 'x')}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a drag brings decides whether the window shows a drop under the cursor at all.
struct DragCase {
    const char* name;
    QStringList urls;  // none: plain text
    bool note_open;
    bool taken;
};

void PrintTo(const DragCase& c, std::ostream* os)
{
    *os << c.name;
}

class DragOverCalendar : public CalendarImportTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragOverCalendar, IsTakenOnlyForLocalIcsFilesWithNothingOpen)
{
    shown_calendar();
    if (GetParam().note_open)
        windows->show_note_dialog(DateKey(20190815), NoteMode::edit);
    QMimeData data;
    if (GetParam().urls.isEmpty())
        data.setText(QStringLiteral("BEGIN:VCALENDAR"));
    QList<QUrl> urls;
    for (const QString& url : GetParam().urls)
        urls.append(url.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(temp_.path() + url) : QUrl(url));
    if (!urls.isEmpty())
        data.setUrls(urls);
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&calendar_window(), &enter);
    EXPECT_EQ(enter.isAccepted(), GetParam().taken);
    if (GetParam().taken) {
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DragOverCalendar,
    ::testing::Values(
        DragCase{"OneIcsFile", {QStringLiteral("/trip.ics")}, false, true},
        DragCase{"TwoIcsFiles", {QStringLiteral("/trip.ics"), QStringLiteral("/FAIR.ICS")}, false, true},
        DragCase{"ATextFile", {QStringLiteral("/notes.txt")}, false, false},
        DragCase{"AnIcsFileAndATextFile",
                 {QStringLiteral("/trip.ics"), QStringLiteral("/notes.txt")},
                 false,
                 false},
        DragCase{"ARemoteIcsFile", {QStringLiteral("https://example.org/trip.ics")}, false, false},
        DragCase{"PlainText", {}, false, false},
        DragCase{"WithTheNoteDialogOpen", {QStringLiteral("/trip.ics")}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve
