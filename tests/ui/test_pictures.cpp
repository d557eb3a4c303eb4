// SPDX-License-Identifier: GPL-3.0-or-later
// The mark pictures, the day cell's painting and the application icon, checked pixel by
// pixel offscreen.

#include "ui/app_icon.h"
#include "ui/day_cell_painter.h"
#include "ui/mark_pictures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tolve {
namespace {

// The expected colours, written out here rather than taken from the code under test.
struct KindColours {
    CellPicture kind;
    const char* name;
    QColor main;
    QColor panel;
};
// Kind3 has the same main and panel colour, so for it a main spot and a panel spot expect the same
// value, and only the white parts stand out.
const KindColours kinds[] = {
    {CellPicture::kind1, "Kind1", QColor(0, 0, 0), QColor(161, 176, 121)},
    {CellPicture::kind2, "Kind2", QColor(56, 166, 193), QColor(255, 216, 217)},
    {CellPicture::kind3, "Kind3", QColor(255, 157, 84), QColor(255, 157, 84)},
};
const QColor white(255, 255, 255);

// GoogleTest finds this overload by the argument's type and uses it in failure messages; without
// it the parameter would be printed as raw bytes.
void PrintTo(const KindColours& k, std::ostream* os)
{
    *os << k.name;
}

// Turns an sRGB channel of 0 to 255 into linear light of 0 to 1. The curve is straight near black:
// 10 / 255 is about 0.039 and is divided, while 11 / 255 is about 0.043 and goes through the
// power.
double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// The three weights add up to 1, so white gives 1 and black gives 0.
double luminance(const QColor& c)
{
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}
// The lighter colour always goes on top of the fraction, so the order of the arguments does not
// matter. Black and white give 1.05 / 0.05 = 21, the largest value possible, and two equal colours
// give 1.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string rgb(QRgb c)
{
    return "(" + std::to_string(qRed(c)) + "," + std::to_string(qGreen(c)) + "," + std::to_string(qBlue(c)) + ")";
}

// RGB32 pixels read back with full alpha, as QColor::rgb() also gives, so the two can be compared
// as whole values.
QImage picture_image(CellPicture kind, qreal ratio)
{
    return mark_picture(kind, ratio).toImage().convertToFormat(QImage::Format_RGB32);
}

// ---- The pictures' shape ----

enum class Part { main, panel, white };
// Positions are logical pixels of the 69 by 86 picture, so x runs from 0 to 68 and y from 0 to 85
// whatever the ratio.
struct Spot {
    const char* name;
    int x;
    int y;
    Part part;
};
// Many spots come in pairs on the two sides of an edge, so a shift of one pixel fails a case. The
// white line covers rows 39 to 41, with main colour expected at 38 and 42; the panel covers
// columns 5 to 63 and ends at row 74, with main colour at columns 4 and 64 and at row 75.
const Spot spots[] = {
    {"BandTopLeft", 0, 0, Part::main},        {"BandMiddle", 34, 12, Part::main},
    {"BandBottomRight", 68, 23, Part::main},  {"LeftStripOuter", 0, 30, Part::white},
    {"LeftStripInner", 1, 60, Part::white},   {"RightStripInner", 66, 30, Part::white},
    {"RightStripOuter", 68, 80, Part::white}, {"InsideLeftStrip", 2, 30, Part::main},
    {"InsideRightStrip", 65, 30, Part::main}, {"AboveLine", 34, 38, Part::main},
    {"LineLeftEdge", 0, 39, Part::white},     {"LineMiddle", 34, 40, Part::white},
    {"LineRightEdge", 68, 41, Part::white},   {"BelowLine", 34, 42, Part::main},
    {"BesidePanelLeft", 4, 60, Part::main},   {"PanelTopLeft", 5, 45, Part::panel},
    {"PanelMiddle", 34, 60, Part::panel},     {"PanelBottomRight", 63, 74, Part::panel},
    {"BesidePanelRight", 64, 60, Part::main}, {"BelowPanel", 34, 75, Part::main},
    {"BottomRow", 34, 85, Part::main},
};

void PrintTo(const Spot& s, std::ostream* os)
{
    *os << s.name;
}

class PictureShape : public testing::TestWithParam<std::tuple<KindColours, Spot, qreal>> {};

TEST_P(PictureShape, HasItsColourAtEachPartAtEveryRatio)
{
    const auto& [k, spot, ratio] = GetParam();
    const QColor expected = spot.part == Part::main ? k.main : spot.part == Part::panel ? k.panel : white;
    const QImage image = picture_image(k.kind, ratio);
    // Every device pixel of the logical pixel, not only its first one.
    const int x0 = int(std::ceil(spot.x * ratio)), x1 = int(std::ceil((spot.x + 1) * ratio)) - 1;
    // Rounding both bounds up gives neighbouring logical pixels adjoining ranges without overlap.
    // Row 39 at ratio 2 covers device rows 78 to 79, and at ratio 1 just row 39.
    const int y0 = int(std::ceil(spot.y * ratio)), y1 = int(std::ceil((spot.y + 1) * ratio)) - 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            EXPECT_EQ(rgb(image.pixel(x, y)), rgb(expected.rgb())) << "device pixel " << x << "," << y;
}

// Three kinds, 21 spots and two ratios make 126 cases, with names such as
// "Kind1LineMiddleAtRatio2".
INSTANTIATE_TEST_SUITE_P(Pictures, PictureShape,
                         testing::Combine(testing::ValuesIn(kinds), testing::ValuesIn(spots),
                                          testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return std::string(std::get<0>(p).name) + std::get<1>(p).name + "AtRatio" +
                                    std::to_string(int(std::get<2>(p)));
                         });

// A ratio in a case name: "1", "1Point5".
std::string ratio_name(qreal ratio)
{
    // Rounding to whole tenths keeps a product just below 15 from becoming 14. The point is
    // spelled out because a case name may hold only letters, digits and underscores.
    const int tenths = static_cast<int>(std::lround(ratio * 10));
    return std::to_string(tenths / 10) + (tenths % 10 ? "Point" + std::to_string(tenths % 10) : "");
}

class PictureAtRatio : public testing::TestWithParam<std::tuple<KindColours, qreal>> {};

TEST_P(PictureAtRatio, IsDrawnAtTheRatioWithOnlyItsOwnColours)
{
    const auto& [k, ratio] = GetParam();
    const QPixmap pixmap = mark_picture(k.kind, ratio);
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), ratio);
    // At ratio 1.5 the width comes to 103.5, so the tolerance accepts both 103 and 104 device
    // pixels.
    EXPECT_NEAR(pixmap.width(), 69 * ratio, 0.5);
    EXPECT_NEAR(pixmap.height(), 86 * ratio, 0.5);
    // A picture scaled up from a smaller one would show blended colours at its edges.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    const std::set<QRgb> allowed{k.main.rgb(), k.panel.rgb(), white.rgb()};
    // At ratio 1.5 the white line begins at 39 * 1.5 = 58.5, in the middle of a device row. Even
    // there each pixel must take one of the allowed colours, so smoothed edges fail. The assertion
    // stops at the first wrong pixel instead of reporting thousands.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_TRUE(allowed.count(image.pixel(x, y))) << rgb(image.pixel(x, y)) << " at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureAtRatio,
                         testing::Combine(testing::ValuesIn(kinds), testing::Values(1.0, 1.5, 2.0, 3.0)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "AtRatio" +
                                    ratio_name(std::get<1>(info.param));
                         });

