// The single-instance lock and the handover to the running copy.

#include "SingleInstance.h"

#include "Guard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <utility>

namespace orv {
namespace {

constexpr char ShowRequest[] = "show\n";

} // namespace

QString InstanceFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString LockFilePath(const QString& folder) {
    return QDir(folder).absoluteFilePath(QStringLiteral("orvtimer.lock"));
}

QString ServerPath(const QString& folder) {
    return QDir(folder).absoluteFilePath(QStringLiteral("orvtimer.socket"));
}

InstanceLock::InstanceLock(const QString& folder) : lock_(LockFilePath(folder)) {
    // Only a dead holder makes the lock stale, never its age: the clock
    // runs for days.
    lock_.setStaleLockTime(0);
}

bool InstanceLock::TryBecomePrimary() {
    if (lock_.tryLock(0))
        return true;
    return lock_.error() != QLockFile::LockFailedError;
}

InstanceServer::InstanceServer(const QString& folder, std::function<void()> onShowRequest,
                               QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), onShowRequest_(std::move(onShowRequest)) {
    // No socket options: UserAccessOption binds elsewhere and renames over
    // the name, which lets two copies both listen. The folder is private.
    const QString path = ServerPath(folder);
    QLocalServer::removeServer(path); // a socket left by a dead copy; we hold the lock
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::Accept);
    server_->listen(path);
}

bool InstanceServer::Listening() const {
    return server_->isListening();
}

void InstanceServer::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            orv::Guarded([&] {
                while (socket->canReadLine())
                    if (socket->readLine() == ShowRequest && onShowRequest_)
                        onShowRequest_();
            });
        });
    }
}

bool AskRunningCopyToShow(const QString& folder, std::chrono::milliseconds patience) {
    const QDeadlineTimer deadline(patience);
    QLocalSocket socket;
    // The running copy may not be listening yet when many start at once.
    for (;;) {
        socket.connectToServer(ServerPath(folder));
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    socket.write(ShowRequest);
    const bool sent = socket.waitForBytesWritten(int(deadline.remainingTime()));
    socket.disconnectFromServer();
    return sent;
}

} // namespace orv
