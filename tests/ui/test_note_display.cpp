// SPDX-License-Identifier: GPL-3.0-or-later
// Notes wherever the windows show them: plain text in the tooltip, one line in the list,
// and only the beginning of a note too long to lay out.
#include "window_fixture.h"

#include "core/note_text.h"
#include "ui/marked_dates_list.h"
#include "ui/marked_dates_window.h"

#include <QHelpEvent>
#include <QPushButton>
#include <QTextDocument>
#include <QToolTip>

#include <ostream>

namespace tolve::testing {
namespace {

constexpr int day_cell = 20;  // Sunday 4 August 2019

const QString ellipsis = QStringLiteral("\u2026");

class NoteDisplayTest : public WindowTest {
protected:
    static Date day() { return ymd(2019, 8, 4); }

    // Hovers the cell until its tooltip is up, and returns what the tooltip reads.
    QString hover(int cell)
    {
        DayButton* button = calendar_window().day_cell(cell);
        const QPoint inside = button->rect().center();
        QHelpEvent help(QEvent::ToolTip, inside, button->mapToGlobal(inside));
        QApplication::sendEvent(button, &help);
        if (!QToolTip::isVisible())
            return {};
        // What the label shows: Qt reads a text that looks like rich text as rich text.
        const QString text = QToolTip::text();
        if (!Qt::mightBeRichText(text))
            return text;
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }

    void TearDown() override
    {
        QToolTip::hideText();
        WindowTest::TearDown();
    }
};

struct TipCase {
    const char* name;
    std::string note;
    QString reads;
};

void PrintTo(const TipCase& c, std::ostream* os)
{
    *os << c.name;
}

class NoteTooltip : public NoteDisplayTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(NoteTooltip, ReadsExactlyAsTheNote)
{
    add_mark(day(), 1, GetParam().note);
    shown_calendar();
    EXPECT_EQ(hover(day_cell), GetParam().reads);
    EXPECT_EQ(calendar_window().day_cell(day_cell)->toolTip(), QString::fromStdString(GetParam().note));
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NoteTooltip,
    ::testing::Values(TipCase{"PlainWords", "Dentist 10:30", QStringLiteral("Dentist 10:30")},
                      TipCase{"Markup", "<b>Bold</b> & <i>it</i>", QStringLiteral("<b>Bold</b> & <i>it</i>")},
                      TipCase{"AnEntity", "&lt;3 &amp; more", QStringLiteral("&lt;3 &amp; more")},
                      TipCase{"ATableTag", "<table><tr><td>x", QStringLiteral("<table><tr><td>x")},
                      TipCase{"SpacesKept", "a   b", QStringLiteral("a   b")},
                      TipCase{"LineBreak", "<i>one</i>\r\ntwo", QStringLiteral("<i>one</i>\ntwo")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoteDisplayTest, ADayWithoutANoteShowsNoTooltip)
{
    add_mark(day(), 1);
    shown_calendar();
    EXPECT_EQ(hover(day_cell), QString());
}

TEST_F(NoteDisplayTest, AStoredNoteIsPlainTextToo)
{
    add_mark(day(), 1);
    shown_calendar();
    state.marks.mark_notes[0] = "<b>stored</b>";
    calendar_window().set_cell_tip(0);
    EXPECT_EQ(hover(day_cell), QStringLiteral("<b>stored</b>"));
}

// A hand-made file can hold a note of megabytes; only its beginning is laid out.
TEST_F(NoteDisplayTest, AVeryLongNoteShowsItsBeginningEverywhereAndStaysWholeInTheTable)
{
    const std::string note(2'000'000, 'w');
    const QString beginning = QString(qsizetype(note_shown_code_points), QLatin1Char('w')) + ellipsis;
    add_mark(day(), 2, note);
    shown_calendar();
    EXPECT_EQ(calendar_window().day_cell(day_cell)->toolTip(), beginning);
    EXPECT_EQ(hover(day_cell), beginning);
    EXPECT_TRUE(calendar_window().day_cell(day_cell)->spoken_name().endsWith(beginning));

    calendar_window().set_cell_tip(0);
    EXPECT_EQ(calendar_window().day_cell(day_cell)->toolTip(), beginning);

    QTest::mouseClick(calendar_window().all_dates_button(), Qt::LeftButton);
    const MarkedDatesWindow& list = windows->marked_dates_window();
    ASSERT_EQ(list.dates_list()->count(), 1);
    EXPECT_EQ(list.dates_list()->item(0)->text(), QStringLiteral(" 4-Aug-2019    ") + beginning);
    EXPECT_TRUE(list.dates_list()->item(0)->data(Qt::AccessibleTextRole).toString().endsWith(beginning));
    EXPECT_EQ(state.marks.mark_notes[0], note);
}

TEST_F(NoteDisplayTest, AListRowShowsANoteOfSeveralLinesOnOneLine)
{
    add_mark(day(), 1, "Line one\r\nLine two");
    shown_calendar();
    QTest::mouseClick(calendar_window().all_dates_button(), Qt::LeftButton);
    const MarkedDatesList* rows = windows->marked_dates_window().dates_list();
    ASSERT_EQ(rows->count(), 1);
    EXPECT_EQ(rows->item(0)->text(), QStringLiteral(" 4-Aug-2019    Line one\u21B5Line two"));
    // One line tall, like a row without a break.
    const int one_line = rows->fontMetrics().height();
    EXPECT_LT(rows->visualItemRect(rows->item(0)).height(), 2 * one_line);
}

}  // namespace
}  // namespace tolve::testing
