// SPDX-License-Identifier: GPL-3.0-or-later
// Where the marks live on Windows: beside the program, in its folder lower-cased with a
// backslash at its end, or in %APPDATA%\Tolve when that folder may not hold them.

#include "app/platform/per_user_folder.h"
#include "app/platform/program_folder.h"
#include "app/platform/program_folder_windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace tolve {
namespace {

struct FolderCase {
    const char* name;
    const char* made;      // made inside the test's folder first; empty for none
    const char* reported;  // inside the test's folder, or a whole path when it has a colon
    const char* expected;  // the same, lower-cased where the case says so
};

void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProgramFolder : public ::testing::TestWithParam<FolderCase> {
protected:
    QString inside(const char* path) const
    {
        const QString text = QString::fromUtf8(path);
        return text.contains(QLatin1Char(':')) ? text : temp_.path().toLower() + QLatin1Char('/') + text;
    }

    QTemporaryDir temp_;
};

TEST_P(ProgramFolder, IsLowerCasedWithOneBackslashAtItsEnd)
{
    const FolderCase& c = GetParam();
    ASSERT_TRUE(temp_.isValid());
    if (*c.made) {
        ASSERT_TRUE(QDir().mkpath(inside(c.made)));
    }
    EXPECT_EQ(lower_cased_folder(inside(c.reported)).toStdString(),
              QDir::toNativeSeparators(inside(c.expected)).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ProgramFolder,
    ::testing::Values(FolderCase{"UpperCaseLetters", "Tools/Calendar", "Tools/Calendar", "tools/calendar/"},
                      FolderCase{"AlreadyLowerCase", "tools/calendar", "tools/calendar", "tools/calendar/"},
                      FolderCase{"RootOfADrive", "", "C:/", "c:/"},
                      FolderCase{"NonAsciiLetters", "Kalender Ärzte", "Kalender Ärzte", "kalender ärzte/"},
                      // A folder that tells case apart (as WSL can make one) has no lower-cased
                      // twin; here, a folder that is not there at all stands for it.
                      FolderCase{"NoLowerCasedTwin", "", "Gone/Calendar", "Gone/Calendar/"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramFolderOfThisProgram, NamesItsOwnFolderInLowerCase)
{
    const QString folder = program_folder();
    EXPECT_TRUE(folder.endsWith(QLatin1Char('\\'))) << folder.toStdString();
    EXPECT_EQ(folder, folder.toLower());
    EXPECT_EQ(QFileInfo(folder).canonicalFilePath().toLower(),
              QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath().toLower());
}

TEST(PerUserFolder, IsTolveInTheRoamingApplicationData)
{
    const QString app_data = qEnvironmentVariable("APPDATA");
    ASSERT_FALSE(app_data.isEmpty());
    EXPECT_EQ(QDir::toNativeSeparators(per_user_folder()).toLower(),
              (QDir::toNativeSeparators(app_data) + QStringLiteral("\\tolve")).toLower());
    // Named as Windows users know the calendar, not after its file.
    EXPECT_TRUE(per_user_folder().endsWith(QStringLiteral("/Tolve"))) << per_user_folder().toStdString();
}

}  // namespace
}  // namespace tolve
