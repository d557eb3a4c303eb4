#include "ui/app_icon.h"

#include <QImageReader>
#include <QPixmap>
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

// The window icon's sizes that icons/CMakeLists.txt embeds, each one :/icons/<size>.png.
constexpr std::array<int, 5> icon_sizes{16, 24, 32, 48, 64};

}  // namespace

QIcon tolve_app_icon()
{
    init_icon_resource();
    QIcon icon;
    for (const int s : icon_sizes) {
        // Read as PNG by name: asking Qt to guess the format would load every image plugin.
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(s), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace tolve
