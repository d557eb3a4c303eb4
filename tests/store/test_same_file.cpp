// SPDX-License-Identifier: GPL-3.0-or-later
// Whether two names lead to one file: the export refuses to write over the mark file
// through whatever name of it the user gives.

#include "store/platform/file_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tolve {
namespace {

// In a folder holding `tolve.ini` and an empty folder `sub`, `other` makes whatever the
// row needs and returns a name; `same` says whether it leads to tolve.ini.
struct NameCase {
    const char* name;
    std::function<QString(const QDir&)> other;
    std::function<bool()> same;
};

bool yes()
{
    return true;
}

bool no()
{
    return false;
}

class SameFile : public ::testing::TestWithParam<NameCase> {};

TEST_P(SameFile, ComparesTheFilesNotTheirNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    const QString file = folder.filePath(QStringLiteral("tolve.ini"));
    QFile marks(file);
    ASSERT_TRUE(marks.open(QIODevice::WriteOnly));
    marks.write(" \r\nmarked1=20190815 Dentist\r\n");
    marks.close();
    ASSERT_TRUE(folder.mkdir(QStringLiteral("sub")));

    const QString other = GetParam().other(folder);
    if (other.isEmpty())
        GTEST_SKIP() << "this system cannot make that name";
    EXPECT_EQ(same_file_on_disk(file, other), GetParam().same()) << qPrintable(other);
    EXPECT_EQ(same_file_on_disk(other, file), GetParam().same()) << qPrintable(other);
}

QString symbolic_link(const QDir& folder, const QString& target, const QString& name)
{
#ifdef Q_OS_WIN
    // QFile::link makes a shell shortcut there, which the file system does not follow.
    Q_UNUSED(folder);
    Q_UNUSED(target);
    Q_UNUSED(name);
    return {};
#else
    return QFile::link(target, folder.filePath(name)) ? folder.filePath(name) : QString();
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Names, SameFile,
    ::testing::Values(
        NameCase{"TheSameName", [](const QDir& f) { return f.filePath(QStringLiteral("tolve.ini")); }, yes},
        NameCase{"ThroughDot", [](const QDir& f) { return f.path() + QStringLiteral("/./tolve.ini"); }, yes},
        NameCase{"ThroughDotDot", [](const QDir& f) { return f.path() + QStringLiteral("/sub/../tolve.ini"); },
                 yes},
        NameCase{"DoubledSeparator", [](const QDir& f) { return f.path() + QStringLiteral("//tolve.ini"); }, yes},
        NameCase{"RelativeToTheWorkingFolder",
                 [](const QDir& f) {
                     return QDir::current().relativeFilePath(f.filePath(QStringLiteral("tolve.ini")));
                 },
                 yes},
        // Where names ignore case, another spelling is the same file; elsewhere it is none.
        NameCase{"UpperCase", [](const QDir& f) { return f.filePath(QStringLiteral("TOLVE.INI")); },
                 paths_ignore_case},
        NameCase{"MixedCaseThroughDotDot",
                 [](const QDir& f) { return f.path() + QStringLiteral("/SUB/../Tolve.Ini"); }, paths_ignore_case},
        NameCase{"HardLink",
                 [](const QDir& f) {
                     const QString name = f.filePath(QStringLiteral("second.ini"));
                     return second_name(f.filePath(QStringLiteral("tolve.ini")), name) ? name : QString();
                 },
                 yes},
        NameCase{"SymbolicLink",
                 [](const QDir& f) {
                     return symbolic_link(f, f.filePath(QStringLiteral("tolve.ini")), QStringLiteral("link.ics"));
                 },
                 yes},
        NameCase{"ThroughALinkedFolder",
                 [](const QDir& f) {
                     const QString link = symbolic_link(f, f.path(), QStringLiteral("again"));
                     return link.isEmpty() ? link : link + QStringLiteral("/sub/../tolve.ini");
                 },
                 yes},
        NameCase{"ACopy",
                 [](const QDir& f) {
                     const QString name = f.filePath(QStringLiteral("copy.ini"));
                     return QFile::copy(f.filePath(QStringLiteral("tolve.ini")), name) ? name : QString();
                 },
                 no},
        NameCase{"NothingThere", [](const QDir& f) { return f.filePath(QStringLiteral("export.ics")); }, no},
        NameCase{"TheFolder", [](const QDir& f) { return f.path(); }, no}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve
