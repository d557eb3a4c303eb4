// SPDX-License-Identifier: GPL-3.0-or-later
// What the note box takes from a paste or a drop: plain text only, cut at the limit, and
// never a crash, whatever the clipboard holds (nothing at all, HTML, an image, files).
#include "note_test_support.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <functional>
#include <ostream>

namespace tolve::testing {
namespace {

// Feeds eight kinds of mime data to the note box, each once by Ctrl+V and once by a drop, and
// compares the text the box ends up with. A case carries a factory and not a ready object, since
// QMimeData cannot be copied and a run either hands its object to the clipboard or deletes it. The
// fixture opens the dialog, the test types "ab", the chosen route delivers the data, and the box
// must then read "ab" followed by the case's own text.
constexpr int day_cell = 20;  // Sunday 4 August 2019

struct PasteCase {
    const char* name;
    std::function<QMimeData*()> make;
    QString inserted;
};

void PrintTo(const PasteCase& c, std::ostream* os)
{
    *os << c.name;
}

// The caller gets a bare pointer and must pass on or delete what it owns.
QMimeData* mime(const std::function<void(QMimeData&)>& fill)
{
    auto* data = new QMimeData;
    fill(*data);
    return data;
}

enum class Route { ctrl_v, drop };

void PrintTo(Route route, std::ostream* os)
{
    *os << (route == Route::ctrl_v ? "Ctrl+V" : "drop");
}

class NotePaste : public NoteWindowTest, public ::testing::WithParamInterface<std::tuple<PasteCase, Route>> {
protected:
    QPlainTextEdit& open_box()
    {
        calendar_window().build_cal();
        press(Press::right, day_cell);
        return *active_dialog().note_box();
    }

    // The clipboard takes ownership of the data, so nothing here may delete it.
    static void paste(QPlainTextEdit& box, QMimeData* data)
    {
        QGuiApplication::clipboard()->setMimeData(data);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    }

    // Drop events only borrow the data, so it is owned here until the last event has been handled.
    // Enter and move come first, as in a real drag, and all three go to the viewport, the widget
    // that receives drags in a scroll area.
    static void drop(QPlainTextEdit& box, QMimeData* data)
    {
        const std::unique_ptr<QMimeData> owned(data);
        QWidget* target = box.viewport();
        const QPointF at(target->rect().center());
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
    }
};

TEST_P(NotePaste, InsertsOnlyPlainTextAndNeverCrashes)
{
    const auto& [c, route] = GetParam();
    QPlainTextEdit& box = open_box();
    QTest::keyClicks(&box, "ab");
    // Only the chosen branch runs, so the factory makes a single object per run.
    route == Route::ctrl_v ? paste(box, c.make()) : drop(box, c.make());
    EXPECT_EQ(box.toPlainText(), QStringLiteral("ab") + c.inserted);

    // The box goes on working after whatever it was given.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A has selected the whole text, so the key replaces it, even where the over-long case
    // has filled the box.
    QTest::keyClicks(&box, "z");
    EXPECT_EQ(box.toPlainText(), QStringLiteral("z"));
}

// The over-long case offers 300 letters after the typed "ab" and expects 198 of them, which makes
// 200 characters in all.
INSTANTIATE_TEST_SUITE_P(
    Sources, NotePaste,
    ::testing::Combine(
        ::testing::Values(
            // What an X clipboard or selection that nobody owns gives: no format at all.
            PasteCase{"Empty", [] { return new QMimeData; }, QString()},
            PasteCase{"PlainText", [] { return mime([](QMimeData& m) { m.setText("cd"); }); }, "cd"},
            PasteCase{"HtmlOnlyGivesItsText",
                      [] { return mime([](QMimeData& m) { m.setHtml("<b>Bold</b> <i>text</i>"); }); },
                      "Bold text"},
            PasteCase{"RichTextGivesItsPlainForm",
                      [] {
                          // The two formats carry different words, so the result tells which one
                          // the box took.
                          return mime([](QMimeData& m) {
                              m.setHtml("<h1 style='color:red'>Big</h1>");
                              m.setText("small");
                          });
                      },
                      "small"},
            PasteCase{
                "ImageGivesNothing",
                [] { return mime([](QMimeData& m) { m.setImageData(QImage(4, 4, QImage::Format_RGB32)); }); },
                QString()},
            PasteCase{"FilesGiveTheirAddresses",
                      [] { return mime([](QMimeData& m) { m.setUrls({QUrl::fromLocalFile("/tmp/plan.txt")}); }); },
                      "file:///tmp/plan.txt"},
            PasteCase{"WindowsLineBreaksAreOneBreak",
                      [] { return mime([](QMimeData& m) { m.setText("c\r\nd\re"); }); }, "c\nd\ne"},
            PasteCase{"OverLongTextIsCut",
                      [] { return mime([](QMimeData& m) { m.setText(QString(300, QChar('p'))); }); },
                      QString(198, QChar('p'))}),
        ::testing::Values(Route::ctrl_v, Route::drop)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Route::ctrl_v ? "ByCtrlV" : "ByDrop");
    });

}  // namespace
}  // namespace tolve::testing
