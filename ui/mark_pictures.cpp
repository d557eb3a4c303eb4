// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mark_pictures.h"

#include "ui/colours.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QString>

#include <cmath>

namespace tolve {

namespace {

// A logical-pixel rectangle scaled to device pixels with both edges rounded, so that
// neighbouring areas meet without a gap or a blended seam at fractional ratios.
QRect to_device(const QRect& logical, qreal ratio)
{
    const int left = qRound(logical.left() * ratio);
    const int top = qRound(logical.top() * ratio);
    const int right = qRound((logical.left() + logical.width()) * ratio);
    const int bottom = qRound((logical.top() + logical.height()) * ratio);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QPixmap draw_picture(const MarkColours& mark, qreal ratio)
{
    const QRect whole(0, 0, mark_picture_width, mark_picture_height);
    QImage image(to_device(whole, ratio).size(), QImage::Format_RGB32);
    image.fill(colours::white);  // the side strips are what is left of this

    QPainter painter(&image);
    const auto fill = [&](const QRect& logical, const QColor& colour) {
        painter.fillRect(to_device(logical, ratio), colour);
    };
    fill(QRect(0, 0, mark_picture_width, 24), mark.main);         // top band, full width
    fill(QRect(2, 24, 64, mark_picture_height - 24), mark.main);  // between the strips
    fill(QRect(0, 39, mark_picture_width, 3), colours::white);    // the line across
    fill(mark_panel_rect, mark.panel);
    painter.end();

    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

MarkColours mark_colours(CellPicture kind)
{
    switch (kind) {
    case CellPicture::kind1: return {colours::black, colours::mark1_sage};
    case CellPicture::kind2: return {colours::mark2_blue, colours::mark2_pink};
    case CellPicture::kind3: return {colours::mark3_orange, colours::mark3_orange};
    case CellPicture::none: break;
    }
    return {};
}

QPixmap mark_picture(CellPicture kind, qreal device_pixel_ratio)
{
    if (kind == CellPicture::none)
        return {};
    // A ratio that is not a positive number would give an empty pixmap: draw at 1 instead.
    const qreal ratio = std::isfinite(device_pixel_ratio) && device_pixel_ratio > 0 ? device_pixel_ratio : 1;

    // QPixmapCache belongs to the GUI application, so the pixmaps go before it does.
    const QString key = QStringLiteral("tolve-mark-%1-%2").arg(int(kind)).arg(ratio, 0, 'g', 6);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = draw_picture(mark_colours(kind), ratio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

}  // namespace tolve
