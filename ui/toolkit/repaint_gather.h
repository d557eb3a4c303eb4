// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gathers the repaints a rebuild asks of many child widgets into one update of their parent.
// Qt's repaint manager keeps a region for every widget that asked to be repainted and merges
// them all, widget by widget, before the next paint; for the 91 day cells of a month step that
// bookkeeping was a third of the step. One update of the children's bounding box paints every
// child inside it all the same, each with its own paint event.

#include <QRect>

class QWidget;

namespace tolve {

class RepaintGather {
public:
    explicit RepaintGather(QWidget& parent) : parent_(parent) {}
    RepaintGather(const RepaintGather&) = delete;
    RepaintGather& operator=(const RepaintGather&) = delete;

    // While a Scope lives, repaint() only notes the child's box; when the last one ends, the
    // parent repaints every noted box at once.
    class Scope {
    public:
        explicit Scope(RepaintGather& gather);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RepaintGather& gather_;
    };

    // Repaints child, a child widget of the parent: at the end of the scope, or now when no
    // scope is open.
    void repaint(QWidget& child);

private:
    QWidget& parent_;
    int scopes_ = 0;
    QRect box_;  // in the parent's coordinates
};

}  // namespace tolve
