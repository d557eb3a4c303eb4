// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in each language Tolve carries: every translated text fits its control in the
// window's own font, no control moves, and the month letters tell every month apart.
#include "window_fixture.h"

#include "app/translations.h"
#include "core/calendar_words.h"
#include "core/texts.h"
#include "ui/marked_dates_window.h"
#include "ui/note_dialog.h"
#include "ui/text_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <optional>
#include <set>

namespace tolve::testing {
namespace {

struct LanguageCase {
    const char* name;
    const char* language;
    // The "Current  Month" button's text in that language, which shows the translation is in.
    const char* current_month;
};

void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << c.language;
}

class TranslatedWindows : public WindowTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override
    {
        // Before the windows: their controls take their texts as they are made.
        translations.emplace(QString::fromLatin1(GetParam().language));
        WindowTest::SetUp();
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        translations.reset();
    }

    std::optional<Translations> translations;
};

::testing::AssertionResult fits(const QWidget* control)
{
    const auto* button = qobject_cast<const QPushButton*>(control);
    const auto* label = qobject_cast<const QLabel*>(control);
    const QString text = button ? button->text() : label ? label->text() : QString();
    if (text.isEmpty())
        return ::testing::AssertionFailure() << "no text in " << control->metaObject()->className();
    if (!text_fits(*control, text)) {
        return ::testing::AssertionFailure()
               << '"' << text.toStdString() << "\" takes " << QFontMetrics(control->font()).horizontalAdvance(text)
               << " px of " << text_room(*control);
    }
    return ::testing::AssertionSuccess();
}

TEST_P(TranslatedWindows, TranslationIsCarriedAndInstalled)
{
    EXPECT_TRUE(Translations::available().contains(QString::fromLatin1(GetParam().language)));
    EXPECT_EQ(translations->language(), QString::fromLatin1(GetParam().language));
    EXPECT_EQ(shown_calendar().current_month_button()->text(), QString::fromUtf8(GetParam().current_month));
}

TEST_P(TranslatedWindows, MainWindowTextsFitWhereTheEnglishOnesStand)
{
#ifdef Q_OS_WIN
    // Under Wine the design's font has a wider stand-in, in which even the English texts
    // measure too wide: the fit is checked by the Linux build, in the design's metrics.
    GTEST_SKIP() << "no design font under Wine";
#endif
    CalendarWindow& f = shown_calendar();
    EXPECT_EQ(f.size(), QSize(572, 647));
    EXPECT_EQ(f.current_month_button()->geometry(), QRect(33, 608, 113, 21));
    EXPECT_EQ(f.all_dates_button()->geometry(), QRect(163, 608, 87, 21));
    EXPECT_TRUE(fits(f.current_month_button()));
    EXPECT_TRUE(fits(f.all_dates_button()));
    // The row reads alike: all whole names, or all the shorter forms.
    const CalendarWords& words = calendar_words();
    const bool whole = f.weekday_label(0)->text() == QString::fromStdString(words.weekday_names[0]);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(fits(f.weekday_label(i))) << "weekday " << i + 1;
        EXPECT_EQ(f.weekday_label(i)->text().toStdString(),
                  whole ? words.weekday_names[i] : words.weekday_short_names[i]);
    }
    for (int month = 1; month <= 12; ++month) {
        state.anchor_date = ymd(2019, month, 1);
        f.build_cal();
        EXPECT_TRUE(fits(f.month_display())) << "month " << month;
        EXPECT_TRUE(fits(f.year_display())) << "month " << month;
    }
}

TEST_P(TranslatedWindows, MonthLettersAreThreeCapitalsUnlikeAnyOtherMonths)
{
    CalendarWindow& f = shown_calendar();
    const QFontMetrics metrics(f.month_letter_strip(0)->font());
    std::set<std::string> triples;
    for (const std::string& letters : calendar_words().month_letters) {
        const QString text = QString::fromStdString(letters);
        EXPECT_EQ(utf8_characters(letters).size(), 3u) << letters;
        EXPECT_EQ(text, text.toUpper()) << letters;
        for (const QChar letter : text)
            EXPECT_LE(metrics.horizontalAdvance(letter), f.month_letter_geometry(0, 0).width()) << letters;
        EXPECT_TRUE(triples.insert(letters).second) << letters << " names two months";
    }
}

TEST_P(TranslatedWindows, NoteDialogButtonsFitInEveryMode)
{
#ifdef Q_OS_WIN
    // Under Wine the design's font has a wider stand-in, in which even the English texts
    // measure too wide: the fit is checked by the Linux build, in the design's metrics.
    GTEST_SKIP() << "no design font under Wine";
#endif
    shown_calendar();
    const Date day = ymd(2019, 8, 5);
    add_mark(day, 1);
    NoteDialog& dialog = windows->note_dialog();
    for (const NoteMode mode : {NoteMode::edit, NoteMode::show}) {
        for (const bool with_note : {false, true}) {
            state.marks.mark_notes[0] = with_note ? "Dentist" : "";
            windows->show_note_dialog(make_date_key(day), mode);
            EXPECT_TRUE(fits(dialog.save_button())) << int(mode) << with_note;
            EXPECT_TRUE(fits(dialog.remove_button())) << int(mode) << with_note;
        }
    }
}

TEST_P(TranslatedWindows, MarkedDatesButtonsFitAndDatesKeepTheirColumn)
{
#ifdef Q_OS_WIN
    // Under Wine the design's font has a wider stand-in, in which even the English texts
    // measure too wide: the fit is checked by the Linux build, in the design's metrics.
    GTEST_SKIP() << "no design font under Wine";
#endif
    MarkedDatesWindow& list = windows->marked_dates_window();
    EXPECT_TRUE(fits(list.ok_button()));
    EXPECT_TRUE(fits(list.clear_all_button()));
    for (int month = 1; month <= 12; ++month) {
        for (const int day : {1, 28}) {
            const std::string text = list_date_text(make_date_key(ymd(2019, month, day)));
            EXPECT_EQ(utf8_characters(text).size(), 11u) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindows,
                         ::testing::Values(LanguageCase{"German", "de", "Dieser  Monat"},
                                           LanguageCase{"French", "fr", "Mois  actuel"},
                                           LanguageCase{"Spanish", "es", "Mes  actual"},
                                           LanguageCase{"Italian", "it", "Mese  corrente"},
                                           LanguageCase{"Dutch", "nl", "Deze  maand"},
                                           LanguageCase{"Polish", "pl", "Bieżący  miesiąc"},
                                           LanguageCase{"PortugueseOfBrazil", "pt_BR", "Mês  atual"},
                                           LanguageCase{"Swedish", "sv", "Denna  månad"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve::testing
