#include "ui/app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <memory>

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

const QString icon_resource = QStringLiteral(":/icons/org.tolve.Tolve.svg");
constexpr std::array<int, 7> icon_sizes{16, 24, 32, 48, 64, 128, 256};

class SvgIconEngine final : public QIconEngine {
public:
    SvgIconEngine() : renderer_(std::make_shared<QSvgRenderer>(icon_resource)) {}

    QIconEngine* clone() const override { return new SvgIconEngine(*this); }

    QString key() const override { return QStringLiteral("tolve-svg"); }

    bool isNull() override { return !renderer_->isValid(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int s : icon_sizes)
            sizes.append(QSize(s, s));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap pixmap = this->pixmap(rect.size() * ratio, mode, state);
        pixmap.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pixmap);
    }

    // Every mode looks the same: the icon stands for the window and is never disabled.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (size.isEmpty() || !renderer_->isValid())
            return {};
        const QString cache_key =
            QStringLiteral("tolve-icon-%1x%2").arg(size.width()).arg(size.height());
        QPixmap pixmap;
        if (QPixmapCache::find(cache_key, &pixmap))
            return pixmap;

        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            // Keep the page square inside a rectangular request.
            const int side = std::min(size.width(), size.height());
            renderer_->render(&painter, QRectF((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side));
        }
        pixmap = QPixmap::fromImage(image);
        QPixmapCache::insert(cache_key, pixmap);
        return pixmap;
    }

private:
    std::shared_ptr<QSvgRenderer> renderer_;
};

}  // namespace

QIcon tolve_app_icon()
{
    init_icon_resource();
    return QIcon(new SvgIconEngine);
}

}  // namespace tolve
