// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Settings files that are not what they seem (FIFOs, devices, huge files,
// planted links, UTF-16 text, leftovers of a killed save), owners kept, and
// where the file lives: beside a copy in the user's own folder, in the
// configuration folder for an installed copy or one in another's folder.

#include "FileWalk.h"
#include "Files.h"
#include "IniFile.h"
#include "PathBytes.h"
#include "Profile.h"
#include "Settings.h"
#include "SettingsPath.h"
#include "States.h"
#include "Version.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>
#include <tuple>
#include <vector>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Puts settings files into unusual places and states on a real file system and checks what a load
// or a save makes of them. Work that may hang, or needs another user, working folder or
// environment, goes to a helper program through RunChild, whose exit code and output are compared;
// the rest calls the settings functions and IniFile directly. Many tests record nodes or folder
// listings before a save and compare them afterwards. Cases that need files of several owners skip
// themselves without root. POSIX leaves the declaration of environ to the program, hence this
// line.
extern char** environ;

using namespace orv;
using namespace std::chrono_literals;
using orv::test::ReadBytes;
using orv::test::WriteBytes;

namespace {

const std::string Section = std::string("[") + SettingsSection + "]";

bool IsRoot() {
    return ::geteuid() == 0;
}

// getpwnam returns a pointer to storage it may reuse, so the reference is for taking a number at
// once, not for keeping. A system without this user raises an exception here instead of a null
// pointer being followed.
const passwd& Nobody() {
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        throw std::runtime_error("no user nobody");
    return *nobody;
}

// A folder that cannot be opened gives an empty list, so an empty result does not prove that the
// folder exists.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
                names.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    // readdir follows no particular order; sorting lets two listings be compared as vectors.
    std::sort(names.begin(), names.end());
    return names;
}

// What a node is, to show that nothing replaced or changed it.
struct Node {
    // Holds the file type as well as the permissions, so a socket replaced by a plain file differs
    // here.
    mode_t Mode = 0;
    // A new file renamed over the old one brings another inode, even when the content is equal.
    ino_t Inode = 0;
    // Filled from st_rdev, the device that a device node stands for, not the disk the node is on.
    dev_t Device = 0;
    off_t Size = 0;
    std::string Content; // of a regular file
    bool operator==(const Node&) const = default;
};

// lstat looks at a link itself, not at its target. Content is read for regular files alone,
// because reading a FIFO could block and /dev/zero has no end. A missing node gives nullopt, which
// equals another nullopt.
std::optional<Node> NodeAt(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return std::nullopt;
    Node node{st.st_mode, st.st_ino, st.st_rdev, st.st_size, {}};
    if (S_ISREG(st.st_mode))
        node.Content = ReadBytes(path);
    return node;
}

void PrintTo(const Node& n, std::ostream* os) {
    *os << "mode " << std::oct << n.Mode << std::dec << ", inode " << n.Inode << ", " << n.Size
        << " bytes";
}

// The defaults describe a failed run: a child killed at the deadline keeps InTime false and Exit
// -1, along with the output it had produced by then.
struct ChildRun {
    bool InTime = false;
    int Exit = -1;
    std::string Out;
};

// Runs `program` and kills it at the deadline; `dir` is its working folder.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  std::chrono::milliseconds deadline, const std::vector<std::string>& env = {},
                  int dir = -1) {
    // Both ends close on exec, so the child keeps just the copy that dup2 puts on its standard
    // output.
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The change of folder takes place in the child ahead of the exec, so a relative program such
    // as ./settings_child is looked up in dir.
    if (dir >= 0)
        posix_spawn_file_actions_addfchdir_np(&actions, dir);
    // posix_spawn asks for char* but does not write through it. The pointers lead into program,
    // args and env, which outlive the call.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    // An error comes as the return value, not in errno. An empty env means the environment of the
    // test itself, so a child cannot be started with none at all.
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(),
                                  env.empty() ? environ : envp.data());
    // The write end held here is closed next: as long as one writer remains, read would wait
    // instead of reporting the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (error != 0) {
        ::close(out[0]);
        throw std::runtime_error("cannot start " + program);
    }
    ChildRun run;
    // One deadline covers both the reading and the waiting for the exit.
    const auto end = std::chrono::steady_clock::now() + deadline;
    pollfd readable{out[0], POLLIN, 0};
    char buffer[4096];
    for (bool open = true; open;) {
        // Computed afresh in each round, so a child that prints a little at a time cannot stretch
        // the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left <= 0ms)
            break;
        // 0 is a timeout and -1 may be an interrupted call; both go back to the time check above.
        if (::poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            continue;
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n > 0)
            run.Out.append(buffer, static_cast<std::size_t>(n));
        // read returns 0 once the other side is closed; that or an error ends the loop.
        open = n > 0;
    }
    int status = 0;
    // A closed output does not mean that the child has exited, so it is polled up to the same
    // deadline. When the reading ran out of time, this loop kills the child if it still runs, and
    // the second waitpid collects it so that no zombie stays.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ::close(out[0]);
            return run;
        }
        std::this_thread::sleep_for(10ms);
    }
    ::close(out[0]);
    run.InTime = true;
    // Death by a signal has no exit code and is reported as -1.
    run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Root, At and Lock are public because the Prepare functions of the cases receive the fixture from
