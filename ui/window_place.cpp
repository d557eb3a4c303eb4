// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_place.h"

#include "core/window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tolve {

namespace {

QPoint fitted(QPoint wanted, QSize client, QMargins frame, const QRect& area)
{
    const ScreenPoint place = fit_window({wanted.x(), wanted.y()}, client.width() + frame.left() + frame.right(),
                                         client.height() + frame.top() + frame.bottom(),
                                         {area.x(), area.y(), area.width(), area.height()});
    return {place.x, place.y};
}

// Watches a window until its frame is known, then runs its action and goes.
class WhenFramed : public QObject {
public:
    WhenFramed(QWidget& window, QObject* context, std::function<void()> action)
        : QObject(context), window_(&window), action_(std::move(action))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == window_ && (type == QEvent::Move || type == QEvent::Show || type == QEvent::Resize) &&
            !frame_margins(*window_).isNull()) {
            window_->removeEventFilter(this);
            deleteLater();
            action_();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::function<void()> action_;
};

}  // namespace

QMargins frame_margins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QMargins reported_frame_margins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void place_on_screen(QWidget& window, QPoint wanted, QScreen* screen, QMargins frame_guess)
{
    if (!screen)
        screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window.move(wanted);
        return;
    }
    const QMargins known = frame_margins(window);
    const QMargins frame = known.isNull() ? frame_guess : known;
    window.move(fitted(wanted, window.size(), frame, screen->availableGeometry()));
    if (known.isNull()) {
        // A new place replaces the one a fit still pending would aim at.
        const QString pending = QStringLiteral("tolve-fit-when-framed");
        delete window.findChild<QObject*>(pending, Qt::FindDirectChildrenOnly);
        auto* refit = new QObject(&window);
        refit->setObjectName(pending);
        when_framed(window, refit, [&window, wanted, screen = QPointer<QScreen>(screen)] {
            if (!screen)
                return;
            const QPoint place = fitted(wanted, window.size(), frame_margins(window), screen->availableGeometry());
            if (place != window.pos())
                window.move(place);
        });
    }
}

void when_framed(QWidget& window, QObject* context, std::function<void()> action)
{
    new WhenFramed(window, context, std::move(action));
}

}  // namespace tolve
