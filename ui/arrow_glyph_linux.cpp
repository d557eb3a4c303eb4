// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/arrow_glyph.h"

namespace tolve {

const std::optional<ArrowGlyphs>& arrow_glyphs()
{
    // Linux has no Wingdings, and a second font only for two glyphs would cost start-up
    // time: the button's drawn triangle stands in for them.
    static const std::optional<ArrowGlyphs> none;
    return none;
}

}  // namespace tolve