// outside the class.
class SettingsFiles : public testing::Test {
public:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // The walk goes depth first, since remove takes a folder only when it is empty. FTW_PHYS keeps
    // it from following links, so targets such as /dev/zero are left alone.
    void TearDown() override {
        // Folders a test locked must open again for the clean-up.
        for (const std::string& folder : locked_)
            ::chmod(folder.c_str(), 0755);
        // By bytes: QTemporaryDir cannot remove a name that is not UTF-8.
        ::nftw(
            Root().c_str(),
            [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
    std::string Root() const { return dir_.path().toStdString(); }
    std::string At(const std::string& name) const { return Root() + "/" + name; }
    // The folder is noted before its mode changes, so TearDown opens it again even if chmod
    // reports a failure. Mode 0555 holds back an ordinary user, not root.
    void Lock(const std::string& folder) {
        locked_.push_back(folder);
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    }

protected:
    QTemporaryDir dir_;
    std::vector<std::string> locked_;
};

// --- nodes that are no settings file, and the read-only folder ---

struct NodeCase {
    const char* Name;
    // Makes the settings path and returns it; adds what must stay untouched.
    std::function<std::string(SettingsFiles&, std::vector<std::string>& watched)> Prepare;
    const char* Read = "<default>"; // what the child reads as FontName
    // Passed on as text, as the last argument of the child; nullptr sends no such argument.
    const char* Limit = nullptr;    // files limited to this many bytes
    bool RootOnly = false;
};

void PrintTo(const NodeCase& c, std::ostream* os) {
    *os << c.Name;
}

class HostileNode : public SettingsFiles, public testing::WithParamInterface<NodeCase> {};

// Load and save run in a child because a blocking read would otherwise stop the whole test
// program. The child prints the FontName it loaded and then the refusal, and ends with 3, the code
// these tests expect for a refused save.
TEST_P(HostileNode, LoadReturnsAtOnceAndTheSaveIsRefusedLeavingTheNode) {
    const NodeCase& c = GetParam();
    // Checked ahead of Prepare, which gives a link to nobody and would fail without root.
    if (c.RootOnly && !IsRoot())
        GTEST_SKIP() << "needs root to plant another user's link";
    std::vector<std::string> watched;
    const std::string path = c.Prepare(*this, watched);
    // The path itself is watched too. NodeAt does not follow it, so a link replaced by a file
    // shows as another type and inode.
    watched.push_back(path);
    std::vector<std::optional<Node>> before;
    for (const std::string& w : watched)
        before.push_back(NodeAt(w));
    // Listed after Prepare and before the child runs. The folder is taken from the path, which may
    // lie in a subfolder of the test's own.
    const std::vector<std::string> entries = Entries(path.substr(0, path.rfind('/')));

    std::vector<std::string> args{"load-save", path};
    if (c.Limit)
        args.push_back(c.Limit);
    const ChildRun run = RunChild(SETTINGS_CHILD, args, 10s);
    ASSERT_TRUE(run.InTime) << "the child hung; it printed: " << run.Out;
    EXPECT_EQ(run.Exit, 3) << run.Out;
    EXPECT_EQ(run.Out, std::string(c.Read) + "\nCannot write to " + path);
    for (std::size_t i = 0; i < watched.size(); ++i)
        EXPECT_EQ(NodeAt(watched[i]), before[i]) << watched[i];
    EXPECT_EQ(Entries(path.substr(0, path.rfind('/'))), entries) << "a new file was left";
}

// symlink does not check its target, so a device serves as well as a file.
std::string LinkTo(SettingsFiles& s, const std::string& target) {
    const std::string path = s.At("OrvTimer.ini");
    if (::symlink(target.c_str(), path.c_str()) != 0)
        throw std::runtime_error("symlink");
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, HostileNode,
    testing::Values(
        NodeCase{.Name = "fifo_without_writer",
                 .Prepare =
                     [](SettingsFiles& s, auto&) {
                         // No process opens the other end, so a plain blocking open for reading
                         // would wait for ever.
                         const std::string path = s.At("OrvTimer.ini");
                         ::mkfifo(path.c_str(), 0644);
                         return path;
                     }},
        NodeCase{.Name = "link_to_dev_zero",
                 .Prepare = [](SettingsFiles& s, auto&) { return LinkTo(s, "/dev/zero"); }},
        NodeCase{.Name = "link_to_device",
                 .Prepare =
                     [](SettingsFiles& s, auto& watched) {
                         // Root makes a null device of its own rather than bet /dev/null on the
                         // test.
                         std::string device = "/dev/null";
                         if (IsRoot()) {
                             device = s.At("null");
                             ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3));
                         }
                         // The test watches the link already; this adds the device it leads to.
                         watched.push_back(device);
                         return LinkTo(s, device);
                     }},
        NodeCase{.Name = "socket",
                 .Prepare =
                     [](SettingsFiles& s, auto&) {
                         // bind makes the node, and closing the descriptor leaves it in the folder
                         // with nobody listening.
                         const std::string path = s.At("OrvTimer.ini");
                         sockaddr_un address{};
                         address.sun_family = AF_UNIX;
                         // copy adds no terminator. The zeros of address{} supply it, since the
                         // last byte is left out of the copy.
                         path.copy(address.sun_path, sizeof address.sun_path - 1);
                         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                         ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
                         ::close(fd);
                         return path;
                     }},
        NodeCase{.Name = "folder",
                 .Prepare =
                     [](SettingsFiles& s, auto&) {
                         const std::string path = s.At("OrvTimer.ini");
                         ::mkdir(path.c_str(), 0755);
                         return path;
                     }},
        NodeCase{.Name = "larger_than_any_settings_file",
                 .Prepare =
                     [](SettingsFiles& s, auto&) {
                         const std::string path = s.At("OrvTimer.ini");
                         WriteBytes(path, Section + "\nFontName=Huge\n");
                         // Grows the file with zeros to one byte over the limit. FontName stands
                         // near the start, yet the child has to report the default, so not even
                         // the first part may be used.
                         EXPECT_EQ(::truncate(path.c_str(), IniFile::MaxSettingsFileSize + 1), 0);
                         return path;
                     }},
        NodeCase{.Name = "other_users_link_in_a_sticky_folder",
                 .Prepare =
                     [](SettingsFiles& s, auto& watched) {
                         const std::string victim = s.At("victim.ini");
                         WriteBytes(victim, Section + "\nFontName=Victim\n");
                         // mkdir is subject to the umask, so the chmod that follows sets the full
                         // mode, sticky bit included.
                         const std::string shared = s.At("shared");
                         ::mkdir(shared.c_str(), 0777);
                         ::chmod(shared.c_str(), 01777);
                         const std::string path = shared + "/OrvTimer.ini";
                         EXPECT_EQ(::symlink(victim.c_str(), path.c_str()), 0);
                         // lchown changes the link, not victim.ini. Root then meets a link of
                         // nobody in a sticky folder, and must neither read the face behind it nor
                         // write there.
                         EXPECT_EQ(::lchown(path.c_str(), Nobody().pw_uid, Nobody().pw_gid), 0);
                         watched.push_back(victim);
                         return path;
                     },
                 .RootOnly = true},
        NodeCase{.Name = "read_only_folder_and_a_full_disk",
                 .Prepare =
                     [](SettingsFiles& s, auto&) {
                         // The locked folder takes no new file from an ordinary user, and the
                         // limit of 60 bytes goes to the child. A save that began by emptying the
                         // old file could lose its last comment line here.
                         const std::string folder = s.At("locked");
                         ::mkdir(folder.c_str(), 0755);
                         const std::string path = folder + "/OrvTimer.ini";
                         // Written before the lock, since an ordinary user cannot add a file to a
                         // folder of mode 0555.
                         WriteBytes(path, Section + "\nFontName=Mine\n; the rest of my file\n");
                         s.Lock(folder);
                         return path;
                     },
                 .Read = "Mine",
                 .Limit = "60"}),
    [](const auto& info) { return std::string(info.param.Name); });

// --- the size bound, on saving ---

// A file just under the bound that a save makes `over` bytes larger than it.
class GrowingFile : public SettingsFiles, public testing::WithParamInterface<int> {};

// Both cases start under the limit and grow by the same keys. With 0 the saved file has exactly
// MaxSettingsFileSize bytes and must load again; with 1 it would be one byte longer and the save
// must be refused.
TEST_P(GrowingFile, SaveNeverWritesWhatTheNextLoadRefuses) {
    const int over = GetParam();
    const std::string scratch = At("scratch.ini");
    WriteBytes(scratch, Section + "\n");
    SaveSettings(PathFromBytes(scratch), DefaultClockState());
    // The trial save measures the key lines: what the file holds beyond the header and its line
    // end.
    const std::size_t keys = ReadBytes(scratch).size() - Section.size() - 1;
    ::unlink(scratch.c_str());

    const std::string path = At("OrvTimer.ini");
    // Chosen so that comment, header, line end and keys add up to the limit plus over.
    const std::size_t comment = IniFile::MaxSettingsFileSize + over - keys - Section.size() - 1;
    // One semicolon, comment - 2 letters and a line end make a line of comment bytes.
    std::string before(1, ';');
    before.append(comment - 2, 'x').append("\n").append(Section).append("\n");
    WriteBytes(path, before);
    ClockState state = DefaultClockState();
    // 321 has three digits like the default 100, so the key lines stay as long as in the trial
    // save.
    state.Look.Left = 321;
    if (over > 0) {
        try {
            SaveSettings(PathFromBytes(path), state);
            ADD_FAILURE() << "a file of " << ReadBytes(path).size() << " bytes was written";
        } catch (const SettingsWriteError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot write to " + path);
        }
        const std::string after = ReadBytes(path);
        // EXPECT_EQ would print both texts in full on a failure, so the comparison is made first
        // and just the size is reported.
        EXPECT_TRUE(after == before) << "the file changed, to " << after.size() << " bytes";
    } else {
        SaveSettings(PathFromBytes(path), state);
        EXPECT_EQ(ReadBytes(path).size(), IniFile::MaxSettingsFileSize);
        EXPECT_EQ(LoadSettings(PathFromBytes(path)), state);
    }
    EXPECT_EQ(Entries(Root()), std::vector<std::string>{"OrvTimer.ini"});
}

INSTANTIATE_TEST_SUITE_P(Settings, GrowingFile, testing::Values(0, 1), [](const auto& info) {
    return info.param == 0 ? std::string("to_the_bound") : std::string("past_the_bound");
});

// --- owner, group and mode of the file replaced ---

constexpr uid_t OtherUid = 12345;
// chown takes a bare number, so this group and the owner above it need no entry on the system.
constexpr gid_t OtherGid = 23456;

// Owner and group are functions, not numbers, because the ids of nobody are looked up at run time.
// The test calls them after its root check, so building the table asks for no user.
struct OwnerCase {
    const char* Name;
    bool ByNobody; // the saver; root otherwise
    uid_t (*Owner)();
    gid_t (*Group)();
    mode_t Mode;
    // Of the file after the save; a refused save leaves the file as it was.
    bool Saved;
    gid_t (*GroupAfter)();
    mode_t ModeAfter;
};

void PrintTo(const OwnerCase& c, std::ostream* os) {
    *os << c.Name;
}

class FileOwner : public SettingsFiles, public testing::WithParamInterface<OwnerCase> {};

// The folder belongs to nobody in each case, so the unprivileged saver may add and rename files
// there. A refusal therefore comes from the file and not from its folder.
TEST_P(FileOwner, SaveKeepsTheOwnerGroupAndModeOrIsRefused) {
    if (!IsRoot())
        GTEST_SKIP() << "needs root to give files to other users";
    const OwnerCase& c = GetParam();
    ::chmod(Root().c_str(), 0755);
    const std::string folder = At("app");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chown(folder.c_str(), Nobody().pw_uid, Nobody().pw_gid), 0);
    const std::string path = folder + "/OrvTimer.ini";
    const std::string before = Section + "\nFontName=Mine\n";
    WriteBytes(path, before);
    ASSERT_EQ(::chown(path.c_str(), c.Owner(), c.Group()), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.Mode), 0);

    // Giving up root is left to the child, so the test process keeps the rights that the later
    // checks and the clean-up need.
    if (c.ByNobody) {
        const ChildRun run = RunChild(SETTINGS_CHILD, {"save-unprivileged", path}, 10s);
        ASSERT_TRUE(run.InTime);
        EXPECT_EQ(run.Exit, c.Saved ? 0 : 3) << run.Out;
        if (!c.Saved) {
            EXPECT_EQ(run.Out, "Cannot write to " + path);
        }
    } else {
        SaveSettings(PathFromBytes(path), DefaultClockState());
    }
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The owner is the same whether the save went through or not. Group and mode have a second
    // expected value, for a save that cannot keep them.
    EXPECT_EQ(st.st_uid, c.Owner());
    EXPECT_EQ(st.st_gid, c.Saved ? c.GroupAfter() : c.Group());
    EXPECT_EQ(st.st_mode & 07777, c.Saved ? c.ModeAfter : c.Mode);
    EXPECT_EQ(ReadBytes(path) != before, c.Saved);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"OrvTimer.ini"});
}

