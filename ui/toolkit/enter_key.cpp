// SPDX-License-Identifier: GPL-3.0-or-later
#include "enter_key.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace tolve {

namespace {

class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = static_cast<QAbstractButton*>(watched);
        // Like Space, a held key presses once.
        if (!key->isAutoRepeat() && button->isEnabled())
            button->click();
        return true;
    }
};

}  // namespace

void press_on_enter(QAbstractButton* button)
{
    button->installEventFilter(new EnterPresses(button));
}

}  // namespace tolve
