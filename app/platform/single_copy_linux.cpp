// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/single_copy.h"

#include "app/platform/single_copy_parts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// A plain Unix socket rather than Qt's local sockets: the network library those need, and
// the libraries it pulls in, cost start-up time and memory for two short lines.

namespace tolve {

namespace {

using namespace single_copy;

constexpr std::chrono::milliseconds pause_when_out_of_descriptors{200};

// In the user's own runtime folder, so that no other user can listen in its place.
QString socket_path(const QString& lock_path)
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/tolve-") +
           channel_id(lock_path);
}

// The address of the socket at a path. A path longer than a socket address holds (a deep
// runtime folder) is reached through a descriptor of its folder, /proc/self/fd/N/name:
// the socket itself stays at the path, where both copies look for it.
class SocketAddress {
public:
    explicit SocketAddress(const QString& path)
    {
        address_.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (name.isEmpty() || fits(name)) {
            valid_ = !name.isEmpty();
            return;
        }
        const qsizetype slash = name.lastIndexOf('/');
        if (slash < 0)
            return;
        folder_fd_ = ::open(slash == 0 ? "/" : name.left(slash).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder_fd_ < 0)
            return;
        valid_ = fits("/proc/self/fd/" + QByteArray::number(folder_fd_) + name.mid(slash));
    }
    ~SocketAddress()
    {
        if (folder_fd_ >= 0)
            ::close(folder_fd_);
    }
    SocketAddress(const SocketAddress&) = delete;
    SocketAddress& operator=(const SocketAddress&) = delete;

    bool valid() const { return valid_; }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address_); }
    socklen_t size() const { return sizeof address_; }

private:
    bool fits(const QByteArray& name)
    {
        if (name.size() >= qsizetype(sizeof address_.sun_path))
            return false;
        std::memcpy(address_.sun_path, name.constData(), size_t(name.size()));
        return true;
    }

    sockaddr_un address_{};
    int folder_fd_ = -1;
    bool valid_ = false;
};

// Waits for the events on fd, at most until `wait_ms` after the clock's start; false on a
// timeout or an error.
bool wait_for(int fd, short events, const QElapsedTimer& clock, int wait_ms)
{
    for (;;) {
        const qint64 left = wait_ms - clock.elapsed();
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

// A local socket whose listener's queue is full refuses at once (EAGAIN) rather than
// waiting; the listener takes callers quickly, so a short retry finds room.
bool connect_within(int fd, const SocketAddress& address, const QElapsedTimer& clock)
{
    for (;;) {
        if (::connect(fd, address.get(), address.size()) == 0)
            return true;
        if (errno == EINPROGRESS) {
            int error = 0;
            socklen_t length = sizeof error;
            return wait_for(fd, POLLOUT, clock, answer_wait_ms) &&
                   ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
        if ((errno != EAGAIN && errno != EINTR) || clock.elapsed() >= answer_wait_ms)
            return false;
        ::poll(nullptr, 0, 20);
    }
}

// What a reply is so far: to be read on, whole, or not a reply.
enum class ReplyState { more, whole, wrong };

// Sends `request` to the copy listening at path and reads its reply until `judge` calls it
// whole, all within `wait_ms`; nothing when the exchange failed.
std::optional<QByteArray> exchange(const QString& path, const QByteArray& request, int wait_ms,
                                   const std::function<ReplyState(const QByteArray&)>& judge)
{
    const SocketAddress address(path);
    if (!address.valid())
        return std::nullopt;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return std::nullopt;
    const auto done = [fd](std::optional<QByteArray> result) {
        ::close(fd);
        return result;
    };
    QElapsedTimer clock;
    clock.start();
    if (!connect_within(fd, address, clock))
        return done(std::nullopt);
    qsizetype sent = 0;
    while (sent < request.size()) {
        const ssize_t n = ::send(fd, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!wait_for(fd, POLLOUT, clock, wait_ms))
                return done(std::nullopt);
        } else
            return done(std::nullopt);
    }
    QByteArray reply;
    for (;;) {
        const ReplyState state = judge(reply);
        if (state == ReplyState::whole)
            return done(reply);
        if (state == ReplyState::wrong)
            return done(std::nullopt);
        char buffer[65536];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0)
            reply.append(buffer, n);
        else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!wait_for(fd, POLLIN, clock, wait_ms))
                return done(std::nullopt);
        } else
            return done(std::nullopt);
    }
}