uid_t NobodyUid() {
    return Nobody().pw_uid;
}
gid_t NobodyGid() {
    return Nobody().pw_gid;
}

// An ordinary user outside group 0 cannot give a file to it, so the replacement gets the saver's
// own group and 0660 shrinks to 0600: rights meant for one group must not pass to another. With
// 0664 and nobody's group the saver could write the file, but a replacement would have a new
// owner, so that save is refused.
INSTANTIATE_TEST_SUITE_P(
    Settings, FileOwner,
    testing::Values(OwnerCase{"root_saving_another_users_file", false, [] { return OtherUid; },
                              [] { return OtherGid; }, 0640, true, [] { return OtherGid; }, 0640},
                    OwnerCase{"own_file_of_a_group_the_saver_is_not_in", true, NobodyUid,
                              [] { return gid_t{0}; }, 0660, true, NobodyGid, 0600},
                    OwnerCase{"own_file_of_the_savers_group", true, NobodyUid, NobodyGid, 0604,
                              true, NobodyGid, 0604},
                    OwnerCase{"another_users_file_the_saver_may_write", true,
                              [] { return uid_t{0}; }, NobodyGid, 0664, false, NobodyGid, 0664}),
    [](const auto& info) { return std::string(info.param.Name); });

// Counterpart of the sticky-folder case above: link, folder and target belong to the user running
// the test, so the link is followed for reading and writing. Commit changes the target and leaves
// the link in place.
TEST_F(SettingsFiles, OwnLinkInAStickyFolderIsFollowed) {
    const std::string target = At("mine.ini");
    WriteBytes(target, Section + "\nFontName=Mine\n");
    const std::string shared = At("shared");
    ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string link = shared + "/OrvTimer.ini";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);

    IniFile ini(PathFromBytes(link));
    EXPECT_EQ(ini.ReadString(SettingsSection, "FontName", ""), "Mine");
    ini.WriteString(SettingsSection, "FontName", "Other");
    ini.Commit();
    EXPECT_EQ(ReadBytes(target), Section + "\nFontName=Other\n");
    struct stat st;
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a file";
}

// --- links, by who owns what they lead to ---

struct Ids {
    uid_t Uid;
    gid_t Gid;
};

