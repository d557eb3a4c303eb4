// SPDX-License-Identifier: GPL-3.0-or-later
// What a change repaints: a rebuild's cells gathered into one repaint of the grid, each cell and
// each side's letters painted once and whole by a month step, and a change outside a rebuild
// still repainting its own cell at once. A cell left unpainted would show a stale day.
#include "window_fixture.h"

#include "ui/toolkit/repaint_gather.h"

#include <QPaintEvent>

#include <map>
#include <ostream>

namespace tolve::testing {
namespace {

// The region and the number of the paints each watched widget gets.
class PaintLog : public QObject {
public:
    struct Paints {
        int count = 0;
        QRegion region;
    };
    std::map<const QObject*, Paints> seen;

    void watch(QWidget* widget) { widget->installEventFilter(this); }
    const Paints& of(const QObject* widget) { return seen[widget]; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            Paints& p = seen[object];
            ++p.count;
            p.region += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// A parent with three children in a row and a fourth below them, away from its corner, so that
// a box in the wrong coordinates is seen.
class RepaintGatherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.resize(300, 200);
        for (int i = 0; i < 4; ++i) {
            children[i] = new QWidget(&parent);
            children[i]->setGeometry(i < 3 ? QRect(20 + 60 * i, 30, 50, 40) : QRect(20, 120, 50, 40));
        }
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        QApplication::processEvents();
        for (QWidget* child : children)
            paints.watch(child);
    }

    // Which children were painted, each exactly once and whole.
    std::vector<int> painted()
    {
        std::vector<int> which;
        for (int i = 0; i < 4; ++i) {
            const PaintLog::Paints& p = paints.of(children[i]);
            if (p.count == 0)
                continue;
            EXPECT_EQ(p.count, 1) << "child " << i;
            EXPECT_EQ(p.region, QRegion(children[i]->rect())) << "child " << i;
            which.push_back(i);
        }
        return which;
    }

    QWidget parent;
    QWidget* children[4] = {};
    RepaintGather gather{parent};
    PaintLog paints;
};

TEST_F(RepaintGatherTest, WithoutAScopeAChildIsRepaintedAtOnceAndAlone)
{
    gather.repaint(*children[1]);
    QApplication::processEvents();
    EXPECT_EQ(painted(), (std::vector<int>{1}));
}

TEST_F(RepaintGatherTest, InAScopeNothingIsRepaintedUntilItEnds)
{
    {
        const RepaintGather::Scope scope(gather);
        gather.repaint(*children[2]);
        QApplication::processEvents();
        EXPECT_EQ(painted(), std::vector<int>{});
    }
    QApplication::processEvents();
    EXPECT_EQ(painted(), (std::vector<int>{2}));
}

TEST_F(RepaintGatherTest, NestedScopesRepaintWhenTheOuterOneEnds)
{
    {
        const RepaintGather::Scope outer(gather);
        {
            const RepaintGather::Scope inner(gather);
            gather.repaint(*children[0]);
        }
        QApplication::processEvents();
        EXPECT_EQ(painted(), std::vector<int>{});
    }
    QApplication::processEvents();
    EXPECT_EQ(painted(), (std::vector<int>{0}));
}

TEST_F(RepaintGatherTest, OneRepaintCoversTheBoxOfEveryChildNoted)
{
    {
        const RepaintGather::Scope scope(gather);
        gather.repaint(*children[0]);
        gather.repaint(*children[2]);
    }
    QApplication::processEvents();
    // The one between them lies in their box too; the one below does not.
    EXPECT_EQ(painted(), (std::vector<int>{0, 1, 2}));
}

TEST_F(RepaintGatherTest, AScopeWithNothingNotedRepaintsNothing)
{
    {
        const RepaintGather::Scope scope(gather);
    }
    QApplication::processEvents();
    EXPECT_EQ(painted(), std::vector<int>{});
}

class RepaintsTest : public WindowTest {
protected:
    // Shows the grid, then watches the paints of every cell and of both letter strips.
    CalendarWindow& watched_calendar()
    {
        CalendarWindow& f = shown_calendar();
        QApplication::processEvents();
        for (int k = 0; k < grid_cells; ++k)
            paints.watch(f.day_cell(k));
        paints.watch(f.month_letter_strip(0));
        paints.watch(f.month_letter_strip(MonthLetterStrip::rows));
        return f;
    }

    PaintLog paints;
};

TEST_F(RepaintsTest, AMonthStepPaintsEveryCellAndEachSidesLettersOnceAndWhole)
{
    CalendarWindow& f = watched_calendar();
    const QWidget* focused_before = QApplication::focusWidget();
    f.month_up_clicked();
    QApplication::processEvents();

    // The step moves the focus too, which repaints two cells of its own accord.
    ASSERT_NE(QApplication::focusWidget(), focused_before);
    for (int k = 0; k < grid_cells; ++k) {
        const PaintLog::Paints& p = paints.of(f.day_cell(k));
        EXPECT_EQ(p.count, 1) << "cell " << k;
        EXPECT_EQ(p.region, QRegion(f.day_cell(k)->rect())) << "cell " << k;
    }
    for (int side : {0, MonthLetterStrip::rows}) {
        MonthLetterStrip* strip = f.month_letter_strip(side);
        EXPECT_EQ(paints.of(strip).count, 1) << "strip " << side;
        // Every letter changes from July's grid to August's, so each box is painted.
        for (int column = 0; column < MonthLetterStrip::columns; ++column) {
            for (int row = 0; row < MonthLetterStrip::rows; ++row) {
                const QRect box = strip->box(column, row).translated(-strip->pos());
                EXPECT_TRUE(paints.of(strip).region.contains(box)) << "letter " << column << "." << row;
            }
        }
    }
}

TEST_F(RepaintsTest, TodayMovingOverRepaintsTheTwoCellsItChanges)
{
    CalendarWindow& f = watched_calendar();
    // Today moving over repaints the two cells whose colour changes, without a rebuild.
    today = ymd(2019, 8, 2);
    f.check_today();
    QApplication::processEvents();
    for (int k : {17, 18}) {
        EXPECT_GE(paints.of(f.day_cell(k)).count, 1) << "cell " << k;
        EXPECT_EQ(paints.of(f.day_cell(k)).region, QRegion(f.day_cell(k)->rect())) << "cell " << k;
    }
    EXPECT_EQ(paints.of(f.day_cell(40)).count, 0);
}

// A cell looks the same under the pointer, so the pointer passing over the grid, into cells and
// out of them, repaints none of them.
TEST_F(RepaintsTest, ThePointerPassingOverCellsRepaintsNone)
{
    CalendarWindow& f = watched_calendar();
    for (int k : {30, 31, 38, 45, 44}) {
        QWidget* cell = f.day_cell(k);
        QTest::mouseMove(&f, cell->mapTo(&f, cell->rect().center()));
        QApplication::processEvents();
    }
    ASSERT_TRUE(f.day_cell(44)->underMouse());
    for (int k = 0; k < grid_cells; ++k)
        EXPECT_EQ(paints.of(f.day_cell(k)).count, 0) << "cell " << k;
}

}  // namespace
}  // namespace tolve::testing
