// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The single-instance rule inside one process: the folder it lives in, the
// display it is kept for, the lock and whatever stands in its place, the
// takeover of a dead copy's lock and socket, the request that shows the
// running copy, and what the listener does with peers that misbehave or
// flood it.

#include "SingleInstance.h"

#include "PathBytes.h"
#include "PlatformChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Outcome = orv::InstanceLock::Outcome;

namespace {

// Owner given to files that must count as another user's. Giving a file away takes root, so rows
// that need it are skipped without. The expected warnings spell the same number and have to change
// with it.
constexpr uid_t OtherUid = 65534;

bool Root() {
    return ::geteuid() == 0;
}

// The id of a process that has ended.
qint64 DeadPid() {
    // The child leaves through _exit, which runs none of the exit handlers it inherited, and
    // waitpid reaps it, so the id does not even name a zombie. The system may give the number to a
    // new process later.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// The running copy's side: the lock held and the listener up, counting the
// raises of the strip. A raise costs about what the X requests of a real one
// do, so that a listener that raises once per request falls behind.
struct RunningCopy {
    // The order of the members matters. Place needs the folder's path and Lock needs Place; at the
    // end they go in reverse, so the server closes before the lock is released, and the folder is
    // deleted last.
    QTemporaryDir Folder;
    orv::InstancePlace Place{Folder.path(), QStringLiteral("x0")};
    orv::InstanceLock Lock{Place};
    int Shown = 0;
    // What the raise reports back to the server: true makes a later start hear Shown, false makes
    // it hear Ending. Tests switch it between requests.
    bool HasStrip = true;
    std::unique_ptr<orv::InstanceServer> Server;

    // Takes the lock first and builds the server only if that worked, so Server stays null when
    // the place is already held. True means that both the lock and the listener are up.
    bool Start() {
        if (Lock.TryTake() != Outcome::Taken)
            return false;
        // The callback keeps `this`, so the object must stay where it is while Server lives. Its
        // busy wait of 1 ms holds up the event loop that the listener shares with the test.
        Server = std::make_unique<orv::InstanceServer>(Place, [this] {
            ++Shown;
            const auto until = std::chrono::steady_clock::now() + 1ms;
            while (std::chrono::steady_clock::now() < until) {
            }
            return HasStrip;
        });
        return Server->Listening();
    }
};

// A later start in another thread, while this one runs the listener's loop.
std::future<orv::Answer> AskInBackground(const orv::InstancePlace& place,
                                         std::chrono::milliseconds patience = 2s) {
    // The question blocks until it is answered, so asking on the test's own thread would stop the
    // loop that has to answer. Place and patience are copied into the task. The future's
    // destructor waits for the task, so a test that fails early may still take up to `patience` to
    // return.
    return std::async(std::launch::async,
                      [place, patience] { return orv::AskRunningCopyToShow(place, patience); });
}

// Looks without waiting, so that QTRY_VERIFY can run the event loop between two looks. Once this
// is true, get() returns at once.
bool Ready(const std::future<orv::Answer>& answer) {
    return answer.wait_for(0s) == std::future_status::ready;
}

// What a folder is made into before the choice.
enum class Made { Nothing, Private, OpenToOthers, Shared, LinkToPrivate, File, Foreign };

// Makes `path` into `made`; false when that needs powers this test lacks.
bool Make(const QByteArray& path, Made made) {
    // Made::Nothing succeeds without looking at the path, so a caller may pass an empty one with
    // it.
    switch (made) {
    case Made::Nothing:
        return true;
    case Made::Private:
        return ::mkdir(path, 0700) == 0;
    case Made::OpenToOthers:
        return ::mkdir(path, 0700) == 0 && ::chmod(path, 0755) == 0;
    case Made::Shared:
        // mkdir takes the umask off its mode, so the wide bits are set by chmod afterwards. Under
        // umask 022, mkdir with 0777 alone would give 0755, which is the OpenToOthers case.
        return ::mkdir(path, 0700) == 0 && ::chmod(path, 0777) == 0;
    case Made::LinkToPrivate:
        // The real folder stands beside the link under the suffix ".target", the name the test
        // expects back when the link is followed.
        return ::mkdir(path + ".target", 0700) == 0 && ::symlink(path + ".target", path) == 0;
    case Made::File: {
        const int fd = ::open(path, O_CREAT | O_WRONLY, 0600);
        return fd >= 0 && ::close(fd) == 0;
    }
    case Made::Foreign:
        // Root is asked first, so without it nothing is left behind at the path.
        return Root() && ::mkdir(path, 0700) == 0 && ::chown(path, OtherUid, OtherUid) == 0;
    }
    return false;
}

sockaddr_un AddressOf(const orv::InstancePlace& place) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(place.SocketPath());
    // The address starts zeroed, so the path ends in a null byte as long as it is shorter than
    // sun_path, 108 bytes on Linux. Callers keep to that with short scratch folders.
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return address;
}

// Safe after fork: no allocation.
int ConnectTo(const sockaddr_un& address) {
    // Connecting to a Unix socket succeeds once the connection is queued at the listener, before
    // it is accepted. Tests can therefore connect and send while their event loop stands still.
    // The caller owns the descriptor returned; -1 means that no connection was made.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// The other end has closed the connection; what it said before is in `said`.
bool ClosedByPeer(int fd, QByteArray* said = nullptr) {
    // Reads in pieces of 64 bytes until the stream ends or nothing more is there. Each call
    // appends to `said`, so repeated calls with the same array, as QTRY_VERIFY makes them, gather
    // an answer that arrives in parts.
    for (;;) {
        pollfd readable{fd, POLLIN, 0};
        // A timeout of 0 makes this a look, not a wait. A hang-up also counts as an event, though
        // only POLLIN is asked for.
        if (::poll(&readable, 1, 0) <= 0)
            return false;
        char chunk[64];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got > 0 && said)
            said->append(chunk, got);
        // On Linux, a Unix socket whose peer closed with bytes still unread reports ECONNRESET in
        // place of a plain end. That happens to a peer that is dropped before all it sent was
        // read, so both count as closed.
        if (got == 0 || (got < 0 && errno == ECONNRESET))
            return true;
        // Mostly EAGAIN: nothing to read at the moment, and the caller looks again later.
        if (got < 0)
            return false;
    }
}

// Another process of the user's; killed when this ends.
class Child {
public:
    // Forks and runs `body` in the child, handing it the writing end of a pipe whose reading end
    // the parent keeps. If the pipe or the fork fails, Started() is false.
    template <class Body> explicit Child(Body body) {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            // A body may return or wait in pause() until it is killed. When it returns, _exit
            // skips the destructors of the objects copied by the fork; a QTemporaryDir among them
            // would delete the folder the parent still uses.
            body(ready[1]);
            ::_exit(0);
        }
        ::close(ready[1]);
        // The parent has closed its own writing end by now. Otherwise the pipe would never reach
        // its end when the child does, and Ready() could not tell that the child is gone.
        ready_ = ready[0];
    }
    ~Child() {
        // The check matters after a failed fork: pid_ is then -1, and kill with -1 signals every
        // process this user may signal. Waiting after the kill leaves no zombie.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (ready_ >= 0)
            ::close(ready_);
    }
    bool Started() const { return pid_ > 0 && ready_ >= 0; }
    // The child has written to its end of the pipe, or has ended.
    bool Ready() const {
        // Stays true once the child has ended, because a hang-up is reported even on an empty
        // pipe. Said() then tells a message from an end.
        pollfd done{ready_, POLLIN, 0};
        return ::poll(&done, 1, 0) > 0;
    }
    // Takes one byte out of the pipe, so each message can be read once. It blocks while the pipe
    // is empty and the child lives; call it after Ready() is true. A 0 means that the child ended
    // without a word, as one does that leaves early through _exit(1).
    char Said() const {
        char c = 0;
        return ::read(ready_, &c, 1) == 1 ? c : 0;
    }

private:
    pid_t pid_ = -1;
    int ready_ = -1;
};