// lchown acts on a link itself; for files and folders it does the same as chown.
void Give(const std::string& path, Ids ids) {
    if (::lchown(path.c_str(), ids.Uid, ids.Gid) != 0)
        throw std::runtime_error("chown " + path);
}

enum class Saver { Root, Nobody };

void PrintTo(Saver s, std::ostream* os) {
    *os << (s == Saver::Root ? "root" : "nobody");
}

// The saver's folder `mine` and another user's folder `theirs`, open to all;
// the settings path is in `home`, the saver's too.
struct LinkPlaces {
    std::string Home, Mine, Theirs;
    // The two swap with the saver: when root saves, Them is nobody, and when nobody saves, Them is
    // root.
    Ids Me, Them;
};

struct LinkCase {
    const char* Name;
    // Makes the settings path (its links the saver's) and returns it.
    std::string (*Prepare)(const LinkPlaces& p);
    // The path is relative to the test folder.
    const char* Written; // the file a save writes; nullptr when it is refused
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.Name;
}

// The link is given to the saver, so a refusal in these cases cannot come from who owns the link.
std::string Link(const LinkPlaces& p, const std::string& target, const std::string& name) {
    const std::string link = p.Home + "/" + name;
    if (::symlink(target.c_str(), link.c_str()) != 0)
        throw std::runtime_error("symlink " + link);
    Give(link, p.Me);
    return link;
}

// Mode 0666 lets either user write the file, which rules out its permission bits as the ground for
// a refusal.
std::string FileOf(const std::string& path, Ids owner) {
    WriteBytes(path, Section + "\nFontName=Before\n");
    Give(path, owner);
    ::chmod(path.c_str(), 0666);
    return path;
}

class LinkedSettings : public SettingsFiles,
                       public testing::WithParamInterface<std::tuple<LinkCase, Saver>> {};

// Listings and nodes of both target folders are taken after Prepare, so a refused save can be
// shown to have added and altered nothing there. A successful one is checked through the file it
// should have written.
TEST_P(LinkedSettings, LeadToTheSaversOwnFileOrFolderOrTheSaveIsRefused) {
    if (!IsRoot())
        GTEST_SKIP() << "needs root to make another user's files";
    const auto& [c, saver] = GetParam();
    const Ids root{0, 0}, nobody{Nobody().pw_uid, Nobody().pw_gid};
    LinkPlaces p{At("home"), At("mine"), At("theirs"), saver == Saver::Root ? root : nobody,
                 saver == Saver::Root ? nobody : root};
    ::chmod(Root().c_str(), 0755);
    for (const std::string& d : {p.Home, p.Mine, p.Theirs})
        ASSERT_EQ(::mkdir(d.c_str(), 0777), 0);
    Give(p.Home, p.Me);
    Give(p.Mine, p.Me);
    Give(p.Theirs, p.Them);
    const std::string path = c.Prepare(p);
    std::vector<std::string> folders{p.Mine, p.Theirs};
    std::vector<std::vector<std::string>> entries;
    std::vector<std::optional<Node>> nodes;
    for (const std::string& f : folders) {
        entries.push_back(Entries(f));
        for (const std::string& e : entries.back())
            nodes.push_back(NodeAt(f + "/" + e));
    }

    std::string refusal;
    if (saver == Saver::Nobody) {
        const ChildRun run = RunChild(SETTINGS_CHILD, {"save-unprivileged", path}, 10s);
        ASSERT_TRUE(run.InTime);
        EXPECT_EQ(run.Exit, c.Written ? 0 : 3) << run.Out;
        // A child that saves prints nothing, so an empty text stands for success here as it does
        // for a save made in this process.
        refusal = run.Out;
    } else {
        try {
            SaveSettings(PathFromBytes(path), orv::test::OtherState());
        } catch (const SettingsWriteError& e) {
            refusal = e.what();
        }
    }
    if (!c.Written) {
        EXPECT_EQ(refusal, "Cannot write to " + path);
        std::vector<std::optional<Node>> after;
        for (std::size_t i = 0; i < folders.size(); ++i) {
            EXPECT_EQ(Entries(folders[i]), entries[i]) << "a file was made in " << folders[i];
            for (const std::string& e : entries[i])
                after.push_back(NodeAt(folders[i] + "/" + e));
        }
        EXPECT_EQ(after, nodes) << "a file a link leads to was changed";
        return;
    }
    EXPECT_EQ(refusal, "");
    const std::string written = Root() + "/" + c.Written;
    // Files made by FileOf say Before, so this face shows that the new state arrived.
    EXPECT_EQ(FindProfileValue(ReadBytes(written), SettingsSection, "FontName"), "Courier New");
    struct stat st;
    ASSERT_EQ(::stat(written.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, p.Me.Uid);
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    // Of the cases that get this far, the one whose name ends in _file has the link at the path
    // itself; in the folder case the link is further up and the path names a real file. Renaming a
    // case can break this check.
    EXPECT_EQ(S_ISLNK(st.st_mode), std::string(c.Name).ends_with("_file"))
        << "the link was replaced by a file";
}

// googletest allows letters, digits and underscores in these names and needs them to be unique,
// hence the saver in the name.
std::string LinkedName(const testing::TestParamInfo<LinkedSettings::ParamType>& info) {
    return std::string(std::get<0>(info.param).Name) +
           (std::get<1>(info.param) == Saver::Root ? "_by_root" : "_by_nobody");
}

// Six layouts with two savers make twelve runs. A link to a missing file is refused even though
// the folder is the saver's own, while a link to the saver's folder works with no file there yet.
INSTANTIATE_TEST_SUITE_P(
    Settings, LinkedSettings,
    testing::Combine(
        testing::Values(LinkCase{"link_to_own_file",
                                 [](const LinkPlaces& p) {
                                     return Link(p, FileOf(p.Mine + "/real.ini", p.Me),
                                                 "OrvTimer.ini");
                                 },
                                 "mine/real.ini"},
                        LinkCase{"link_to_another_users_file",
                                 [](const LinkPlaces& p) {
                                     return Link(p, FileOf(p.Theirs + "/real.ini", p.Them),
                                                 "OrvTimer.ini");
                                 },
                                 nullptr},
                        LinkCase{"link_to_nothing_in_own_folder",
                                 [](const LinkPlaces& p) {
                                     return Link(p, p.Mine + "/none.ini", "OrvTimer.ini");
                                 },
                                 nullptr},
                        LinkCase{"folder_link_to_own_folder",
                                 [](const LinkPlaces& p) {
                                     return Link(p, p.Mine, "orvtimer") + "/OrvTimer.ini";
                                 },
                                 "mine/OrvTimer.ini"},
                        LinkCase{"folder_link_to_another_users_folder",
                                 [](const LinkPlaces& p) {
                                     return Link(p, p.Theirs, "orvtimer") + "/OrvTimer.ini";
                                 },
                                 nullptr},
                        LinkCase{"folder_link_to_another_users_file",
                                 [](const LinkPlaces& p) {
                                     FileOf(p.Theirs + "/OrvTimer.ini", p.Them);
                                     return Link(p, p.Theirs, "orvtimer") + "/OrvTimer.ini";
                                 },
                                 nullptr}),
        testing::Values(Saver::Root, Saver::Nobody)),
    LinkedName);

// The first save makes the settings folder, but not inside another user's
// folder that a link leads to.
TEST_F(SettingsFiles, NoSettingsFolderIsMadeInAnotherUsersFolderBehindALink) {
    if (!IsRoot())
        GTEST_SKIP() << "needs root to make another user's folder";
    ::chmod(Root().c_str(), 0755);
    const std::string home = At("home"), theirs = At("theirs");
    ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(theirs.c_str(), 0777), 0);
    Give(theirs, {Nobody().pw_uid, Nobody().pw_gid});
    // The link stands where the parent of the settings folder is expected, so making orvtimer
    // would put it into the folder of nobody.
    ASSERT_EQ(::symlink(theirs.c_str(), (home + "/.config").c_str()), 0);
    const std::string file = home + "/.config/orvtimer/OrvTimer.ini";
    try {
        // orv:: tells this type from the test fixture of the same name further down.
        SaveSettings(orv::SettingsPlace{PathFromBytes(file), {}, true}, DefaultClockState());
        ADD_FAILURE() << "saved through the link";
    } catch (const SettingsWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write to " + file);
    }
    // Not even an empty orvtimer folder may be left on the other side of the link.
    EXPECT_TRUE(Entries(theirs).empty());
}

