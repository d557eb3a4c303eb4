// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_place.h"

#include "core/window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace tolve {

namespace {

QPoint fitted(QPoint wanted, QSize client, QMargins frame, const QRect& area)
{
    const ScreenPoint place = fit_window({wanted.x(), wanted.y()}, client.width() + frame.left() + frame.right(),
                                         client.height() + frame.top() + frame.bottom(),
                                         {area.x(), area.y(), area.width(), area.height()});
    return {place.x, place.y};
}

// Watches a window until its frame is known (the window manager frames it only after it is
// mapped), then fits it once more and goes.
class FitWhenFramed : public QObject {
public:
    FitWhenFramed(QWidget& window, QPoint wanted, QScreen* screen)
        : QObject(&window), window_(window), wanted_(wanted), screen_(screen)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && (event->type() == QEvent::Move || event->type() == QEvent::Show ||
                                    event->type() == QEvent::Resize)) {
            const QMargins frame = frame_margins(window_);
            if (!frame.isNull()) {
                window_.removeEventFilter(this);
                if (screen_) {
                    const QPoint place = fitted(wanted_, window_.size(), frame, screen_->availableGeometry());
                    if (place != window_.pos())
                        window_.move(place);
                }
                deleteLater();
            }
        }
        return false;
    }

private:
    QWidget& window_;
    QPoint wanted_;
    QPointer<QScreen> screen_;
};

}  // namespace

QMargins frame_margins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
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
    if (known.isNull())
        new FitWhenFramed(window, wanted, screen);
}

}  // namespace tolve
