#pragma once
// One copy per user: the running copy holds a lock file in the user's private
// runtime folder and listens beside it; a later start asks it to show itself.

#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QLocalServer;

namespace orv {

// The user's runtime folder (XDG_RUNTIME_DIR), private to the user.
QString InstanceFolder();

class InstanceLock {
public:
    explicit InstanceLock(const QString& folder);

    // True when this copy now holds the lock (a lock left by a dead copy is
    // taken over), or when the folder allows no lock at all: a clock that
    // does not start would be worse than a second one.
    bool TryBecomePrimary();
    bool Held() const { return lock_.isLocked(); }

private:
    QLockFile lock_;
};

// Lives in the primary copy while it holds the lock; needs an event loop.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    InstanceServer(const QString& folder, std::function<void()> onShowRequest,
                   QObject* parent = nullptr);
    bool Listening() const;

private:
    void Accept();

    QLocalServer* server_;
    std::function<void()> onShowRequest_;
};

// A later start: asks the running copy to show its strip. False when no copy
// answered within `patience` (it may still be starting, or be gone).
bool AskRunningCopyToShow(const QString& folder, std::chrono::milliseconds patience);

QString LockFilePath(const QString& folder);
QString ServerPath(const QString& folder);

} // namespace orv
