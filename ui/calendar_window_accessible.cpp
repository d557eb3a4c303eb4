// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_window_accessible.h"

#include "ui/calendar_window.h"
#include "ui/month_letter_strip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace tolve {

namespace {

bool is_month_letter(const QObject* object)
{
    return qobject_cast<const MonthLetterStrip*>(object) != nullptr;
}

// The window, with the month letters left out of its children.
class CalendarWindowAccessible : public QAccessibleWidget {
public:
    explicit CalendarWindowAccessible(CalendarWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(spoken_children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> children = spoken_children();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(spoken_children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> spoken_children() const
    {
        QList<QAccessibleInterface*> children;
        const int all = QAccessibleWidget::childCount();
        for (int i = 0; i < all; ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child && !is_month_letter(child->object()))
                children.append(child);
        }
        return children;
    }
};

// The window's own labels. Which one is which is asked when a tool reads it: a label
// already asks for its interface while it is being made, before the window knows it.
class CalendarWindowLabelAccessible : public QAccessibleWidget {
public:
    explicit CalendarWindowLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name && t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        const QString value = label()->text().trimmed();
        const QString what = shown_as();
        if (t == QAccessible::Value || what.isEmpty())
            return value;
        return what + QStringLiteral(": ") + value;
    }

private:
    const QLabel* label() const { return static_cast<const QLabel*>(widget()); }

    // The display's own name says what it shows ("Month", "Year").
    QString shown_as() const { return label()->accessibleName(); }
};

// A side's month letters, reached all the same, have nothing to say and are not there to read.
class MonthLettersAccessible : public QAccessibleWidget {
public:
    explicit MonthLettersAccessible(MonthLetterStrip* strip) : QAccessibleWidget(strip, QAccessible::StaticText) {}

    QString text(QAccessible::Text) const override { return {}; }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* calendar_window_accessible(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String(CalendarWindow::staticMetaObject.className()))
        return new CalendarWindowAccessible(static_cast<CalendarWindow*>(object));
    if (class_name == QLatin1String(MonthLetterStrip::staticMetaObject.className()))
        return new MonthLettersAccessible(static_cast<MonthLetterStrip*>(object));
    if (class_name == QLatin1String("QLabel") && qobject_cast<const CalendarWindow*>(object->parent()))
        return new CalendarWindowLabelAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

}  // namespace

void install_calendar_window_accessibility()
{
    QAccessible::installFactory(calendar_window_accessible);
}

void set_display_text(QLabel* display, const QString& text)
{
    if (display->text() == text)
        return;
    display->setText(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(display, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace tolve