// Asks the copy listening at path to show its window; true when it says it did.
bool ask_to_show(const QString& path, const QByteArray& token)
{
    const std::optional<QByteArray> reply = exchange(
        path, show_request_with(token), answer_wait_ms, [](const QByteArray& got) {
            if (got.contains('\n'))
                return ReplyState::whole;
            return got.size() < longest_request ? ReplyState::more : ReplyState::wrong;
        });
    return reply && reply->left(reply->indexOf('\n') + 1) == shown_reply;
}

}  // namespace

// The listening socket and its callers, each a descriptor.
class RunningCopy::Listener : public QObject {
public:
    Listener(const QString& lock_path, WindowSet& windows, ImportHandler import);
    ~Listener() override;

    bool listening() const { return listen_fd_ >= 0; }
    int callers() const { return static_cast<int>(callers_.size()); }

private:
    // The notifier and the timer are children of this object, put away with deleteLater
    // since a hang-up runs inside their own signals.
    struct Caller {
        QSocketNotifier* notifier = nullptr;
        QTimer* time_limit = nullptr;
        QByteArray pending;
        std::uint64_t arrival = 0;
        qsizetype whole = -1;  // an import's request: its first line and text, once that line is in
        QByteArray outgoing;   // an import's answer, being sent
        qsizetype sent = 0;
        bool importing = false;  // its import runs now: it is not hung up on meanwhile
    };

    void accept_callers();
    bool accept_one();
    void pause_listening();
    void read_from(int fd);
    void answer(int fd, const QByteArray& token);
    bool took_import_line(int fd, Caller& caller);
    void carry_out_import(int fd);
    void send_answer(int fd);
    void hang_up(int fd);
    void hang_up_longest_waiting();

    WindowSet& windows_;
    ImportHandler import_;
    QString path_;
    int listen_fd_ = -1;
    std::unique_ptr<QSocketNotifier> listening_;
    std::map<int, Caller> callers_;
    std::uint64_t arrivals_ = 0;
};

RunningCopy::RunningCopy(const QString& lock_path, WindowSet& windows, ImportHandler import)
    : listener_(std::make_unique<Listener>(lock_path, windows, std::move(import)))
{
}

RunningCopy::~RunningCopy() = default;

bool RunningCopy::listening() const
{
    return listener_->listening();
}

int RunningCopy::callers() const
{
    return listener_->callers();
}