class PictureAtTwo : public testing::TestWithParam<KindColours> {};

TEST_P(PictureAtTwo, HasTheWhiteLineOnExactlySixDeviceRows)
{
    const KindColours& k = GetParam();
    const QImage image = picture_image(k.kind, 2);
    // The rows read below go up to 84, so a picture of another size has to end the test here.
    ASSERT_EQ(image.size(), QSize(138, 172));
    const auto row_is_white = [&](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != white.rgb())
                return false;
        return true;
    };
    // The three logical rows 39 to 41 become device rows 78 to 83 at ratio 2. The rows on either
    // side must not be white all across, which fixes the line's thickness as well as its place.
    for (int y = 78; y <= 83; ++y)
        EXPECT_TRUE(row_is_white(y)) << "device row " << y;
    EXPECT_FALSE(row_is_white(77));
    EXPECT_FALSE(row_is_white(84));
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureAtTwo, testing::ValuesIn(kinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pictures, AreDistinctFromEachOther)
{
    const QImage one = picture_image(CellPicture::kind1, 1);
    const QImage two = picture_image(CellPicture::kind2, 1);
    const QImage three = picture_image(CellPicture::kind3, 1);
    EXPECT_NE(one, two);
    EXPECT_NE(two, three);
    EXPECT_NE(one, three);
}

