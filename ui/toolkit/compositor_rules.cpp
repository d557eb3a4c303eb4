// SPDX-License-Identifier: GPL-3.0-or-later
#include "compositor_rules.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tolve {

namespace {

std::optional<bool> pretended;

bool fixed_size(const QWidget& window)
{
    return window.minimumSize() == window.maximumSize();
}

// Undoes, after the event that set it, a state the window's flags do not allow.
class FlagKeeper : public QObject {
public:
    explicit FlagKeeper(QWidget& window) : QObject(&window), window_(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowStateChange)
            // Not inside the title bar's own handler, which set the state.
            QTimer::singleShot(0, this, [this] { mend(); });
        return false;
    }

private:
    void mend()
    {
        if (!window_)
            return;
        QWidget& window = *window_;
        const Qt::WindowFlags flags = window.windowFlags();
        const Qt::WindowStates state = window.windowState();
        const Qt::WindowStates too_large = Qt::WindowMaximized | Qt::WindowFullScreen;
        if ((state & too_large) && !(flags & Qt::WindowMaximizeButtonHint) && fixed_size(window))
            window.setWindowState(state & ~too_large);
        if ((window.windowState() & Qt::WindowMinimized) && !(flags & Qt::WindowMinimizeButtonHint) &&
            window.isVisible()) {
            unminimise_by_mapping_again(window);
            window.show();
        }
    }

    QPointer<QWidget> window_;
};

}  // namespace

bool on_wayland()
{
    if (pretended)
        return *pretended;
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void pretend_wayland(std::optional<bool> wayland)
{
    pretended = wayland;
}

void make_transient_for(QWidget& window, QWidget& parent)
{
    if (!on_wayland())
        return;
    window.winId();
    parent.winId();
    if (window.windowHandle() && parent.windowHandle())
        window.windowHandle()->setTransientParent(parent.windowHandle());
}

void keep_to_window_flags(QWidget& window)
{
    if (on_wayland())
        new FlagKeeper(window);
}

void unminimise_by_mapping_again(QWidget& window)
{
    if (!on_wayland() || !window.isMinimized())
        return;
    window.hide();
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

}  // namespace tolve
