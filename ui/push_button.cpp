// SPDX-License-Identifier: GPL-3.0-or-later
#include "push_button.h"

#include "ui/toolkit/enter_key.h"

#include <QPushButton>

namespace tolve {

// Applies one shared look and key handling to a button the caller already made, then returns that
// same pointer so calls can be chained.
QPushButton* place_button(QPushButton* button, const QRect& geometry)
{
    button->setGeometry(geometry);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    button->setFont(font);
    button->setAutoDefault(false);
    press_on_enter(button);
    return button;
}

}  // namespace tolve
