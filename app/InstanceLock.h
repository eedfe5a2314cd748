// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The running copy's lock: the kernel's lock on a file in the place, which
// dies with its holder.

#include "InstancePlace.h"

#include <QByteArray>

namespace orv {

class InstanceLock {
public:
    explicit InstanceLock(InstancePlace place);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class Outcome {
        Taken,          // this copy runs the clock
        HeldByLiveCopy, // another copy does
        Unusable,       // no lock can be had here (logged): run without one
    };
    // Never blocks. Whatever stands at the lock's path and is no lock file of
    // ours (a folder, a FIFO, a link) is set aside; a file that no live copy
    // locks is taken over whatever it holds.
    Outcome TryTake();
    bool Held() const { return fd_ >= 0; }
    void Release(); // removes the file, then lets go of the lock

private:
    enum class Step { Done, Again, HeldByLiveCopy, Unusable };
    Step SetAside(int dir, const QByteArray& name, int round) const;
    Step Take(int dir, const QByteArray& name);

    InstancePlace place_;
    int folderFd_ = -1;
    int fd_ = -1;
};

} // namespace orv
