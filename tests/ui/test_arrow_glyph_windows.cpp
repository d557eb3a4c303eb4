// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the month and year buttons show Wingdings' own arrows, 0xE9 and 0xEA, rather than
// the triangle drawn elsewhere: an arrow ends in its point and its shaft, both narrower than
// its head, where the triangle is widest at its flat side. Windows' fonts are those of Qt's Windows
// platform (-platform windows); the offscreen platform has its own few.
#include "ui/arrow_button.h"
#include "ui/arrow_glyph.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace tolve {
namespace {

struct GlyphCase {
    const char* name;
    ArrowButton::Direction direction;
    qreal scale;
};

void PrintTo(const GlyphCase& c, std::ostream* os)
{
    *os << c.name;
}

// The width of the black ink in each row of device pixels that holds any, top to bottom.
std::vector<int> ink_widths(const QImage& image)
{
    std::vector<int> widths;
    for (int y = 0; y < image.height(); ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            widths.push_back(last - first + 1);
    }
    return widths;
}

class ArrowGlyphLooks : public testing::TestWithParam<GlyphCase> {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("windows"))
            GTEST_SKIP() << "Windows' own fonts come with Qt's Windows platform";
    }
};

TEST_P(ArrowGlyphLooks, IsWingdingsArrowPointingItsWay)
{
    const GlyphCase& c = GetParam();
    const std::optional<ArrowGlyphs>& glyphs = arrow_glyphs();
    ASSERT_TRUE(glyphs.has_value()) << "no Wingdings";
    EXPECT_EQ(QFontInfo(glyphs->font).family(), QStringLiteral("Wingdings"));

    ArrowButton button(c.direction, nullptr);
    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Button, Qt::white);
    button.setPalette(palette);
    button.setGeometry(0, 0, 25, 21);
    QImage image(QSize(25, 21) * c.scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(c.scale);
    image.fill(Qt::white);
    button.render(&image);
    // Inside the button's frame.
    const int border = qRound(3 * c.scale);
    const std::vector<int> widths = ink_widths(
        image.copy(image.rect().adjusted(border, border, -border, -border)));

    ASSERT_GE(widths.size(), std::size_t(6 * c.scale)) << "no arrow drawn";
    const bool up = c.direction == ArrowButton::Direction::up;
    const int tip = up ? widths.front() : widths.back();
    const int shaft = up ? widths.back() : widths.front();
    const int widest = *std::max_element(widths.begin(), widths.end());
    EXPECT_LT(tip, shaft) << "the arrow points the other way";
    EXPECT_LT(shaft, widest) << "a triangle's flat side rather than an arrow's shaft";
}

INSTANTIATE_TEST_SUITE_P(Arrows, ArrowGlyphLooks,
                         testing::Values(GlyphCase{"UpAtOne", ArrowButton::Direction::up, 1},
                                         GlyphCase{"DownAtOne", ArrowButton::Direction::down, 1},
                                         GlyphCase{"UpAtTwo", ArrowButton::Direction::up, 2},
                                         GlyphCase{"DownAtTwo", ArrowButton::Direction::down, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve
