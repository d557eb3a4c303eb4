// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/arrow_glyph.h"

#include <QFontInfo>

namespace tolve {

namespace {

std::optional<ArrowGlyphs> find_wingdings()
{
    const QString family = QStringLiteral("Wingdings");
    QFont font(family);
    font.setPointSizeF(11.25);
    font.setBold(true);
    // A symbol font's characters are its own: Qt maps 0xE9 to the font's symbol code 0xF0E9,
    // and no other font may stand in with its own é.
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family().compare(family, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return ArrowGlyphs{font, QString(QChar(0xE9)), QString(QChar(0xEA))};
}

}  // namespace

const std::optional<ArrowGlyphs>& arrow_glyphs()
{
    static const std::optional<ArrowGlyphs> glyphs = find_wingdings();
    return glyphs;
}

}  // namespace tolve