TEST(Pictures, AreCachedPerKindAndRatio)
{
    // Copies of one QPixmap share a cache key, while a pixmap drawn anew gets another. Equal keys
    // therefore show that the second call returned the stored picture, and the unequal ones that
    // neither ratio nor kind is left out of the lookup.
    EXPECT_EQ(mark_picture(CellPicture::kind2, 2).cacheKey(), mark_picture(CellPicture::kind2, 2).cacheKey());
    EXPECT_NE(mark_picture(CellPicture::kind2, 2).cacheKey(), mark_picture(CellPicture::kind2, 1).cacheKey());
    EXPECT_NE(mark_picture(CellPicture::kind2, 1).cacheKey(), mark_picture(CellPicture::kind3, 1).cacheKey());
}

TEST(Pictures, NoneHasNoPicture)
{
    EXPECT_TRUE(mark_picture(CellPicture::none, 1).isNull());
}

TEST(Pictures, AnUnusableRatioGivesTheOrdinaryPicture)
{
    // NaN compares false with everything, so a plain test for a ratio of zero or less would let it
    // through. The expected size is that of ratio 1.
    for (const qreal ratio : {0.0, -1.0, std::nan("")})
        EXPECT_EQ(mark_picture(CellPicture::kind1, ratio).size(), QSize(69, 86)) << ratio;
}

// ---- The day cell ----

const QRect cell_rect(0, 0, 73, 41);

struct Back {
    const char* name;
    QColor colour;
};
const Back backs[] = {
    {"Green", QColor(0, 255, 0)},
    {"White", QColor(255, 255, 255)},
    {"Cyan", QColor(0, 255, 255)},
};

struct Face {
    const char* name;
    CellPicture picture;
};
const Face faces[] = {
    {"Plain", CellPicture::none},
    {"Kind1", CellPicture::kind1},
    {"Kind2", CellPicture::kind2},
    {"Kind3", CellPicture::kind3},
};

void PrintTo(const Back& b, std::ostream* os)
{
    *os << b.name;
}
void PrintTo(const Face& f, std::ostream* os)
{
    *os << f.name;
}

// Marked cells get a larger, italic figure than plain ones. An empty caption leaves all the other
// fields as they were, which lets a test paint the same cell without its number.
DayCellPaint cell_for(const QColor& back, CellPicture picture, const QString& caption)
{
    DayCellPaint cell;
    cell.back = back;
    cell.picture = picture;
    cell.caption = caption;
    cell.font = QFont(QStringLiteral("Arial"));
    cell.font.setBold(true);
    const bool marked = picture != CellPicture::none;
    cell.font.setPointSizeF(marked ? 20 : 11);
    cell.font.setItalic(marked);
    return cell;
}

