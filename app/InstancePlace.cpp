// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Where one display's copy keeps its lock and its socket.

#include "InstancePlace.h"

#include "DesktopPlatform.h"
#include "InstanceFiles.h"
#include "InstanceLogging.h"
#include "PlatformChoice.h"
#include "SettingsPath.h"

#include <QCryptographicHash>
#include <QList>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "orv.instance", QtWarningMsg)

namespace orv {
using namespace instance;
namespace {

// Display keys and host names in file names; longer ones end in a digest.
// Short enough that a runtime folder of up to 55 bytes still holds the
// socket of a display named by a long path.
constexpr qsizetype MaxNamePart = 32;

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
    if (env.AccountHome.startsWith('/'))
        return (env.AccountHome == "/" ? QByteArray() : env.AccountHome) + "/.cache";
    return {};
}

// The user's runtime folder as the environment names it, else where the
// system makes it, which is what a session would name: a start without
// XDG_RUNTIME_DIR still meets the copy that the session started.
QByteArray RuntimeFolder(const InstanceEnv& env, const QString& key) {
    QList<QByteArray> candidates;
    if (env.RuntimeDir.isEmpty())
        qCInfo(lcInstance) << "XDG_RUNTIME_DIR is not set";
    else if (!env.RuntimeDir.startsWith('/'))
        qCWarning(lcInstance).noquote()
            << "XDG_RUNTIME_DIR" << env.RuntimeDir << "not used: it is no absolute path";
    else
        candidates.append(env.RuntimeDir);
    struct stat st {};
    if (!env.SystemRuntimeDir.isEmpty() && ::lstat(env.SystemRuntimeDir.constData(), &st) == 0)
        candidates.append(env.SystemRuntimeDir);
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

} // namespace

InstanceEnv InstanceEnv::FromProcess() {
    InstanceEnv env;
    env.RuntimeDir = qgetenv("XDG_RUNTIME_DIR");
    env.AccountHome = QByteArray::fromStdString(orv::AccountHome());
    if (env.AccountHome.isEmpty())
        qCInfo(lcInstance) << "uid" << ::geteuid()
                           << "has no absolute home in the account database";
    env.SharedTemp = "/tmp";
    env.SystemRuntimeDir = "/run/user/" + QByteArray::number(::geteuid());
    env.Display = DisplayName().toUtf8();
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0)
        env.HostName = host;
    return env;
}

QString InstanceKey(const InstanceEnv& env) {
    if (env.Display.startsWith(WaylandDisplayPrefix))
        return QString::fromLatin1(
            "wl-" + FileNamePart(env.Display.mid(qsizetype(sizeof WaylandDisplayPrefix) - 1)));
    if (env.Display.isEmpty())
        return {};

    // [protocol/]host:number[.screen]; the screen is no other display.
    const QByteArray& display = env.Display;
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
    return Folder + QLatin1Char('/') + InstanceFileName(Key, "lock");
}

QString InstancePlace::SocketPath() const {
    return Folder + QLatin1Char('/') + InstanceFileName(Key, "socket");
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
            ours + '/' + FileNamePart(env.HostName.isEmpty() ? "localhost" : env.HostName);
        if (PrivateFolder(ours, QString(), Missing::Make) &&
            PrivateFolder(host, key, Missing::Make))
            return FromBytes(host);
    }

    const QByteArray tmp = env.SharedTemp.startsWith('/') ? Resolved(env.SharedTemp) : QByteArray();
    const QByteArray own =
        (tmp == "/" ? QByteArray() : tmp) + "/orvtimer-" + QByteArray::number(::geteuid());
    if (!tmp.isEmpty() && PrivateFolder(own, key, Missing::Make))
        return FromBytes(own);
    return {};
}

InstancePlace FindInstancePlace(const InstanceEnv& env) {
    InstancePlace place;
    place.Key = InstanceKey(env);
    place.Folder = ChooseInstanceFolder(env, place.Key);
    return place;
}

} // namespace orv
