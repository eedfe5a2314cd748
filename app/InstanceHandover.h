// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The handover: the running copy listens on a socket in the place, and a
// later start asks it there to show its strip.

#include "InstancePlace.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <list>

#include <sys/types.h>

class QSocketNotifier;

namespace orv {

// Lives in the primary copy while it holds the lock; needs an event loop.
// A peer sends one line, "show", and is answered "shown" once the strip has
// been raised, or "ending". Reads never block and are bounded per pass of the
// loop; the requests of a pass come to one raise. A peer that sends more than
// a request's length, or stays silent for a second, is dropped.
class InstanceServer : public QObject {
public:
    // onShowRequest shows the strip; false when there is none to show.
    InstanceServer(const InstancePlace& place, std::function<bool()> onShowRequest);
    ~InstanceServer() override;
    bool Listening() const { return fd_ >= 0; }
    // Stops listening, removes our socket file and hangs up on every peer:
    // for a copy that is ending, so that later starts wait for its lock.
    void Close();

private:
    class Peer;

    bool Listen();
    void StopListening();
    void Accept();
    void RetryLater();
    void Retry();
    void PauseUntilNextPass(QSocketNotifier* notifier);
    void Resume();
    void RequestRaise();
    void Raise();
    void Drop(Peer* peer);
    void MakeRoom();

    QByteArray path_;
    bool closed_ = false;
    int fd_ = -1;
    dev_t socketDev_ = 0;
    ino_t socketIno_ = 0;
    QSocketNotifier* notifier_ = nullptr; // child of this object
    bool acceptPaused_ = false;           // out of descriptors: waits for retry_
    QTimer retry_;
    std::chrono::milliseconds retryDelay_;
    QTimer resume_; // the next pass of the loop
    QTimer raise_;
    QElapsedTimer sinceRaise_;
    std::list<Peer*> peers_; // oldest first; children of this object
    std::function<bool()> onShowRequest_;
};

enum class Answer {
    Shown,  // the running copy has shown its strip
    Ending, // it is ending and shows nothing
    None,   // nobody listens, or nothing came back in time
};

// A later start: asks the running copy to show its strip and waits at most
// `patience` for its answer.
Answer AskRunningCopyToShow(const InstancePlace& place, std::chrono::milliseconds patience);

} // namespace orv
