// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window layouts are given in twips; 15 twips make one pixel.

#include <QRect>

namespace tolve {

constexpr int px(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

inline QRect twips_rect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

}  // namespace tolve
