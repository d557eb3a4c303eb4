// SPDX-License-Identifier: GPL-3.0-or-later
// Which translation the user's locale chooses, as desktop programs choose theirs: LANGUAGE
// before LC_ALL, LC_MESSAGES and LANG, English for a C or POSIX locale and for English
// asked for before a translated language; and that English stays exactly as designed.
#include "app/translations.h"
#include "core/calendar_words.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tolve {
namespace {

struct LocaleCase {
    const char* name;
    std::map<std::string, QString> environment;
    const char* translation;  // empty for English
};

void PrintTo(const LocaleCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChosenTranslation : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ChosenTranslation, FollowsTheLocaleAsDesktopProgramsDo)
{
    const auto& environment = GetParam().environment;
    const QStringList wanted = wanted_languages([&](const char* name) {
        const auto found = environment.find(name);
        return found == environment.end() ? QString() : found->second;
    });
    const QStringList carried{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("pt_BR")};
    const std::optional<QString> chosen = chosen_translation(
        wanted, [&](const QString& language) { return carried.contains(language); });
    EXPECT_EQ(chosen.value_or(QString()).toStdString(), GetParam().translation) << wanted.join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ChosenTranslation,
    ::testing::Values(
        LocaleCase{"LangGerman", {{"LANG", "de_DE.UTF-8"}}, "de"},
        LocaleCase{"LangFrenchOfCanada", {{"LANG", "fr_CA.UTF-8"}}, "fr"},
        LocaleCase{"LangWithModifier", {{"LANG", "de_DE.UTF-8@euro"}}, "de"},
        LocaleCase{"LangBrazilian", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        LocaleCase{"LangPortugalHasNoTranslation", {{"LANG", "pt_PT.UTF-8"}}, ""},
        LocaleCase{"LangEnglish", {{"LANG", "en_GB.UTF-8"}}, ""}, LocaleCase{"LangC", {{"LANG", "C"}}, ""},
        LocaleCase{"LangCUtf8", {{"LANG", "C.UTF-8"}}, ""}, LocaleCase{"LangPosix", {{"LANG", "POSIX"}}, ""},
        LocaleCase{"NothingSet", {}, ""},
        LocaleCase{"TimeAloneChangesNothing", {{"LANG", "C.UTF-8"}, {"LC_TIME", "fr_FR.UTF-8"}}, ""},
        LocaleCase{"MessagesBeforeLang", {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "de"},
        LocaleCase{"AllBeforeMessages", {{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "fr"},
        LocaleCase{"LanguageListBeforeLang", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "sv:de"}}, "de"},
        LocaleCase{"LanguageIgnoredInCLocale", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, ""},
        LocaleCase{"EnglishFirstInLanguageList", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_US:de"}}, ""},
        LocaleCase{"CInLanguageListIsEnglish", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "C:de"}}, ""},
        LocaleCase{"EmptyLanguageUsesLang", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", ""}}, "fr"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnglishLocale, InstallsNoTranslationAndKeepsTheEnglishWords)
{
    qputenv("LANG", "C.UTF-8");
    qputenv("LANGUAGE", "de");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    const Translations translations;
    EXPECT_TRUE(translations.language().isEmpty());
    EXPECT_EQ(calendar_words().month_names, english_words().month_names);
    EXPECT_EQ(QCoreApplication::translate("tolve::CalendarWindow", "Current  Month"),
              QStringLiteral("Current  Month"));
}

TEST(GermanLocale, InstallsGermanAndTakesItAwayAgain)
{
    qputenv("LANG", "de_DE.UTF-8");
    qunsetenv("LANGUAGE");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    {
        const Translations translations;
        EXPECT_EQ(translations.language(), QStringLiteral("de"));
        EXPECT_EQ(calendar_words().month_names[2], "März");
        EXPECT_EQ(QCoreApplication::translate("tolve::CalendarWindow", "Current  Month"),
                  QStringLiteral("Dieser  Monat"));
    }
    EXPECT_EQ(calendar_words().month_names[2], "March");
    EXPECT_EQ(QCoreApplication::translate("tolve::CalendarWindow", "Current  Month"),
              QStringLiteral("Current  Month"));
}

}  // namespace
}  // namespace tolve
