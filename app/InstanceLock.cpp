// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The kernel's lock on a file of ours, which dies with its holder.

#include "InstanceLock.h"

#include "InstanceFiles.h"
#include "InstanceLogging.h"

#include <cerrno>
#include <ctime>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
using namespace instance;
namespace {

using namespace std::chrono_literals;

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
    const QByteArray folder = Bytes(place_.Folder);
    const QByteArray name = Bytes(InstanceFileName(place_.Key, "lock"));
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

    // What stands at the path may change between any two looks at it: a few
    // rounds, then no lock.
    Step step = Step::Again;
    for (int round = 0; round < 8 && step == Step::Again; ++round) {
        step = SetAside(dir, name, round);
        if (step == Step::Done)
            step = Take(dir, name);
    }
    if (step == Step::Done) {
        if (ordered)
            ::flock(dir, LOCK_UN);
        folderFd_ = dir;
        return Outcome::Taken;
    }
    if (step == Step::Again)
        qCWarning(lcInstance).noquote()
            << "lock path" << place_.LockPath()
            << "keeps changing; this copy runs without the single-instance lock";
    CloseFd(dir); // also lets go of the folder's lock
    return step == Step::HeldByLiveCopy ? Outcome::HeldByLiveCopy : Outcome::Unusable;
}

// Done when nothing or a regular file of ours stands at the lock's path;
// Again when something else stood there and is set aside: a folder (which
// may hold something) renamed, anything else removed.
InstanceLock::Step InstanceLock::SetAside(int dir, const QByteArray& name, int round) const {
    struct stat there {};
    if (::fstatat(dir, name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return Step::Done;
        qCWarning(lcInstance).noquote() << "lock" << place_.LockPath() << ":" << Errno();
        return Step::Unusable;
    }
    if (there.st_uid != ::geteuid()) {
        qCWarning(lcInstance).noquote()
            << "lock" << place_.LockPath() << "belongs to uid" << there.st_uid
            << "and is left alone; this copy runs without the single-instance lock";
        return Step::Unusable;
    }
    if (S_ISREG(there.st_mode))
        return Step::Done;
    const QByteArray aside = name + ".set-aside-" + QByteArray::number(qint64(::time(nullptr))) +
                             '-' + QByteArray::number(::getpid()) + '-' + QByteArray::number(round);
    const bool moved = S_ISDIR(there.st_mode)
                           ? ::renameat(dir, name.constData(), dir, aside.constData()) == 0
                           : ::unlinkat(dir, name.constData(), 0) == 0;
    if (!moved) {
        qCWarning(lcInstance).noquote()
            << "lock path" << place_.LockPath() << "is" << KindOf(there.st_mode)
            << "that cannot be set aside:" << Errno();
        return Step::Unusable;
    }
    qCWarning(lcInstance).noquote()
        << "lock path" << place_.LockPath() << "was"
        << KindOf(there.st_mode) + (S_ISDIR(there.st_mode) ? "; renamed to " + FromBytes(aside)
                                                           : QStringLiteral("; removed"));
    return Step::Again;
}

// Opens the lock file, made if missing, and takes the kernel's lock on it:
// Done with fd_ set; Again when the path changed meanwhile.
InstanceLock::Step InstanceLock::Take(int dir, const QByteArray& name) {
    int fd = ::openat(dir, name.constData(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == ENOENT)
            return Step::Again; // changed since we looked
        qCWarning(lcInstance).noquote() << "lock" << place_.LockPath() << ":" << Errno();
        return Step::Unusable;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
        CloseFd(fd);
        return Step::Again;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        CloseFd(fd);
        if (why == EWOULDBLOCK)
            return Step::HeldByLiveCopy;
        errno = why;
        qCWarning(lcInstance).noquote() << "cannot lock" << place_.LockPath() << ":" << Errno();
        return Step::Unusable;
    }
    // Its last holder removes the file before letting go: a lock on a file
    // that is no longer at the path is no lock at all.
    struct stat there {};
    if (::fstatat(dir, name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
        !SameFile(there, opened)) {
        CloseFd(fd);
        return Step::Again;
    }
    if (opened.st_size > 0)
        qCInfo(lcInstance).noquote()
            << "took over" << place_.LockPath() << "from a copy that has ended";
    // For people who look; the kernel's lock is what counts.
    const QByteArray pid = QByteArray::number(::getpid()) + '\n';
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.constData(), std::size_t(pid.size()), 0) < 0)
        qCInfo(lcInstance).noquote() << "cannot write the pid into" << place_.LockPath();
    fd_ = fd;
    return Step::Done;
}

void InstanceLock::Release() {
    if (fd_ < 0)
        return;
    const QByteArray name = Bytes(InstanceFileName(place_.Key, "lock"));
    struct stat mine {
    }, there{};
    if (::fstat(fd_, &mine) == 0 &&
        ::fstatat(folderFd_, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(mine, there))
        ::unlinkat(folderFd_, name.constData(), 0);
    CloseFd(fd_);
    CloseFd(folderFd_);
}

} // namespace orv
