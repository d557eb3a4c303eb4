#include "single_copy.h"

#include "core/calendar_state.h"
#include "ui/form1.h"
#include "ui/toolkit/message_box.h"
#include "ui/windows.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace tolve {

namespace {

constexpr int answer_wait_ms = 3000;
const QByteArray show_request = "show\n";
const QByteArray shown_reply = "shown\n";

// In the user's own runtime folder, so that no other user can listen in its place.
QString socket_path(const QString& lock_path)
{
    const QByteArray id =
        QCryptographicHash::hash(QFileInfo(lock_path).absoluteFilePath().toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/tolve-") + QString::fromLatin1(id);
}

void bring_to_front(QWidget& window)
{
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

RunningCopy::RunningCopy(const QString& lock_path, Windows& windows)
    : QObject(nullptr), windows_(windows), server_(new QLocalServer(this))
{
    const QString path = socket_path(lock_path);
    // A socket left by a killed copy is in the way; the lock says no live copy uses it.
    QLocalServer::removeServer(path);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (server_->listen(path))
        connect(server_, &QLocalServer::newConnection, this, &RunningCopy::answer);
}

void RunningCopy::answer()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine() || socket->readLine() != show_request)
                return;
            if (windows_.form1_exists() && !windows_.state().quitting)
                bring_to_front(windows_.form1());
            socket->write(shown_reply);
            socket->flush();
        });
    }
}

void show_running_copy(const QString& lock_path, const QString& mark_file)
{
    QLocalSocket socket;
    socket.connectToServer(socket_path(lock_path));
    if (socket.waitForConnected(answer_wait_ms)) {
        socket.write(show_request);
        socket.waitForBytesWritten(answer_wait_ms);
        while (socket.waitForReadyRead(answer_wait_ms)) {
            if (socket.canReadLine())
                break;
        }
        if (socket.canReadLine() && socket.readLine() == shown_reply)
            return;
    }
    show_message({nullptr, QStringLiteral("Tolve is already open with the marks in\n%1")
                               .arg(QDir::toNativeSeparators(mark_file))});
}

}  // namespace tolve