RunningCopy::Listener::Listener(const QString& lock_path, WindowSet& windows, ImportHandler import)
    : windows_(windows), import_(std::move(import))
{
    const QString path = socket_path(lock_path);
    const SocketAddress address(path);
    if (!address.valid())
        return;
    const QByteArray file = QFile::encodeName(path);
    // A socket left by a killed copy is in the way; the lock says no live copy uses it.
    ::unlink(file.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // Nobody can connect before listen(), so the mode is the user's alone before anyone can.
    if (::bind(fd, address.get(), address.size()) != 0) {
        ::close(fd);
        return;
    }
    if (::chmod(file.constData(), S_IRWXU) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        ::unlink(file.constData());
        ::close(fd);
        return;
    }
    listen_fd_ = fd;
    path_ = path;
    listening_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(listening_.get(), &QSocketNotifier::activated, this, &Listener::accept_callers);
}

RunningCopy::Listener::~Listener()
{
    while (!callers_.empty())
        hang_up(callers_.begin()->first);
    if (listen_fd_ < 0)
        return;
    listening_.reset();
    ::close(listen_fd_);
    QFile::remove(path_);
}

void RunningCopy::Listener::accept_callers()
{
    // A bounded batch, so that a flood of callers never holds up the window.
    for (int i = 0; i < accepts_per_turn; ++i) {
        if (!accept_one())
            return;
    }
}

bool RunningCopy::Listener::accept_one()
{
    int fd;
    do
        fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    while (fd < 0 && (errno == EINTR || errno == ECONNABORTED));
    if (fd < 0) {
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            // Out of descriptors: the caller stays queued. Waiting callers make room; without
            // any, the listener rests a moment instead of being woken again at once.
            if (!callers_.empty())
                hang_up_longest_waiting();
            else
                pause_listening();
        }
        return false;
    }
    // The newest caller is the likeliest to be a second copy that has just asked.
    if (callers_.size() >= max_callers)
        hang_up_longest_waiting();
    Caller& caller = callers_[fd];
    caller.arrival = ++arrivals_;
    caller.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(caller.notifier, &QSocketNotifier::activated, this, [this, fd] { read_from(fd); });
    caller.time_limit = new QTimer(this);
    caller.time_limit->setSingleShot(true);
    connect(caller.time_limit, &QTimer::timeout, this, [this, fd] { hang_up(fd); });
    caller.time_limit->start(caller_time_limit);
    // A second copy writes its request at once, so it is usually there already.
    read_from(fd);
    return true;
}

void RunningCopy::Listener::pause_listening()
{
    listening_->setEnabled(false);
    QTimer::singleShot(pause_when_out_of_descriptors, this, [this] { listening_->setEnabled(true); });
}

