// SPDX-License-Identifier: GPL-3.0-or-later
// The month and year step buttons draw their triangles themselves: pointing the right way, in the
// caption colour of the button's palette, centred across, whole at every scale.
#include "ui/arrow_button.h"

#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace tolve {
namespace {

struct ArrowCase {
    const char* name;
    ArrowButton::Direction direction;
    qreal scale;
    QColor caption;  // the palette's button text
    QColor face;     // the palette's button face
};

void PrintTo(const ArrowCase& c, std::ostream* os)
{
    *os << c.name;
}

// The ink of the triangle inside the button's border: for each row of device pixels, the
// columns nearer the caption colour than the face's.
struct Ink {
    std::vector<int> rows;  // device rows that hold ink, top to bottom
    std::vector<int> widths;
    std::vector<int> left_margins;
    std::vector<int> right_margins;
    bool exact_colour = false;  // some pixel has exactly the caption colour
};

int distance(QRgb pixel, const QColor& colour)
{
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
           std::abs(qBlue(pixel) - colour.blue());
}

Ink read_ink(const QImage& image, int border, const QColor& caption, const QColor& face)
{
    Ink ink;
    for (int y = border; y < image.height() - border; ++y) {
        int first = -1;
        int last = -1;
        for (int x = border; x < image.width() - border; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (distance(pixel, caption) < distance(pixel, face)) {
                if (first < 0)
                    first = x;
                last = x;
                ink.exact_colour = ink.exact_colour || QColor(pixel) == caption;
            }
        }
        if (first >= 0) {
            ink.rows.push_back(y);
            ink.widths.push_back(last - first + 1);
            ink.left_margins.push_back(first - border);
            ink.right_margins.push_back(image.width() - 1 - last - border);
        }
    }
    return ink;
}

class ArrowButtonLooks : public testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowButtonLooks, DrawsATriangleOfTheCaptionColour)
{
    const ArrowCase& c = GetParam();
    ArrowButton button(c.direction, nullptr);
    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, c.caption);
    palette.setColor(QPalette::Button, c.face);
    button.setPalette(palette);
    button.setGeometry(0, 0, 25, 21);

    QImage image(QSize(25, 21) * c.scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(c.scale);
    image.fill(c.face);
    button.render(&image);
    const int border = qRound(2 * c.scale);  // the frame and its highlight
    const Ink ink = read_ink(image, border, c.caption, c.face);

    ASSERT_FALSE(ink.rows.empty()) << "no ink of the caption colour";
    EXPECT_TRUE(ink.exact_colour);
    // About 11.5 logical pixels high and wide, wholly inside the border.
    const int height = ink.rows.back() - ink.rows.front() + 1;
    EXPECT_NEAR(height, 11.5 * c.scale, 1.5 * c.scale);
    const int widest = *std::max_element(ink.widths.begin(), ink.widths.end());
    EXPECT_NEAR(widest, 11.4 * c.scale, 1.5 * c.scale);
    EXPECT_GT(ink.rows.front(), border);
    EXPECT_LT(ink.rows.back(), image.height() - 1 - border);
    // A point at one end, the flat side at the other.
    const bool up = c.direction == ArrowButton::Direction::up;
    const int point_width = up ? ink.widths.front() : ink.widths.back();
    const int flat_width = up ? ink.widths.back() : ink.widths.front();
    EXPECT_LE(point_width, 2 * c.scale);
    EXPECT_EQ(flat_width, widest);
    for (std::size_t i = 1; i < ink.widths.size(); ++i) {
        if (up)
            EXPECT_GE(ink.widths[i], ink.widths[i - 1]) << "row " << ink.rows[i];
        else
            EXPECT_LE(ink.widths[i], ink.widths[i - 1]) << "row " << ink.rows[i];
        EXPECT_LE(std::abs(ink.left_margins[i] - ink.right_margins[i]), 1) << "row " << ink.rows[i];
    }
}

const QColor black{0, 0, 0};
const QColor light_face{239, 239, 239};
const QColor pale_text{238, 238, 236};
const QColor dark_face{53, 53, 53};

INSTANTIATE_TEST_SUITE_P(
    Arrows, ArrowButtonLooks,
    testing::Values(ArrowCase{"UpAtOne", ArrowButton::Direction::up, 1, black, light_face},
                    ArrowCase{"DownAtOne", ArrowButton::Direction::down, 1, black, light_face},
                    ArrowCase{"UpAtOneAndAHalf", ArrowButton::Direction::up, 1.5, black, light_face},
                    ArrowCase{"DownAtTwo", ArrowButton::Direction::down, 2, black, light_face},
                    ArrowCase{"UpOnADarkTheme", ArrowButton::Direction::up, 1, pale_text, dark_face},
                    ArrowCase{"DownOnADarkThemeAtTwo", ArrowButton::Direction::down, 2, pale_text, dark_face}),
    [](const auto& info) { return std::string(info.param.name); });

// The caption is no longer drawn, but assistive tools still read which way the button steps.
TEST(ArrowButtonText, KeepsTheArrowAsItsText)
{
    EXPECT_EQ(ArrowButton(ArrowButton::Direction::up, nullptr).text(), QStringLiteral("\u25B2"));
    EXPECT_EQ(ArrowButton(ArrowButton::Direction::down, nullptr).text(), QStringLiteral("\u25BC"));
}

}  // namespace
}  // namespace tolve
