// SPDX-License-Identifier: GPL-3.0-or-later
// The font configuration is read on a thread of its own; the program may go at any moment
// (a second copy that ends at once, a failed start), and waiting is asked for on more than
// one road: the thread is joined exactly once, whichever comes first.
#include "app/platform/font_warm_up.h"

#include <QFont>
#include <QFontInfo>
#include <QString>

#include <gtest/gtest.h>

namespace tolve::testing {
namespace {

TEST(FontWarmUpTest, GoingWithoutWaitingJoinsTheThread)
{
    // A thread still joinable when its std::thread goes would end the program.
    {
        const FontWarmUp fonts;
    }
    SUCCEED();
}

TEST(FontWarmUpTest, WaitingAgainAndGoingAfterwardsReturn)
{
    FontWarmUp fonts;
    fonts.wait();
    fonts.wait();
    // Read ahead or not, Qt matches its fonts in the same configuration.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

}  // namespace
}  // namespace tolve::testing