void RunningCopy::Listener::read_from(int fd)
{
    const auto found = callers_.find(fd);
    if (found == callers_.end())
        return;
    Caller& caller = found->second;
    QByteArray& pending = caller.pending;
    for (;;) {
        // Short for a line; an import's text comes in larger pieces.
        static char buffer[65536];
        const size_t room = caller.whole < 0 ? size_t(longest_request) : sizeof buffer;
        const ssize_t n = ::recv(fd, buffer, room, 0);
        if (n > 0) {
            pending.append(buffer, n);
            if (caller.whole < 0 && !took_import_line(fd, caller))
                return;
            // A request is one short line, or an import of the length it gave; anything
            // longer is not one.
            if (pending.size() > (caller.whole < 0 ? longest_request : caller.whole)) {
                hang_up(fd);
                return;
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        hang_up(fd);  // the caller has gone, or the socket failed
        return;
    }
    if (caller.whole >= 0) {
        if (pending.size() == caller.whole)
            carry_out_import(fd);
        return;  // the rest of the text may follow, within the time limit
    }
    const qsizetype end = pending.indexOf('\n');
    if (end < 0)
        return;  // the rest of the line may follow, within the time limit
    if (const std::optional<QByteArray> token = read_show_request(pending.left(end + 1)))
        answer(fd, *token);
    hang_up(fd);  // one request per caller
}

// An import's first line gives the length of what follows, and the caller the time to
// send it; false when the caller has been hung up on.
bool RunningCopy::Listener::took_import_line(int fd, Caller& caller)
{
    const qsizetype end = caller.pending.indexOf('\n');
    if (!import_ || end < 0 || end >= longest_request || !caller.pending.startsWith(import_word))
        return true;
    const std::optional<ImportHeader> header = read_import_header(QByteArrayView(caller.pending).first(end + 1));
    if (!header) {
        hang_up(fd);
        return false;
    }
    if (header->length > longest_import) {
        const QByteArray refused = import_answer_bytes({ImportAnswer::Outcome::too_big, {}});
        (void)::send(fd, refused.constData(), size_t(refused.size()), MSG_NOSIGNAL);
        hang_up(fd);
        return false;
    }
    caller.whole = end + 1 + header->length;
    caller.time_limit->start(import_time_limit);
    return true;
}

void RunningCopy::Listener::carry_out_import(int fd)
{
    Caller& caller = callers_.at(fd);
    const qsizetype end = caller.pending.indexOf('\n');
    std::optional<ImportHeader> header = read_import_header(QByteArrayView(caller.pending).first(end + 1));
    std::optional<std::vector<QByteArray>> texts = read_import_texts(
        QByteArrayView(caller.pending).sliced(end + 1), header->count);
    if (!texts) {
        hang_up(fd);
        return;
    }
    ImportRequest request = std::move(header->request);
    request.texts = std::move(*texts);
    caller.pending.clear();
    caller.pending.squeeze();
    // The import may show a box, whose loop runs this listener's events: meanwhile the caller
    // is neither read nor hung up, and its descriptor is not handed to another.
    caller.notifier->setEnabled(false);
    caller.time_limit->stop();
    caller.importing = true;
    const ImportAnswer answer = import_(request);
    Caller& answering = callers_.at(fd);
    answering.importing = false;
    answering.outgoing = import_answer_bytes(answer);
    answering.notifier->deleteLater();
    answering.notifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    connect(answering.notifier, &QSocketNotifier::activated, this, [this, fd] { send_answer(fd); });
    answering.time_limit->start(import_time_limit);
    send_answer(fd);
}

// A long report goes out in pieces, as the caller reads it.
void RunningCopy::Listener::send_answer(int fd)
{
    const auto found = callers_.find(fd);
    if (found == callers_.end())
        return;
    Caller& caller = found->second;
    while (caller.sent < caller.outgoing.size()) {
        const ssize_t n = ::send(fd, caller.outgoing.constData() + caller.sent,
                                 size_t(caller.outgoing.size() - caller.sent), MSG_NOSIGNAL);
        if (n > 0)
            caller.sent += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        else
            break;
    }
    hang_up(fd);
}

void RunningCopy::Listener::answer(int fd, const QByteArray& token)
{
    bring_calendar_forward(windows_, token);
    // The reply is short and goes out at once on a fresh local socket; a caller that has
    // gone gets nothing, and no SIGPIPE ends this copy.
    (void)::send(fd, shown_reply.constData(), size_t(shown_reply.size()), MSG_NOSIGNAL);
}

void RunningCopy::Listener::hang_up(int fd)
{
    const auto found = callers_.find(fd);
    if (found == callers_.end())
        return;
    Caller& caller = found->second;
    caller.notifier->setEnabled(false);
    caller.notifier->deleteLater();
    caller.time_limit->stop();
    caller.time_limit->deleteLater();
    callers_.erase(found);
    ::close(fd);
}

void RunningCopy::Listener::hang_up_longest_waiting()
{
    const auto oldest = std::min_element(callers_.begin(), callers_.end(), [](const auto& a, const auto& b) {
        if (a.second.importing != b.second.importing)
            return b.second.importing;
        return a.second.arrival < b.second.arrival;
    });
    if (oldest != callers_.end() && oldest->second.importing)
        return;
    if (oldest != callers_.end())
        hang_up(oldest->first);
}

bool single_copy::ask_running_copy_to_show(const QString& lock_path, const QByteArray& token)
{
    return ask_to_show(socket_path(lock_path), token);
}

ImportAnswer ask_running_copy_to_import(const QString& lock_path, const ImportRequest& request)
{
    const QByteArray bytes = import_request_bytes(request);
    if (bytes.size() - bytes.indexOf('\n') - 1 > longest_import || request.texts.size() > most_import_texts)
        return {ImportAnswer::Outcome::too_big, {}};
    std::optional<ImportAnswer> answer;
    const std::optional<QByteArray> reply = exchange(socket_path(lock_path), bytes, import_answer_wait_ms,
                                                     [&answer](const QByteArray& got) {
                                                         answer = read_import_answer(got);
                                                         return !answer ? ReplyState::more : ReplyState::whole;
                                                     });
    return reply && answer ? *answer : ImportAnswer{};
}

}  // namespace tolve