// --- leftovers of a killed save ---

// Sets a file's times to `age` ago.
void Age(const std::string& path, std::chrono::seconds age) {
    // The same moment serves as access and modification time. It has to be set after the last
    // write to the file, because writing renews the time.
    const timespec then{::time(nullptr) - age.count(), 0};
    const timespec times[2] = {then, then};
    if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw std::runtime_error("utimensat " + path);
}

// A leftover is known by several things together: the settings file's name, .tmp- and six letters
// or digits, a regular file, the saver as owner, and enough age. Each entry that must stay misses
// one of them; Ab12C is a character short and Ab_2Cd has an underscore.
TEST_F(SettingsFiles, SaveRemovesOnlyItsOwnOldLeftoverNewFiles) {
    const std::string path = At("OrvTimer.ini");
    WriteBytes(path, Section + "\n");
    // Names that are no new file of a save, an earlier version's new file
    // (which may as well be a backup of the user's), and the new file of a
    // save that may still be running: all stay, however old.
    const std::vector<std::string> kept{"Other.ini.tmp-Ab12Cd",    "OrvTimer.ini.old",
                                        "OrvTimer.ini.tmp-Ab12C",  "OrvTimer.ini.tmp-Ab12Cd.bak",
                                        "OrvTimer.ini.tmp-Ab_2Cd", "OrvTimer.ini.Ab12Cd",
                                        "OrvTimer.ini.backup"};
    for (const std::string& name : kept) {
        WriteBytes(At(name), "x");
        Age(At(name), 24h);
    }
    // This file is eleven minutes old and must go, while the one dated a minute back must stay, so
    // the age limit lies between the two.
    WriteBytes(At("OrvTimer.ini.tmp-Ab12Cd"), "half a save");
    Age(At("OrvTimer.ini.tmp-Ab12Cd"), 11min);
    WriteBytes(At("OrvTimer.ini.tmp-zZ9000"), "");
    Age(At("OrvTimer.ini.tmp-zZ9000"), 24h);
    WriteBytes(At("OrvTimer.ini.tmp-Live01"), "a save running now");
    Age(At("OrvTimer.ini.tmp-Live01"), 1min);
    // The name fits the pattern, as "folder" has six letters, but a folder is no new file of a
    // save.
    ASSERT_EQ(::mkdir(At("OrvTimer.ini.tmp-folder").c_str(), 0755), 0);
    Age(At("OrvTimer.ini.tmp-folder"), 24h);
    std::vector<std::string> expected = kept;
    for (const char* name : {"OrvTimer.ini", "OrvTimer.ini.tmp-folder", "OrvTimer.ini.tmp-Live01"})
        expected.push_back(name);
    if (IsRoot()) {
        // "Nobody" has six letters as well and the file is a day old, so its owner is what keeps
        // it.
        const std::string foreign = At("OrvTimer.ini.tmp-Nobody");
        WriteBytes(foreign, "another user's save");
        ASSERT_EQ(::chown(foreign.c_str(), Nobody().pw_uid, Nobody().pw_gid), 0);
        Age(foreign, 24h);
        expected.push_back("OrvTimer.ini.tmp-Nobody");
    }
    // Entries returns sorted names, so the expected list needs the same order.
    std::sort(expected.begin(), expected.end());

    // The old files are expected to go as part of this ordinary save; no separate call asks for
    // it.
    IniFile ini(PathFromBytes(path));
    ini.WriteString(SettingsSection, "Left", "1");
    ini.Commit();
    EXPECT_EQ(Entries(Root()), expected);
}

// --- the order on the disk ---

// After a power loss at any moment the settings are the old file or the new
// one, whole: the new file's bytes reach the disk before the rename makes it
// the settings file. The preloaded shim notes each fsync and rename.
TEST_F(SettingsFiles, NewFileReachesTheDiskBeforeItsRename) {
    const std::string path = At("OrvTimer.ini"), log = At("sync.log");
    // The first save makes the file, the second replaces it.
    const ChildRun run = RunChild(SETTINGS_CHILD, {"save-times", path, "2"}, 10s,
                                  {std::string("LD_PRELOAD=") + SYNC_SHIM, "ORV_SYNC_LOG=" + log,
                                   "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"});
    ASSERT_TRUE(run.InTime);
    ASSERT_EQ(run.Exit, 0) << run.Out;
    std::vector<std::string> synced, renamed;
    std::istringstream lines(ReadBytes(log));
    // The log is read in the order of events, so at a rename synced holds just the files whose
    // fsync came before it.
    for (std::string line; std::getline(lines, line);) {
        // Takes what follows the first space. For a rename this must be the new file's temporary
        // name, which the loop at the end checks.
        const std::string file = line.substr(line.find(' ') + 1);
        if (line.starts_with("fsync "))
            synced.push_back(file);
        if (line.starts_with("rename ")) {
            EXPECT_NE(std::find(synced.begin(), synced.end(), file), synced.end())
                << file << " was renamed before it reached the disk";
            renamed.push_back(file);
        }
    }
    // Two saves, two renames: the first save goes through a new file too, although there was
    // nothing to replace.
    ASSERT_EQ(renamed.size(), 2u) << ReadBytes(log);
    for (const std::string& file : renamed)
        EXPECT_TRUE(IsNewFileOf(file.substr(file.rfind('/') + 1), "OrvTimer.ini")) << file;
}

// --- UTF-16 files ---

struct EncodingCase {
    const char* Name;
    QStringConverter::Encoding Encoding;
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.Name;
}

