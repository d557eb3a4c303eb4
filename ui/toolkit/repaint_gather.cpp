// SPDX-License-Identifier: GPL-3.0-or-later
#include "repaint_gather.h"

#include <QWidget>

#include <utility>

namespace tolve {

// Scopes nest by count: ending an inner one leaves the box growing, while the last one empties it
// for the next rebuild and updates the parent once.
RepaintGather::Scope::Scope(RepaintGather& gather) : gather_(gather)
{
    ++gather_.scopes_;
}

RepaintGather::Scope::~Scope()
{
    if (--gather_.scopes_ > 0)
        return;
    const QRect box = std::exchange(gather_.box_, QRect());
    if (!box.isEmpty())
        gather_.parent_.update(box);
}

void RepaintGather::repaint(QWidget& child)
{
    if (scopes_ == 0)
        child.update();
    else
        box_ |= child.geometry();
}

}  // namespace tolve
