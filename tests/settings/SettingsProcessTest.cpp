// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Settings behaviour that needs a process of its own: killed while saving,
// started from another folder, short of disk space, without root's rights.

#include "Files.h"
#include "Settings.h"
#include "States.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include <csignal>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a helper program as separate processes and checks what their saves leave on disk. Most
// tests put a settings file in a temporary folder, start one or two Child objects, read their
// output through a pipe, wait for the exit code and then compare the file's bytes and the folder's
// entries. The expected bytes are either those written beforehand or those SaveSettings produces
// in this process. Output is read before Wait, so that a child cannot stay blocked on a full pipe
// while the test waits for it to end.
extern char** environ;

using namespace orv;
using namespace orv::test;

namespace {

// Owns one spawned process and the read end of its standard output. A pid_ above 0 means the
// process has not been waited for; the destructor then kills and reaps it, so a failed ASSERT that
// leaves the test early leaves no process behind.
class Child {
public:
    explicit Child(std::vector<std::string> args) {
        // The program goes in front because Start uses the first entry both as the path to run and
        // as the child's argv[0].
        args.insert(args.begin(), SETTINGS_CHILD);
        Start(args);
    }
    Child(std::string program, std::vector<std::string> args) {
        args.insert(args.begin(), std::move(program));
        Start(args);
    }
    ~Child() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0)
            ::close(out_);
    }

    // Blocks until `max` bytes have come or the write end is closed everywhere, normally when the
    // child ends; a read error also ends the text. With max 1, read is asked for a single byte, so
    // the call returns as soon as the child has written something.
    std::string ReadOutput(std::size_t max = SIZE_MAX) {
        std::string text;
        char buffer[512];
        while (text.size() < max) {
            const ssize_t n = ::read(out_, buffer, std::min(sizeof buffer, max - text.size()));
            if (n <= 0)
                break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

    // Must come before Wait, which sets pid_ to -1: kill takes -1 to mean every process the caller
    // may signal.
    void Kill() const { ::kill(pid_, SIGKILL); }

    // The exit code, or -1 when the child did not exit by itself.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Once reaped, the number may be given to another process, which the destructor must not
        // kill.
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    void Start(const std::vector<std::string>& args) {
        int pipe[2];
        if (::pipe(pipe) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Only standard output goes into the pipe; standard error stays that of the test.
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        // posix_spawn needs a null at the end of the list. The other pointers borrow from `args`,
        // which outlives the call.
        argv.push_back(nullptr);
        // The error number is the return value, not errno, and argv[0] is taken as a path without
        // a search through PATH.
        const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        // The write end had to be closed here first: while this process held it, ReadOutput would
        // never see the end of the output.
        out_ = pipe[0];
        if (error != 0)
            throw std::runtime_error("cannot start " + args[0]);
    }

    pid_t pid_ = -1;
    int out_ = -1;
};

// The exact text expected from a child whose save fails; the comparisons allow no newline after
// it.
std::string Message(const QString& path) {
    return (QStringLiteral("Cannot write to ") + path).toStdString();
}

class SettingsProcess : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path() const { return dir_.filePath("OrvTimer.ini"); }

    // What a save of `s` makes of a file that holds `before`.
    std::string Saved(const std::string& before, const ClockState& s) const {
        // The scratch file lies in the test's folder and is removed again below, so that Entries
        // later shows only what the children left.
        const QString scratch = dir_.filePath("scratch");
        WriteBytes(scratch, before);
        SaveSettings(scratch, s);
        std::string text = ReadBytes(scratch);
        QFile::remove(scratch);
        return text;
    }

    QStringList Entries(const QString& dir) const {
        // Hidden entries count too, otherwise a leftover file with a leading dot would go
        // unnoticed.
        return QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }

    QTemporaryDir dir_;
};

TEST_F(SettingsProcess, KilledWhileSavingLeavesTheOldOrTheNewFile) {
    const std::string start = "; kept\n[Other]\nX=1\n";
    const std::string defaults = Saved(start, DefaultClockState());
    const std::string other = Saved(start, OtherState());
    // If both states gave the same bytes, the checks below could not tell one save from the other.
    ASSERT_NE(defaults, other);
    WriteBytes(Path(), defaults);

    std::mt19937 random(20240601); // fixed, so that a failure can be repeated
    std::uniform_int_distribution<int> delayUs(0, 3000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int rounds = 0, seenDefaults = 0, seenOther = 0;
    for (; rounds < 40 && std::chrono::steady_clock::now() < deadline; ++rounds) {
        Child child({"save-loop", Path().toStdString()});
        // Waits for the child's first byte, so the random delay of 0 to 3 ms does not run out
        // while the process is still starting.
        ASSERT_EQ(child.ReadOutput(1), "s") << "the child made no save";
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        child.Kill();
        // -1 shows that the signal ended the child; an exit code would mean it had stopped before
        // the kill.
        EXPECT_EQ(child.Wait(), -1);

        const std::string text = ReadBytes(Path());
        // A missing file fails here as well, since ReadBytes then gives "<unreadable>", which
        // equals neither text.
        ASSERT_TRUE(text == defaults || text == other) << "round " << rounds << ":\n" << text;
        ++(text == defaults ? seenDefaults : seenOther);
    }
    // The loop ends after 40 rounds or 60 seconds; on a slow machine, fewer than 10 rounds prove
    // too little.
    EXPECT_GE(rounds, 10);
    RecordProperty("rounds", rounds);
    RecordProperty("old_or_new", std::to_string(seenDefaults) + "/" + std::to_string(seenOther));
    // A kill may leave a temporary file of the save; none may stand for the settings.
    for (const QString& name : Entries(dir_.path()))
        EXPECT_TRUE(name == "OrvTimer.ini" || name.startsWith("OrvTimer.ini."))
            << name.toStdString();
}

// Two copies saving the same file at once, as on two displays, or the clock
// and a script: neither may take the other's new file away.
TEST_F(SettingsProcess, TwoSavingAtOnceLeaveAWholeFileAndNoNewFiles) {
    const std::string start = "; kept\n[Other]\nX=1\n";
    const std::string defaults = Saved(start, DefaultClockState());
    const std::string other = Saved(start, OtherState());
    WriteBytes(Path(), start);

    // Both are started before either output is read, so that their saves can overlap.
    Child first({"save-times", Path().toStdString(), "400"});
    Child second({"save-times", Path().toStdString(), "400"});
    const std::string said = first.ReadOutput() + second.ReadOutput();
    EXPECT_EQ(first.Wait(), 0) << said;
    EXPECT_EQ(second.Wait(), 0) << said;
    const std::string text = ReadBytes(Path());
    EXPECT_TRUE(text == defaults || text == other) << text;
    // Both children ended by themselves, so unlike after a kill, no temporary file is accepted.
    EXPECT_EQ(Entries(dir_.path()), QStringList{"OrvTimer.ini"});
}

// Each folder name has 60 characters of 3 bytes in UTF-8, that is 180 bytes: short enough for one
// name, but 360 for the two together, which takes the whole path past 255.
TEST_F(SettingsProcess, PathIsBesideTheResolvedExecutableAndNeverCut) {
    // Names whose Shift JIS forms end in the byte of a backslash; long enough
    // together that a cut at 255 would name another file.
    const QString deep = dir_.path() + "/" + QStringLiteral("ソ表").repeated(30) + "/" +
                         QStringLiteral("能予").repeated(30);
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString exe = deep + "/orvtimer";
    ASSERT_TRUE(QFile::copy(SETTINGS_CHILD, exe));
    const QString link = dir_.filePath("orvtimer-link");
    ASSERT_TRUE(QFile::link(exe, link));
    // The canonical form is needed because the temporary folder may itself be reached through a
    // link, which the resolved path no longer contains.
    const std::string expected =
        QDir(QFileInfo(deep).canonicalFilePath()).filePath("OrvTimer.ini").toStdString();
    ASSERT_GT(expected.size(), 255u);

    // The link lies in another folder than the copy, so a path built from the name used to start
    // the program would differ from `expected`.
    for (const QString& started : {exe, link}) {
        Child child(started.toStdString(), {"print-path"});
        EXPECT_EQ(child.ReadOutput(), expected) << started.toStdString();
        EXPECT_EQ(child.Wait(), 0);
    }
}

TEST_F(SettingsProcess, FullDiskLeavesTheFileAsItWas) {
    const std::string before = "; mine\n[Other]\nX=1\n";
    WriteBytes(Path(), before);
    Child child({"save-limited", Path().toStdString(), "64"});
    EXPECT_EQ(child.ReadOutput(), Message(Path()));
    EXPECT_EQ(child.Wait(), 3);
    EXPECT_EQ(ReadBytes(Path()), before);
    EXPECT_EQ(Entries(dir_.path()), QStringList{"OrvTimer.ini"});
}

// The file stays writable for its owner and only its folder, at mode 0555, refuses new entries.
// The outer folder is opened to 0755 because QTemporaryDir creates it for its owner alone, and
// `nobody` could not pass through it. The locked folder gets its write right back before the last
// checks, so that dir_ can delete its contents.
TEST_F(SettingsProcess, FolderThatRefusesNewFilesRefusesTheSave) {
    const std::string before = "; mine\n";
    const QString locked = dir_.filePath("locked");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("locked"));
    const QString path = locked + "/OrvTimer.ini";
    WriteBytes(path, before);
    if (::geteuid() == 0) {
        // Root writes any folder; the child becomes nobody, the owner of the file.
        const passwd* nobody = ::getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        ASSERT_EQ(::chown(path.toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    ::chmod(dir_.path().toLocal8Bit().constData(), 0755);
    ::chmod(locked.toLocal8Bit().constData(), 0555);

    Child child({"save-unprivileged", path.toStdString()});
    const std::string out = child.ReadOutput();
    EXPECT_EQ(out, Message(path));
    EXPECT_EQ(child.Wait(), 3) << out;
    ::chmod(locked.toLocal8Bit().constData(), 0755);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(Entries(locked), QStringList{"OrvTimer.ini"});
}

} // namespace