// The image has ratio times as many device pixels, 146 by 82 at ratio 2. Its ratio is set before
// the painter opens, so the painter works in logical units and the cell rectangle is passed
// unscaled.
QImage paint(const DayCellPaint& cell, qreal ratio = 1)
{
    QImage image((cell_rect.size() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(255, 0, 255));  // shows any pixel the painter leaves out
    QPainter painter(&image);
    paint_day_cell(painter, cell_rect, cell);
    painter.end();
    return image;
}

class DayCell : public testing::TestWithParam<std::tuple<Back, Face, const char*, qreal>> {
protected:
    // The palette belongs to the whole application, so it is saved here once for the suite and put
    // back at the end; otherwise later tests in the same process would run with the dark one.
    static void SetUpTestSuite()
    {
        // A dark desktop theme must not reach the cells.
        saved_ = QApplication::palette();
        QPalette dark(QColor(40, 40, 40));
        // The text colours are light, so a painter that took them from the palette would put light
        // figures on a light back and fail the checks for black and for contrast.
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        QApplication::setPalette(dark);
    }
    static void TearDownTestSuite() { QApplication::setPalette(saved_); }
    static inline QPalette saved_;
};

TEST_P(DayCell, KeepsItsFlatBackAwayFromNumberAndBorder)
{
    const auto& [back, face, caption, ratio] = GetParam();
    const QImage image = paint(cell_for(back.colour, face.picture, QString::fromLatin1(caption)), ratio);
    // Columns 1 and 71 lie between the border and a picture; rows 1 and 39 too when there is none.
    std::vector<QPoint> spots{{1, 1}, {1, 20}, {71, 1}, {71, 39}, {1, 39}};
    // A picture would cover these four points, so they are checked on plain cells only.
    if (face.picture == CellPicture::none)
        spots.insert(spots.end(), {{5, 5}, {36, 2}, {67, 35}, {36, 38}});
    // At ratio 2 this looks at two opposite corners of the point's 2 by 2 block, such as (142, 78)
    // and (143, 79) for (71, 39). At ratio 1 the offset is dropped and the same pixel is read
    // twice.
    for (const QPoint& p : spots)
        for (const QPoint& d : {QPoint(0, 0), QPoint(1, 1)})
            EXPECT_EQ(rgb(image.pixel(p * ratio + (ratio > 1 ? d : QPoint()))), rgb(back.colour.rgb()))
                << "logical " << p.x() << "," << p.y();
}

TEST_P(DayCell, DrawsTheNumberWholeAndLegibleOnWhatIsBehindIt)
{
    const auto& [back, face, caption, ratio] = GetParam();
    // The two images differ in nothing but the caption, so a pixel that differs belongs to the
    // number, its smoothed edges included, and the second image shows what lies behind it.
    const QImage with = paint(cell_for(back.colour, face.picture, QString::fromLatin1(caption)), ratio);
    const QImage without = paint(cell_for(back.colour, face.picture, QString()), ratio);

    // The pixels the number changes; its own colour is the one most of them take.
    std::map<QRgb, int> counts;
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ++counts[with.pixel(x, y)];
                // Starts as a null rectangle and grows to the smallest one that holds all the
                // changed pixels.
                ink |= QRect(x, y, 1, 1);
            }
    // Has to stop the test when nothing was drawn, since the maximum of an empty map cannot be
    // dereferenced.
    ASSERT_FALSE(counts.empty()) << "no number drawn";
    const QRgb text = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first;
    // Light backs take black figures whatever the desktop palette says.
    if (face.picture == CellPicture::none) {
        EXPECT_EQ(rgb(text), rgb(qRgb(0, 0, 0)));
    }

    // Starts at the highest contrast there is and falls to the lowest found. The text colour is
    // compared with the background under each changed pixel, not with an average, so a figure that
    // crosses two colours of a picture must be legible on both. The limit of 4.5 is the usual
    // accessibility minimum for ordinary text.
    double worst = 21;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                worst = std::min(worst, contrast(QColor(text), QColor(without.pixel(x, y))));
    EXPECT_GE(worst, 4.5) << "text " << rgb(text);

    // Whole: the figures stay clear of the border, the focus rings and the cell's edge.
    const QRect clear = QRect(QPoint(4, 4) * ratio, QPoint(69, 37) * ratio - QPoint(1, 1));
    // The clear area leaves four logical pixels on each side. As QRect takes its bottom right
    // corner as inside, it runs from (4, 4) to (68, 36) at ratio 1 and from (8, 8) to (137, 73) at
    // ratio 2.
    EXPECT_TRUE(clear.contains(ink)) << "ink from " << ink.left() << "," << ink.top() << " to " << ink.right()
                                     << "," << ink.bottom();
}

