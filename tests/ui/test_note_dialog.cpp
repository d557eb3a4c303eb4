// SPDX-License-Identifier: GPL-3.0-or-later
// The note dialog: its two looks, storing and removing a note, Escape, the length limit,
// and keeping to its own day while the main window changes the marks or the months.
#include "note_test_support.h"

#include "core/note_text.h"
#include "core/texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <ostream>

namespace tolve::testing {
namespace {

// Stands for the same day as day() below: the tests put marks on day() and press day_cell, so the
// two have to change together, along with the captions and accessible names that spell the date
// out.
constexpr int day_cell = 20;  // Sunday 4 August 2019

// The tests lean on how presses act. A right press opens the dialog in edit mode and gives an
// unmarked day a mark of kind 1. A left press on a day with a note opens view mode; on a day
// without one it steps the mark through 1, 2, 3 and unmarked.
class NoteDialogTest : public NoteWindowTest {
protected:
    static Date day() { return ymd(2019, 8, 4); }

    // Opens the dialog the way the user does and waits until it has filled itself in.
    NoteDialog& open(Press how, int cell = day_cell)
    {
        // The press has to come first, since active_dialog() hands back the dialog that this press
        // brought up. Tests keep using an earlier reference after a second open(), so they count
        // on one dialog object being reused.
        press(how, cell);
        return active_dialog();
    }

    // Replaces the box's text by typing, lines joined with Enter.
    void type_note(NoteDialog& d, const QStringList& lines)
    {
        // Select all and Delete empty the box before anything is typed, so an empty list leaves an
        // empty note. The keys need an enabled box, which view mode does not give.
        QTest::keyClick(d.note_box(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(d.note_box(), Qt::Key_Delete);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(d.note_box(), Qt::Key_Return);
            // Qt Test types ASCII only; other text arrives whole, as an input method commits it.
            const QString& line = lines[i];
            // An empty line counts as ASCII here and types nothing, so {"Dentist", ""} gives
            // "Dentist" followed by one line break.
            if (std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 128; }))
                QTest::keyClicks(d.note_box(), line);
            else
                d.note_box()->insertPlainText(line);
        }
    }

    QString tip(int cell) { return calendar_window().day_cell(cell)->toolTip(); }
};

TEST_F(NoteDialogTest, IsASmallFixedWindowWithoutTitleBarButtons)
{
    shown_calendar();
    NoteDialog& d = open(Press::right);
    EXPECT_EQ(d.size(), QSize(299, 92));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    const Qt::WindowFlags flags = d.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);  // only the hints asked for are shown
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    // Each hint is tested by itself, so a failure prints the one that is set.
    for (const auto hint : {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                            Qt::WindowMaximizeButtonHint})
        EXPECT_FALSE(flags & hint) << hint;
    EXPECT_FALSE(d.isModal());
    EXPECT_EQ(d.note_box()->geometry(), QRect(8, 8, 281, 45));
    EXPECT_EQ(d.save_button()->geometry(), QRect(8, 60, 113, 25));
    EXPECT_EQ(d.remove_button()->geometry(), QRect(177, 60, 113, 25));
    EXPECT_TRUE(d.save_button()->font().bold());
    EXPECT_DOUBLE_EQ(d.save_button()->font().pointSizeF(), 9.75);
    EXPECT_EQ(d.note_box()->font().pointSize(), 12);
    // In a QDialog an auto-default button can be pressed by Enter from elsewhere in the dialog.
    // Enter has to stay a line break in the note box, so neither button may be default or
    // auto-default.
    EXPECT_FALSE(d.save_button()->isDefault());
    EXPECT_FALSE(d.save_button()->autoDefault());
    EXPECT_FALSE(d.remove_button()->autoDefault());
}

