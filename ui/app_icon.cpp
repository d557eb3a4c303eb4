// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_icon.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>

#include <array>

// The resource lives in a static library, where nothing else would keep it linked in.
static void init_icon_resource()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    Q_UNUSED(done);
}

namespace tolve {

namespace {

// The window icon's sizes that icons/CMakeLists.txt embeds, each one :/icons/<size>.argb32:
// the pixels as premultiplied ARGB32, ready to use, so no image decoder runs at start-up.
constexpr std::array<int, 5> icon_sizes{16, 24, 32, 48, 64};

void release_bytes(void* bytes)
{
    delete static_cast<QByteArray*>(bytes);
}

}  // namespace

QIcon tolve_app_icon()
{
    init_icon_resource();
    QIcon icon;
    for (const int side : icon_sizes) {
        const QByteArray pixels = QResource(QStringLiteral(":/icons/%1.argb32").arg(side)).uncompressedData();
        const qsizetype stride = qsizetype(side) * 4;
        // A resource of another length is not this size's pixels; that size is left out.
        if (pixels.size() != stride * side)
            continue;
        // The pixmap shares the image's pixels, and the image holds on to the bytes until the last
        // of them goes. The resource is stored uncompressed, so the bytes are the program's own
        // read-only data: the icon takes no heap for its pixels.
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side, stride,
                           QImage::Format_ARGB32_Premultiplied, release_bytes, new QByteArray(pixels));
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace tolve
