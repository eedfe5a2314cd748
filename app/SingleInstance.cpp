// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The single-instance lock and the handover to the running copy.

#include "SingleInstance.h"

#include "DesktopPlatform.h"
#include "PlatformChoice.h"

#include "Guard.h"
#include "InstanceLogging.h"
#include "PathBytes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "orv.instance", QtWarningMsg)

namespace orv {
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
// Display keys and host names in file names; longer ones end in a digest.
constexpr qsizetype MaxNamePart = 40;

QString Errno() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A path's bytes, whatever they are: a folder name that is not UTF-8 is
// still the folder the kernel knows.
QByteArray Bytes(const QString& path) {
    return QByteArray::fromStdString(PathToBytes(path));
}

QString FromBytes(const QByteArray& path) {
    return PathFromBytes(std::string_view(path.constData(), std::size_t(path.size())));
}

// The folder the kernel finds at `path`, so that every spelling of it (a
// trailing slash, "..", a link) names the same lock; empty, with the reason
// logged, when there is none.
QByteArray Resolved(const QByteArray& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.constData(), nullptr),
                                                           &std::free);
    if (!real)
        qCWarning(lcInstance).noquote() << "folder" << path << "not used:" << Errno();
    return real ? QByteArray(real.get()) : QByteArray();
}

QByteArray FileNamePart(const QByteArray& raw) {
    QByteArray part;
    for (const char c : raw) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        part += plain ? c : '_';
    }
    if (part.startsWith('.'))
        part[0] = '_'; // no hidden names, no ".."
    if (part.size() > MaxNamePart)
        part = part.left(MaxNamePart - 9) + '-' +
               QCryptographicHash::hash(raw, QCryptographicHash::Sha1).toHex().left(8);
    return part;
}

QString InstanceFileName(const QString& key, const char* suffix) {
    return (key.isEmpty() ? QStringLiteral("orvtimer.") : QStringLiteral("orvtimer.%1.").arg(key)) +
           QLatin1String(suffix);
}

bool FitsSocketPath(const QByteArray& folder, const QString& key) {
    return std::size_t(folder.size()) + 1 + std::size_t(InstanceFileName(key, "socket").size()) <
           sizeof(sockaddr_un::sun_path);
}

// Why `path` is no real folder (not a link to one) of ours that nobody else
// may enter; empty when it is one.
QString WhyNotPrivate(const QByteArray& path) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return Errno();
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("it is a link");
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("it is no folder");
    if (st.st_uid != ::geteuid())
        return QStringLiteral("it belongs to uid %1").arg(st.st_uid);
    if ((st.st_mode & 077) != 0)
        return QStringLiteral("others may enter it (mode %1)")
            .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return {};
}

enum class Missing { Make, Refuse };

// True when `path` is private and its socket for `key` fits; else says why.
bool PrivateFolder(const QByteArray& path, const QString& key, Missing missing) {
    if (missing == Missing::Make)
        ::mkdir(path.constData(), 0700); // when it exists already, the check below judges it
    QString why = WhyNotPrivate(path);
    if (why.isEmpty() && !FitsSocketPath(path, key))
        why = QStringLiteral("a socket path in it would be too long");
    if (!why.isEmpty())
        qCWarning(lcInstance).noquote() << "folder" << path << "not used:" << why;
    return why.isEmpty();
}

// The folder that holds our cache folder: the user's, or the system's with
// the sticky bit, so that nobody else can swap what we make in it.
bool TrustedBase(const QByteArray& base) {
    ::mkdir(base.constData(), 0700); // as any program that caches would
    struct stat st {};
    QString why;
    if (::stat(base.constData(), &st) != 0)
        why = Errno();
    else if (!S_ISDIR(st.st_mode))
        why = QStringLiteral("it is no folder");
    else if (st.st_uid != ::geteuid() && st.st_uid != 0)
        why = QStringLiteral("it belongs to uid %1").arg(st.st_uid);
    else if ((st.st_mode & 022) != 0 && (st.st_mode & S_ISVTX) == 0)
        why = QStringLiteral("others may write in it");
    if (!why.isEmpty())
        qCWarning(lcInstance).noquote() << "cache folder" << base << "not used:" << why;
    return why.isEmpty();
}

QByteArray CacheBase(const InstanceEnv& env) {
    if (env.cacheHome.startsWith('/'))
        return env.cacheHome;
    if (!env.cacheHome.isEmpty())
        qCInfo(lcInstance).noquote()
            << "XDG_CACHE_HOME" << env.cacheHome << "ignored: it is no absolute path";
    if (env.home.startsWith('/'))
        return env.home + "/.cache";
    return {};
}