TEST_P(DayCell, ShowsFocusClearly)
{
    const auto& [back, face, caption, ratio] = GetParam();
    DayCellPaint cell = cell_for(back.colour, face.picture, QString::fromLatin1(caption));
    const QImage plain = paint(cell, ratio);
    cell.has_focus = true;
    const QImage focused = paint(cell, ratio);
    const int w = plain.width(), h = plain.height();
    const int reach = int(6 * ratio);  // how far in from the edge the indication may lie
    // On every side, some line near the edge changes along a good part of its length, on
    // whatever back or picture lies there.
    const auto side_changes = [&](bool horizontal, bool far_side) {
        const int length = horizontal ? w : h;
        for (int d = 0; d < reach; ++d) {
            // Counts inward from the chosen side: on the far side a depth of 0 is the last row or
            // column.
            const int at = far_side ? (horizontal ? h : w) - 1 - d : d;
            int changed = 0;
            // Both ends are left out by the same reach, so the focus lines of the two adjoining
            // sides cannot count for this one.
            for (int i = reach; i < length - reach; ++i) {
                const QPoint p = horizontal ? QPoint(i, at) : QPoint(at, i);
                changed += plain.pixel(p) != focused.pixel(p);
            }
            // Asking for 40 percent lets a dotted line pass. At ratio 1 the top needs 25 of its 61
            // pixels changed, and the left side 12 of its 29.
            if (changed >= 0.4 * (length - 2 * reach))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(side_changes(true, false)) << "top";
    EXPECT_TRUE(side_changes(true, true)) << "bottom";
    EXPECT_TRUE(side_changes(false, false)) << "left";
    EXPECT_TRUE(side_changes(false, true)) << "right";
    // Focus must leave the flat back just inside the border's corner as it was.
    EXPECT_EQ(rgb(focused.pixel(QPoint(1, 1) * ratio)), rgb(back.colour.rgb()));
}

// Three backs, four faces, three captions and two ratios give 72 cases for each of the three
// tests. The caption's leading space is trimmed because a case name cannot contain one.
INSTANTIATE_TEST_SUITE_P(Cells, DayCell,
                         testing::Combine(testing::ValuesIn(backs), testing::ValuesIn(faces),
                                          testing::Values(" 1", " 28", " 31"), testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return std::string(std::get<0>(p).name) + std::get<1>(p).name + "Day" +
                                    QString::fromLatin1(std::get<2>(p)).trimmed().toStdString() + "AtRatio" +
                                    std::to_string(int(std::get<3>(p)));
                         });

class CellEdge : public testing::TestWithParam<bool> {};

TEST_P(CellEdge, IsLitFromTheTopLeftUnlessPressed)
{
    DayCellPaint cell = cell_for(QColor(255, 255, 255), CellPicture::none, QString());
    cell.pressed = GetParam();
    const QImage image = paint(cell);
    // Each side is sampled at its middle, away from the corners where two edges meet.
    const double top = luminance(QColor(image.pixel(36, 0)));
    const double left = luminance(QColor(image.pixel(0, 20)));
    const double bottom = luminance(QColor(image.pixel(36, 40)));
    const double right = luminance(QColor(image.pixel(72, 20)));
    // The cell is white, with a luminance of 1, so anything below that can be told from the back.
    for (const double edge : {top, left, bottom, right})
        EXPECT_LT(edge, 1.0) << "an edge that vanishes on a white cell";
    if (cell.pressed) {
        EXPECT_LT(top, bottom);
        EXPECT_LT(left, right);
    } else {
        EXPECT_GT(top, bottom);
        EXPECT_GT(left, right);
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, CellEdge, testing::Bool(),
                         [](const auto& info) { return info.param ? "Pressed" : "Raised"; });

TEST(DayCellAtTwo, ShowsThePictureSharp)
{
    // Cell rows 3..5 show the white line: device rows 6..11 at ratio 2, across the whole
    // picture (cell columns 2..70), with the main colour on the device rows just outside it
    // between the white side strips (cell columns 4..67).
    const QImage image = paint(cell_for(QColor(0, 255, 0), CellPicture::kind1, QString()), 2);
    for (int x = 4; x < 142; ++x)
        for (int y = 6; y <= 11; ++y)
            ASSERT_EQ(rgb(image.pixel(x, y)), rgb(white.rgb())) << x << "," << y;
    // Kind1's main colour is black, so pure black has to lie directly against pure white, which
    // leaves no row for a blend of the two. The empty caption keeps figures out of the way.
    for (int x = 8; x < 136; ++x) {
        ASSERT_EQ(rgb(image.pixel(x, 5)), rgb(qRgb(0, 0, 0))) << x;
        ASSERT_EQ(rgb(image.pixel(x, 12)), rgb(qRgb(0, 0, 0))) << x;
    }
}

// ---- The application icon ----

class AppIcon : public testing::TestWithParam<int> {};

TEST_P(AppIcon, RendersAtEachSize)
{
    const int side = GetParam();
    const QIcon icon = tolve_app_icon();
    ASSERT_FALSE(icon.isNull());
    // An icon can also answer a request by scaling down a larger picture, so the size itself must
    // be among those built in.
    EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side)));
    const QImage image = icon.pixmap(QSize(side, side)).toImage();
    ASSERT_EQ(image.size(), QSize(side, side));
    // A drawn page: the middle is opaque and not all one colour, the corners are see-through.
    EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 255);
    EXPECT_EQ(qAlpha(image.pixel(0, side - 1)), 0);
    std::set<QRgb> colours;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            colours.insert(image.pixel(x, y));
    // The see-through corner counts as one value, so the page itself must show at least three
    // more.
    EXPECT_GT(colours.size(), 3u);
}

