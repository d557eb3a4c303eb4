// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month and year step buttons: a command button that shows an arrow pointing up (a step
// later) or down (a step earlier): Wingdings' arrow where the platform has the font (Windows),
// elsewhere a black triangle drawn in its place, so that the calendar needs no second font
// just for two glyphs. Either is painted, not set as a caption; the caption stays as the
// button's text for assistive tools.

#include <QPushButton>

namespace tolve {

class ArrowButton : public QPushButton {
    Q_OBJECT
public:
    enum class Direction { up, down };

    ArrowButton(Direction direction, QWidget* parent);

    Direction direction() const { return direction_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction direction_;
};

}  // namespace tolve
