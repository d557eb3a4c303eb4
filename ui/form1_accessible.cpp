// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1_accessible.h"

#include "ui/form1.h"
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
class Form1Accessible : public QAccessibleWidget {
public:
    explicit Form1Accessible(Form1* form) : QAccessibleWidget(form, QAccessible::Window) {}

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
class Form1LabelAccessible : public QAccessibleWidget {
public:
    explicit Form1LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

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

QAccessibleInterface* form1_accessible(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String(Form1::staticMetaObject.className()))
        return new Form1Accessible(static_cast<Form1*>(object));
    if (class_name == QLatin1String(MonthLetterStrip::staticMetaObject.className()))
        return new MonthLettersAccessible(static_cast<MonthLetterStrip*>(object));
    if (class_name == QLatin1String("QLabel") && qobject_cast<const Form1*>(object->parent()))
        return new Form1LabelAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

}  // namespace

void install_form1_accessibility()
{
    QAccessible::installFactory(form1_accessible);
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