// A slow window manager shows the dialog before its activation fills it in: its buttons
// carry real captions from the start, the edit mode's.
TEST_F(NoteDialogTest, HasTheEditCaptionsBeforeItIsFirstFilledIn)
{
    shown_calendar();
    // The dialog is fetched directly and no day is pressed, so the captions read here are those it
    // was built with.
    const NoteDialog& d = windows->note_dialog();
    EXPECT_EQ(d.save_button()->text(), QStringLiteral("Save Note"));
    EXPECT_EQ(d.remove_button()->text(), QStringLiteral("Clear Date"));
}

TEST_F(NoteDialogTest, IsCentredFirstAndThenKeepsWhereItWasMoved)
{
    shown_calendar();
    NoteDialog& d = open(Press::right);
    const QPoint centre = d.screen()->availableGeometry().center();
    // The frame's centre is compared, title bar included. Halving odd and even sizes can put it a
    // pixel off along each axis, hence the allowance of 2.
    EXPECT_LE((d.frameGeometry().center() - centre).manhattanLength(), 2);

    d.move(40, 50);
    QTest::keyClick(d.note_box(), Qt::Key_Escape);
    // Without a real close in between, the position check below would only show that an open
    // window stayed put. The reopening uses another day, so the position has to belong to the
    // dialog and not to the day.
    ASSERT_FALSE(d.isVisible());
    open(Press::right, day_cell + 1);
    EXPECT_EQ(d.pos(), QPoint(40, 50));
}

// One look of the dialog: left and right are the captions of the save and remove buttons, and
// enabled also says whether the box should hold the focus.
struct LookCase {
    const char* name;
    Press press;
    const char* note;
    const char* left;
    const char* right;
    QColor window;
    QColor box;
    bool bold;
    bool framed;
    bool enabled;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it has
// to stay in the namespace of the type. The other PrintTo functions here work the same way.
void PrintTo(const LookCase& c, std::ostream* os)
{
    *os << c.name;
}

class NoteDialogLook : public NoteDialogTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(NoteDialogLook, FollowsTheMode)
{
    const LookCase& c = GetParam();
    // The day is marked in all the cases, also with an empty note, so "Save Note" against "OK"
    // depends on the note's text and not on whether a mark exists.
    add_mark(day(), 2, c.note);
    shown_calendar();
    NoteDialog& d = open(c.press);

    EXPECT_EQ(d.note_box()->toPlainText(), QString::fromUtf8(c.note));
    EXPECT_EQ(d.save_button()->text(), QString::fromLatin1(c.left));
    EXPECT_EQ(d.remove_button()->text(), QString::fromLatin1(c.right));
    EXPECT_EQ(d.note_box()->font().bold(), c.bold);
    EXPECT_EQ(d.note_box()->frameShape(), c.framed ? QFrame::Box : QFrame::NoFrame);
    EXPECT_EQ(d.note_box()->isEnabled(), c.enabled);
    EXPECT_EQ(d.note_box()->hasFocus(), c.enabled);
    EXPECT_EQ(d.note_box()->palette().color(QPalette::Text), QColor(0, 0, 0));
    // View mode disables the box, and a palette's disabled text is usually greyed, so the disabled
    // group has to be black as well for the note to stay readable.
    EXPECT_EQ(d.note_box()->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 0));
    // A selection stays visible when the box loses the focus.
    EXPECT_EQ(d.note_box()->palette().color(QPalette::Inactive, QPalette::Highlight),
              d.note_box()->palette().color(QPalette::Active, QPalette::Highlight));

    // The colours as painted, whatever the desktop theme.
    const QImage window = d.grab().toImage();
    // This pixel is bare window: x = 3 lies left of the controls, which start at 8, and y = 88
    // lies below the buttons, which end at 60 + 25 = 85, in a window 92 high.
    EXPECT_EQ(window.pixelColor(3, 88), c.window);
    const QImage box = d.note_box()->grab().toImage();
    // Four pixels in from the bottom right corner is inside the frame that edit mode draws and
    // clear of a short note, which starts at the top left.
    EXPECT_EQ(box.pixelColor(box.width() - 4, box.height() - 4), c.box);

