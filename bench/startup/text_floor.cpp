// SPDX-License-Identifier: GPL-3.0-or-later
// The text floor of the start-up benchmark: a window of the calendar's size showing one line of
// text. Any Qt program that draws text starts fontconfig, FreeType and HarfBuzz for it, so this is
// the least a calendar window can cost; what tolve takes beyond it is its own.
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text floor"));
    window.setFixedSize(572, 647);
    window.move(603, 85);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(224, 224, 224));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QLabel label(QStringLiteral("Thursday, 1 August 2019"), &window);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    font.setBold(true);
    label.setFont(font);
    label.setGeometry(32, 56, 508, 41);
    window.show();
    return app.exec();
}
