// SPDX-License-Identifier: GPL-3.0-or-later
// One side's month letters: each letter drawn in its own box in the text colour, and a change
// of text repaints that box alone (a stale letter would show the wrong month).
#include "ui/month_letter_strip.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace tolve {
namespace {

const QColor grey(224, 224, 224);
const QColor blue(192, 192, 255);

// Collects the region of every paint the strip gets.
class PaintRegions : public QObject {
public:
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

class MonthLetterStripTest : public ::testing::Test {
protected:
    // The strip stands away from the parent's corner, so that a box in the wrong coordinates
    // is seen.
    MonthLetterStripTest() : strip(QRect(10, 20, 33, 312), &parent)
    {
        parent.resize(100, 400);
        QPalette palette = strip.palette();
        palette.setColor(QPalette::Window, grey);
        palette.setColor(QPalette::WindowText, blue);
        strip.setPalette(palette);
        strip.setAutoFillBackground(true);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(20.25);
        font.setBold(true);
        strip.setFont(font);
        for (int column = 0; column < MonthLetterStrip::columns; ++column) {
            for (int row = 0; row < MonthLetterStrip::rows; ++row)
                strip.set_box(column, row, box_of(column, row));
        }
    }

    // Twelve boxes of a letter's size in the parent, top to bottom, column by column.
    static QRect box_of(int column, int row)
    {
        return {10, 20 + 26 * (column * MonthLetterStrip::rows + row), 33, 26};
    }

    // Shows the strip with its letters painted, then watches its paints.
    void show_with(const QString& letter)
    {
        strip.set_letter(1, 0, letter);
        parent.show();
        QApplication::processEvents();
        strip.installEventFilter(&paints);
    }

    QWidget parent;
    MonthLetterStrip strip;
    PaintRegions paints;
};

struct ChangeCase {
    const char* name;
    QString shown;   // letter 1.0 before
    QString set;     // letter 1.0 after
    bool repainted;  // its box, and nothing else, is painted again
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class MonthLetterChangeTest : public MonthLetterStripTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(MonthLetterChangeTest, RepaintsTheBoxOfAChangedLetterAlone)
{
    const ChangeCase& c = GetParam();
    show_with(c.shown);

    strip.set_letter(1, 0, c.set);
    QApplication::processEvents();

    EXPECT_EQ(strip.letter(1, 0), c.set);
    const QRegion expected = c.repainted ? QRegion(box_of(1, 0).translated(-strip.pos())) : QRegion();
    EXPECT_EQ(paints.painted, expected)
        << paints.paints << " paints, bounding " << paints.painted.boundingRect().y() << "+"
        << paints.painted.boundingRect().height();
}

INSTANTIATE_TEST_SUITE_P(Letters, MonthLetterChangeTest,
                         ::testing::Values(ChangeCase{"AnotherLetter", "A", "S", true},
                                           ChangeCase{"TheSameLetter", "A", "A", false},
                                           ChangeCase{"AFirstLetter", "", "J", true},
                                           ChangeCase{"LetterGone", "A", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LettersCase {
    const char* name;
    std::vector<std::pair<int, int>> changed;  // (column, row) of the letters set anew
};

void PrintTo(const LettersCase& c, std::ostream* os)
{
    *os << c.name;
}

class MonthLettersAtOnceTest : public MonthLetterStripTest, public ::testing::WithParamInterface<LettersCase> {};

// A month step sets all twelve letters together: every changed box is repainted in one paint,
// and the boxes outside the changed ones keep their pixels.
TEST_P(MonthLettersAtOnceTest, RepaintsTheChangedLettersInOnePaint)
{
    const LettersCase& c = GetParam();
    MonthLetterStrip::Letters letters;
    for (auto& column : letters)
        column.fill(QStringLiteral("A"));
    strip.set_letters(letters);
    show_with(QStringLiteral("A"));

    for (const auto& [column, row] : c.changed)
        letters[column][row] = QStringLiteral("M");
    strip.set_letters(letters);
    QApplication::processEvents();

    for (int column = 0; column < MonthLetterStrip::columns; ++column) {
        for (int row = 0; row < MonthLetterStrip::rows; ++row)
            EXPECT_EQ(strip.letter(column, row), letters[column][row]);
    }
    EXPECT_EQ(paints.paints, c.changed.empty() ? 0 : 1);
    for (const auto& [column, row] : c.changed)
        EXPECT_TRUE(paints.painted.contains(box_of(column, row).translated(-strip.pos())));
    // The first and the last box stay untouched unless they changed themselves.
    for (const auto& [column, row] : {std::pair{0, 0}, std::pair{3, 2}}) {
        if (std::find(c.changed.begin(), c.changed.end(), std::pair{column, row}) == c.changed.end()) {
            EXPECT_FALSE(paints.painted.intersects(box_of(column, row).translated(-strip.pos())));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Letters, MonthLettersAtOnceTest,
                         ::testing::Values(LettersCase{"NoneChanged", {}}, LettersCase{"OneChanged", {{1, 1}}},
                                           LettersCase{"TwoApart", {{1, 0}, {2, 2}}},
                                           LettersCase{"FirstAndLast", {{0, 0}, {3, 2}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonthLetterStripTest, DrawsEachLetterInsideItsOwnBoxInTheTextColour)
{
    show_with(QStringLiteral("W"));
    const QImage image = strip.grab().toImage();
    ASSERT_EQ(image.size(), strip.size());

    // Ink of the letter only in its own box; grey everywhere else.
    const QRect own = box_of(1, 0).translated(-strip.pos());
    bool exact_blue = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            if (own.contains(x, y)) {
                exact_blue = exact_blue || seen == blue;
                continue;
            }
            ASSERT_EQ(seen, grey) << "at " << x << ", " << y;
        }
    }
    EXPECT_TRUE(exact_blue) << "no pixel of the letter in the text colour";
    EXPECT_EQ(strip.box(1, 0), box_of(1, 0));
}

}  // namespace
}  // namespace tolve
