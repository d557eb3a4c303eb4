// SPDX-License-Identifier: GPL-3.0-or-later
// The font database is filled on a thread of its own while the main thread goes on, and the
// main thread may draw text meanwhile: it waits for the filled database, never matches fonts
// in a half-filled one, and the thread is gone before the application.
#include "app/font_warm_up.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

namespace tolve::testing {
namespace {

QFont arial(qreal points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

TEST(FontWarmUpTest, GoingAtOnceWaitsForItsThread)
{
    // Destroyed before its thread has done anything: joined, neither left running nor aborting.
    { const FontWarmUp fonts; }
    EXPECT_FALSE(QFontInfo(arial(11.25)).family().isEmpty());
}

TEST(FontWarmUpTest, FontsMatchedMeanwhileAreThoseOfTheFilledDatabase)
{
    QString during;
    QImage drawn = blank(QSize(120, 30));
    {
        const FontWarmUp fonts;
        // The first match of this process, while the thread fills the database.
        during = QFontInfo(arial(11.25)).family();
        QPainter painter(&drawn);
        painter.setFont(arial(11.25));
        painter.drawText(drawn.rect(), Qt::AlignCenter, QStringLiteral("Thursday"));
    }
    // Another size is matched anew, in the database as the thread left it.
    const QString after = QFontInfo(arial(20.25)).family();
    EXPECT_FALSE(during.isEmpty());
    EXPECT_EQ(during, after);
    EXPECT_NE(drawn, blank(drawn.size())) << "the text left no ink";
}

}  // namespace
}  // namespace tolve::testing