// The user's runtime folder as the environment names it, else where the
// system makes it, which is what a session would name: a start without
// XDG_RUNTIME_DIR still meets the copy that the session started.
QByteArray RuntimeFolder(const InstanceEnv& env, const QString& key) {
    QList<QByteArray> candidates;
    if (env.runtimeDir.isEmpty())
        qCInfo(lcInstance) << "XDG_RUNTIME_DIR is not set";
    else if (!env.runtimeDir.startsWith('/'))
        qCWarning(lcInstance).noquote()
            << "XDG_RUNTIME_DIR" << env.runtimeDir << "not used: it is no absolute path";
    else
        candidates.append(env.runtimeDir);
    struct stat st {};
    if (!env.systemRuntimeDir.isEmpty() && ::lstat(env.systemRuntimeDir.constData(), &st) == 0)
        candidates.append(env.systemRuntimeDir);
    QByteArray tried;
    for (const QByteArray& candidate : candidates) {
        const QByteArray folder = Resolved(candidate);
        if (folder.isEmpty() || folder == tried)
            continue;
        if (PrivateFolder(folder, key, Missing::Refuse))
            return folder;
        tried = folder;
    }
    return {};
}

bool SocketAddress(const QByteArray& path, sockaddr_un& address) {
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

void CloseFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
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

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISLNK(mode))
        return QStringLiteral("a link");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
}

} // namespace

InstanceEnv InstanceEnv::FromProcess() {
    InstanceEnv env;
    env.runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    env.cacheHome = qgetenv("XDG_CACHE_HOME");
    env.home = qgetenv("HOME");
    env.tmpDir = qgetenv("TMPDIR");
    env.systemRuntimeDir = "/run/user/" + QByteArray::number(::geteuid());
    env.display = DisplayKey().toUtf8();
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0)
        env.hostName = host;
    return env;
}

QString DisplayKey(const InstanceEnv& env) {
    if (env.display.startsWith(WaylandDisplayPrefix))
        return QString::fromLatin1(
            "wl-" + FileNamePart(env.display.mid(qsizetype(sizeof WaylandDisplayPrefix) - 1)));
    if (env.display.isEmpty())
        return {};

    // [protocol/]host:number[.screen]; the screen is no other display.
    const QByteArray& display = env.display;
    const qsizetype colon = display.lastIndexOf(':');
    QByteArray number = colon < 0 ? QByteArray() : display.mid(colon + 1);
    if (const qsizetype dot = number.indexOf('.'); dot >= 0)
        number.truncate(dot);
    bool isNumber = !number.isEmpty() && number.size() <= 9;
    for (const char c : number)
        isNumber = isNumber && c >= '0' && c <= '9';
    if (!isNumber) // the toolkit will not open it either; keep it apart all the same
        return QString::fromLatin1("x-" + FileNamePart(display));
    QByteArray host = display.left(colon);
    while (host.endsWith(':'))
        host.chop(1); // DECnet's "host::0"
    if (!host.startsWith('/') && host.contains('/'))
        host = host.mid(host.indexOf('/') + 1); // "tcp/host", "unix/"
    QByteArray key = "x" + QByteArray::number(number.toULongLong());
    if (!host.isEmpty() && host != "unix")
        key += '-' + FileNamePart(host.toLower());
    return QString::fromLatin1(key);
}

QString InstancePlace::LockPath() const {
    return folder + QLatin1Char('/') + InstanceFileName(key, "lock");
}

QString InstancePlace::SocketPath() const {
    return folder + QLatin1Char('/') + InstanceFileName(key, "socket");
}

QString ChooseInstanceFolder(const InstanceEnv& env, const QString& key) {
    if (const QByteArray runtime = RuntimeFolder(env, key); !runtime.isEmpty())
        return FromBytes(runtime);

    // A home shared between machines carries the lock to the others, while a
    // socket serves its own machine only: one folder per machine.
    const QByteArray cache = CacheBase(env);
    const QByteArray base = cache.isEmpty() || !TrustedBase(cache) ? QByteArray() : Resolved(cache);
    if (!base.isEmpty()) {
        const QByteArray ours = (base == "/" ? QByteArray() : base) + "/orvtimer";
        const QByteArray host =
            ours + '/' + FileNamePart(env.hostName.isEmpty() ? "localhost" : env.hostName);
        if (PrivateFolder(ours, QString(), Missing::Make) &&
            PrivateFolder(host, key, Missing::Make))
            return FromBytes(host);
    } else if (cache.isEmpty()) {
        qCInfo(lcInstance) << "neither XDG_CACHE_HOME nor HOME is an absolute path";
    }

    const QByteArray tmp = Resolved(env.tmpDir.startsWith('/') ? env.tmpDir : "/tmp");
    const QByteArray own =
        (tmp == "/" ? QByteArray() : tmp) + "/orvtimer-" + QByteArray::number(::geteuid());
    if (!tmp.isEmpty() && PrivateFolder(own, key, Missing::Make))
        return FromBytes(own);
    return {};
}

InstancePlace FindInstancePlace(const InstanceEnv& env) {
    InstancePlace place;
    place.key = DisplayKey(env);
    place.folder = ChooseInstanceFolder(env, place.key);
    return place;
}

// A lock of our own rather than QLockFile: that one reads what a lock file
// holds to judge whether its holder lives, and so hangs on a FIFO and gives
// up on a folder. A kernel lock on an open file dies with its holder: nothing
// is ever judged stale by its content or its age.
InstanceLock::InstanceLock(InstancePlace place) : place_(std::move(place)) {}