// A write that fails needs no report here: the parent reads 0 from Said() once the child has
// ended.
void Tell(int fd, char c) {
    [[maybe_unused]] const ssize_t n = ::write(fd, &c, 1);
}

// What stands at the lock's path before a start.
enum class AtLock {
    Missing,
    HeldByLiveCopy,
    StaleGarbage,
    StaleOldFormat,
    Empty,
    Folder,
    Fifo,
    LinkElsewhere,
    DanglingLink,
    OtherUsersFile,
    HeldByOtherUser,
};

// A file that cannot be opened gives a marker instead of an empty array, so it never passes for an
// empty file and the failed comparison shows what happened.
QByteArray ReadAll(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Two InstanceLock objects conflict even inside one process, which lets most of these tests play
// both the running copy and the later start. The listener works on the test thread's event loop,
// so it answers only while QTRY_VERIFY or qWait runs that loop. Each test makes its own scratch
// folder; those that change the environment, a signal handler or the descriptor limit put it back
// for the tests that follow.
class SingleInstanceTests : public QObject {
    Q_OBJECT

private slots:
    void folderIsPrivateAndNeverSomeoneElses_data();
    void folderIsPrivateAndNeverSomeoneElses();
    void displayKey_data();
    void displayKey();
    void everySpellingOfADisplayMeetsOneLock_data();
    void everySpellingOfADisplayMeetsOneLock();
    void noStartsEnvironmentMovesTheFallback();
    void runtimeFolderThatIsNoUtf8HoldsTheLock();
    void whatStandsAtTheLockPath_data();
    void whatStandsAtTheLockPath();
    void startsAtOnceTakeOneLock_data();
    void startsAtOnceTakeOneLock();
    void onlyOneCopyPerDisplay();
    void deadCopysLockAndSocketAreTakenOver();
    void copyEndingAfterATakeoverLeavesTheNewCopysFiles();
    void laterStartShowsTheRunningCopy();
    void laterStartWithoutRunningCopyHearsNothing();
    void laterStartHearsTheAnswerThroughSignals();
    void endingCopySendsLaterStartsBackToItsLock();
    void requestsOfAPassComeToOneRaise();
    void misbehavingPeerIsDropped_data();
    void misbehavingPeerIsDropped();
    void tickRunsOnTimeWhileFlooded_data();
    void tickRunsOnTimeWhileFlooded();
    void acceptResumesOnceDescriptorsAreFree();
    void crowdOfIdlePeersLeavesRoomForARequest();
};

void SingleInstanceTests::folderIsPrivateAndNeverSomeoneElses_data() {
    QTest::addColumn<Made>("runtime");
    QTest::addColumn<QByteArray>("runtimeAs"); // "" for the made folder, else this path
    QTest::addColumn<QByteArray>("cache");     // "home", "home-shared", "none"
    QTest::addColumn<Made>("cacheOurs");       // <cache>/orvtimer before the start
    QTest::addColumn<Made>("tmpOurs");         // <tmp>/orvtimer-<uid> before the start
    QTest::addColumn<QByteArray>("chosen");    // "runtime", "cache", "tmp" or "" for none
    QTest::addColumn<QString>("why");          // a warning that says why, or ""

    // A valid folder name, yet too long inside a socket path: "/tmp/si-XXXXXX/" has 15 characters,
    // and with these 100 it passes the 108 bytes of sun_path on Linux before the socket's own name
    // is added.
    const QByteArray tooLong = QByteArray(100, 'r');
    QTest::addRow("runtime folder fine")
        << Made::Private << QByteArray() << QByteArray("home") << Made::Nothing << Made::Nothing
        << QByteArray("runtime") << "";
    QTest::addRow("runtime folder unset")
        << Made::Nothing << QByteArray() << QByteArray("home") << Made::Nothing << Made::Nothing
        << QByteArray("cache") << "";
    QTest::addRow("runtime folder another user's")
        << Made::Foreign << QByteArray() << QByteArray("home") << Made::Nothing << Made::Nothing
        << QByteArray("cache") << "runtime not used: it belongs to uid 65534";
    // The last column is a regular expression, hence the escaped brackets around the mode.
    QTest::addRow("runtime folder 0755") << Made::OpenToOthers << QByteArray() << QByteArray("home")
                                         << Made::Nothing << Made::Nothing << QByteArray("cache")
                                         << "runtime not used: others may enter it \\(mode 0755\\)";
    // The folder exists, is private and can be reached from the current folder, so the relative
    // spelling is the only thing left to refuse it for.
    QTest::addRow("runtime folder relative")
        << Made::Private << QByteArray("runtime") << QByteArray("home") << Made::Nothing
        << Made::Nothing << QByteArray("cache") << "runtime not used: it is no absolute path";
    QTest::addRow("runtime folder too long for a socket")
        << Made::Private << tooLong << QByteArray("home") << Made::Nothing << Made::Nothing
        << QByteArray("cache") << "r not used: a socket path in it would be too long";
    // A link given as the runtime folder is followed, and the folder chosen is the target, not the
    // link. In the shared temp folder a link is refused, as the last row shows.
    QTest::addRow("runtime folder a link to a private one")
        << Made::LinkToPrivate << QByteArray() << QByteArray("home") << Made::Nothing
        << Made::Nothing << QByteArray("runtime-target") << "";
    QTest::addRow("runtime folder a file")
        << Made::File << QByteArray() << QByteArray("home") << Made::Nothing << Made::Nothing
        << QByteArray("cache") << "runtime not used: it is no folder";
    // The cache folder comes before the temp folder, so the foreign one is never needed and no
    // warning about it is expected.
    QTest::addRow("runtime unset, another user made the tmp folder")
        << Made::Nothing << QByteArray() << QByteArray("home") << Made::Nothing << Made::Foreign
        << QByteArray("cache") << "";
    QTest::addRow("cache folder kept from before")
        << Made::Nothing << QByteArray() << QByteArray("home") << Made::Private << Made::Nothing
        << QByteArray("cache") << "";
    QTest::addRow("cache folder another user's")
        << Made::Nothing << QByteArray() << QByteArray("home") << Made::Foreign << Made::Nothing
        << QByteArray("tmp") << "orvtimer not used: it belongs to uid 65534";
    QTest::addRow("cache folder open to others")
        << Made::Nothing << QByteArray() << QByteArray("home") << Made::Shared << Made::Nothing
        << QByteArray("tmp") << "orvtimer not used: others may enter it \\(mode 0777\\)";
    // The folder inside would be private, but whoever may write in the base can rename it away and
    // put another in its place, so the base is judged too.
    QTest::addRow("cache base writable by others")
        << Made::Nothing << QByteArray() << QByteArray("home-shared") << Made::Nothing
        << Made::Nothing << QByteArray("tmp") << "cache folder .* not used: others may write in it";
    QTest::addRow("no home, tmp folder made")
        << Made::Nothing << QByteArray() << QByteArray("none") << Made::Nothing << Made::Nothing
        << QByteArray("tmp") << "";
    QTest::addRow("no home, tmp folder kept from before")
        << Made::Nothing << QByteArray() << QByteArray("none") << Made::Nothing << Made::Private
        << QByteArray("tmp") << "";
    // The temp folder is the last choice. With it refused and no home, the answer is an empty
    // folder name.
    QTest::addRow("no home, tmp folder another user's")
        << Made::Nothing << QByteArray() << QByteArray("none") << Made::Nothing << Made::Foreign
        << QByteArray() << "orvtimer-[0-9]+ not used: it belongs to uid 65534";
    QTest::addRow("no home, tmp folder open to others")
        << Made::Nothing << QByteArray() << QByteArray("none") << Made::Nothing << Made::Shared
        << QByteArray() << "orvtimer-[0-9]+ not used: others may enter it";
    QTest::addRow("no home, tmp folder a link")
        << Made::Nothing << QByteArray() << QByteArray("none") << Made::Nothing
        << Made::LinkToPrivate << QByteArray() << "orvtimer-[0-9]+ not used: it is a link";
}

void SingleInstanceTests::folderIsPrivateAndNeverSomeoneElses() {
    QFETCH(Made, runtime);
    QFETCH(QByteArray, runtimeAs);
    QFETCH(QByteArray, cache);
    QFETCH(Made, cacheOurs);
    QFETCH(Made, tmpOurs);
    QFETCH(QByteArray, chosen);
    QFETCH(QString, why);

    // A short name: the cache folder chosen in it must still hold a socket path.
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/si-XXXXXX"));
    QVERIFY(scratch.isValid());
    const QByteArray root = QFile::encodeName(scratch.path());
    orv::InstanceEnv env;
    env.HostName = "test/host"; // made safe for a file name
    env.SharedTemp = root + "/tmp";
    QVERIFY(::mkdir(env.SharedTemp, 0700) == 0);
    const QByteArray home = root + "/home";
    QVERIFY(::mkdir(home, 0700) == 0);
    const QByteArray cacheBase = home + "/.cache";
    // With "none" the account's home stays empty, which takes the cache folder out of the choice.
    if (cache != "none")
        env.AccountHome = home;
    if (cache == "home-shared" || cacheOurs != Made::Nothing) // else the start makes it
        QVERIFY(::mkdir(cacheBase, 0700) == 0);
    if (cache == "home-shared")
        QVERIFY(::chmod(cacheBase, 0777) == 0);

    // Three cases: an empty `runtimeAs` stands for the made folder, or for an unset variable if
    // nothing is made; the long name becomes a folder in the scratch folder; any other word is
    // passed on as it is, a relative path, with the current folder moved so that it does lead to
    // the made one.
    if (runtimeAs.isEmpty()) {
        env.RuntimeDir = runtime == Made::Nothing ? QByteArray() : root + "/runtime";
    } else if (runtimeAs.startsWith('r') && runtimeAs.size() > 10) {
        env.RuntimeDir = root + '/' + runtimeAs;
    } else {
        env.RuntimeDir = runtimeAs;
        QVERIFY(QDir::setCurrent(scratch.path()));
    }
    // Tells the long name from the relative one by its length: 100 characters give the folder
    // under that name, while the 7 of "runtime" give the usual one.
    const QByteArray runtimeMade = runtimeAs.size() > 10 ? env.RuntimeDir : root + "/runtime";
    const QByteArray ours = cacheBase + "/orvtimer";
    const QByteArray tmpOwn = env.SharedTemp + "/orvtimer-" + QByteArray::number(::geteuid());
    if (!Make(runtime == Made::Nothing ? QByteArray() : runtimeMade, runtime) ||
        !Make(ours, cacheOurs) || !Make(tmpOwn, tmpOurs))
        QSKIP("making a folder another user's needs root");
    // Stays zeroed when no temp folder was made. It is compared below only when the row made one.
    struct stat tmpBefore {};
    ::lstat(tmpOwn, &tmpBefore);
    // This does more than keep the output quiet: the test also fails if no warning that matches
    // arrives.
    if (!why.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(why));

    const QString folder = orv::ChooseInstanceFolder(env, QStringLiteral("x0"));
    QDir::setCurrent(QDir::rootPath());

    // The host name is part of the cache path, with its slash replaced: "test/host" becomes the
    // folder "test_host". The temp folder carries the user's id instead.
    const QByteArray expected = chosen == "runtime"          ? runtimeMade
                                : chosen == "runtime-target" ? runtimeMade + ".target"
                                : chosen == "cache"          ? ours + "/test_host"
                                : chosen == "tmp"            ? tmpOwn
                                                             : QByteArray();
    QCOMPARE(QFile::encodeName(folder), expected);
    if (!expected.isEmpty()) {
        struct stat st {};
        // lstat does not follow links, so a link at the chosen path would fail the folder check.
        // The mode must be exactly 0700, for a folder that was kept as well as for one the start
        // has just made.
        QVERIFY(::lstat(expected, &st) == 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::geteuid());
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
    }
    if (chosen != "tmp" && tmpOurs != Made::Nothing) { // someone else's stays as it was
        struct stat tmpAfter {};
        QVERIFY(::lstat(tmpOwn, &tmpAfter) == 0);
        QCOMPARE(tmpAfter.st_mode, tmpBefore.st_mode);
        QCOMPARE(tmpAfter.st_uid, tmpBefore.st_uid);
    }
}

void SingleInstanceTests::displayKey_data() {
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QString>("key");

    // The key is "x" with the display's number and, for a named host, a dash and the host in lower
    // case. The screen after the dot is dropped, since screens of one display belong together:
    // ":0" and ":0.0" both give "x0".
    QTest::addRow(":0") << QByteArray(":0") << "x0";
    QTest::addRow(":0.0 is :0") << QByteArray(":0.0") << "x0";
    QTest::addRow("unix:0 is :0") << QByteArray("unix:0") << "x0";
    QTest::addRow("unix/:0.1 is :0") << QByteArray("unix/:0.1") << "x0";
    QTest::addRow(":1") << QByteArray(":1.0") << "x1";
    QTest::addRow("host:0 is another display") << QByteArray("Host.Example:0") << "x0-host.example";
    QTest::addRow("tcp/host:10.0") << QByteArray("tcp/host:10.0") << "x10-host";
    // The last colon parts the host from the number: "::1:2" is host "::1", spelt "__1" in the
    // key, and display 2.
    QTest::addRow("IPv6 host") << QByteArray("::1:2") << "x2-__1";
    QTest::addRow("launchd socket path")
        << QByteArray("/tmp/launch-x/org.x:0") << "x0-_tmp_launch-x_org.x";
    // Without a number the key has a bare "x". A leading dot is replaced along with the slash
    // while the second dot stays, so "../garbage" becomes "_._garbage".
    QTest::addRow("no number") << QByteArray("../garbage") << "x-_._garbage";
    QTest::addRow("no display at all") << QByteArray() << "";
    QTest::addRow("Wayland socket")
        << QByteArray("wayland:/run/user/1/wl 2") << "wl-_run_user_1_wl_2";
    // The 60 characters are cut to 23, then a dash and 8 digits of a digest follow, 32 in all. The
    // digest tells apart long hosts that begin alike.
    QTest::addRow("a long host ends in a digest")
        << QByteArray(QByteArray(60, 'h') + ":0")
        << "x0-" + QString(23, QLatin1Char('h')) + "-c23fbf00";
}

void SingleInstanceTests::displayKey() {
    QFETCH(QByteArray, display);
    QFETCH(QString, key);
    orv::InstanceEnv env;
    env.Display = display;
    QCOMPARE(orv::InstanceKey(env), key);
}

// The same user on the same display, the runtime folder and the socket
// spelt another way: the start finds the lock the first copy holds.
void SingleInstanceTests::everySpellingOfADisplayMeetsOneLock_data() {
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("runtimeDir"); // "-" unset; else relative to the scratch folder
    QTest::addColumn<QByteArray>("waylandDisplay"); // "/" at the start: in the scratch folder

    QTest::addRow("Wayland, runtime folder with a trailing slash")
        << QByteArray("wayland") << QByteArray("rt/") << QByteArray("wayland-1");
    QTest::addRow("Wayland, ./wayland-1")
        << QByteArray("wayland") << QByteArray("rt") << QByteArray("./wayland-1");
    QTest::addRow("Wayland, ../rt/wayland-1")
        << QByteArray("wayland") << QByteArray("rt") << QByteArray("../rt/wayland-1");
    QTest::addRow("Wayland, the socket's absolute path")
        << QByteArray("wayland") << QByteArray("rt") << QByteArray("/rt/wayland-1");
    QTest::addRow("Wayland, runtime folder through a link")
        << QByteArray("wayland") << QByteArray("rt-link") << QByteArray("wayland-1");
    // Nothing names the runtime folder here but the system's own entry, and the socket is reached
    // through a link and a doubled slash.
    QTest::addRow("Wayland, XDG_RUNTIME_DIR unset, absolute socket")
        << QByteArray("wayland") << QByteArray("-") << QByteArray("/rt-link//wayland-1");
    QTest::addRow("X11, runtime folder with a trailing slash")
        << QByteArray("xcb") << QByteArray("rt//") << QByteArray();
    QTest::addRow("X11, runtime folder through a link")
        << QByteArray("xcb") << QByteArray("rt-link") << QByteArray();
    QTest::addRow("X11, XDG_RUNTIME_DIR unset")
        << QByteArray("xcb") << QByteArray("-") << QByteArray();
}

void SingleInstanceTests::everySpellingOfADisplayMeetsOneLock() {
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, runtimeDir);
    QFETCH(QByteArray, waylandDisplay);

    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/si-XXXXXX"));
    QVERIFY(scratch.isValid());
    const QByteArray root = QFile::encodeName(scratch.path());
    const QByteArray rt = root + "/rt";
    QVERIFY(::mkdir(rt, 0700) == 0);
    QVERIFY(::mkdir(root + "/home", 0700) == 0);
    QVERIFY(::symlink(rt, root + "/rt-link") == 0);
    // A plain file under the socket's name will do: the test never connects to it and needs only a
    // path that exists.
    const int socket = ::open(rt + "/wayland-1", O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    QVERIFY(socket >= 0);
    ::close(socket);
    QVERIFY(QDir::setCurrent(scratch.path())); // relative spellings resolve elsewhere

    // As the session started it: XDG_RUNTIME_DIR is where the system made it.
    const auto place = [&](const QByteArray& runtime, const QByteArray& wayland) {
        // Builds the place as a start with these spellings would find it. DisplayNameFor and
        // RuntimeDir get them untouched while the system's folder stays the same, so two places
        // agree only if the spellings are resolved.
        orv::InstanceEnv env;
        env.HostName = "host";
        env.AccountHome = root + "/home"; // the fallback, should the runtime folder be missed
        env.SharedTemp = root;
        env.RuntimeDir = runtime;
        env.SystemRuntimeDir = rt;
        env.Display = orv::DisplayNameFor(platform, ":0", wayland, runtime).toUtf8();
        return orv::FindInstancePlace(env);
    };
    const orv::InstancePlace first = place(rt, platform == "xcb" ? QByteArray() : "wayland-1");
    // Without this check both starts could agree on the fallback folder and the row would still
    // pass.
    QCOMPARE(first.Folder, QFile::decodeName(rt));
    orv::InstanceLock running(first);
    QCOMPARE(running.TryTake(), Outcome::Taken);

    // "-" turns into an empty variable; the other folders get the scratch folder in front, so
    // "rt/" becomes "<scratch>/rt/". A Wayland name gets it only if it starts with a slash;
    // "./wayland-1" is passed on as written.
    const orv::InstancePlace later =
        place(runtimeDir == "-" ? QByteArray() : root + '/' + runtimeDir,
              waylandDisplay.startsWith('/') ? root + waylandDisplay : waylandDisplay);
    // Done before the checks, because a failed QCOMPARE returns at once and would leave the
    // current folder inside one that is being deleted.
    QDir::setCurrent(QDir::rootPath());
    QCOMPARE(later.LockPath(), first.LockPath());
    QCOMPARE(later.SocketPath(), first.SocketPath());
    orv::InstanceLock second(later);
    QCOMPARE(second.TryTake(), Outcome::HeldByLiveCopy);
}

// Without a runtime folder, the place follows the account and the host: a
// start from sudo, su or a shell with its own HOME, XDG_CACHE_HOME and TMPDIR
// reads the same as the session's.
void SingleInstanceTests::noStartsEnvironmentMovesTheFallback() {
    const QList<QByteArray> names = {"HOME", "XDG_CACHE_HOME", "TMPDIR", "XDG_RUNTIME_DIR"};
    // Keeps an unset variable apart from an empty one, so that putting things back does not define
    // a variable that was not there.
    QList<std::optional<QByteArray>> kept;
    for (const QByteArray& name : names)
        kept.append(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    const auto readWith = [&](const QByteArray& home, const QByteArray& cache,
                              const QByteArray& tmp) {
        qputenv("HOME", home);
        qputenv("XDG_CACHE_HOME", cache);
        qputenv("TMPDIR", tmp);
        qunsetenv("XDG_RUNTIME_DIR");
        return orv::InstanceEnv::FromProcess();
    };
    // Three readings that differ in all three variables, among them a HOME that is no absolute
    // path and an empty XDG_CACHE_HOME.
    const orv::InstanceEnv session = readWith("/home/a", "/home/a/.cache", "/tmp");
    const orv::InstanceEnv sudo = readWith("/root", "", "/var/tmp");
    const orv::InstanceEnv shell = readWith("relative", "/elsewhere/cache", "/tmp/user/1");
    // Put back before the checks: a failed one leaves the function, and later tests would run in
    // the changed environment.
    for (qsizetype i = 0; i < names.size(); ++i)
        kept[i] ? qputenv(names[i], *kept[i]) : qunsetenv(names[i]);

    QVERIFY(session == sudo);
    QVERIFY(session == shell);
    // Equal readings could still share a wrong value. Two of the three starts had another TMPDIR,
    // so "/tmp" shows that the variable is not followed.
    QCOMPARE(session.SharedTemp, QByteArray("/tmp"));
}

// A runtime folder whose name is no UTF-8: the lock, the socket and the
// handover work in it as in any other.
void SingleInstanceTests::runtimeFolderThatIsNoUtf8HoldsTheLock() {
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/si-XXXXXX"));
    QVERIFY(scratch.isValid());
    // Put together as bytes, since 0xff never occurs in UTF-8. The checks below use the byte path
    // with lstat as well, so a name changed on its way through QString would be noticed.
    const QByteArray runtime = QFile::encodeName(scratch.path()) + "/run-\xff\xe9";
    QVERIFY(::mkdir(runtime, 0700) == 0);
    orv::InstanceEnv env;
    env.RuntimeDir = runtime;
    env.Display = ":0";

    const orv::InstancePlace place = orv::FindInstancePlace(env);
    QCOMPARE(QByteArray::fromStdString(orv::PathToBytes(place.Folder)), runtime);
    orv::InstanceLock lock(place);
    QCOMPARE(lock.TryTake(), Outcome::Taken);
    struct stat st {};
    QVERIFY(::lstat(runtime + "/orvtimer.x0.lock", &st) == 0);
    QVERIFY(S_ISREG(st.st_mode));
    orv::InstanceLock second(place);
    QCOMPARE(second.TryTake(), Outcome::HeldByLiveCopy);

    int shown = 0;
    // Counts the raise and reports success in one expression: after the increment the count is
    // above 0, so the result is true.
    orv::InstanceServer server(place, [&] { return ++shown > 0; });
    QVERIFY(server.Listening());
    QVERIFY(::lstat(runtime + "/orvtimer.x0.socket", &st) == 0);
    QVERIFY(S_ISSOCK(st.st_mode));
    auto answer = AskInBackground(place);
    QTRY_VERIFY(Ready(answer));
    QCOMPARE(answer.get(), orv::Answer::Shown);
    QCOMPARE(shown, 1);

    // The listener goes before the lock, the same order in which RunningCopy is taken down. Each
    // must remove its own file.
    server.Close();
    lock.Release();
    QVERIFY(::lstat(runtime + "/orvtimer.x0.lock", &st) != 0);
    QVERIFY(::lstat(runtime + "/orvtimer.x0.socket", &st) != 0);
    // rmdir works only on an empty folder, so this also shows that the lock and the server left
    // nothing else behind.
    QVERIFY(::rmdir(runtime) == 0); // a name QTemporaryDir cannot spell
}

void SingleInstanceTests::whatStandsAtTheLockPath_data() {
    QTest::addColumn<AtLock>("at");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("why"); // a warning that says why, or ""

    QTest::addRow("missing") << AtLock::Missing << Outcome::Taken << "";
    QTest::addRow("regular, held by a live copy")
        << AtLock::HeldByLiveCopy << Outcome::HeldByLiveCopy << "";
    QTest::addRow("regular, garbage of a dead copy")
        << AtLock::StaleGarbage << Outcome::Taken << "";
    QTest::addRow("regular, older format of a dead copy")
        << AtLock::StaleOldFormat << Outcome::Taken << "";
    QTest::addRow("empty") << AtLock::Empty << Outcome::Taken << "";
    // A folder may hold somebody's files, so it is renamed and kept. A FIFO or a link has no
    // contents of its own to lose and is removed.
    QTest::addRow("folder") << AtLock::Folder << Outcome::Taken << "was a folder; renamed to";
    QTest::addRow("FIFO") << AtLock::Fifo << Outcome::Taken << "was a FIFO; removed";
    QTest::addRow("link to a file elsewhere")
        << AtLock::LinkElsewhere << Outcome::Taken << "was a link; removed";
    QTest::addRow("dangling link")
        << AtLock::DanglingLink << Outcome::Taken << "was a link; removed";
    // Held or not, a file of another user's gives Unusable, not HeldByLiveCopy, and stays where it
    // is.
    QTest::addRow("another user's file")
        << AtLock::OtherUsersFile << Outcome::Unusable << "belongs to uid 65534 and is left alone";
    QTest::addRow("held by a live copy of another user")
        << AtLock::HeldByOtherUser << Outcome::Unusable << "belongs to uid 65534 and is left alone";
}

void SingleInstanceTests::whatStandsAtTheLockPath() {
    QFETCH(AtLock, at);
    QFETCH(Outcome, outcome);
    QFETCH(QString, why);

    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const orv::InstancePlace place{folder.path(), QStringLiteral("x0")};
    const QByteArray path = QFile::encodeName(place.LockPath());
    // Lies in a second folder, so that a lock that followed the link would show by a changed or a
    // new file there.
    const QByteArray target = QFile::encodeName(elsewhere.filePath(QStringLiteral("precious")));
    const QByteArray precious = "not ours to change\n";
    const auto write = [&](const QByteArray& file, const QByteArray& bytes) {
        QFile out(QFile::decodeName(file));
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    std::unique_ptr<orv::InstanceLock> live;
    std::unique_ptr<Child> otherUser;
    switch (at) {
    case AtLock::Missing:
        break;
    case AtLock::HeldByLiveCopy:
        live = std::make_unique<orv::InstanceLock>(place);
        QCOMPARE(live->TryTake(), Outcome::Taken);
        break;
    case AtLock::StaleGarbage:
        // The length is given because the literal has a null byte inside, where a plain conversion
        // would stop. The 5000 bytes behind it would show if the new owner wrote its line without
        // cutting off the old contents.
        QVERIFY(write(path, QByteArray("\x7f\0garbage\xff\n", 11) + QByteArray(5000, 'g')));
        break;
    case AtLock::StaleOldFormat:
        QVERIFY(write(path, "123456\norvtimer\nhost\n\n"));
        break;
    case AtLock::Empty:
        QVERIFY(write(path, {}));
        break;
    case AtLock::Folder:
        QVERIFY(::mkdir(path, 0700) == 0);
        QVERIFY(write(path + "/inside", precious));
        break;
    case AtLock::Fifo:
        // Opening a FIFO for reading or writing alone can wait for the other end, so a start that
        // simply opened the path might hang.
        QVERIFY(::mkfifo(path, 0600) == 0);
        break;
    case AtLock::LinkElsewhere:
        QVERIFY(write(target, precious));
        QVERIFY(::symlink(target, path) == 0);
        break;
    case AtLock::DanglingLink:
        QVERIFY(::symlink(target, path) == 0);
        break;
    case AtLock::OtherUsersFile:
    case AtLock::HeldByOtherUser:
        if (!Root())
            QSKIP("a file of another user's needs root");
        QVERIFY(write(path, precious));
        QVERIFY(::chown(path, OtherUid, OtherUid) == 0);
        if (at == AtLock::HeldByOtherUser) {
            // QTemporaryDir makes its folder 0700. The right to search it lets the child reach the
            // file by name.
            QVERIFY(::chmod(QFile::encodeName(folder.path()), 0711) == 0); // for its open
            otherUser = std::make_unique<Child>([&](int ready) {
                // The group goes first: once the user id is given up, the process may no longer
                // change its group.
                if (::setgid(OtherUid) != 0 || ::setuid(OtherUid) != 0)
                    ::_exit(1);
                const int fd = ::open(path.constData(), O_RDWR);
                if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
                    ::_exit(1);
                // Sent only after the lock is held, so the parent does not try too early. Had any
                // step failed, Said() would give 0 and the check for 'l' would stop the test.
                Tell(ready, 'l');
                ::pause();
            });
            QVERIFY(otherUser->Started());
            QTRY_VERIFY(otherUser->Ready());
            QCOMPARE(otherUser->Said(), 'l');
        }
        break;
    }
    struct stat before {};
    ::lstat(path, &before);
    if (!why.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(why));

    orv::InstanceLock lock(place);
    QElapsedTimer took;
    took.start();
    QCOMPARE(lock.TryTake(), outcome);
    QVERIFY2(took.elapsed() < 500, "the lock never waits");
    QCOMPARE(lock.Held(), outcome == Outcome::Taken);

    if (outcome == Outcome::Taken) {
        struct stat st {};
        QVERIFY(::lstat(path, &st) == 0);
        QVERIFY(S_ISREG(st.st_mode));
        // The whole file is compared: the holder's process id and a line break, with nothing left
        // of what was there before.
        QCOMPARE(ReadAll(path), QByteArray::number(::getpid()) + '\n');
        // Another copy now finds it held.
        orv::InstanceLock second(place);
        QCOMPARE(second.TryTake(), Outcome::HeldByLiveCopy);
    } else {
        struct stat st {};
        QVERIFY(::lstat(path, &st) == 0);
        // The same inode number means the same file, not a new one under the old name.
        QCOMPARE(st.st_ino, before.st_ino);
    }
    if (at == AtLock::Folder) {
        const QStringList aside =
            QDir(folder.path())
                .entryList({QStringLiteral("*.set-aside-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
        // Exactly one folder was set aside, and the file in it came through the renaming
        // unchanged.
        QCOMPARE(aside.size(), 1);
        QCOMPARE(ReadAll(QFile::encodeName(folder.filePath(aside.first() + "/inside"))), precious);
    }
    if (at == AtLock::LinkElsewhere)
        QCOMPARE(ReadAll(target), precious);
    // Opening the link to create a lock file would have made its target, so the target must still
    // be missing.
    if (at == AtLock::DanglingLink)
        QVERIFY(!QFile::exists(QFile::decodeName(target)));
    if (at == AtLock::OtherUsersFile || at == AtLock::HeldByOtherUser)
        QCOMPARE(ReadAll(path), precious);

    lock.Release();
    struct stat after {};
    // Release is called on every row, but only a lock that was taken owes the removal of its file.
    if (outcome == Outcome::Taken)
        QVERIFY2(::lstat(path, &after) != 0, "a released lock leaves no file");
}

// Many starts at the same moment, each finding the same thing at the lock's
// path: exactly one takes the lock, even where they set it aside first.
void SingleInstanceTests::startsAtOnceTakeOneLock_data() {
    QTest::addColumn<AtLock>("at");
    QTest::addRow("missing") << AtLock::Missing;
    QTest::addRow("FIFO") << AtLock::Fifo;
    QTest::addRow("folder") << AtLock::Folder;
    QTest::addRow("dangling link") << AtLock::DanglingLink;
}

void SingleInstanceTests::startsAtOnceTakeOneLock() {
    QFETCH(AtLock, at);
    QTemporaryDir folder;
    const orv::InstancePlace place{folder.path(), QStringLiteral("x0")};
    const QByteArray path = QFile::encodeName(place.LockPath());
    if (at == AtLock::Fifo)
        QVERIFY(::mkfifo(path, 0600) == 0);
    if (at == AtLock::Folder)
        QVERIFY(::mkdir(path, 0700) == 0);
    if (at == AtLock::DanglingLink)
        QVERIFY(::symlink(path + ".nowhere", path) == 0);

    // A starting gate. The children block reading from it, and nobody ever writes; when the last
    // writing end is closed, all of the reads end at once. Each child therefore closes the writing
    // end it inherited before it reads, or it would keep the gate shut.
    int go[2];
    QVERIFY(::pipe(go) == 0);
    std::vector<std::unique_ptr<Child>> starts;
    for (int i = 0; i < 12; ++i) {
        starts.push_back(std::make_unique<Child>([&](int ready) {
            ::close(go[1]);
            char c;
            [[maybe_unused]] const ssize_t n = ::read(go[0], &c, 1); // all start together
            // Which start meets the thing in the way and warns about it depends on the race. The
            // rule is set inside the child, so the parent's logging is not touched.
            QLoggingCategory::setFilterRules(QStringLiteral("orv.instance.warning=false"));
            orv::InstanceLock lock(place);
            const Outcome outcome = lock.TryTake();
            // Reports the outcome as one letter: 't' for taken, 'h' for held by a live copy, 'u'
            // for unusable.
            Tell(ready, outcome == Outcome::Taken            ? 't'
                        : outcome == Outcome::HeldByLiveCopy ? 'h'
                                                             : 'u');
            ::pause(); // holding it while the others try
        }));
        QVERIFY(starts.back()->Started());
    }
    ::close(go[0]);
    ::close(go[1]); // go
    QString said;
    for (const auto& start : starts) {
        QTRY_VERIFY(start->Ready());
        // A child that died without reporting adds a null character, which counts as neither
        // letter and fails the totals.
        said += QLatin1Char(start->Said());
    }
    QCOMPARE(said.count(QLatin1Char('t')), 1);
    // With 12 starts, 1 taken and 11 held account for all of them, so none found the path
    // unusable.
    QCOMPARE(said.count(QLatin1Char('h')), 11);
}

// The lock and the socket of one display are not another's.
void SingleInstanceTests::onlyOneCopyPerDisplay() {
    QTemporaryDir folder;
    const orv::InstancePlace first{folder.path(), QStringLiteral("x0")};
    const orv::InstancePlace other{folder.path(), QStringLiteral("x1")};
    QVERIFY(first.LockPath() != other.LockPath());
    QVERIFY(first.SocketPath() != other.SocketPath());

    auto onFirst = std::make_unique<orv::InstanceLock>(first);
    orv::InstanceLock onOther(other);
    orv::InstanceLock againOnFirst(first);
    QCOMPARE(onFirst->TryTake(), Outcome::Taken);
    QCOMPARE(onOther.TryTake(), Outcome::Taken);
    QCOMPARE(againOnFirst.TryTake(), Outcome::HeldByLiveCopy);

    // Destroying the holder releases its lock. The object that was refused before can try again
    // and gets it this time.
    onFirst.reset();
    QCOMPARE(againOnFirst.TryTake(), Outcome::Taken);
}

void SingleInstanceTests::deadCopysLockAndSocketAreTakenOver() {
    QTemporaryDir folder;
    const orv::InstancePlace place{folder.path(), QStringLiteral("x0")};
    {
        QFile lock(place.LockPath());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The process named here has ended, but the application's name is the right one, so
        // neither the file's presence nor the name may count as a live copy.
        lock.write(QByteArray::number(DeadPid()) + '\n' +
                   QCoreApplication::applicationName().toUtf8() + "\n\n");
        // A plain file stands where the dead copy's socket would be. Binding fails on any path
        // that exists, so the server has to clear it away before it can listen.
        QFile socket(place.SocketPath());
        QVERIFY(socket.open(QIODevice::WriteOnly));
    }

    orv::InstanceLock lock(place);
    QCOMPARE(lock.TryTake(), Outcome::Taken);
    orv::InstanceServer server(place, [] { return true; });
    QVERIFY(server.Listening());
}

// A copy whose files were taken from it (a cleaner emptied the folder) and a
// later copy that took the lock and the socket anew: when the first ends, it
// removes neither of the new copy's files.
void SingleInstanceTests::copyEndingAfterATakeoverLeavesTheNewCopysFiles() {
    // Declared first so that its folder outlives the lock and the server made below, which live in
    // it too.
    auto first = std::make_unique<RunningCopy>();
    QVERIFY(first->Start());
    const orv::InstancePlace place = first->Place;
    const QByteArray lockPath = QFile::encodeName(place.LockPath());
    const QByteArray socketPath = QFile::encodeName(place.SocketPath());
    // Unlinking takes away only the names. The first copy still holds its lock and its listener on
    // files that no path leads to, so the new lock finds the place empty.
    QVERIFY(::unlink(lockPath) == 0);
    QVERIFY(::unlink(socketPath) == 0);

    orv::InstanceLock lock(place);
    QCOMPARE(lock.TryTake(), Outcome::Taken);
    int shown = 0;
    orv::InstanceServer server(place, [&] { return ++shown > 0; });
    QVERIFY(server.Listening());
    struct stat lockBefore {
    }, socketBefore{};
    QVERIFY(::lstat(lockPath, &lockBefore) == 0);
    QVERIFY(::lstat(socketPath, &socketBefore) == 0);

    // The first copy's paths now lead to the new copy's files, so removing by name alone would
    // delete those. The inode numbers below prove that they are the same files as before, not made
    // again.
    first->Server->Close();
    first->Lock.Release();
    struct stat lockAfter {
    }, socketAfter{};
    QVERIFY2(::lstat(lockPath, &lockAfter) == 0, "the new copy's lock was removed");
    QCOMPARE(lockAfter.st_ino, lockBefore.st_ino);
    QVERIFY2(::lstat(socketPath, &socketAfter) == 0, "the new copy's socket was removed");
    QCOMPARE(socketAfter.st_ino, socketBefore.st_ino);
    orv::InstanceLock later(place);
    QCOMPARE(later.TryTake(), Outcome::HeldByLiveCopy);
    auto answer = AskInBackground(place);
    QTRY_VERIFY(Ready(answer));
    // The request has to reach the new copy's listener, whose own count goes up. Its lock holds as
    // well, since a later start was refused just before.
    QCOMPARE(answer.get(), orv::Answer::Shown);
    QCOMPARE(shown, 1);
}

void SingleInstanceTests::laterStartShowsTheRunningCopy() {
    RunningCopy copy;
    QVERIFY(copy.Start());

    // Two rounds with an exact count show that each request raises once and that the listener goes
    // on after the first. The second answer may be held back by the gap between raises, within the
    // 2 s of patience.
    for (int i = 1; i <= 2; ++i) {
        auto answer = AskInBackground(copy.Place);
        QTRY_VERIFY(Ready(answer));
        QCOMPARE(answer.get(), orv::Answer::Shown);
        QCOMPARE(copy.Shown, i);
    }
}

void SingleInstanceTests::laterStartWithoutRunningCopyHearsNothing() {
    QTemporaryDir folder;
    const orv::InstancePlace place{folder.path(), QStringLiteral("x0")};
    QElapsedTimer elapsed;
    elapsed.start();
    // Asked on this thread, since there is no listener here that would need the loop.
    QCOMPARE(orv::AskRunningCopyToShow(place, 2s), orv::Answer::None);
    QVERIFY(elapsed.elapsed() < 500); // the start waits for the lock instead
}

// Signals while a later start waits for the answer, of a handler that does
// not restart what it cuts short: the start goes on waiting and hears it.
void SingleInstanceTests::laterStartHearsTheAnswerThroughSignals() {
    struct sigaction noted {
    }, saved{};
    // The flags stay 0, so SA_RESTART is not set and a blocking call cut short by the signal fails
    // with EINTR. The empty handler is still needed: by default SIGUSR1 ends the process.
    noted.sa_handler = [](int) {};
    sigemptyset(&noted.sa_mask);
    QVERIFY(::sigaction(SIGUSR1, &noted, &saved) == 0);
    QTemporaryDir folder;
    const orv::InstancePlace place{folder.path(), QStringLiteral("x0")};
    orv::InstanceLock lock(place);
    QCOMPARE(lock.TryTake(), Outcome::Taken);

    std::mutex asking;
    bool waiting = false; // under `asking`
    pthread_t asker{};
    int sent = 0;
    // The raise takes 300 ms and signals the asking thread about every 10 ms, some 30 times in
    // all. The test asks for at least 10, which leaves room for a slow machine.
    orv::InstanceServer server(place, [&] {
        for (const auto until = std::chrono::steady_clock::now() + 300ms;
             std::chrono::steady_clock::now() < until;) {
            {
                // The mutex is held across the check and the signal. The asker needs it to clear
                // `waiting` before its thread can end, so no signal goes to a thread that is gone.
                const std::lock_guard guard(asking);
                if (waiting && ::pthread_kill(asker, SIGUSR1) == 0)
                    ++sent;
            }
            std::this_thread::sleep_for(10ms);
        }
        return true;
    });
    auto answer = std::async(std::launch::async, [&] {
        {
            // The thread's id is set before the question is sent, so the raise that the question
            // sets off already finds it.
            const std::lock_guard guard(asking);
            asker = ::pthread_self();
            waiting = true;
        }
        const orv::Answer heard = orv::AskRunningCopyToShow(place, 2s);
        const std::lock_guard guard(asking);
        waiting = false;
        return heard;
    });
    QTRY_VERIFY(Ready(answer));
    // The handler is put back only after this, when the asker has ended. A signal under the
    // default action would end the whole process.
    const orv::Answer heard = answer.get();
    ::sigaction(SIGUSR1, &saved, nullptr);
    QCOMPARE(heard, orv::Answer::Shown);
    QVERIFY2(sent >= 10, qPrintable(QString::number(sent)));
}

// A copy whose strip is gone answers "ending"; one that has closed its
// listener hangs up on a start whose request waits for its raise.
void SingleInstanceTests::endingCopySendsLaterStartsBackToItsLock() {
    RunningCopy copy;
    QVERIFY(copy.Start());
    copy.HasStrip = false;
    auto answer = AskInBackground(copy.Place);
    QTRY_VERIFY(Ready(answer));
    QCOMPARE(answer.get(), orv::Answer::Ending);

    copy.HasStrip = true;
    auto first = AskInBackground(copy.Place); // raises now
    QTRY_VERIFY(Ready(first));
    QCOMPARE(first.get(), orv::Answer::Shown);
    // Connected by hand, so that the test can hold the request open and see how the connection
    // ends.
    const int peer = ConnectTo(AddressOf(copy.Place));
    QVERIFY(peer >= 0);
    QCOMPARE(::send(peer, "show\n", 5, MSG_NOSIGNAL), ssize_t(5));
    QTest::qWait(50); // read; its raise waits for the gap between raises
    const int shownBefore = copy.Shown;
    copy.Server->Close();
    QByteArray said;
    QTRY_VERIFY(ClosedByPeer(peer, &said));
    ::close(peer);
    QCOMPARE(said, QByteArray());
    // Longer than the 250 ms per raise that the flood test reckons with, so a raise that was
    // merely put off would have come by now.
    QTest::qWait(300);
    QCOMPARE(copy.Shown, shownBefore);
    QVERIFY(!QFile::exists(copy.Place.SocketPath()));
    QCOMPARE(orv::AskRunningCopyToShow(copy.Place, 500ms), orv::Answer::None);
}

// Requests that arrive together are answered by one raise.
void SingleInstanceTests::requestsOfAPassComeToOneRaise() {
    RunningCopy copy;
    QVERIFY(copy.Start());
    std::vector<int> peers;
    // All twelve connect and send before the event loop runs, so they wait together when it does.
    // A blocking connect waits on a full queue, so the listener's backlog must have room for them.
    for (int i = 0; i < 12; ++i) {
        peers.push_back(ConnectTo(AddressOf(copy.Place)));
        QVERIFY(peers.back() >= 0);
        QCOMPARE(::send(peers.back(), "show\n", 5, MSG_NOSIGNAL), ssize_t(5));
    }
    for (const int peer : peers) {
        QByteArray said;
        QTRY_VERIFY(ClosedByPeer(peer, &said));
        QCOMPARE(said, QByteArray("shown\n"));
        ::close(peer);
    }
    QCOMPARE(copy.Shown, 1);
}

void SingleInstanceTests::misbehavingPeerIsDropped_data() {
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("withinMs"); // a silent peer is given a second
    QTest::addRow("line far longer than a request") << QByteArray(4096, 'x') << 500;
    // The good request after the overlong line must go unheard: the peer is dropped without an
    // answer and nothing is raised.
    QTest::addRow("long line before a request") << QByteArray(100, 'x') + "\nshow\n" << 500;
    QTest::addRow("unknown request") << QByteArray("hide\n") << 500;
    // Sends nothing at all, so only the time limit can end the connection. The 3000 ms leave two
    // to spare.
    QTest::addRow("silent peer") << QByteArray() << 3000;
}

void SingleInstanceTests::misbehavingPeerIsDropped() {
    QFETCH(QByteArray, sent);
    QFETCH(int, withinMs);
    RunningCopy copy;
    QVERIFY(copy.Start());

    const int peer = ConnectTo(AddressOf(copy.Place));
    QVERIFY(peer >= 0);
    // Sent before the loop runs, so it all has to fit in the socket's buffer. For the silent peer
    // the size is 0, and send returns 0 without sending anything.
    QCOMPARE(::send(peer, sent.constData(), std::size_t(sent.size()), MSG_NOSIGNAL),
             ssize_t(sent.size()));
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT(ClosedByPeer(peer, &said), withinMs);
    ::close(peer);
    QCOMPARE(said, QByteArray());
    QCOMPARE(copy.Shown, 0);

    // The listener goes on serving others.
    auto answer = AskInBackground(copy.Place);
    QTRY_VERIFY(Ready(answer));
    QCOMPARE(answer.get(), orv::Answer::Shown);
    QCOMPARE(copy.Shown, 1);
}

// Another local process floods the socket for a second and a half: a timer
// of this loop, as the strip's tick, still fires on time, and the strip is
// raised a few times, not once per request.
void SingleInstanceTests::tickRunsOnTimeWhileFlooded_data() {
    QTest::addColumn<QByteArray>("how");
    QTest::addRow("requests streamed on one connection") << QByteArray("stream");
    QTest::addRow("a new connection per request") << QByteArray("churn");
}

void SingleInstanceTests::tickRunsOnTimeWhileFlooded() {
    QFETCH(QByteArray, how);
    RunningCopy copy;
    QVERIFY(copy.Start());
    const sockaddr_un address = AddressOf(copy.Place);
    // 800 requests of 5 bytes, 4000 bytes in a single send. The churning flood sends only the
    // first 5 bytes, one request per connection.
    const QByteArray chunk = QByteArray("show\n").repeated(800);
    const bool churn = how == "churn";

    constexpr auto Flood = 1500ms;
    Child flood([&](int ready) {
        ::signal(SIGPIPE, SIG_IGN);
        // Told before the first connection, so that the measuring below does not begin while the
        // child is still starting up.
        Tell(ready, 'f');
        const auto end = std::chrono::steady_clock::now() + Flood;
        while (std::chrono::steady_clock::now() < end) {
            const int fd = ConnectTo(address);
            if (fd < 0)
                continue;
            timeval bound{0, 100'000}; // a write that blocks gives up, and connects anew
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
            // The condition does the work. Streaming sends the chunk over and over until the time
            // is up or a send fails; with `churn` the last term ends the loop after one request,
            // and the outer loop connects anew.
            while (std::chrono::steady_clock::now() < end &&
                   ::send(fd, chunk.constData(), churn ? 5 : std::size_t(chunk.size()),
                          MSG_NOSIGNAL) > 0 &&
                   !churn) {
            }
            ::close(fd);
        }
    });
    QVERIFY(flood.Started());
    QTRY_VERIFY(flood.Ready());
    QCOMPARE(flood.Said(), 'f');

    QTimer tick;
    // The default coarse timer may be off by 5 percent, which would blur the gaps measured here.
    tick.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    int ticks = 0;
    connect(&tick, &QTimer::timeout, this, [&] {
        // restart() returns the time since the last tick and starts the next measurement, so the
        // longest wait is kept.
        longestGap = std::max(longestGap, sinceTick.restart());
        ++ticks;
    });
    sinceTick.start();
    tick.start(100);
    // Runs the loop that the tick and the listener share, so a listener that worked too long in
    // one go would hold up the tick.
    QTest::qWait(int(Flood.count()));
    tick.stop();

    QVERIFY2(longestGap < 300, qPrintable(QStringLiteral("the tick waited %1 ms").arg(longestGap)));
    // 1500 ms at 100 ms a tick make 15, of which three may be missing. This also notices a stall
    // at the very end, which no later tick would measure.
    QVERIFY2(ticks >= 12, qPrintable(QString::number(ticks)));
    // 1500 / 250 gives 6 raises, and 2 more are allowed for the edges of the flood, so at most 8
    // for many thousands of requests.
    QVERIFY2(copy.Shown <= int(Flood / 250ms) + 2, qPrintable(QString::number(copy.Shown)));
    QTRY_VERIFY(flood.Ready()); // ended: the pipe is at its end
    auto answer = AskInBackground(copy.Place);
    QTRY_VERIFY(Ready(answer));
    QCOMPARE(answer.get(), orv::Answer::Shown);
}

// A copy that runs out of descriptors for a moment keeps listening, and the
// request that waited meanwhile is still answered.
void SingleInstanceTests::acceptResumesOnceDescriptorsAreFree() {
    RunningCopy copy;
    QVERIFY(copy.Start());

    // Connected before the descriptors run out, because the peer's end needs one of this process's
    // too. The connection stays queued until the loop runs.
    const int waiting = ConnectTo(AddressOf(copy.Place));
    QVERIFY(waiting >= 0);
    QCOMPARE(::send(waiting, "show\n", 5, MSG_NOSIGNAL), ssize_t(5));
    std::vector<int> fillers;
    // Opens files until the process may have no more, so the listener cannot accept the connection
    // that waits.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        fillers.push_back(fd);
    // Saved before later calls can change errno. EMFILE shows that this process's own limit was
    // reached, not the whole system's.
    const int whyNoMore = errno;
    QTest::qWait(300);
    // Noted now and checked after the fillers are closed: a failed check returns at once and would
    // leave the later tests without descriptors.
    const int shownWhileFull = copy.Shown;
    for (const int fd : fillers)
        ::close(fd);
    QCOMPARE(whyNoMore, EMFILE);
    QCOMPARE(shownWhileFull, 0);

    QByteArray said;
    QTRY_VERIFY(ClosedByPeer(waiting, &said));
    QCOMPARE(said, QByteArray("shown\n"));
    ::close(waiting);
    auto answer = AskInBackground(copy.Place);
    QTRY_VERIFY(Ready(answer));
    QCOMPARE(answer.get(), orv::Answer::Shown);
}

// Leaves this process `spare` descriptors to open, as long as it lives.
class ScarceDescriptors {
public:
    // Lowers the soft limit on descriptor numbers until just `spare` free numbers lie below it.
    // Descriptors already open above the limit go on working; only new ones are refused.
    explicit ScarceDescriptors(rlim_t spare) {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        std::vector<int> open;
        for (const QString& fd :
             QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System))
            open.push_back(fd.toInt());
        // New descriptors take the lowest free numbers below the limit.
        rlim_t limit = spare;
        // Raises the limit until the numbers in use below it and the spare ones both fit. With 0
        // to 4 and 26 open and 24 to spare, 24 becomes 29, since five are in use; that takes in
        // 26, so 29 becomes 30, where 30 - 6 leaves 24. It ends because the open numbers are
        // finite.
        for (;;) {
            const auto below = rlim_t(std::count_if(open.begin(), open.end(),
                                                    [&](int fd) { return rlim_t(fd) < limit; }));
            if (below + spare <= limit)
                break;
            limit = below + spare;
        }
        // Starts from the saved values, so the hard limit stays as it is and the destructor may
        // raise the soft one again without special rights.
        rlimit scarce = saved_;
        scarce.rlim_cur = limit;
        set_ = ::setrlimit(RLIMIT_NOFILE, &scarce) == 0;
    }
    ~ScarceDescriptors() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    bool Set() const { return set_; }

private:
    rlimit saved_{};
    bool set_ = false;
};

// Many idle connections while the running copy has few descriptors to spare:
// a later start is still answered at once, not only after the idle ones have
// timed out.
void SingleInstanceTests::crowdOfIdlePeersLeavesRoomForARequest() {
    RunningCopy copy;
    QVERIFY(copy.Start());
    const sockaddr_un address = AddressOf(copy.Place);
    const Child crowd([&](int ready) { // made first: its own limit is as before
        // The descriptors are not kept but stay open until the child is killed, so each is a peer
        // that never speaks. A connect waits while the listener's queue is full, so the child gets
        // through only as the loop below accepts.
        for (int i = 0; i < 200; ++i)
            ConnectTo(address);
        Tell(ready, 'c');
        ::pause();
    });
    QVERIFY(crowd.Started());
    const ScarceDescriptors scarce(24); // room for about 20 peers
    QVERIFY(scarce.Set());

    QTRY_VERIFY_WITH_TIMEOUT(crowd.Ready(), 10000);
    QElapsedTimer answered;
    answered.start();
    // The asking thread runs in this process, so its own socket also comes out of the 24
    // descriptors.
    auto answer = AskInBackground(copy.Place);
    // Less than the second a silent peer is given, so waiting for the idle ones to time out would
    // come too late.
    QTRY_VERIFY_WITH_TIMEOUT(Ready(answer), 700);
    QCOMPARE(answer.get(), orv::Answer::Shown);
    QVERIFY2(answered.elapsed() < 700, qPrintable(QString::number(answered.elapsed())));
}

QTEST_GUILESS_MAIN(SingleInstanceTests)
#include "SingleInstanceTests.moc"
