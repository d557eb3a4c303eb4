// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arrows of the month and year buttons as characters of a symbol font, where the
// platform has one: Wingdings' 0xE9 (up) and 0xEA (down) on Windows. Elsewhere there is none,
// and the button draws a triangle of the same size instead.

#include <QFont>
#include <QString>

#include <optional>

namespace tolve {

struct ArrowGlyphs {
    QFont font;  // 11.25 pt bold, never merged with another font
    QString up;
    QString down;
};

// Looked up once, at the first paint of an arrow.
const std::optional<ArrowGlyphs>& arrow_glyphs();

}  // namespace tolve