InstanceLock::~InstanceLock() {
    Release();
}

InstanceLock::Outcome InstanceLock::TryTake() {
    if (Held())
        return Outcome::Taken;
    const QByteArray folder = Bytes(place_.folder);
    const QByteArray name = Bytes(InstanceFileName(place_.key, "lock"));
    int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) {
        qCWarning(lcInstance).noquote() << "no lock in" << folder << ":" << Errno();
        return Outcome::Unusable;
    }
    // Two starts that both set aside what stands at the path must not each
    // remove the other's new lock: the folder's own lock orders them. It is
    // held for a few system calls only.
    bool ordered = false;
    for (int i = 0; i < 200 && !(ordered = ::flock(dir, LOCK_EX | LOCK_NB) == 0); ++i)
        std::this_thread::sleep_for(1ms);
    if (!ordered)
        qCInfo(lcInstance).noquote()
            << "folder" << folder << "stays locked; taking the lock unordered";

    const auto fail = [&](Outcome outcome) {
        CloseFd(dir); // also lets go of the folder's lock
        return outcome;
    };
    for (int round = 0; round < 8; ++round) {
        struct stat there {};
        if (::fstatat(dir, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
            if (there.st_uid != ::geteuid()) {
                qCWarning(lcInstance).noquote()
                    << "lock" << place_.LockPath() << "belongs to uid" << there.st_uid
                    << "and is left alone; this copy runs without the single-instance lock";
                return fail(Outcome::Unusable);
            }
            if (!S_ISREG(there.st_mode)) {
                // A folder may hold something: it is renamed, the rest removed.
                const QByteArray aside =
                    name + ".set-aside-" + QByteArray::number(qint64(::time(nullptr))) + '-' +
                    QByteArray::number(::getpid()) + '-' + QByteArray::number(round);
                const bool moved =
                    S_ISDIR(there.st_mode)
                        ? ::renameat(dir, name.constData(), dir, aside.constData()) == 0
                        : ::unlinkat(dir, name.constData(), 0) == 0;
                if (!moved) {
                    qCWarning(lcInstance).noquote()
                        << "lock path" << place_.LockPath() << "is" << KindOf(there.st_mode)
                        << "that cannot be set aside:" << Errno();
                    return fail(Outcome::Unusable);
                }
                qCWarning(lcInstance).noquote()
                    << "lock path" << place_.LockPath() << "was"
                    << KindOf(there.st_mode) + (S_ISDIR(there.st_mode)
                                                    ? "; renamed to " + FromBytes(aside)
                                                    : QStringLiteral("; removed"));
                continue;
            }
        } else if (errno != ENOENT) {
            qCWarning(lcInstance).noquote() << "lock" << place_.LockPath() << ":" << Errno();
            return fail(Outcome::Unusable);
        }

        int fd = ::openat(dir, name.constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == ENOENT)
                continue; // changed since we looked
            qCWarning(lcInstance).noquote() << "lock" << place_.LockPath() << ":" << Errno();
            return fail(Outcome::Unusable);
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
            CloseFd(fd);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            CloseFd(fd);
            if (why == EWOULDBLOCK)
                return fail(Outcome::HeldByLiveCopy);
            errno = why;
            qCWarning(lcInstance).noquote() << "cannot lock" << place_.LockPath() << ":" << Errno();
            return fail(Outcome::Unusable);
        }
        // Its last holder removes the file before letting go: a lock on a
        // file that is no longer at the path is no lock at all.
        if (::fstatat(dir, name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
            !SameFile(there, opened)) {
            CloseFd(fd);
            continue;
        }
        if (opened.st_size > 0)
            qCInfo(lcInstance).noquote()
                << "took over" << place_.LockPath() << "from a copy that has ended";
        // For people who look; the kernel's lock is what counts.
        const QByteArray pid = QByteArray::number(::getpid()) + '\n';
        if (::ftruncate(fd, 0) != 0 ||
            ::pwrite(fd, pid.constData(), std::size_t(pid.size()), 0) < 0)
            qCInfo(lcInstance).noquote() << "cannot write the pid into" << place_.LockPath();
        if (ordered)
            ::flock(dir, LOCK_UN);
        fd_ = fd;
        folderFd_ = dir;
        return Outcome::Taken;
    }
    qCWarning(lcInstance).noquote()
        << "lock path" << place_.LockPath()
        << "keeps changing; this copy runs without the single-instance lock";
    return fail(Outcome::Unusable);
}

void InstanceLock::Release() {
    if (fd_ < 0)
        return;
    const QByteArray name = Bytes(InstanceFileName(place_.key, "lock"));
    struct stat mine {
    }, there{};
    if (::fstat(fd_, &mine) == 0 &&
        ::fstatat(folderFd_, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(mine, there))
        ::unlinkat(folderFd_, name.constData(), 0);
    CloseFd(fd_);
    CloseFd(folderFd_);
}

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
