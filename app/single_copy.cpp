#include "single_copy.h"

#include "core/calendar_state.h"
#include "ui/form1.h"
#include "ui/toolkit/message_box.h"
#include "ui/windows.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// A plain Unix socket rather than Qt's local sockets: the network library those need, and
// the libraries it pulls in, cost start-up time and memory for two short lines.

namespace tolve {

namespace {

constexpr int answer_wait_ms = 3000;
constexpr qsizetype longest_line = 4096;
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

// False when the path does not fit a socket address.
bool socket_address(const QString& path, sockaddr_un& address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    return true;
}

// Waits for the events on fd, at most until the deadline; false on a timeout or an error.
bool wait_for(int fd, short events, const QElapsedTimer& clock)
{
    for (;;) {
        const qint64 left = answer_wait_ms - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd one{fd, events, 0};
        const int ready = ::poll(&one, 1, int(left));
        if (ready > 0)
            return (one.revents & events) != 0 || (one.revents & POLLHUP);
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// Asks the copy listening at path to show its window; true when it says it did.
bool ask_to_show(const QString& path)
{
    sockaddr_un address;
    if (!socket_address(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const auto done = [fd](bool result) {
        ::close(fd);
        return result;
    };
    QElapsedTimer clock;
    clock.start();
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN)
            return done(false);
        int error = 0;
        socklen_t length = sizeof error;
        if (!wait_for(fd, POLLOUT, clock) || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 ||
            error != 0)
            return done(false);
    }
    qsizetype sent = 0;
    while (sent < show_request.size()) {
        const ssize_t n = ::send(fd, show_request.constData() + sent, size_t(show_request.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!wait_for(fd, POLLOUT, clock))
                return done(false);
        } else
            return done(false);
    }
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() < longest_line) {
        char buffer[64];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0)
            reply.append(buffer, n);
        else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!wait_for(fd, POLLIN, clock))
                return done(false);
        } else
            return done(false);
    }
    return done(reply.left(reply.indexOf('\n') + 1) == shown_reply);
}

void bring_to_front(QWidget& window)
{
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

RunningCopy::RunningCopy(const QString& lock_path, Windows& windows) : QObject(nullptr), windows_(windows)
{
    const QString path = socket_path(lock_path);
    sockaddr_un address;
    if (!socket_address(path, address))
        return;
    // A socket left by a killed copy is in the way; the lock says no live copy uses it.
    ::unlink(address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // Nobody can connect before listen(), so the mode is the user's alone before anyone can.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return;
    }
    if (::chmod(address.sun_path, S_IRWXU) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        ::unlink(address.sun_path);
        ::close(fd);
        return;
    }
    listen_fd_ = fd;
    path_ = path;
    listening_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(listening_.get(), &QSocketNotifier::activated, this, &RunningCopy::accept_callers);
}

RunningCopy::~RunningCopy()
{
    while (!callers_.empty())
        hang_up(callers_.begin()->first);
    if (listen_fd_ < 0)
        return;
    listening_.reset();
    ::close(listen_fd_);
    QFile::remove(path_);
}

void RunningCopy::accept_callers()
{
    for (;;) {
        const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        Caller& caller = callers_[fd];
        caller.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(caller.notifier.get(), &QSocketNotifier::activated, this, [this, fd] { read_from(fd); });
    }
}

void RunningCopy::read_from(int fd)
{
    const auto found = callers_.find(fd);
    if (found == callers_.end())
        return;
    QByteArray& pending = found->second.pending;
    for (;;) {
        char buffer[256];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            pending.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            hang_up(fd);
            return;
        }
        break;
    }
    qsizetype end;
    while ((end = pending.indexOf('\n')) >= 0) {
        const QByteArray line = pending.left(end + 1);
        pending.remove(0, end + 1);
        if (line != show_request)
            continue;
        if (windows_.form1_exists() && !windows_.state().quitting)
            bring_to_front(windows_.form1());
        // The reply is short and goes out at once on a fresh local socket; a caller that has
        // gone gets nothing, and no SIGPIPE ends this copy.
        if (::send(fd, shown_reply.constData(), size_t(shown_reply.size()), MSG_NOSIGNAL) < 0 && errno != EAGAIN) {
            hang_up(fd);
            return;
        }
    }
    if (pending.size() > longest_line)
        hang_up(fd);
}

void RunningCopy::hang_up(int fd)
{
    const auto found = callers_.find(fd);
    if (found == callers_.end())
        return;
    found->second.notifier.reset();
    callers_.erase(found);
    ::close(fd);
}

void show_running_copy(const QString& lock_path, const QString& mark_file)
{
    if (ask_to_show(socket_path(lock_path)))
        return;
    show_message({nullptr, QStringLiteral("Tolve is already open with the marks in\n%1")
                               .arg(QDir::toNativeSeparators(mark_file))});
}

}  // namespace tolve