// The built-in sizes are the SVG as it is now, drawn at exactly that size, not scaled
// from another size or left over from an older SVG.
TEST_P(AppIcon, MatchesTheSvgAtEachSize)
{
    const int side = GetParam();
    QSvgRenderer renderer(QStringLiteral(TOLVE_ICON_SVG));
    ASSERT_TRUE(renderer.isValid());
    QImage expected(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the SVG does not paint over all of them.
    expected.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&expected);
        renderer.render(&painter);
    }
    // Both images use the same premultiplied format, in which a fully transparent pixel has no
    // colour left, so exact equality is a fair test.
    const QImage image = tolve_app_icon()
                             .pixmap(QSize(side, side))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(image.size(), expected.size());
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            ASSERT_EQ(image.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Icon, AppIcon, testing::Values(16, 24, 32, 48, 64),
                         [](const auto& info) { return "Side" + std::to_string(info.param); });

// Every built-in size goes to the X server with the window (4 bytes a pixel); the large ones
// belong to the installed icon theme, where a desktop that shows them looks.
TEST(AppIconSizes, NoneLargerThanAWindowManagerShows)
{
    const QList<QSize> sizes = tolve_app_icon().availableSizes();
    // Without this an icon with no sizes would pass, as the loop would check nothing.
    ASSERT_FALSE(sizes.isEmpty());
    for (const QSize& size : sizes)
        EXPECT_LE(size.width(), 64) << size.width() << "x" << size.height();
}

// Painted into a rectangle, the page stays square and centred, with clear margins.
class AppIconInRectangle : public testing::TestWithParam<QSize> {};

TEST_P(AppIconInRectangle, IsSquareAndCentred)
{
    const QSize area = GetParam();
    const int side = std::min(area.width(), area.height());
    const QIcon icon = tolve_app_icon();
    QImage image(area, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        icon.paint(&painter, QRect(QPoint(0, 0), area));
    }
    const QImage
        square = icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Only the longer direction gets an offset: an area of 64 by 32 has a side of 32 and an offset
    // of (16, 0), so the page covers columns 16 to 47.
    const QPoint offset((area.width() - side) / 2, (area.height() - side) / 2);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QPoint inside = QPoint(x, y) - offset;
            const bool on_page = inside.x() >= 0 && inside.x() < side && inside.y() >= 0 && inside.y() < side;
            // The page's pixel is read only when the position lies on it, since reading outside an
            // image is invalid. Everywhere else the area must still be fully transparent.
            ASSERT_EQ(image.pixel(x, y), on_page ? square.pixel(inside) : qRgba(0, 0, 0, 0)) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Icon, AppIconInRectangle, testing::Values(QSize(64, 32), QSize(32, 64)),
                         [](const auto& info) {
                             return (info.param.width() > info.param.height() ? "Wide" : "Tall") +
                                    std::to_string(info.param.width()) + "By" +
                                    std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace tolve