class Utf16File : public SettingsFiles, public testing::WithParamInterface<EncodingCase> {};

TEST_P(Utf16File, IsReadAndWrittenBackInItsEncoding) {
    // Gives the text the encoding of the case, with a byte order mark in front.
    const auto encode = [](const std::string& utf8) {
        QStringEncoder encoder(GetParam().Encoding, QStringConverter::Flag::WriteBom);
        const QByteArray bytes = encoder(QString::fromStdString(utf8));
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    };
    // Left stands in [Other] and is missing from the settings section, so the save must add it to
    // the latter and leave the first one alone.
    const std::string text = "; 設定\r\n[Other]\r\nLeft=1\r\n\r\n" + Section +
                             "\r\nFontName=ＭＳ ゴシック\r\nFontSize=12\r\n";
    const std::string path = At("OrvTimer.ini");
    WriteBytes(path, encode(text));

    IniFile ini(PathFromBytes(path));
    EXPECT_EQ(ini.ReadString(SettingsSection, "FontName", ""), "ＭＳ ゴシック");
    // The fallback passed is 10, so 12 shows that the value came from the file.
    EXPECT_EQ(ini.ReadInteger(SettingsSection, "FontSize", 10), 12);
    ini.WriteString(SettingsSection, "FontName", "Arial");
    ini.WriteInteger(SettingsSection, "Left", 100);
    ini.Commit();
    // The expected text is edited as UTF-8 and then encoded. The file has to match it byte for
    // byte, byte order mark included.
    const std::string edited =
        SetProfileValue(SetProfileValue(text, SettingsSection, "FontName", "Arial"),
                        SettingsSection, "Left", "100");
    EXPECT_EQ(ReadBytes(path), encode(edited));
}

