// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the start-up benchmark: the least a Qt Widgets program does to put a window
// of the calendar's size on screen, so the difference to tolve is the calendar's own cost.
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    // Same client size and place as the calendar; a flat known colour lets the benchmark
    // tell from a screenshot that the window has been painted.
    window.setFixedSize(572, 647);
    window.move(603, 85);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(224, 224, 224));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.show();
    return app.exec();
}
