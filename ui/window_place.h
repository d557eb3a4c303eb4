// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts a window at its own place on the screen, or moves it just far enough from there to
// lie wholly inside the screen's available area (without panels and docks), so that none
// of its controls is out of reach on a small screen or at a large scale.

#include <QMargins>
#include <QPoint>

#include <functional>

class QObject;
class QScreen;
class QWidget;

namespace tolve {

// Where a main window stands, for a window placed beside it.
struct MainWindowPlace {
    QPoint pos;  // its pos(), the frame's top-left corner once it is framed
    QScreen* screen = nullptr;
    QMargins frame;  // its frame_margins(): none before it is framed
};

// Moves the outer frame's top-left corner to `wanted` or the nearest place where the frame
// fits `screen`. Until the window manager has framed the window, its frame is taken to be
// `frame_guess` around the client area; once the real frame is known, the window is fitted
// once more should the real one not fit where the guess did.
void place_on_screen(QWidget& window, QPoint wanted, QScreen* screen, QMargins frame_guess = {});

// The window manager's frame around a window's client area; none before it is framed.
QMargins frame_margins(const QWidget& window);

// The frame as the window manager last reported it to the window's own QWindow. Not
// frame_margins(): frameGeometry() can pair a fresh client place with a frame the manager had
// only just created (1 x 1, or not yet around the client), and a window centred by it lands
// off the centre.
QMargins reported_frame_margins(const QWidget& window);

// Runs `action` once, when the window manager has framed `window` (it frames a window only
// after it is mapped), unless `context` has gone by then.
void when_framed(QWidget& window, QObject* context, std::function<void()> action);

}  // namespace tolve
