// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The running copy's socket, and a later start's request to show the strip.

#include "InstanceHandover.h"

#include "Guard.h"
#include "InstanceFiles.h"
#include "InstanceLogging.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace orv {
using namespace instance;
namespace {

using namespace std::chrono_literals;

constexpr char ShowRequest[] = "show";
constexpr char ShownAnswer[] = "shown\n";
constexpr char EndingAnswer[] = "ending\n";
// Far above any request of ours, far below anything that costs memory.
constexpr qsizetype MaxRequest = 64;
constexpr auto PeerPatience = 1s;
// Idle peers beyond this push out the oldest, so they never use up our descriptors.
constexpr std::size_t MaxPeers = 16;
// A backlog's worth: the requests that came together get one raise.
constexpr int AcceptsPerPass = int(MaxPeers);
// Nobody tells more raises a second apart; a flood of requests must not
// turn into a flood of requests to the X server.
constexpr auto MinRaiseGap = 250ms;
constexpr auto FirstRetry = 250ms;
constexpr auto LastRetry = 30s;
bool SocketAddress(const QByteArray& path, sockaddr_un& address) {
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

// Whether `fd` became ready for `events` within `ms`; a signal does not cut
// the wait short.
bool WaitFor(int fd, short events, const std::function<int()>& ms) {
    for (;;) {
        pollfd ready{fd, events, 0};
        const int n = ::poll(&ready, 1, ms());
        if (n >= 0 || errno != EINTR)
            return n > 0;
    }
}

} // namespace

// One connected peer: its request so far, and the time it has left to finish it.
class InstanceServer::Peer : public QObject {
public:
    Peer(int fd, InstanceServer* server)
        : QObject(server), fd_(fd), server_(server), notifier_(fd, QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this,
                [this] { orv::Guarded([this] { Read(); }); });
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, [this] {
            orv::Guarded([this] {
                qCInfo(lcInstance)
                    << "peer dropped: no request within" << PeerPatience.count() << "s";
                server_->Drop(this);
            });
        });
        deadline_.start(PeerPatience);
    }
    ~Peer() override { Stop(); }

    void Stop() {
        notifier_.setEnabled(false);
        deadline_.stop();
        CloseFd(fd_);
    }
    bool Waiting() const { return waiting_; }
    QSocketNotifier* Notifier() { return &notifier_; }
    void Answer(const char* answer) {
        if (fd_ >= 0)
            ::send(fd_, answer, std::strlen(answer), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

private:
    // One read a pass, never more than a request's length in all.
    void Read() {
        char chunk[MaxRequest + 1];
        const ssize_t got =
            ::recv(fd_, chunk, std::size_t(MaxRequest + 1 - request_.size()), MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            server_->PauseUntilNextPass(&notifier_);
            return;
        }
        if (got <= 0) {
            server_->Drop(this); // gone before its request, or a broken stream
            return;
        }
        request_.append(chunk, got);
        const qsizetype end = request_.indexOf('\n');
        if (end < 0 && request_.size() > MaxRequest) {
            qCInfo(lcInstance) << "peer dropped: more than" << MaxRequest
                               << "bytes without a request";
            server_->Drop(this);
            return;
        }
        if (end < 0) {
            server_->PauseUntilNextPass(&notifier_);
            return;
        }
        if (request_.first(end) != ShowRequest) {
            qCInfo(lcInstance) << "peer dropped: unknown request" << request_.first(end);
            server_->Drop(this);
            return;
        }
        // Whatever follows is not read: the answer comes with the next raise.
        waiting_ = true;
        notifier_.setEnabled(false);
        deadline_.stop();
        server_->RequestRaise();
    }

    int fd_;
    InstanceServer* server_;
    QSocketNotifier notifier_;
    QTimer deadline_;
    QByteArray request_;
    bool waiting_ = false;
};

InstanceServer::InstanceServer(const InstancePlace& place, std::function<bool()> onShowRequest)
    : path_(Bytes(place.SocketPath())), retryDelay_(FirstRetry),
      onShowRequest_(std::move(onShowRequest)) {
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, [this] { orv::Guarded([this] { Retry(); }); });
    // A notifier that has fired waits for this: the pass of the loop in which
    // the timers run, so a busy socket never keeps the tick waiting.
    resume_.setSingleShot(true);
    resume_.setInterval(0);
    connect(&resume_, &QTimer::timeout, this, [this] { orv::Guarded([this] { Resume(); }); });
    raise_.setSingleShot(true);
    connect(&raise_, &QTimer::timeout, this, [this] { orv::Guarded([this] { Raise(); }); });
    Listen();
}

InstanceServer::~InstanceServer() {
    Close();
}

bool InstanceServer::Listen() {
    sockaddr_un address{};
    if (closed_ || !SocketAddress(path_, address))
        return false; // the folder was chosen to fit; nothing to retry

    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        qCWarning(lcInstance) << "no socket for later starts:" << Errno();
        RetryLater();
        return false;
    }
    ::unlink(path_.constData()); // a socket left by a dead copy; we hold the lock
    struct stat st {};
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_, int(MaxPeers)) != 0 || ::lstat(path_.constData(), &st) != 0) {
        qCWarning(lcInstance).noquote() << "cannot listen on" << path_ << ":" << Errno();
        CloseFd(fd_);
        RetryLater();
        return false;
    }
    socketDev_ = st.st_dev;
    socketIno_ = st.st_ino;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this,
            [this] { orv::Guarded([this] { Accept(); }); });
    acceptPaused_ = false;
    retryDelay_ = FirstRetry;
    return true;
}

void InstanceServer::Accept() {
    for (int accepted = 0; accepted < AcceptsPerPass; ++accepted) {
        const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer >= 0) {
            retryDelay_ = FirstRetry;
            MakeRoom();
            peers_.push_back(new Peer(peer, this));
            continue;
        }
        switch (errno) {
        case EINTR:
        case ECONNABORTED:
            continue;
        case EAGAIN:
#if EWOULDBLOCK != EAGAIN
        case EWOULDBLOCK:
#endif
            return;
        case EMFILE:
        case ENFILE:
        case ENOBUFS:
        case ENOMEM:
            // The callers wait in the backlog until descriptors are free again.
            qCInfo(lcInstance) << "accepting paused:" << Errno();
            notifier_->setEnabled(false);
            acceptPaused_ = true;
            RetryLater();
            return;
        default:
            qCWarning(lcInstance) << "listening socket failed:" << Errno();
            StopListening();
            RetryLater();
            return;
        }
    }
    PauseUntilNextPass(notifier_);
}

// Drops a peer that has not sent its request yet, or else the oldest.
void InstanceServer::MakeRoom() {
    if (peers_.size() < MaxPeers)
        return;
    const auto reading =
        std::find_if(peers_.begin(), peers_.end(), [](Peer* p) { return !p->Waiting(); });
    qCInfo(lcInstance) << "peer dropped: more than" << MaxPeers << "at once";
    Drop(reading != peers_.end() ? *reading : peers_.front());
}

void InstanceServer::PauseUntilNextPass(QSocketNotifier* notifier) {
    notifier->setEnabled(false);
    if (!resume_.isActive())
        resume_.start();
}

void InstanceServer::Resume() {
    if (notifier_ && !acceptPaused_)
        notifier_->setEnabled(true);
    for (Peer* peer : peers_)
        if (!peer->Waiting())
            peer->Notifier()->setEnabled(true);
}

void InstanceServer::RequestRaise() {
    if (raise_.isActive())
        return;
    const auto since = std::chrono::milliseconds(sinceRaise_.isValid() ? sinceRaise_.elapsed()
                                                                       : MinRaiseGap.count());
    raise_.start(since >= MinRaiseGap ? 0ms : MinRaiseGap - since);
}

void InstanceServer::Raise() {
    const bool shown = onShowRequest_ && onShowRequest_();
    sinceRaise_.start();
    int answered = 0;
    for (auto it = peers_.begin(); it != peers_.end();) {
        Peer* peer = *it++;
        if (!peer->Waiting())
            continue;
        peer->Answer(shown ? ShownAnswer : EndingAnswer);
        Drop(peer);
        ++answered;
    }
    qCInfo(lcInstance) << (shown ? "strip shown for" : "nothing to show for") << answered
                       << "later starts";
}

void InstanceServer::RetryLater() {
    retry_.start(retryDelay_);
    retryDelay_ = std::min<std::chrono::milliseconds>(retryDelay_ * 2, LastRetry);
}

// Listens anew when the socket was lost, else accepts again.
void InstanceServer::Retry() {
    if (!Listening()) {
        Listen();
        return;
    }
    acceptPaused_ = false;
    notifier_->setEnabled(true);
    Accept();
}

void InstanceServer::Drop(Peer* peer) {
    peers_.remove(peer);
    peer->Stop();
    peer->deleteLater(); // it may be inside its own handler
}

void InstanceServer::Close() {
    closed_ = true;
    retry_.stop();
    resume_.stop();
    raise_.stop();
    while (!peers_.empty())
        Drop(peers_.front()); // a later start that waits hears the hang-up
    StopListening();
}

void InstanceServer::StopListening() {
    if (notifier_) {
        notifier_->setEnabled(false);
        notifier_->deleteLater(); // Close may run inside its handler
        notifier_ = nullptr;
    }
    if (fd_ < 0)
        return;
    CloseFd(fd_);
    // Only our own socket: a later copy may have put its own there meanwhile.
    struct stat st {};
    if (::lstat(path_.constData(), &st) == 0 && st.st_dev == socketDev_ && st.st_ino == socketIno_)
        ::unlink(path_.constData());
    qCInfo(lcInstance).noquote() << "stopped listening on" << path_;
}

Answer AskRunningCopyToShow(const InstancePlace& place, std::chrono::milliseconds patience) {
    sockaddr_un address{};
    if (!SocketAddress(Bytes(place.SocketPath()), address))
        return Answer::None;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const auto remainingMs = [&] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        return int(std::max<std::chrono::milliseconds>(left, 0ms).count());
    };

    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        CloseFd(fd); // not listening yet, or no longer, or its backlog is full
        return Answer::None;
    }

    const QByteArray request = QByteArray(ShowRequest) + '\n';
    std::size_t sent = 0;
    while (sent < std::size_t(request.size())) {
        const ssize_t n = ::send(fd, request.constData() + sent, std::size_t(request.size()) - sent,
                                 MSG_NOSIGNAL);
        if (n > 0) {
            sent += std::size_t(n);
            continue;
        }
        if (n < 0 && (errno == EINTR ||
                      (errno == EAGAIN && remainingMs() > 0 && WaitFor(fd, POLLOUT, remainingMs))))
            continue;
        CloseFd(fd);
        return Answer::None;
    }

    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= MaxRequest) {
        char chunk[MaxRequest];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got > 0) {
            answer.append(chunk, got);
            continue;
        }
        if (got < 0 && (errno == EINTR ||
                        (errno == EAGAIN && remainingMs() > 0 && WaitFor(fd, POLLIN, remainingMs))))
            continue;
        break; // hung up (the copy is ending), broken, or out of patience
    }
    CloseFd(fd);
    if (answer == ShownAnswer)
        return Answer::Shown;
    return answer == EndingAnswer ? Answer::Ending : Answer::None;
}

} // namespace orv