INSTANTIATE_TEST_SUITE_P(Settings, Utf16File,
                         testing::Values(EncodingCase{"little_endian", QStringConverter::Utf16LE},
                                         EncodingCase{"big_endian", QStringConverter::Utf16BE}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct BytesCase {
    const char* Name;
    // Contents with zero bytes are built with a length, since a string made from a plain literal
    // would end at the first zero.
    std::string Bytes;
};

void PrintTo(const BytesCase& c, std::ostream* os) {
    *os << c.Name;
}

class FileBytes : public testing::TestWithParam<BytesCase> {};

// What no editor would write must still come back byte for byte.
TEST_P(FileBytes, SurviveDecodingAndEncoding) {
    // Filled by the decoding and handed back to the encoding, so both calls must use the same
    // object.
    ProfileFileForm form;
    const std::string text = DecodeProfileFile(GetParam().Bytes, form);
    EXPECT_EQ(EncodeProfileFile(text, form), GetParam().Bytes);
}

// Malformed input has to survive as well: a lone half of a surrogate pair and an odd last byte
// come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Settings, FileBytes,
    testing::Values(BytesCase{"utf8", "[A]\nB=\xC3\xA9\n"},
                    BytesCase{"utf8_not_well_formed", "\xEF\xBB\xBF[A]\nB=\xFF\xC3\n"},
                    BytesCase{"utf16le_pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6)},
                    BytesCase{"utf16le_lone_high", std::string("\xFF\xFE\x00\xD8\x41\x00", 6)},
                    BytesCase{"utf16be_lone_low_then_pair",
                              std::string("\xFE\xFF\xDC\x00\xD8\x3D\xDE\x00", 8)},
                    BytesCase{"utf16le_odd_last_byte", std::string("\xFF\xFE\x41\x00\x42", 5)},
                    BytesCase{"utf16_bom_only", "\xFE\xFF"}),
    [](const auto& info) { return std::string(info.param.Name); });

// --- paths as bytes ---

class PathBytes : public testing::TestWithParam<BytesCase> {};

// A file name on Linux is a run of bytes with no fixed encoding, and one changed byte would name
// another file.
TEST_P(PathBytes, SurviveTheTripThroughQString) {
    const std::string& bytes = GetParam().Bytes;
    const QString path = PathFromBytes(bytes);
    EXPECT_EQ(PathToBytes(path), bytes);
    const QString utf8 = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // fromUtf8 puts the replacement character in place of bytes it cannot read, so its absence
    // marks well-formed input. The case that holds this character itself is well formed but skips
    // the comparison too.
    if (!utf8.contains(QChar::ReplacementCharacter)) {
        EXPECT_EQ(path, utf8) << "well-formed UTF-8 reads as Qt reads it";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PathBytes,
    testing::Values(BytesCase{"ascii", "/opt/orv/OrvTimer.ini"},
                    BytesCase{"kana_and_emoji", "/home/ユーザー/\xF0\x9F\x95\x90/"},
                    BytesCase{"shift_jis_with_backslash_byte", "/tmp/\x95\x5C/OrvTimer.ini"},
                    BytesCase{"cut_sequence", "/tmp/\xE3\x81"},
                    BytesCase{"encoded_surrogate", "/tmp/\xED\xA0\x80"},
                    BytesCase{"overlong_slash", "/tmp/\xC0\xAF"},
                    BytesCase{"replacement_character_itself", "/tmp/\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.Name); });

// --- where the file lives ---

std::string CopyChildTo(const std::string& folder) {
    // The helper's place decides which settings file it finds, so it has to run from inside the
    // folder under test. The chmod is needed because a file just written is not executable.
    const std::string exe = folder + "/settings_child";
    WriteBytes(exe, ReadBytes(SETTINGS_CHILD));
    ::chmod(exe.c_str(), 0755);
    return exe;
}

// The child prints its path as nobody when the test runs as root, so that a
// folder's rights mean what they mean to a user.
void GiveToChildUser(const std::string& path) {
    if (IsRoot()) {
        EXPECT_EQ(::chown(path.c_str(), Nobody().pw_uid, Nobody().pw_gid), 0);
    }
}

enum class Beside { Absent, ReadOnlyFile };
enum class Folder { Writable, ReadOnly };
// Relative gives the variable a value without a leading slash, which must count as if it were
// unset.
enum class Xdg { Set, Unset, Relative };

void PrintTo(Beside b, std::ostream* os) {
    *os << (b == Beside::Absent ? "no file" : "read-only file");
}
void PrintTo(Folder f, std::ostream* os) {
    *os << (f == Folder::Writable ? "writable folder" : "read-only folder");
}
void PrintTo(Xdg x, std::ostream* os) {
    *os << (x == Xdg::Set ? "XDG_CONFIG_HOME set" : x == Xdg::Unset ? "unset" : "relative");
}

class SettingsPlace : public SettingsFiles,
                      public testing::WithParamInterface<std::tuple<Beside, Folder, Xdg>> {};

// The config folder is used for one of the four pairs of file and folder: no file beside the
// program and a folder that takes none. A read-only file beside it still wins, even in a read-only
// folder.
TEST_P(SettingsPlace, InOwnFolderBesideTheExecutableWhenThereOrWritableElseTheConfigFolder) {
    const auto [beside, folder, xdg] = GetParam();
    ::chmod(Root().c_str(), 0755);
    const std::string app = At("app"), home = At("home"), config = At("config"), cwd = At("cwd");
    for (const std::string& d : {app, home, config, cwd}) {
        ASSERT_EQ(::mkdir(d.c_str(), 0755), 0);
        GiveToChildUser(d);
    }
    // Copied before the lock, because an ordinary user could not do it afterwards.
    const std::string exe = CopyChildTo(app);
    if (beside == Beside::ReadOnlyFile) {
        WriteBytes(app + "/OrvTimer.ini", Section + "\n");
        ::chmod((app + "/OrvTimer.ini").c_str(), 0444);
    }
    if (folder == Folder::ReadOnly)
        Lock(app);
    // An environment made for the child keeps the tester's own HOME and XDG_CONFIG_HOME out of the
    // result.
    std::vector<std::string> env{"HOME=" + home, "PATH=/usr/bin:/bin"};
    if (xdg == Xdg::Set)
        env.push_back("XDG_CONFIG_HOME=" + config);
    if (xdg == Xdg::Relative)
        env.push_back("XDG_CONFIG_HOME=config");

    // The child starts in cwd, so a relative XDG_CONFIG_HOME taken at its word would lead there.
    const int cwdFd = ::open(cwd.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const ChildRun run = RunChild(exe, {"print-path-unprivileged"}, 10s, env, cwdFd);
    ::close(cwdFd);
    ASSERT_TRUE(run.InTime);
    ASSERT_EQ(run.Exit, 0) << run.Out;

    const bool besideUsed = beside == Beside::ReadOnlyFile || folder == Folder::Writable;
    const std::string place = besideUsed        ? app
                              : xdg == Xdg::Set ? config + "/orvtimer"
                                                : home + "/.config/orvtimer";
    EXPECT_EQ(run.Out, place + "/OrvTimer.ini");
    // Asking for the path must not make folders. app is not in the list because it holds the
    // program.
    for (const std::string& d : {home, config, cwd})
        EXPECT_TRUE(Entries(d).empty()) << "finding the place made something in " << d;
}

std::string PlaceName(const testing::TestParamInfo<SettingsPlace::ParamType>& info) {
    const auto [beside, folder, xdg] = info.param;
    return std::string(beside == Beside::Absent ? "no_file" : "read_only_file") +
           (folder == Folder::Writable ? "_writable_folder" : "_read_only_folder") +
           (xdg == Xdg::Set     ? "_xdg_set"
            : xdg == Xdg::Unset ? "_xdg_unset"
                                : "_xdg_relative");
}

// Two by two by three values make twelve runs.
INSTANTIATE_TEST_SUITE_P(Settings, SettingsPlace,
                         testing::Combine(testing::Values(Beside::Absent, Beside::ReadOnlyFile),
                                          testing::Values(Folder::Writable, Folder::ReadOnly),
                                          testing::Values(Xdg::Set, Xdg::Unset, Xdg::Relative)),
                         PlaceName);

// Where the executable lives, who runs it and which earlier files there are:
// which file the copy reads and which it writes.
enum class Layout { InstalledShare, InstalledDesktopEntry, OwnFolder, OthersFolder };
enum class Runner { Root, User };
enum class Earlier { None, Beside, BesideAndConfig };

void PrintTo(Layout l, std::ostream* os) {
    // Indexed by the number of the enumerator, so the order here must follow the enum.
    constexpr const char* names[] = {"installed, share/orvtimer", "installed, desktop entry",
                                     "own folder", "another user's folder"};
    *os << names[static_cast<int>(l)];
}
void PrintTo(Runner r, std::ostream* os) {
    *os << (r == Runner::Root ? "root" : "user");
}
void PrintTo(Earlier e, std::ostream* os) {
    constexpr const char* names[] = {"no earlier file", "file beside", "file beside and config"};
    *os << names[static_cast<int>(e)];
}

// Without root the helper runs as the tester, so the expected owner is the tester and not nobody.
Ids IdsOf(Runner r) {
    if (r == Runner::Root)
        return {0, 0};
    return IsRoot() ? Ids{Nobody().pw_uid, Nobody().pw_gid} : Ids{::geteuid(), ::getegid()};
}

class SettingsHome : public SettingsFiles,
                     public testing::WithParamInterface<std::tuple<Layout, Runner, Earlier>> {};

// Which file is read and which is written are checked apart. Only a copy in the user's own folder
// writes beside itself; the other three layouts write to the config folder, but read the file
// beside the program when the config folder has none.
TEST_P(SettingsHome, InstalledCopiesAndOthersFoldersKeepTheSettingsInTheConfigFolder) {
    const auto [layout, runner, earlier] = GetParam();
    if (!IsRoot() && (runner == Runner::Root || layout == Layout::OthersFolder)) {
        GTEST_SKIP() << "needs root to run as root and to make another user's folder";
    }
    const Ids user = IdsOf(runner);
    // The opposite of user, so a folder given to it has a different owner under either runner.
    const Ids other = runner == Runner::Root ? IdsOf(Runner::User) : IdsOf(Runner::Root);
    ::chmod(Root().c_str(), 0755);
    const std::string prefix = At("prefix"), bin = prefix + "/bin", home = At("home");
    const std::string share = prefix + "/share";
    for (const std::string& d : {prefix, bin, home, share}) {
        ASSERT_EQ(::mkdir(d.c_str(), 0755), 0);
        Give(d, user);
    }
    // An orvtimer folder in share, next to bin, marks an installed copy.
    if (layout == Layout::InstalledShare) {
        ASSERT_EQ(::mkdir((share + "/orvtimer").c_str(), 0755), 0);
    }
    // The desktop entry must be enough by itself, so the orvtimer folder is not made here.
    if (layout == Layout::InstalledDesktopEntry) {
        ASSERT_EQ(::mkdir((share + "/applications").c_str(), 0755), 0);
        WriteBytes(share + "/applications/" + orv::DesktopEntryId + ".desktop",
                   "[Desktop Entry]\n");
    }
    const std::string exe = CopyChildTo(bin);
    if (layout == Layout::OthersFolder) {
        // Open to all, so that only its owner tells it from the user's own.
        Give(bin, other);
        ::chmod(bin.c_str(), 0777);
    }
    const std::string beside = bin + "/OrvTimer.ini";
    // The [Other] part shows later whether the first save carried the entire file over or just the
    // settings.
    const std::string besideText = Section + "\nFontName=Beside\n\n[Other]\nKeep=1\n";
    if (earlier != Earlier::None) {
        WriteBytes(beside, besideText);
        Give(beside, layout == Layout::OthersFolder ? other : user);
    }
    const std::string configFolder = home + "/.config/orvtimer";
    const std::string config = configFolder + "/OrvTimer.ini";
    if (earlier == Earlier::BesideAndConfig) {
        for (const std::string& d : {home + "/.config", configFolder}) {
            // 0700 is the mode checked at the end, which a folder made by the save has to have as
            // well.
            ASSERT_EQ(::mkdir(d.c_str(), 0700), 0);
            Give(d, user);
        }
        WriteBytes(config, Section + "\nFontName=Config\n");
        Give(config, user);
    }

    // No XDG_CONFIG_HOME is passed, so the config folder is the one under home.
    const ChildRun run =
        RunChild(exe, {runner == Runner::Root ? "load-save-found" : "load-save-found-unprivileged"},
                 10s, {"HOME=" + home, "PATH=/usr/bin:/bin"});
    ASSERT_TRUE(run.InTime);
    ASSERT_EQ(run.Exit, 0) << run.Out;

    const bool besideIsHome = layout == Layout::OwnFolder;
    const std::string written = besideIsHome ? beside : config;
    const std::string face = besideIsHome ? (earlier == Earlier::None ? "Arial" : "Beside")
                             : earlier == Earlier::BesideAndConfig ? "Config"
                             : earlier == Earlier::Beside          ? "Beside"
                                                                   : "Arial";
    EXPECT_EQ(run.Out, face + "\n") << "read from the wrong file";
    const std::string text = ReadBytes(written);
    // No file written by the test holds a Left, so 321 shows that the helper saved to this one.
    EXPECT_EQ(FindProfileValue(text, SettingsSection, "Left"), "321") << written << ":\n" << text;
    EXPECT_EQ(FindProfileValue(text, SettingsSection, "FontName"), face);
    struct stat st;
    ASSERT_EQ(::stat(written.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, user.Uid) << "the settings belong to another user";
    std::vector<std::string> besideExe{"settings_child"};
    // Put in front because Entries sorts and O comes before s.
    if (besideIsHome || earlier != Earlier::None)
        besideExe.insert(besideExe.begin(), "OrvTimer.ini");
    EXPECT_EQ(Entries(bin), besideExe);
    if (!besideIsHome) {
        // With both files present the config file is the base of the save, so Keep from the file
        // beside the program must not turn up in it.
        if (earlier != Earlier::None) {
            EXPECT_EQ(ReadBytes(beside), besideText) << "the earlier file was written";
        }
        // A first save carries all of the earlier file along.
        EXPECT_EQ(FindProfileValue(text, "Other", "Keep").has_value(), earlier == Earlier::Beside);
        ASSERT_EQ(::stat(configFolder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_EQ(st.st_uid, user.Uid);
    }
}

std::string HomeName(const testing::TestParamInfo<SettingsHome::ParamType>& info) {
    const auto [layout, runner, earlier] = info.param;
    constexpr const char* layouts[] = {"installed_with_share", "installed_with_desktop_entry",
                                       "own_folder", "others_folder"};
    constexpr const char* earliers[] = {"", "_file_beside", "_file_beside_and_config"};
    return std::string(layouts[static_cast<int>(layout)]) +
           (runner == Runner::Root ? "_root" : "_user") + earliers[static_cast<int>(earlier)];
}

// Four by two by three values make 24 runs.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsHome,
    testing::Combine(testing::Values(Layout::InstalledShare, Layout::InstalledDesktopEntry,
                                     Layout::OwnFolder, Layout::OthersFolder),
                     testing::Values(Runner::Root, Runner::User),
                     testing::Values(Earlier::None, Earlier::Beside, Earlier::BesideAndConfig)),
    HomeName);

TEST_F(SettingsFiles, FolderNameThatIsNotUtf8IsFoundFromAnotherFolder) {
    ::chmod(Root().c_str(), 0755);
    // These two bytes are not valid UTF-8, so a path sent through a lossy conversion would come
    // back different.
    const std::string app = At("\x95\x5C"), cwd = At("cwd");
    ASSERT_EQ(::mkdir(app.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(cwd.c_str(), 0755), 0);
    GiveToChildUser(app);
    const std::string exe = CopyChildTo(app);
    const int cwdFd = ::open(cwd.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Started from another folder, so the answer has to come from where the program is and not
    // from where it was called.
    const ChildRun run = RunChild(exe, {"print-path-unprivileged"}, 10s, {}, cwdFd);
    ::close(cwdFd);
    ASSERT_TRUE(run.InTime);
    EXPECT_EQ(run.Exit, 0) << run.Out;
    EXPECT_EQ(run.Out, app + "/OrvTimer.ini");
}

// A folder deeper than PATH_MAX: /proc/self/exe cannot be read.
TEST_F(SettingsFiles, UnreadableExecutablePathIsNamedAndNothingIsMadeElsewhere) {
    ::chmod(Root().c_str(), 0755);
    // Each level is made and opened relative to the one above, because the full path becomes too
    // long for a system call.
    int fd = ::open(Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::string name(200, 'd');
    // 25 levels of 200 letters and a slash are 5025 bytes, past the 4096 of PATH_MAX on Linux.
    for (int depth = 0; depth < 25; ++depth) {
        ASSERT_EQ(::mkdirat(fd, name.c_str(), 0755), 0);
        const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        ASSERT_GE(fd = next, 0);
    }
    // CopyChildTo needs a full path and cannot be used here. The descriptor is closed before the
    // start, since Linux refuses to run a file that is open for writing.
    const int exe = ::openat(fd, "settings_child", O_WRONLY | O_CREAT | O_CLOEXEC, 0755);
    const std::string program = ReadBytes(SETTINGS_CHILD);
    ASSERT_EQ(::write(exe, program.data(), program.size()), static_cast<ssize_t>(program.size()));
    ::close(exe);

    // The relative name works because RunChild enters fd before the exec.
    const ChildRun run = RunChild("./settings_child", {"print-path-unprivileged"}, 10s,
                                  {"HOME=" + At("home"), "XDG_CONFIG_HOME=" + At("config")}, fd);
    ASSERT_TRUE(run.InTime);
    // A different code from the 3 of a refused save: here the place of the file could not be found
    // at all.
    EXPECT_EQ(run.Exit, 4) << run.Out;
    EXPECT_NE(run.Out.find("/proc/self/exe"), std::string::npos) << run.Out;
    // fdopendir takes over its descriptor and closedir closes it, so a second one is opened for
    // the listing.
    const int at = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* deepest = ::fdopendir(at);
    int entries = 0;
    // Names that begin with a dot are not counted, which leaves out the entries for the folder
    // itself and its parent.
    while (const dirent* entry = ::readdir(deepest))
        entries += entry->d_name[0] != '.';
    ::closedir(deepest);
    ::close(fd);
    EXPECT_EQ(entries, 1) << "a file was made beside the executable or in the working folder";
    // Neither home nor config may have been made, although both were offered to the child.
    EXPECT_EQ(Entries(Root()), std::vector<std::string>{name});
    // QTemporaryDir removes by full paths, which this tree is too deep for.
    EXPECT_EQ(std::system(("rm -rf '" + At(name) + "'").c_str()), 0);
}

} // namespace
