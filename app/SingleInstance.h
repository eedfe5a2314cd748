// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// One copy per user and display: the running copy holds a kernel lock on a
// file in a folder private to the user and listens on a socket beside it; a
// later start on the same display asks it to show its strip.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <list>

#include <sys/types.h>

class QSocketNotifier;

namespace orv {

// What the rule reads from the environment; tests make their own.
struct InstanceEnv {
    QByteArray runtimeDir;       // XDG_RUNTIME_DIR
    QByteArray systemRuntimeDir; // where the system makes it: /run/user/<uid>
    QByteArray cacheHome;        // XDG_CACHE_HOME
    QByteArray home;             // HOME
    QByteArray tmpDir;           // TMPDIR
    QByteArray display;          // the desktop's DisplayName(), after PrepareDesktopPlatform
    QByteArray hostName;

    static InstanceEnv FromProcess();
};

// The display the strip will show on, as a file name: "x0" for ":0", ":0.0"
// and "unix:0", "x10-host" for "host:10", "wl-_run_user_1000_wayland-1" for
// a Wayland socket; empty when there is no display at all.
QString InstanceKey(const InstanceEnv& env);

// Where one display's copy keeps its lock and its socket.
struct InstancePlace {
    QString folder; // empty when no private folder could be had
    QString key;    // InstanceKey

    QString LockPath() const;
    QString SocketPath() const;
};

// A folder of the user's own that nobody else may enter, named by its
// resolved path, whose socket path for `key` fits: the runtime folder (the
// system's when XDG_RUNTIME_DIR names none that will do); else
// <XDG_CACHE_HOME or HOME/.cache>/orvtimer/<host>, made if missing; else
// <TMPDIR or /tmp>/orvtimer-<uid>, made if missing. Each refusal is logged
// with its reason. Empty when none will do: never a relative path, never a
// folder of someone else's. Its bytes are kept whole (PathFromBytes).
QString ChooseInstanceFolder(const InstanceEnv& env, const QString& key);
InstancePlace FindInstancePlace(const InstanceEnv& env);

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
    InstancePlace place_;
    int folderFd_ = -1;
    int fd_ = -1;
};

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
