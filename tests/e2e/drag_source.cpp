// SPDX-License-Identifier: GPL-3.0-or-later
// A file manager's drag, for the end-to-end scenarios: a small window that, pressed, drags
// the files named on its command line as file URLs through the real XDND exchange, and says
// on standard output what the target did with them ("copied" or "ignored"). Its first argument
// is where its window goes, "X,Y".
#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(QList<QUrl> urls) : urls_(std::move(urls))
    {
        setWindowTitle(QStringLiteral("Drag source"));
        setFixedSize(120, 120);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* data = new QMimeData;
        data->setUrls(urls_);
        // On the heap and left to Qt: a target from another program reads the files from it
        // after the drop.
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        std::printf("%s\n", action == Qt::CopyAction ? "copied" : "ignored");
        std::fflush(stdout);
        // The target asks for the files once the drop is over: the source stays until it is ended.
    }

private:
    QList<QUrl> urls_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    const QStringList at = arguments[1].split(QLatin1Char(','));
    QList<QUrl> urls;
    for (const QString& argument : arguments.mid(2))
        urls.append(argument.contains(QStringLiteral("://"))
                        ? QUrl(argument)
                        : QUrl::fromLocalFile(QFileInfo(argument).absoluteFilePath()));
    DragSource source(urls);
    source.move(at.value(0).toInt(), at.value(1).toInt());
    source.show();
    return app.exec();
}
