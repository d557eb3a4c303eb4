// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own calendar, QCalendarWidget, alone in a window: the calendar a Qt developer would
// reach for first, started the same way as tolve for the start-up benchmark.
#include <QApplication>
#include <QCalendarWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCalendarWidget calendar;
    calendar.setWindowTitle(QStringLiteral("QCalendarWidget"));
    calendar.move(603, 85);
    calendar.show();
    return app.exec();
}
