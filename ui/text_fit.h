// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a one-line text fits its control in the control's own font, and the shorter
// form of a name where the whole one would be clipped: no control grows or moves for a
// language's longer words.

#include <QString>

class QWidget;

namespace tolve {

// The width a label or a push button gives its text: its contents less frame and margins.
int text_room(const QWidget& control);

bool text_fits(const QWidget& control, const QString& text);

// The whole text where it fits the control, else its shorter form.
QString fitted_text(const QWidget& control, const QString& whole, const QString& shorter);

}  // namespace tolve
