// SPDX-License-Identifier: GPL-3.0-or-later
// The mark file's notices in the user's language: with a translation installed, the notice
// for a file kept aside is in that language, takes the language's plural form for the count,
// and still names the file read and the copy kept; English stays exactly as before.
#include "app/translations.h"
#include "core/mark_table.h"
#include "store/mark_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolve {
namespace {

struct NoticeCase {
    const char* name;
    const char* language;  // empty for English
    int lines_not_marks;
    const char* before_file;  // the notice up to the path of the file read
    const char* after_file;   // from there up to the path of the copy kept
};

void PrintTo(const NoticeCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeptAsideNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(KeptAsideNotice, IsInTheLanguageAndNamesBothFiles)
{
    const NoticeCase& c = GetParam();
    const Translations translations{QString::fromUtf8(c.language)};
    ASSERT_EQ(translations.language(), QString::fromUtf8(c.language));

    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(program));
    QByteArray text = " \r\nmarked1=20240105 a note\r\n";
    for (int i = 0; i < c.lines_not_marks; ++i)
        text += "no mark here " + QByteArray::number(i) + "\r\n";
    const QString path = QDir(program).filePath(QStringLiteral("tolve.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();

    MarkFile marks_file(MarkFilePlaces{program, folder.filePath(QStringLiteral("user")), QString()});
    MarkTable marks{};
    const QStringList notices = marks_file.load_marks(marks);

    const QStringList kept = QDir(program).entryList({QStringLiteral("tolve-original-*.ini")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1) << notices.join(u'|').toStdString();
    const QString expected = QString::fromUtf8(c.before_file) + QDir::toNativeSeparators(path) +
                             QString::fromUtf8(c.after_file) +
                             QDir::toNativeSeparators(QDir(program).filePath(kept.front()));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.front().toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, KeptAsideNotice,
    ::testing::Values(
        NoticeCase{"EnglishOneLine", "", 1, "Tolve skipped or changed 1 line of the mark file\n",
                   "\nwhen it read it:\n- 1 line that are not marks\n\nSo that nothing of it is lost, the file as "
                   "it was is kept as\n"},
        NoticeCase{"EnglishTwoLines", "", 2, "Tolve skipped or changed 2 lines of the mark file\n",
                   "\nwhen it read it:\n- 2 lines that are not marks\n\nSo that nothing of it is lost, the file "
                   "as it was is kept as\n"},
        NoticeCase{"GermanOneLine", "de", 1, "Tolve hat beim Lesen der Markierungsdatei\n",
                   "\n1 Zeile übersprungen oder geändert:\n- 1 Zeile, die keine Markierung ist\n\nDamit nichts "
                   "davon verloren geht, wird die Datei, wie sie war, aufbewahrt als\n"},
        NoticeCase{"GermanThreeLines", "de", 3, "Tolve hat beim Lesen der Markierungsdatei\n",
                   "\n3 Zeilen übersprungen oder geändert:\n- 3 Zeilen, die keine Markierungen sind\n\nDamit "
                   "nichts davon verloren geht, wird die Datei, wie sie war, aufbewahrt als\n"},
        NoticeCase{"PolishFewLines", "pl", 3, "Podczas odczytu pliku znaków\n",
                   "\nTolve pominął lub zmienił 3 wiersze:\n- 3 wiersze, które nie są znakami\n\nAby nic z niego "
                   "nie przepadło, plik w dotychczasowej postaci jest zachowany jako\n"},
        NoticeCase{"PolishManyLines", "pl", 5, "Podczas odczytu pliku znaków\n",
                   "\nTolve pominął lub zmienił 5 wierszy:\n- 5 wierszy, które nie są znakami\n\nAby nic z niego "
                   "nie przepadło, plik w dotychczasowej postaci jest zachowany jako\n"}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve
