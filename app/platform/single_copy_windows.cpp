// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform/single_copy.h"

#include "app/platform/single_copy_parts.h"
#include "app/platform/single_copy_windows.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWinEventNotifier>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

// A named pipe with overlapped I/O, each pending operation's event watched by the event loop,
// so that no caller ever holds up the window.

namespace tolve {

namespace {

using namespace single_copy;

constexpr DWORD pipe_buffer = 256;
constexpr std::chrono::milliseconds pause_when_out_of_handles{200};

// A handle that closes itself.
struct HandleCloser {
    void operator()(HANDLE handle) const
    {
        if (handle && handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
    }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

// The SID of the user a process runs as, in its text form; empty when it cannot be read.
QString user_of(HANDLE process)
{
    HANDLE token_handle = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token_handle))
        return {};
    const UniqueHandle token(token_handle);
    DWORD size = 0;
    ::GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    if (size == 0)
        return {};
    std::vector<std::byte> buffer(size);
    if (!::GetTokenInformation(token.get(), TokenUser, buffer.data(), size, &size))
        return {};
    wchar_t* text = nullptr;
    if (!::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text))
        return {};
    const QString sid = QString::fromWCharArray(text);
    ::LocalFree(text);
    return sid;
}

const QString& this_user()
{
    static const QString sid = user_of(::GetCurrentProcess());
    return sid;
}

// True when the process at the pipe's other end runs as this user: a pipe another user made
// first under this name is not the running copy's.
bool served_by_this_user(HANDLE pipe, ULONG& server)
{
    if (!::GetNamedPipeServerProcessId(pipe, &server))
        return false;
    const UniqueHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, server));
    return process && !this_user().isEmpty() && user_of(process.get()) == this_user();
}

// Waits for an overlapped operation until `wait_ms` after the clock's start; false when it
// failed or took too long, and then it is cancelled.
bool finish_within(HANDLE pipe, OVERLAPPED& overlapped, DWORD& transferred, const QElapsedTimer& clock,
                   int wait_ms)
{
    if (::GetOverlappedResult(pipe, &overlapped, &transferred, FALSE))
        return true;
    if (::GetLastError() == ERROR_IO_INCOMPLETE) {
        const qint64 left = std::max<qint64>(0, wait_ms - clock.elapsed());
        if (::WaitForSingleObject(overlapped.hEvent, DWORD(left)) == WAIT_OBJECT_0 &&
            ::GetOverlappedResult(pipe, &overlapped, &transferred, FALSE))
            return true;
    }
    ::CancelIoEx(pipe, &overlapped);
    ::GetOverlappedResult(pipe, &overlapped, &transferred, TRUE);
    return false;
}

// What a reply is so far: to be read on, whole, or not a reply.
enum class ReplyState { more, whole, wrong };

// Sends `request` to the copy listening at the pipe `name` and reads its reply until `judge`
// calls it whole, all within `wait_ms`; nothing when the exchange failed.
std::optional<QByteArray> exchange(const std::wstring& name, const QByteArray& request, int wait_ms,
                                   const std::function<ReplyState(const QByteArray&)>& judge)
{
    QElapsedTimer clock;
    clock.start();
    UniqueHandle pipe;
    for (;;) {
        pipe.reset(::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OVERLAPPED, nullptr));
        if (pipe.get() != INVALID_HANDLE_VALUE)
            break;
        pipe.release();
        // Busy: every instance has a caller, and the running copy makes a new one at once.
        const qint64 left = answer_wait_ms - clock.elapsed();
        if (::GetLastError() != ERROR_PIPE_BUSY || left <= 0)
            return std::nullopt;
        ::WaitNamedPipeW(name.c_str(), DWORD(std::min<qint64>(left, 50)));
    }
    // Nothing of the request goes to a pipe of another user's.
    ULONG server = 0;
    if (!served_by_this_user(pipe.get(), server))
        return std::nullopt;
    // Windows lets a program take the foreground only when the one there allows it.
    ::AllowSetForegroundWindow(server);

    const UniqueHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!event)
        return std::nullopt;
    OVERLAPPED overlapped{};
    overlapped.hEvent = event.get();
    DWORD transferred = 0;
    // A request longer than the pipe's buffer is written as the running copy reads it.
    ::WriteFile(pipe.get(), request.constData(), DWORD(request.size()), nullptr, &overlapped);
    if (!finish_within(pipe.get(), overlapped, transferred, clock, wait_ms) ||
        transferred != DWORD(request.size()))
        return std::nullopt;
    QByteArray reply;
    std::vector<char> buffer(65536);
    for (;;) {
        const ReplyState state = judge(reply);
        if (state == ReplyState::whole)
            return reply;
        if (state == ReplyState::wrong)
            return std::nullopt;
        overlapped = OVERLAPPED{};
        overlapped.hEvent = event.get();
        ::ReadFile(pipe.get(), buffer.data(), DWORD(buffer.size()), nullptr, &overlapped);
        if (!finish_within(pipe.get(), overlapped, transferred, clock, wait_ms) || transferred == 0)
            return std::nullopt;
        reply.append(buffer.data(), qsizetype(transferred));
    }
}

bool ask_to_show(const std::wstring& name)
{
    const std::optional<QByteArray> reply = exchange(
        name, show_request, answer_wait_ms, [](const QByteArray& got) {
            if (got.contains('\n'))
                return ReplyState::whole;
            return got.size() < longest_request ? ReplyState::more : ReplyState::wrong;
        });
    return reply && reply->left(reply->indexOf('\n') + 1) == shown_reply;
}

}  // namespace

// Pipe names are one namespace for the whole computer: the user's SID in the name keeps two
// users' copies on a shared folder apart, and the pipe admits this user alone.
std::wstring single_copy_pipe_name(const QString& lock_path)
{
    if (this_user().isEmpty())
        return {};
    return (QStringLiteral("\\\\.\\pipe\\tolve-") + this_user() + QLatin1Char('-') + channel_id(lock_path))
        .toStdWString();
}

// The pipe's instances: one always waiting for the next caller, the others each talking to
// one caller. Each has one operation pending at a time, whose event the loop watches.
class RunningCopy::Listener : public QObject {
public:
    Listener(const QString& lock_path, WindowSet& windows, ImportHandler import);
    ~Listener() override;

    bool listening() const { return listening_; }
    int callers() const { return static_cast<int>(callers_.size()); }

private:
    struct Instance {
        UniqueHandle pipe;
        UniqueHandle event;
        OVERLAPPED overlapped{};
        bool pending = false;   // an operation is under way
        bool answered = false;  // the reply has gone; what follows is the caller's hang-up
        bool draining = false;  // after a refusal: the rest of the request is read and dropped
        bool writing = false;   // the pending operation sends an import's answer
        // Short for a line; an import's text comes in larger pieces.
        QByteArray buffer = QByteArray(longest_request, '\0');
        QByteArray request;
        qsizetype whole = -1;    // an import's request: its first line and text, once that line is in
        bool importing = false;  // its import runs now: it is not hung up on meanwhile
        QByteArray outgoing;     // an import's answer
        std::uint64_t arrival = 0;
        // Children of the listener, put away with deleteLater since a hang-up runs inside
        // their own signals.
        QWinEventNotifier* notifier = nullptr;
        QTimer* time_limit = nullptr;
    };

    std::unique_ptr<Instance> make_instance(bool first);
    void wait_for_caller();
    void caller_arrived();
    void read_done(Instance* caller);
    void request_read(Instance* caller);
    bool take_read(Instance* caller, DWORD transferred);
    bool took_import_line(Instance* caller);
    void carry_out_import(Instance* caller);
    void send_answer(Instance* caller, const QByteArray& bytes);
    void answer(Instance* caller);
    void hang_up(Instance* caller);
    void hang_up_longest_waiting();
    void stop(Instance& instance);
    void try_again_later();

    WindowSet& windows_;
    ImportHandler import_;
    std::wstring name_;
    bool listening_ = false;
    std::unique_ptr<Instance> waiting_;
    std::map<Instance*, std::unique_ptr<Instance>> callers_;
    std::uint64_t arrivals_ = 0;
    int accepted_this_turn_ = 0;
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
    : windows_(windows), import_(std::move(import)), name_(single_copy_pipe_name(lock_path))
{
    if (name_.empty())
        return;
    // The first instance claims the name: should a pipe of that name exist already, it is
    // not this copy's, and nobody is listened to rather than someone else's pipe joined.
    waiting_ = make_instance(true);
    if (!waiting_)
        return;
    listening_ = true;
    wait_for_caller();
}

RunningCopy::Listener::~Listener()
{
    while (!callers_.empty())
        hang_up(callers_.begin()->first);
    if (waiting_)
        stop(*waiting_);
}

std::unique_ptr<RunningCopy::Listener::Instance> RunningCopy::Listener::make_instance(bool first)
{
    // This user alone, and only from this computer.
    const std::wstring access = L"D:P(A;;GA;;;" + this_user().toStdWString() + L")";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(access.c_str(), SDDL_REVISION_1, &descriptor,
                                                                nullptr))
        return nullptr;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    const DWORD open_mode = PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED |
                            (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0);
    HANDLE pipe = ::CreateNamedPipeW(name_.c_str(), open_mode,
                                     PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
                                     PIPE_UNLIMITED_INSTANCES, pipe_buffer, pipe_buffer, 0, &attributes);
    ::LocalFree(descriptor);
    if (pipe == INVALID_HANDLE_VALUE)
        return nullptr;
    auto instance = std::make_unique<Instance>();
    instance->pipe.reset(pipe);
    instance->event.reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!instance->event)
        return nullptr;
    instance->overlapped.hEvent = instance->event.get();
    instance->notifier = new QWinEventNotifier(instance->event.get(), this);
    return instance;
}

void RunningCopy::Listener::wait_for_caller()
{
    Instance& waiting = *waiting_;
    waiting.overlapped = OVERLAPPED{};
    waiting.overlapped.hEvent = waiting.event.get();
    if (!::ConnectNamedPipe(waiting.pipe.get(), &waiting.overlapped)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_IO_PENDING) {
            waiting.pending = true;
            accepted_this_turn_ = 0;
            Instance* instance = &waiting;
            connect(waiting.notifier, &QWinEventNotifier::activated, this, [this, instance] {
                if (waiting_.get() != instance || !instance->pending)
                    return;
                DWORD transferred = 0;
                const bool connected = ::GetOverlappedResult(instance->pipe.get(), &instance->overlapped,
                                                             &transferred, FALSE);
                if (!connected && ::GetLastError() == ERROR_IO_INCOMPLETE)
                    return;
                instance->pending = false;
                if (connected)
                    caller_arrived();
                else
                    try_again_later();
            });
            return;
        }
        if (error != ERROR_PIPE_CONNECTED) {
            try_again_later();
            return;
        }
    }
    // A caller was there already.
    caller_arrived();
}

void RunningCopy::Listener::caller_arrived()
{
    Instance* caller = waiting_.get();
    QObject::disconnect(caller->notifier, nullptr, this, nullptr);
    caller->arrival = ++arrivals_;
    callers_.emplace(caller, std::move(waiting_));
    // The newest caller is the likeliest to be a second copy that has just asked.
    if (callers_.size() > max_callers)
        hang_up_longest_waiting();
    caller->time_limit = new QTimer(this);
    caller->time_limit->setSingleShot(true);
    connect(caller->time_limit, &QTimer::timeout, this, [this, caller] { hang_up(caller); });
    caller->time_limit->start(caller_time_limit);
    connect(caller->notifier, &QWinEventNotifier::activated, this, [this, caller] { read_done(caller); });
    // A second copy writes its request at once, so it is usually there already.
    request_read(caller);

    // The next caller's instance. Callers already queued connect at once: a bounded batch of
    // them, then the window's own events run again.
    waiting_ = make_instance(false);
    if (!waiting_) {
        try_again_later();
        return;
    }
    if (++accepted_this_turn_ < accepts_per_turn) {
        wait_for_caller();
        return;
    }
    accepted_this_turn_ = 0;
    QTimer::singleShot(0, this, [this] {
        if (waiting_ && !waiting_->pending)
            wait_for_caller();
    });
}

void RunningCopy::Listener::request_read(Instance* caller)
{
    for (;;) {
        caller->overlapped = OVERLAPPED{};
        caller->overlapped.hEvent = caller->event.get();
        DWORD transferred = 0;
        if (::ReadFile(caller->pipe.get(), caller->buffer.data(), DWORD(caller->buffer.size()), &transferred,
                       &caller->overlapped)) {
            // Done at once: the caller had written already.
            if (!take_read(caller, transferred))
                return;
            continue;
        }
        if (::GetLastError() == ERROR_IO_PENDING) {
            caller->pending = true;
            return;
        }
        hang_up(caller);  // the caller has gone, or the pipe failed
        return;
    }
}

void RunningCopy::Listener::read_done(Instance* caller)
{
    // The event stays set until the next operation starts, so the notifier may fire again.
    if (!callers_.count(caller) || !caller->pending)
        return;
    DWORD transferred = 0;
    const bool read = ::GetOverlappedResult(caller->pipe.get(), &caller->overlapped, &transferred, FALSE);
    if (!read && ::GetLastError() == ERROR_IO_INCOMPLETE)
        return;
    caller->pending = false;
    if (!read) {
        hang_up(caller);
        return;
    }
    if (caller->writing) {
        caller->writing = false;
        // Sent whole: the instance reads on until the caller's hang-up.
        if (transferred != DWORD(caller->outgoing.size())) {
            hang_up(caller);
            return;
        }
        caller->outgoing = QByteArray();
        caller->time_limit->start(caller_time_limit);
        request_read(caller);
        return;
    }
    if (take_read(caller, transferred))
        request_read(caller);
}

bool RunningCopy::Listener::take_read(Instance* caller, DWORD transferred)
{
    if (transferred > 0 && caller->draining)
        return true;
    // The caller has gone, or it goes on talking after its answer.
    if (transferred == 0 || caller->answered) {
        hang_up(caller);
        return false;
    }
    caller->request.append(caller->buffer.constData(), qsizetype(transferred));
    // Refused: the answer may still be under way, and the reads go on after it.
    if (caller->whole < 0 && !took_import_line(caller))
        return callers_.count(caller) != 0 && !caller->pending;
    // A request is one short line, or an import of the length it gave; anything longer is
    // not one.
    if (caller->request.size() > (caller->whole < 0 ? longest_request : caller->whole)) {
        hang_up(caller);
        return false;
    }
    if (caller->whole >= 0) {
        if (caller->request.size() < caller->whole)
            return true;  // the rest of the text may follow, within the time limit
        // Carried out from the event loop, not inside the making of the next instance: the
        // import may show a box, whose loop runs this listener's events. Meanwhile the caller
        // is neither read nor hung up.
        caller->importing = true;
        caller->time_limit->stop();
        caller->notifier->setEnabled(false);
        QTimer::singleShot(0, this, [this, caller] {
            if (callers_.count(caller))
                carry_out_import(caller);
        });
        return false;
    }
    const qsizetype end = caller->request.indexOf('\n');
    if (end < 0)
        return true;  // the rest of the line may follow, within the time limit
    if (caller->request.left(end + 1) != show_request) {
        hang_up(caller);
        return false;
    }
    answer(caller);
    return callers_.count(caller) != 0;
}

// An import's first line gives the length of what follows, and the caller the time to send
// it; false when the caller has been hung up on or refused.
bool RunningCopy::Listener::took_import_line(Instance* caller)
{
    const qsizetype end = caller->request.indexOf('\n');
    if (!import_ || end < 0 || end >= longest_request || !caller->request.startsWith(import_word))
        return true;
    const std::optional<ImportHeader> header = read_import_header(QByteArrayView(caller->request).first(end + 1));
    if (!header) {
        hang_up(caller);
        return false;
    }
    if (header->length > longest_import) {
        // Told so; what else the caller sends is dropped until it hangs up, within the time
        // limit, as closing this end first would take the answer away.
        caller->draining = true;
        caller->request = QByteArray();
        caller->buffer = QByteArray(65536, '\0');
        caller->time_limit->start(caller_time_limit);
        send_answer(caller, import_answer_bytes({ImportAnswer::Outcome::too_big, {}}));
        return false;
    }
    caller->whole = end + 1 + header->length;
    caller->buffer = QByteArray(65536, '\0');
    caller->time_limit->start(import_time_limit);
    return true;
}

void RunningCopy::Listener::carry_out_import(Instance* caller)
{
    const qsizetype end = caller->request.indexOf('\n');
    std::optional<ImportHeader> header = read_import_header(QByteArrayView(caller->request).first(end + 1));
    std::optional<std::vector<QByteArray>> texts = read_import_texts(
        QByteArrayView(caller->request).sliced(end + 1), header->count);
    if (!texts) {
        caller->importing = false;
        hang_up(caller);
        return;
    }
    ImportRequest request = std::move(header->request);
    request.texts = std::move(*texts);
    caller->request = QByteArray();
    caller->buffer = QByteArray(longest_request, '\0');
    const ImportAnswer answer = import_(request);
    if (!callers_.count(caller))
        return;
    caller->importing = false;
    caller->time_limit->start(import_time_limit);
    caller->notifier->setEnabled(true);
    send_answer(caller, import_answer_bytes(answer));
}

// The answer goes out as the caller reads it, within the import's time limit; then, with at
// most the pipe's buffer left to read, the instance reads on until the caller's hang-up, within
// the short one, as closing this end first would take the answer away.
void RunningCopy::Listener::send_answer(Instance* caller, const QByteArray& bytes)
{
    caller->answered = true;
    caller->outgoing = bytes;
    caller->overlapped = OVERLAPPED{};
    caller->overlapped.hEvent = caller->event.get();
    DWORD written = 0;
    if (::WriteFile(caller->pipe.get(), caller->outgoing.constData(), DWORD(caller->outgoing.size()), &written,
                    &caller->overlapped)) {
        if (written != DWORD(caller->outgoing.size())) {
            hang_up(caller);
            return;
        }
        caller->outgoing = QByteArray();
        caller->time_limit->start(caller_time_limit);
        // Reading on is left to whoever called, when it reads already.
        if (!caller->draining)
            request_read(caller);
        return;
    }
    if (::GetLastError() == ERROR_IO_PENDING) {
        caller->pending = true;
        caller->writing = true;
        return;
    }
    hang_up(caller);
}