    EXPECT_EQ(d.save_button()->accessibleName(), QString::fromLatin1(c.left));
    EXPECT_EQ(d.remove_button()->accessibleName(), QString::fromLatin1(c.right));
    EXPECT_EQ(d.note_box()->accessibleName(), QStringLiteral("Note of Sunday 4 August 2019"));
}

const QColor silver_grey{192, 192, 192};
const QColor light_blue{192, 192, 255};
const QColor white{255, 255, 255};

// The last argument turns each case's name into the test's suffix. GoogleTest wants these unique
// and made of letters, digits and underscores only, which limits what the name fields may hold.
INSTANTIATE_TEST_SUITE_P(Modes, NoteDialogLook,
                         ::testing::Values(LookCase{"EditWithoutNote", Press::right, "", "Save Note", "Clear Date",
                                                    silver_grey, light_blue, false, true, true},
                                           LookCase{"EditWithNote", Press::right, "Dentist 10:30", "OK",
                                                    "Clear Date", silver_grey, light_blue, false, true, true},
                                           LookCase{"View", Press::left, "Dentist 10:30", "OK", "Remove Note",
                                                    white, white, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoteDialogTest, TheEditCaptionIsChosenOnceAndTypingKeepsIt)
{
    shown_calendar();
    NoteDialog& d = open(Press::right);
    // The box starts empty, so the caption is "Save Note". It must not turn into the "OK" of a day
    // that has a note as soon as there is text in the box.
    QTest::keyClicks(d.note_box(), "x");
    EXPECT_EQ(d.save_button()->text(), QStringLiteral("Save Note"));
}

// The stored text is UTF-8 with lines parted by "\r\n", although the box itself parts them with
// "\n".
struct StoreCase {
    const char* name;
    QStringList typed;  // lines, joined with Enter
    const char* stored;
};

void PrintTo(const StoreCase& c, std::ostream* os)
{
    *os << c.name;
}

class NoteDialogStore : public NoteDialogTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(NoteDialogStore, StoresTheTrimmedNoteAndSetsTheTooltipWithoutARebuild)
{
    const StoreCase& c = GetParam();
    add_mark(day(), 3, "old note");
    CalendarWindow& f = shown_calendar();
    NoteDialog& d = open(Press::right);
    // Taken once the dialog is open, so that only a rebuild caused by storing would change the
    // count.
    const int builds = f.build_count();

    type_note(d, c.typed);
    QTest::mouseClick(d.save_button(), Qt::LeftButton);

    // The kind has to stay 3: storing replaces the note and leaves the mark as it was.
    EXPECT_EQ(mark_of(day()), (DayMark{3, c.stored}));
    EXPECT_EQ(f.build_count(), builds);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(tip(day_cell), QString::fromUtf8(c.stored));
    EXPECT_EQ(f.day_cell(day_cell)->picture(), CellPicture::kind3);
    // The mark's description is expected in every case and ", note " only when the stored text is
    // not empty. Only the beginning of the spoken name is compared.
    const std::string spoken = std::string("Sunday 4 August 2019, mark 3") + (*c.stored ? ", note " : "");
    EXPECT_TRUE(spoken_name(f.day_cell(day_cell)).startsWith(QString::fromStdString(spoken)))
        << spoken_name(f.day_cell(day_cell)).toStdString();
}

// Trimming works on the ends of the whole note and takes spaces, not line breaks: " Dentist" and
// "10:30 " become "Dentist\r\n10:30", while a break typed last is kept. The umlaut goes in through
// insertPlainText because it is not ASCII.
INSTANTIATE_TEST_SUITE_P(Notes, NoteDialogStore,
                         ::testing::Values(StoreCase{"Plain", {"Dentist 10:30"}, "Dentist 10:30"},
                                           StoreCase{"SpacesAtBothEnds", {"   Dentist 10:30  "}, "Dentist 10:30"},
                                           StoreCase{"SpacesAlone", {"     "}, ""}, StoreCase{"Empty", {}, ""},
                                           StoreCase{"TwoLines", {" Dentist", "10:30 "}, "Dentist\r\n10:30"},
                                           StoreCase{"LineBreakAtTheEndStays", {"Dentist", ""}, "Dentist\r\n"},
                                           StoreCase{"Umlauts", {"M\u00fcller"}, "M\xC3\xBCller"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoteDialogTest, EnterBreaksTheLineAndPressesNoButton)
{
    shown_calendar();
    NoteDialog& d = open(Press::right);
    QTest::keyClicks(d.note_box(), "a");
    QTest::keyClick(d.note_box(), Qt::Key_Return);
    // Key_Return is the main Enter key and Key_Enter the keypad's. Both have to break the line,
    // which gives the two breaks between a and b.
    QTest::keyClick(d.note_box(), Qt::Key_Enter);
    QTest::keyClicks(d.note_box(), "b");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.note_box()->toPlainText(), QStringLiteral("a\n\nb"));
    // The mark comes from the right press that opened the dialog; the empty note shows that
    // neither Enter key stored the text.
    EXPECT_EQ(mark_of(day()), (DayMark{1, ""}));
}

TEST_F(NoteDialogTest, OkInViewModeStoresNothingAndCloses)
{
    add_mark(day(), 2, "Dentist 10:30");
    CalendarWindow& f = shown_calendar();
    NoteDialog& d = open(Press::left);
    // The box is disabled in view mode, so its text is changed by call. With a text that differs
    // from the table's, a store by mistake would show up in the note below.
    d.note_box()->setPlainText(QStringLiteral("changed"));
    const int builds = f.build_count();
    QTest::mouseClick(d.save_button(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(mark_of(day()), (DayMark{2, "Dentist 10:30"}));
    EXPECT_EQ(f.build_count(), builds);
}

class NoteDialogRemove : public NoteDialogTest, public ::testing::WithParamInterface<Press> {};

TEST_P(NoteDialogRemove, TheRightButtonUnmarksTheDayCompletely)
{
    // The names before and after refer to the order in the mark table, which is the order of the
    // add_mark calls: slots 0, 1 and 2. Removing the middle one has to leave slot 0 alone and move
    // the last from slot 2 to slot 1.
    const Date before = date_of_cell(30);
    const Date after = date_of_cell(31);
    add_mark(before, 1);
    add_mark(day(), 2, "Dentist 10:30");
    add_mark(after, 3, "later");
    CalendarWindow& f = shown_calendar();
    NoteDialog& d = open(GetParam());
    EXPECT_EQ(d.remove_button()->text(),
              GetParam() == Press::right ? QStringLiteral("Clear Date") : QStringLiteral("Remove Note"));
    const int builds = f.build_count();

    QTest::mouseClick(d.remove_button(), Qt::LeftButton);

    EXPECT_EQ(mark_of(day()), DayMark{});
    EXPECT_EQ(slot_of(before), 0);
    EXPECT_EQ(slot_of(after), 1);
    EXPECT_EQ(mark_of(after), (DayMark{3, "later"}));
    // Removing a mark rebuilds the grid exactly once, unlike storing a note, which sets the
    // tooltip and rebuilds nothing.
    EXPECT_EQ(f.build_count(), builds + 1);
    EXPECT_EQ(f.day_cell(day_cell)->picture(), CellPicture::none);
    EXPECT_EQ(tip(day_cell), QString());
    EXPECT_FALSE(d.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Modes, NoteDialogRemove, ::testing::Values(Press::right, Press::left),
                         [](const auto& info) {
                             return std::string(info.param == Press::right ? "ClearDate" : "RemoveNote");
                         });

class NoteDialogEscape : public NoteDialogTest, public ::testing::WithParamInterface<Press> {};

TEST_P(NoteDialogEscape, ClosesStoringNothingWhereverTheFocusIs)
{
    add_mark(day(), 2, "Dentist 10:30");
    shown_calendar();
    // Every round opens the dialog again and sends Escape to another control: the box, the save
    // button, then the remove button. The note must survive each round, also because a left press
    // opens view mode only while there is one.
    for (const int control : {0, 1, 2}) {
        SCOPED_TRACE(control);
        NoteDialog& d = open(GetParam());
        // In edit mode there is unsaved text for Escape to throw away. In view mode the box takes
        // no typing.
        if (d.note_box()->isEnabled())
            type_note(d, {"something else"});
        QWidget* target = control == 0   ? static_cast<QWidget*>(d.note_box())
                          : control == 1 ? static_cast<QWidget*>(d.save_button())
                                         : static_cast<QWidget*>(d.remove_button());
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(mark_of(day()), (DayMark{2, "Dentist 10:30"}));
        EXPECT_EQ(tip(day_cell), QStringLiteral("Dentist 10:30"));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, NoteDialogEscape, ::testing::Values(Press::right, Press::left),
                         [](const auto& info) {
                             return std::string(info.param == Press::right ? "Edit" : "View");
                         });

// Characters as the user sees them: each entry is one.
const QString e_acute = QStringLiteral("e\u0301");
// These samples tell visible characters from other counts: the accented e is two code points, the
// thumb is one code point held in two QChars, and the flag is two code points held in four QChars.
const QString thumbs_up = QString::fromUtf8("\xF0\x9F\x91\x8D");
const QString flag = QString::fromUtf8("\xF0\x9F\x87\xAB\xF0\x9F\x87\xAE");

TEST_F(NoteDialogTest, TypingStopsAtTwoHundredCharacters)
{
    shown_calendar();
    NoteDialog& d = open(Press::right);
    QTest::keyClicks(d.note_box(), QString(205, QChar('x')));
    EXPECT_EQ(d.note_box()->toPlainText(), QString(200, QChar('x')));

    // Typing into a full box leaves what is there.
    d.note_box()->moveCursor(QTextCursor::Start);
    // The cursor stands at the start, so a limit that let the keys in and cut the end off would
    // leave "yz" in front. The new keys themselves have to be refused.
    QTest::keyClicks(d.note_box(), "yz");
    EXPECT_EQ(d.note_box()->toPlainText(), QString(200, QChar('x')));
}

struct LimitCase {
    const char* name;
    int before;  // 'x' characters already typed
    QString pasted;
    QString kept;  // what of the pasted text stays
};

void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class NoteDialogLimit : public NoteDialogTest, public ::testing::WithParamInterface<LimitCase> {};

// The room left is 200 less the text before the cursor, and the paste keeps as many whole visible
// characters as fit. With 150 typed, 50 of 80 pasted characters stay.
TEST_P(NoteDialogLimit, PastingIsCutAtTwoHundredVisibleCharacters)
{
    const LimitCase& c = GetParam();
    shown_calendar();
    NoteDialog& d = open(Press::right);
    QTest::keyClicks(d.note_box(), QString(c.before, QChar('x')));
    QGuiApplication::clipboard()->setText(c.pasted);
    QTest::keyClick(d.note_box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.note_box()->toPlainText(), QString(c.before, QChar('x')) + c.kept);
}

// Near the limit one character decides. After 198 characters, "\nab" keeps the break as number 199
// and a as number 200, and b is dropped. After 199, a flag still fits whole, though it takes four
// QChars.
INSTANTIATE_TEST_SUITE_P(
    Texts, NoteDialogLimit,
    ::testing::Values(LimitCase{"LongPasteIsCut", 0, QString(300, QChar('p')), QString(200, QChar('p'))},
                      LimitCase{"PasteFillsTheRest", 150, QString(80, QChar('p')), QString(50, QChar('p'))},
                      LimitCase{"CombiningAccentCountsOnce", 199, e_acute + e_acute, e_acute},
                      LimitCase{"EmojiCountsOnce", 198, thumbs_up + thumbs_up + thumbs_up, thumbs_up + thumbs_up},
                      LimitCase{"FlagCountsOnce", 199, flag + QStringLiteral("x"), flag},
                      LimitCase{"LineBreakCountsOnce", 198, QStringLiteral("\nab"), QStringLiteral("\na")},
                      LimitCase{"FullBoxTakesNothing", 200, QStringLiteral("abc"), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoteDialogTest, ALongerNoteFromTheTableShowsWhole)
{
    const std::string long_note(250, 'n');
    add_mark(day(), 1, long_note);
    shown_calendar();
    NoteDialog& d = open(Press::right);
    EXPECT_EQ(d.note_box()->toPlainText().size(), 250);
    // The limit holds for what the user enters and not for what the table supplies, so pressing OK
    // on the untouched text must not shorten the note to 200 characters.
    QTest::mouseClick(d.save_button(), Qt::LeftButton);
    EXPECT_EQ(mark_of(day()).note, long_note);
}

// A note too long to lay out (only a hand-made file holds one) shows its beginning; the
// whole note stays in the table unless the user changes the text in the box.
enum class LongNoteAction { ok_in_edit_mode, ok_in_view_mode, shortened_and_stored };

// stays_whole is true where the user left the text alone, and false where the shortened text in
// the box replaces the note.
struct LongNoteCase {
    const char* name;
    LongNoteAction action;
    bool stays_whole;
};

void PrintTo(const LongNoteCase& c, std::ostream* os)
{
    *os << c.name;
}

class NoteDialogLongNote : public NoteDialogTest, public ::testing::WithParamInterface<LongNoteCase> {};

TEST_P(NoteDialogLongNote, ShowsItsBeginningAndKeepsItWholeUnlessEdited)
{
    const LongNoteCase& c = GetParam();
    // With a no-break space among the shown part, which the box gives back as a plain space.
    const std::string note = std::string(500, 'n') + "\xC2\xA0" + std::string(60'000, 'n') + "\r\nend";
    // The 501 stands for the 500 letters and the space already written, so the shown part is
    // note_shown_code_points long, with the ellipsis added after it. This holds while the cut
    // falls within the 60,000 letters, so for values from 501 to 60,501.
    const std::string shown_as_typed = std::string(500, 'n') + " " +
                                       std::string(note_shown_code_points - 501, 'n');
    const QString beginning = QString::fromStdString(shown_as_typed) + QStringLiteral("\u2026");
    add_mark(day(), 2, note);
    shown_calendar();
    NoteDialog& d = open(c.action == LongNoteAction::ok_in_view_mode ? Press::left : Press::right);
    EXPECT_EQ(d.note_box()->toPlainText(), beginning);

    switch (c.action) {
    case LongNoteAction::ok_in_edit_mode:
    case LongNoteAction::ok_in_view_mode: break;
    case LongNoteAction::shortened_and_stored:
        // Ctrl+End goes behind the ellipsis and Backspace deletes it. What is left is exactly
        // shown_as_typed, and as an edited text it is stored with its plain space and without the
        // tail.
        QTest::keyClick(d.note_box(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(d.note_box(), Qt::Key_Backspace);
        break;
    }
    QTest::mouseClick(d.save_button(), Qt::LeftButton);
    EXPECT_FALSE(dialog_visible());
    if (c.stays_whole)
        EXPECT_EQ(mark_of(day()).note, note);
    else
        EXPECT_EQ(mark_of(day()).note, shown_as_typed);
}

INSTANTIATE_TEST_SUITE_P(Actions, NoteDialogLongNote,
                         ::testing::Values(LongNoteCase{"OkInEditMode", LongNoteAction::ok_in_edit_mode, true},
                                           LongNoteCase{"OkInViewMode", LongNoteAction::ok_in_view_mode, true},
                                           LongNoteCase{"ShortenedByTheUser", LongNoteAction::shortened_and_stored,
                                                        false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The dialog stays open while the user goes on working on the main window; whatever the
// marks or the grid do meanwhile, it keeps to the day it was opened for.

TEST_F(NoteDialogTest, ADayCycledAwayIsMarkedAgainWithItsNoteAndNoOtherDayIsTouched)
{
    const Date later = date_of_cell(30);
    add_mark(day(), 1);  // slot 0
    add_mark(later, 2);  // slot 1, moves into slot 0
    CalendarWindow& f = shown_calendar();
    NoteDialog& d = open(Press::right);
    // The day has no note, so these presses step its mark and do not open view mode. When it is
    // unmarked, the later day moves into slot 0, the slot the dialog's day had on opening.
    for (int i = 0; i < 3; ++i)
        press(Press::left, day_cell);  // 2, 3, unmarked
    ASSERT_EQ(mark_of(day()), DayMark{});
    ASSERT_EQ(slot_of(later), 0);

    // Coming back to the dialog refills it for its own day, not for the cell last pressed.
    d.activateWindow();
    // The dialog fills itself in when it is activated, so its caption and text can be checked only
    // after that has happened.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // The day number is padded to two places with a space, hence the blank before the 4.
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" 4-Aug-2019"));
    EXPECT_EQ(d.note_box()->toPlainText(), QString());

    type_note(d, {"Dentist"});
    QTest::mouseClick(d.save_button(), Qt::LeftButton);
    // Storing on an unmarked day adds a fresh mark of kind 1. Writing to the old slot 0 would have
    // put the note on the later day.
    EXPECT_EQ(mark_of(day()), (DayMark{1, "Dentist"}));
    EXPECT_EQ(mark_of(later), (DayMark{2, ""}));
    EXPECT_EQ(f.day_cell(day_cell)->picture(), CellPicture::kind1);
    EXPECT_EQ(tip(day_cell), QStringLiteral("Dentist"));
    EXPECT_EQ(invariant_violation(state.marks), "");
}

TEST_F(NoteDialogTest, RemovingADayCycledAwayOnlyCloses)
{
    const Date later = date_of_cell(30);
    add_mark(day(), 3);
    add_mark(later, 2, "keep me");
    CalendarWindow& f = shown_calendar();
    NoteDialog& d = open(Press::right);
    press(Press::left, day_cell);  // kind 3: unmarked
    // Copied after the day lost its mark, so equality below means that the button removed nothing
    // further, in particular not the later day now in slot 0.
    const MarkTable before = state.marks;
    const int builds = f.build_count();
    QTest::mouseClick(d.remove_button(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(state.marks, before);
    EXPECT_EQ(f.build_count(), builds);
}

class NoteDialogAfterEarlierRemoval : public NoteDialogTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NoteDialogAfterEarlierRemoval, ActsOnItsOwnDayInItsNewSlot)
{
    const bool store = GetParam();
    const Date earlier = date_of_cell(10);
    const Date later = date_of_cell(30);
    add_mark(earlier, 3);             // slot 0, removed below
    add_mark(day(), 1, "old");        // slot 1, moves to 0
    add_mark(later, 2, "untouched");  // slot 2, moves to 1 where the dialog's slot was
    shown_calendar();
    NoteDialog& d = open(Press::right);
    // This day has kind 3 and no note, so a single left press unmarks it and moves both later
    // marks down one slot.
    press(Press::left, 10);
    ASSERT_EQ(slot_of(day()), 0);
    ASSERT_EQ(slot_of(later), 1);

    if (store) {
        type_note(d, {"new"});
        QTest::mouseClick(d.save_button(), Qt::LeftButton);
        EXPECT_EQ(mark_of(day()), (DayMark{1, "new"}));
        EXPECT_EQ(tip(day_cell), QStringLiteral("new"));
    } else {
        QTest::mouseClick(d.remove_button(), Qt::LeftButton);
        EXPECT_EQ(mark_of(day()), DayMark{});
    }
    // Going by the slot seen on opening, the dialog would have changed or removed this mark, which
    // now sits in slot 1. It has to look its day up by date.
    EXPECT_EQ(mark_of(later), (DayMark{2, "untouched"}));
    EXPECT_EQ(tip(30), QStringLiteral("untouched"));
}

INSTANTIATE_TEST_SUITE_P(Buttons, NoteDialogAfterEarlierRemoval, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Store" : "Remove"); });

struct MoveCase {
    const char* name;
    int months_forward;
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class NoteDialogAfterGridMove : public NoteDialogTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(NoteDialogAfterGridMove, PutsTheTooltipOnlyWhereItsDayIsShown)
{
    add_mark(day(), 2);
    CalendarWindow& f = shown_calendar();
    NoteDialog& d = open(Press::right);
    for (int i = 0; i < GetParam().months_forward; ++i)
        f.month_up_clicked();
    // Makes sure that the pressed cell now shows another date, so that a tooltip set by cell
    // number would land on the wrong day.
    ASSERT_NE(date_of_cell(day_cell), day());

    type_note(d, {"Dentist"});
    QTest::mouseClick(d.save_button(), Qt::LeftButton);

    EXPECT_EQ(mark_of(day()), (DayMark{2, "Dentist"}));
    // The expected tooltip follows from each cell's current date, so one loop serves both cases: a
    // cell showing the day has the note, and all the others stay empty.
    for (int k = 0; k < grid_cells; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(tip(k), date_of_cell(k) == day() ? QStringLiteral("Dentist") : QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, NoteDialogAfterGridMove,
                         ::testing::Values(MoveCase{"DayStillInTheGrid", 1}, MoveCase{"DayOutOfTheGrid", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoteDialogTest, ADayThatLostItsMarkOnAFullTableStoresNothing)
{
    add_mark(day(), 3);
    // Fills the table to 99 marks with the day's own included. Once that one is gone and two other
    // days are marked, the table is full, and the dialog's day could only come back as number 101.
    fill_marks_to(max_marks - 1);
    shown_calendar();
    NoteDialog& d = open(Press::right);
    press(Press::left, day_cell);  // unmarked: 98 marks
    press(Press::left, 40);        // 99
    press(Press::left, 41);        // 100
    ASSERT_EQ(mark_count(state.marks), max_marks);
    const MarkTable full = state.marks;

    type_note(d, {"Dentist"});
    QTest::mouseClick(d.save_button(), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("You have marked 100 days (max)"));
    EXPECT_EQ(state.marks, full);
    // The dialog stays open on refusal, unlike after a successful store, so the typed note is not
    // lost.
    EXPECT_TRUE(d.isVisible());
}

TEST_F(NoteDialogTest, AnotherDaysPressMovesTheDialogToThatDay)
{
    add_mark(date_of_cell(30), 1, "other");
    shown_calendar();
    NoteDialog& d = open(Press::right);
    EXPECT_EQ(d.day_key(), make_date_key(day()));
    press(Press::left, 30);  // a day with a note shows it
    const QString caption = QString::fromStdString(caption_text(date_of_cell(30)));
    // The refill comes with the dialog's activation, which may arrive some time after the press,
    // so the test waits for the new caption before it checks the rest.
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.windowTitle() == caption; })) << d.windowTitle().toStdString();
    EXPECT_EQ(d.day_key(), make_date_key(date_of_cell(30)));
    EXPECT_EQ(d.note_box()->toPlainText(), QStringLiteral("other"));
    EXPECT_FALSE(d.edit_mode());
}

}  // namespace
}  // namespace tolve::testing
