// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time helper: renders the SVG icon into PNG files of the given sizes, installed in the
// hicolor theme's fixed-size folders for desktops that do not scale SVG icons, and into raw
// pixels beside them, which the program embeds as its window icon: read at start-up without
// any image decoder.
//   render_icon <icon.svg> <out-dir> <size>...   writes <out-dir>/<size>x<size>/<svg name>.png
//                                                and <out-dir>/<size>x<size>/<svg name>.argb32
//   render_icon --ico <file.ico> <icon.svg> <out-dir> <size>...
//                                                also writes every size into one Windows icon
// A .argb32 file is the image's premultiplied ARGB32 pixels, row after row, in this machine's
// byte order: the program is built for a machine of the same byte order (Linux and Windows
// on x86-64 alike).

#include "windows_icon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Transparent outside the page, which stays square and centred inside a rectangular size.
QImage render(QSvgRenderer& renderer, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        const int side = std::min(size.width(), size.height());
        renderer.render(&painter, QRectF((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side));
    }
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QString ico;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--ico") == 0) {
        ico = QString::fromLocal8Bit(argv[2]);
        first = 3;
    }
    if (argc - first < 3) {
        std::fprintf(stderr, "usage: %s [--ico file.ico] icon.svg out-dir size...\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);  // started with QT_QPA_PLATFORM=offscreen
    const QString svg = QString::fromLocal8Bit(argv[first]);
    const QDir out(QString::fromLocal8Bit(argv[first + 1]));
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[first]);
        return 1;
    }
    const QString stem = QFileInfo(svg).completeBaseName();
    QList<QImage> images;
    for (int i = first + 2; i < argc; ++i) {
        bool ok = false;
        const int side = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || side < 1 || side > 1024) {
            std::fprintf(stderr, "render_icon: bad size %s\n", argv[i]);
            return 2;
        }
        const QImage image = render(renderer, QSize(side, side));
        const QString folder = QStringLiteral("%1x%1/").arg(side);
        QFile raw(out.filePath(folder + stem + QStringLiteral(".argb32")));
        const auto pixels = reinterpret_cast<const char*>(image.constBits());
        if (!out.mkpath(folder) || !image.save(out.filePath(folder + stem + QStringLiteral(".png"))) ||
            !raw.open(QIODevice::WriteOnly) || raw.write(pixels, image.sizeInBytes()) != image.sizeInBytes() ||
            !raw.flush()) {
            std::fprintf(stderr, "render_icon: cannot write the %d pixel icon\n", side);
            return 1;
        }
        images.append(image);
    }
    if (!ico.isEmpty() && !write_windows_icon(images, ico)) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(ico));
        return 1;
    }
    return 0;
}
