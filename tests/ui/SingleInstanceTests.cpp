// The single-instance rule inside one process: the lock, the takeover of a
// dead copy's lock and socket, and the request that shows the running copy.

#include "SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The id of a process that has ended.
qint64 DeadPid() {
    // The child leaves by _exit, which skips the exit handlers inherited from this process.
    // Waiting for it reaps it, so the id no longer names even a zombie.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

class SingleInstanceTests : public QObject {
    Q_OBJECT

private slots:
    void onlyOneCopyHoldsTheLock();
    void deadCopysLockAndSocketAreTakenOver();
    void laterStartShowsTheRunningCopy();
    void laterStartWithoutRunningCopyGivesUp();
};

void SingleInstanceTests::onlyOneCopyHoldsTheLock() {
    QTemporaryDir folder;
    // Held by pointer so that the test can destroy it midway and see the lock pass to the second.
    auto first = std::make_unique<orv::InstanceLock>(folder.path());
    orv::InstanceLock second(folder.path());

    QVERIFY(first->TryBecomePrimary());
    QVERIFY(first->Held());
    QVERIFY(!second.TryBecomePrimary());
    QVERIFY(!second.Held());

    first.reset();
    QVERIFY(second.TryBecomePrimary());
}

void SingleInstanceTests::deadCopysLockAndSocketAreTakenOver() {
    QTemporaryDir folder;
    {
        // The inner block closes both files, and so writes them out, before the lock looks at the
        // folder.
        QFile lock(orv::LockFilePath(folder.path()));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(DeadPid()) + '\n' +
                   QCoreApplication::applicationName().toUtf8() + "\n\n");
        // A plain file in the socket's place: the server must manage to listen although the path
        // is taken.
        QFile socket(orv::ServerPath(folder.path()));
        QVERIFY(socket.open(QIODevice::WriteOnly));
    }

    orv::InstanceLock lock(folder.path());
    QVERIFY(lock.TryBecomePrimary());
    QVERIFY(lock.Held());
    orv::InstanceServer server(folder.path(), [] {});
    QVERIFY(server.Listening());
}

void SingleInstanceTests::laterStartShowsTheRunningCopy() {
    QTemporaryDir folder;
    orv::InstanceLock lock(folder.path());
    QVERIFY(lock.TryBecomePrimary());
    int shown = 0;
    // The callback counts through a reference, so the counter is declared before the server and
    // outlives it.
    orv::InstanceServer server(folder.path(), [&] { ++shown; });

    QVERIFY(orv::AskRunningCopyToShow(folder.path(), 700ms));
    QVERIFY(orv::AskRunningCopyToShow(folder.path(), 700ms));
    // The callbacks may still be pending when the requests return, so the event loop is run until
    // both are counted.
    QTRY_COMPARE(shown, 2);
}

void SingleInstanceTests::laterStartWithoutRunningCopyGivesUp() {
    QTemporaryDir folder;
    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(!orv::AskRunningCopyToShow(folder.path(), 300ms));
    // Giving up must take the whole 300 ms, not end at the first failed attempt; the upper bound
    // leaves room for a slow machine.
    QVERIFY(elapsed.elapsed() >= 300);
    QVERIFY(elapsed.elapsed() < 1000);
}

QTEST_GUILESS_MAIN(SingleInstanceTests)
#include "SingleInstanceTests.moc"