void RunningCopy::Listener::answer(Instance* caller)
{
    bring_calendar_forward(windows_);
    caller->answered = true;
    // The reply fits the pipe's empty buffer, so the write is done at once. The caller reads
    // it and hangs up; closing this end before would take the reply away with it, so the
    // instance reads on until that hang-up, within the time limit.
    caller->overlapped = OVERLAPPED{};
    caller->overlapped.hEvent = caller->event.get();
    DWORD written = 0;
    if (::WriteFile(caller->pipe.get(), shown_reply.constData(), DWORD(shown_reply.size()), &written,
                    &caller->overlapped))
        return;
    if (::GetLastError() == ERROR_IO_PENDING) {
        caller->pending = true;
        if (::WaitForSingleObject(caller->event.get(), 100) == WAIT_OBJECT_0 &&
            ::GetOverlappedResult(caller->pipe.get(), &caller->overlapped, &written, FALSE)) {
            caller->pending = false;
            return;
        }
    }
    hang_up(caller);
}

void RunningCopy::Listener::hang_up(Instance* caller)
{
    const auto found = callers_.find(caller);
    if (found == callers_.end())
        return;
    std::unique_ptr<Instance> instance = std::move(found->second);
    callers_.erase(found);
    stop(*instance);
}

void RunningCopy::Listener::stop(Instance& instance)
{
    if (instance.time_limit) {
        instance.time_limit->stop();
        instance.time_limit->deleteLater();
    }
    instance.notifier->setEnabled(false);
    instance.notifier->deleteLater();
    // The kernel writes into the instance until its operation has ended: cancelled and
    // waited for before the instance is freed.
    if (instance.pending) {
        ::CancelIoEx(instance.pipe.get(), &instance.overlapped);
        DWORD transferred = 0;
        ::GetOverlappedResult(instance.pipe.get(), &instance.overlapped, &transferred, TRUE);
    }
    ::DisconnectNamedPipe(instance.pipe.get());
}

void RunningCopy::Listener::hang_up_longest_waiting()
{
    // The caller whose import runs is never the one: the others go first, oldest first.
    const auto oldest = std::min_element(callers_.begin(), callers_.end(), [](const auto& a, const auto& b) {
        if (a.second->importing != b.second->importing)
            return b.second->importing;
        return a.second->arrival < b.second->arrival;
    });
    if (oldest != callers_.end() && !oldest->second->importing)
        hang_up(oldest->first);
}

void RunningCopy::Listener::try_again_later()
{
    // Out of handles or memory: waiting callers make room; without any, the listener rests
    // a moment rather than failing again at once.
    if (!callers_.empty())
        hang_up_longest_waiting();
    if (waiting_) {
        stop(*waiting_);
        waiting_.reset();
    }
    QTimer::singleShot(pause_when_out_of_handles, this, [this] {
        if (waiting_)
            return;
        waiting_ = make_instance(false);
        if (waiting_)
            wait_for_caller();
        else
            try_again_later();
    });
}

// Windows lets the program the user started bring the window forward: no token to pass on.
bool single_copy::ask_running_copy_to_show(const QString& lock_path, const QByteArray& /*token*/)
{
    const std::wstring name = single_copy_pipe_name(lock_path);
    return !name.empty() && ask_to_show(name);
}

ImportAnswer ask_running_copy_to_import(const QString& lock_path, const ImportRequest& request)
{
    const QByteArray bytes = import_request_bytes(request);
    if (bytes.size() - bytes.indexOf('\n') - 1 > longest_import || request.texts.size() > most_import_texts)
        return {ImportAnswer::Outcome::too_big, {}};
    const std::wstring name = single_copy_pipe_name(lock_path);
    if (name.empty())
        return {};
    std::optional<ImportAnswer> answer;
    const std::optional<QByteArray> reply = exchange(name, bytes, import_answer_wait_ms,
                                                     [&answer](const QByteArray& got) {
                                                         answer = read_import_answer(got);
                                                         return !answer ? ReplyState::more : ReplyState::whole;
                                                     });
    return reply && answer ? *answer : ImportAnswer{};
}

}  // namespace tolve
