// SPDX-License-Identifier: GPL-3.0-or-later
// When the marks reach the disk: a burst of changes gives one write soon after its first
// change, the close writes whatever is pending, and a program that ends through exit()
// without a close (Qt's answer to a lost X connection) writes on its way out.
#include "app/mark_saver.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace tolve {
namespace {

struct Writes {
    int session = 0;
    int close = 0;
    int quiet = 0;
};

class MarkSaverTest : public ::testing::Test {
protected:
    Writes writes;
    MarkSaver saver{[this] { ++writes.session; }, [this] { ++writes.close; }, [this] { ++writes.quiet; }};
};

TEST_F(MarkSaverTest, ABurstOfChangesGivesOneWriteWithinTheDelay)
{
    for (int i = 0; i < 5; ++i) {
        saver.marks_changed();
        QTest::qWait(50);  // the changes come faster than the delay
    }
    EXPECT_EQ(writes.session, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return writes.session == 1; }, 2000)) << writes.session;
    QTest::qWait(2 * MarkSaver::delay.count());
    EXPECT_EQ(writes.session, 1);

    saver.marks_changed();
    EXPECT_TRUE(QTest::qWaitFor([this] { return writes.session == 2; }, 2000)) << writes.session;
    EXPECT_EQ(writes.close, 0);
}

TEST_F(MarkSaverTest, TheCloseWritesAtOnceAndTakesThePendingWrite)
{
    saver.marks_changed();
    saver.save_at_close();
    EXPECT_EQ(writes.close, 1);
    QTest::qWait(2 * MarkSaver::delay.count());
    EXPECT_EQ(writes.session, 0);
    saver.finish();  // nothing changed since
    EXPECT_EQ(writes.close, 1);
}

TEST_F(MarkSaverTest, AChangeAfterTheCloseIsWrittenByTheFinish)
{
    saver.save_at_close();
    saver.marks_changed();  // a handler that was still running when the close came
    QTest::qWait(2 * MarkSaver::delay.count());
    EXPECT_EQ(writes.session, 0);
    saver.finish();
    EXPECT_EQ(writes.close, 2);
}

TEST_F(MarkSaverTest, ASessionEndedBeforeAnyCloseIsWrittenByTheFinish)
{
    saver.finish();
    EXPECT_EQ(writes.close, 1);
}

TEST(MarkSaverExit, AnExitWithoutACloseWritesQuietly)
{
    EXPECT_EXIT(
        {
            MarkSaver saver([] {}, [] { std::fputs("close write\n", stderr); },
                            [] { std::fputs("quiet write\n", stderr); });
            saver.marks_changed();
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "^quiet write\n$");
}

TEST(MarkSaverExit, AnExitAfterTheCloseWritesNothingMore)
{
    EXPECT_EXIT(
        {
            MarkSaver saver([] {}, [] {}, [] { std::fputs("quiet write\n", stderr); });
            saver.save_at_close();
            std::fputs("closed\n", stderr);
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "^closed\n$");
}

TEST(MarkSaverExit, AProgramThatReturnedFromMainWritesNothingOnItsWayOut)
{
    EXPECT_EXIT(
        {
            {
                MarkSaver saver([] {}, [] {}, [] { std::fputs("quiet write\n", stderr); });
                saver.marks_changed();
            }
            std::fputs("returned\n", stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^returned\n$");
}

}  // namespace
}  // namespace tolve
