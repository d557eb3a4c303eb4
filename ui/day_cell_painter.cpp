// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/day_cell_painter.h"

#include "ui/colours.h"
#include "ui/mark_pictures.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <array>

namespace tolve {

namespace {

// Picture rows hidden above the cell: the white line (rows 39..41) then shows 3 pixels
// below the top edge, and the panel (rows 45..74) lies in the cell's lower part.
constexpr int picture_rows_above = 36;
constexpr qreal smallest_points = 6;

// y with y^5 = a, for 0 < a <= 1: Newton's method from above, which only ever comes down.
constexpr double fifth_root(double a)
{
    double y = 1;
    for (int i = 0; i < 100; ++i)
        y = (4 * y + a / (y * y * y * y)) / 5;
    return y;
}

// sRGB's curve for every 8-bit channel value, worked out by the compiler (x^2.4 is x^2 times the
// fifth root of x^2): a paint needs no pow, and the program no math library pages for it.
constexpr std::array<double, 256> linear_channels = [] {
    std::array<double, 256> table{};
    for (int v = 0; v < 256; ++v) {
        const double c = v / 255.0;
        const double x = (c + 0.055) / 1.055;
        table[v] = c <= 0.04045 ? c / 12.92 : x * x * fifth_root(x * x);
    }
    return table;
}();
static_assert(linear_channels[255] > 0.9999999 && linear_channels[255] < 1.0000001);
static_assert(linear_channels[128] > 0.2158604 && linear_channels[128] < 0.2158606);
static_assert(linear_channels[64] > 0.0512694 && linear_channels[64] < 0.0512695);

double linear(int channel)
{
    return linear_channels[static_cast<std::size_t>(std::clamp(channel, 0, 255))];
}

double luminance(const QColor& c)
{
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor text_colour_on(const QColor& behind)
{
    return contrast(colours::black, behind) >= contrast(colours::white, behind) ? colours::black : colours::white;
}

// Fills 1-pixel rectangles rather than stroking lines, so the edges stay whole pixels at
// every device pixel ratio.
void draw_frame(QPainter& painter, const QRect& r, const QColor& top_left, const QColor& bottom_right)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), top_left);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), top_left);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottom_right);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottom_right);
}

// A ring of alternating black and white dashes: on any back or picture half of it shows.
void draw_focus_ring(QPainter& painter, const QRect& r)
{
    constexpr int dash = 2;
    const auto colour_at = [](int step) { return (step / dash) % 2 == 0 ? colours::black : colours::white; };
    for (int i = 0; i < r.width(); ++i) {
        painter.fillRect(QRect(r.left() + i, r.top(), 1, 1), colour_at(i));
        painter.fillRect(QRect(r.right() - i, r.bottom(), 1, 1), colour_at(i));
    }
    for (int i = 0; i < r.height(); ++i) {
        painter.fillRect(QRect(r.right(), r.top() + i, 1, 1), colour_at(i));
        painter.fillRect(QRect(r.left(), r.bottom() - i, 1, 1), colour_at(i));
    }
}

struct Placed {
    QFont font;
    QPointF top_left;  // of the caption's line, whose baseline starts where a button's would
    QStaticText text;  // shaped at its first drawing, then drawn from its glyphs
};

// Centres the caption in area (by its advance and the font's ascent and descent, as a
// button does); with must_fit, steps the size down until the glyphs lie inside area.
Placed measure_caption(const QString& caption, QFont font, const QRectF& area, bool must_fit)
{
    for (;;) {
        const QFontMetricsF metrics(font);
        const QPointF start(area.center().x() - metrics.horizontalAdvance(caption) / 2,
                            area.center().y() + (metrics.ascent() - metrics.descent()) / 2);
        const qreal points = font.pointSizeF();
        // The glyphs' ink is measured (shaping the caption once more) only where it must fit.
        if (!must_fit || points <= smallest_points || points <= 0 ||
            area.contains(metrics.tightBoundingRect(caption).translated(start))) {
            QStaticText text(caption);
            text.setTextFormat(Qt::PlainText);
            return {font, start - QPointF(0, metrics.ascent()), text};
        }
        font.setPointSizeF(std::max(smallest_points, points - 1));
    }
}

struct PlacedKey {
    QString caption;
    QFont font;
    QRectF area;
    bool must_fit;

    bool operator==(const PlacedKey& other) const
    {
        return caption == other.caption && must_fit == other.must_fit && area == other.area && font == other.font;
    }
};

size_t qHash(const PlacedKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.caption, key.font, key.area.x(), key.area.y(), key.area.width(), key.area.height(),
                      key.must_fit);
}

using PlacedCaptions = QHash<PlacedKey, Placed>;

// Emptied while the application still runs: the fonts and shaped texts refer to its font
// engines, which go with it.
PlacedCaptions& placed_captions()
{
    static PlacedCaptions placed;
    static const bool emptied_at_exit = [] {
        qAddPostRoutine([] { placed_captions().clear(); });
        return true;
    }();
    Q_UNUSED(emptied_at_exit);
    return placed;
}

// Measuring and drawing shape the caption each time; a month step repaints 91 cells with the
// same few dozen captions, fonts and areas, so each placement is measured and shaped once.
Placed place_caption(const QString& caption, const QFont& font, const QRectF& area, bool must_fit)
{
    constexpr qsizetype most_kept = 1024;
    PlacedCaptions& placed = placed_captions();
    PlacedKey key{caption, font, area, must_fit};
    if (const auto found = placed.constFind(key); found != placed.cend())
        return *found;
    if (placed.size() >= most_kept)
        placed.clear();
    const Placed result = measure_caption(caption, font, area, must_fit);
    placed.insert(std::move(key), result);
    return result;
}

}  // namespace

void paint_day_cell(QPainter& painter, const QRect& rect, const DayCellPaint& cell)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A pressed button's face moves one pixel down and right, as in a sunken button.
    const QPoint shift = cell.pressed ? QPoint(1, 1) : QPoint(0, 0);
    const QRect inner = rect.adjusted(1, 1, -1, -1);

    painter.fillRect(rect, cell.back);

    QColor behind_caption = cell.back;
    QRectF caption_area = inner.translated(shift);
    const QPixmap picture = mark_picture(cell.picture, painter.device()->devicePixelRatioF());
    if (!picture.isNull()) {
        const QPoint origin(rect.left() + (rect.width() - mark_picture_width) / 2,
                            rect.top() - picture_rows_above);
        const QPoint at = origin + shift;
        painter.save();
        painter.setClipRect(inner);
        painter.drawPixmap(at, picture);
        painter.restore();
        behind_caption = mark_colours(cell.picture).panel;
        caption_area = QRectF(mark_panel_rect.translated(at)).intersected(QRectF(inner));
    }

    if (!cell.caption.isEmpty()) {
        const Placed placed = place_caption(cell.caption, cell.font, caption_area, !picture.isNull());
        painter.setFont(placed.font);
        painter.setPen(text_colour_on(behind_caption));
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.drawStaticText(placed.top_left, placed.text);
    }

    if (cell.pressed)
        draw_frame(painter, rect, colours::cell_edge_dark, colours::cell_edge_light);
    else
        draw_frame(painter, rect, colours::cell_edge_light, colours::cell_edge_dark);

    if (cell.has_focus)
        draw_focus_ring(painter, rect.adjusted(3, 3, -3, -3));
    painter.restore();
}

}  // namespace tolve
