// Settings files that are not what they seem (FIFOs, devices, huge files,
// planted links, UTF-16 text, leftovers of a killed save), and where the
// file lives when the executable's folder is not the user's.

#include "IniFile.h"
#include "Profile.h"
#include "Settings.h"
#include "SettingsPath.h"
#include "Files.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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

const passwd& Nobody() {
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        throw std::runtime_error("no user nobody");
    return *nobody;
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
                names.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// What a node is, to show that nothing replaced or changed it.
struct Node {
    mode_t Mode = 0;
    ino_t Inode = 0;
    dev_t Device = 0;
    off_t Size = 0;
    std::string Content; // of a regular file
    bool operator==(const Node&) const = default;
};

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

struct ChildRun {
    bool InTime = false;
    int Exit = -1;
    std::string Out;
};

// Runs `program` and kills it at the deadline; `dir` is its working folder.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  std::chrono::milliseconds deadline, const std::vector<std::string>& env = {},
                  int dir = -1) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (dir >= 0)
        posix_spawn_file_actions_addfchdir_np(&actions, dir);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(),
                                  env.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (error != 0) {
        ::close(out[0]);
        throw std::runtime_error("cannot start " + program);
    }
    ChildRun run;
    const auto end = std::chrono::steady_clock::now() + deadline;
    pollfd readable{out[0], POLLIN, 0};
    char buffer[4096];
    for (bool open = true; open;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left <= 0ms)
            break;
        if (::poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            continue;
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n > 0)
            run.Out.append(buffer, static_cast<std::size_t>(n));
        open = n > 0;
    }
    int status = 0;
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
    run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class SettingsFiles : public testing::Test {
public:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    void TearDown() override {
        // Folders a test locked must open again for the clean-up.
        for (const std::string& folder : locked_)
            ::chmod(folder.c_str(), 0755);
    }
    std::string Root() const { return dir_.path().toStdString(); }
    std::string At(const std::string& name) const { return Root() + "/" + name; }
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
    const char* Limit = nullptr;    // files limited to this many bytes
    bool RootOnly = false;
};

void PrintTo(const NodeCase& c, std::ostream* os) {
    *os << c.Name;
}

class HostileNode : public SettingsFiles, public testing::WithParamInterface<NodeCase> {};

TEST_P(HostileNode, LoadReturnsAtOnceAndTheSaveIsRefusedLeavingTheNode) {
    const NodeCase& c = GetParam();
    if (c.RootOnly && !IsRoot())
        GTEST_SKIP() << "needs root to plant another user's link";
    std::vector<std::string> watched;
    const std::string path = c.Prepare(*this, watched);
    watched.push_back(path);
    std::vector<std::optional<Node>> before;
    for (const std::string& w : watched)
        before.push_back(NodeAt(w));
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
                         watched.push_back(device);
                         return LinkTo(s, device);
                     }},
        NodeCase{.Name = "socket",
                 .Prepare =
                     [](SettingsFiles& s, auto&) {
                         const std::string path = s.At("OrvTimer.ini");
                         sockaddr_un address{};
                         address.sun_family = AF_UNIX;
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
                         EXPECT_EQ(::truncate(path.c_str(), IniFile::MaxSettingsFileSize + 1), 0);
                         return path;
                     }},
        NodeCase{.Name = "other_users_link_in_a_sticky_folder",
                 .Prepare =
                     [](SettingsFiles& s, auto& watched) {
                         const std::string victim = s.At("victim.ini");
                         WriteBytes(victim, Section + "\nFontName=Victim\n");
                         const std::string shared = s.At("shared");
                         ::mkdir(shared.c_str(), 0777);
                         ::chmod(shared.c_str(), 01777);
                         const std::string path = shared + "/OrvTimer.ini";
                         EXPECT_EQ(::symlink(victim.c_str(), path.c_str()), 0);
                         EXPECT_EQ(::lchown(path.c_str(), Nobody().pw_uid, Nobody().pw_gid), 0);
                         watched.push_back(victim);
                         return path;
                     },
                 .RootOnly = true},
        NodeCase{.Name = "read_only_folder_and_a_full_disk",
                 .Prepare =
                     [](SettingsFiles& s, auto&) {
                         const std::string folder = s.At("locked");
                         ::mkdir(folder.c_str(), 0755);
                         const std::string path = folder + "/OrvTimer.ini";
                         WriteBytes(path, Section + "\nFontName=Mine\n; the rest of my file\n");
                         s.Lock(folder);
                         return path;
                     },
                 .Read = "Mine",
                 .Limit = "60"}),
    [](const auto& info) { return std::string(info.param.Name); });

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

// --- leftovers of a killed save ---

TEST_F(SettingsFiles, SaveRemovesOnlyItsOwnLeftoverNewFiles) {
    const std::string path = At("OrvTimer.ini");
    WriteBytes(path, Section + "\n");
    const std::vector<std::string> kept{"Other.ini.tmp-Ab12Cd", "OrvTimer.ini.old",
                                        "OrvTimer.ini.tmp-Ab12C", "OrvTimer.ini.tmp-Ab12Cd.bak",
                                        "OrvTimer.ini.tmp-Ab_2Cd"};
    for (const std::string& name : kept)
        WriteBytes(At(name), "x");
    WriteBytes(At("OrvTimer.ini.tmp-Ab12Cd"), "half a save");
    WriteBytes(At("OrvTimer.ini.tmp-zZ9000"), "");
    ASSERT_EQ(::mkdir(At("OrvTimer.ini.tmp-folder").c_str(), 0755), 0);
    std::vector<std::string> expected = kept;
    expected.push_back("OrvTimer.ini");
    expected.push_back("OrvTimer.ini.tmp-folder");
    if (IsRoot()) {
        const std::string foreign = At("OrvTimer.ini.tmp-Nobody");
        WriteBytes(foreign, "another user's save");
        ASSERT_EQ(::chown(foreign.c_str(), Nobody().pw_uid, Nobody().pw_gid), 0);
        expected.push_back("OrvTimer.ini.tmp-Nobody");
    }
    std::sort(expected.begin(), expected.end());

    IniFile ini(PathFromBytes(path));
    ini.WriteString(SettingsSection, "Left", "1");
    ini.Commit();
    EXPECT_EQ(Entries(Root()), expected);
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
    const auto encode = [](const std::string& utf8) {
        QStringEncoder encoder(GetParam().Encoding, QStringConverter::Flag::WriteBom);
        const QByteArray bytes = encoder(QString::fromStdString(utf8));
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    };
    const std::string text = "; 設定\r\n[Other]\r\nLeft=1\r\n\r\n" + Section +
                             "\r\nFontName=ＭＳ ゴシック\r\nFontSize=12\r\n";
    const std::string path = At("OrvTimer.ini");
    WriteBytes(path, encode(text));

    IniFile ini(PathFromBytes(path));
    EXPECT_EQ(ini.ReadString(SettingsSection, "FontName", ""), "ＭＳ ゴシック");
    EXPECT_EQ(ini.ReadInteger(SettingsSection, "FontSize", 10), 12);
    ini.WriteString(SettingsSection, "FontName", "Arial");
    ini.WriteInteger(SettingsSection, "Left", 100);
    ini.Commit();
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
    std::string Bytes;
};

void PrintTo(const BytesCase& c, std::ostream* os) {
    *os << c.Name;
}

class FileBytes : public testing::TestWithParam<BytesCase> {};

// What no editor would write must still come back byte for byte.
TEST_P(FileBytes, SurviveDecodingAndEncoding) {
    ProfileFileForm form;
    const std::string text = DecodeProfileFile(GetParam().Bytes, form);
    EXPECT_EQ(EncodeProfileFile(text, form), GetParam().Bytes);
}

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

TEST_P(PathBytes, SurviveTheTripThroughQString) {
    const std::string& bytes = GetParam().Bytes;
    const QString path = PathFromBytes(bytes);
    EXPECT_EQ(PathToBytes(path), bytes);
    const QString utf8 = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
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

TEST_P(SettingsPlace, BesideTheExecutableWhenThereOrWritableElseTheConfigFolder) {
    const auto [beside, folder, xdg] = GetParam();
    ::chmod(Root().c_str(), 0755);
    const std::string app = At("app"), home = At("home"), config = At("config"), cwd = At("cwd");
    for (const std::string& d : {app, home, config, cwd}) {
        ASSERT_EQ(::mkdir(d.c_str(), 0755), 0);
        GiveToChildUser(d);
    }
    const std::string exe = CopyChildTo(app);
    if (beside == Beside::ReadOnlyFile) {
        WriteBytes(app + "/OrvTimer.ini", Section + "\n");
        ::chmod((app + "/OrvTimer.ini").c_str(), 0444);
    }
    if (folder == Folder::ReadOnly) {
        EXPECT_EQ(::chown(app.c_str(), ::geteuid(), ::getegid()), 0);
        Lock(app);
    }
    std::vector<std::string> env{"HOME=" + home, "PATH=/usr/bin:/bin"};
    if (xdg == Xdg::Set)
        env.push_back("XDG_CONFIG_HOME=" + config);
    if (xdg == Xdg::Relative)
        env.push_back("XDG_CONFIG_HOME=config");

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
    if (!besideUsed) {
        struct stat st;
        ASSERT_EQ(::stat(place.c_str(), &st), 0) << "the folder was not made";
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_TRUE(Entries(place).empty()) << "finding the place created the file";
    }
    EXPECT_TRUE(Entries(cwd).empty()) << "something was made in the working folder";
}

std::string PlaceName(const testing::TestParamInfo<SettingsPlace::ParamType>& info) {
    const auto [beside, folder, xdg] = info.param;
    return std::string(beside == Beside::Absent ? "no_file" : "read_only_file") +
           (folder == Folder::Writable ? "_writable_folder" : "_read_only_folder") +
           (xdg == Xdg::Set     ? "_xdg_set"
            : xdg == Xdg::Unset ? "_xdg_unset"
                                : "_xdg_relative");
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsPlace,
                         testing::Combine(testing::Values(Beside::Absent, Beside::ReadOnlyFile),
                                          testing::Values(Folder::Writable, Folder::ReadOnly),
                                          testing::Values(Xdg::Set, Xdg::Unset, Xdg::Relative)),
                         PlaceName);

TEST_F(SettingsFiles, FolderNameThatIsNotUtf8IsFoundFromAnotherFolder) {
    ::chmod(Root().c_str(), 0755);
    const std::string app = At("\x95\x5C"), cwd = At("cwd");
    ASSERT_EQ(::mkdir(app.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(cwd.c_str(), 0755), 0);
    GiveToChildUser(app);
    const std::string exe = CopyChildTo(app);
    const int cwdFd = ::open(cwd.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const ChildRun run = RunChild(exe, {"print-path-unprivileged"}, 10s, {}, cwdFd);
    ::close(cwdFd);
    ASSERT_TRUE(run.InTime);
    EXPECT_EQ(run.Exit, 0) << run.Out;
    EXPECT_EQ(run.Out, app + "/OrvTimer.ini");
}

// A folder deeper than PATH_MAX: /proc/self/exe cannot be read.
TEST_F(SettingsFiles, UnreadableExecutablePathIsNamedAndNothingIsMadeElsewhere) {
    ::chmod(Root().c_str(), 0755);
    int fd = ::open(Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::string name(200, 'd');
    for (int depth = 0; depth < 25; ++depth) {
        ASSERT_EQ(::mkdirat(fd, name.c_str(), 0755), 0);
        const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        ASSERT_GE(fd = next, 0);
    }
    const int exe = ::openat(fd, "settings_child", O_WRONLY | O_CREAT | O_CLOEXEC, 0755);
    const std::string program = ReadBytes(SETTINGS_CHILD);
    ASSERT_EQ(::write(exe, program.data(), program.size()), static_cast<ssize_t>(program.size()));
    ::close(exe);

    const ChildRun run = RunChild("./settings_child", {"print-path-unprivileged"}, 10s,
                                  {"HOME=" + At("home"), "XDG_CONFIG_HOME=" + At("config")}, fd);
    ASSERT_TRUE(run.InTime);
    EXPECT_EQ(run.Exit, 4) << run.Out;
    EXPECT_NE(run.Out.find("/proc/self/exe"), std::string::npos) << run.Out;
    const int at = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* deepest = ::fdopendir(at);
    int entries = 0;
    while (const dirent* entry = ::readdir(deepest))
        entries += entry->d_name[0] != '.';
    ::closedir(deepest);
    ::close(fd);
    EXPECT_EQ(entries, 1) << "a file was made beside the executable or in the working folder";
    EXPECT_EQ(Entries(Root()), std::vector<std::string>{name});
    // QTemporaryDir removes by full paths, which this tree is too deep for.
    EXPECT_EQ(std::system(("rm -rf '" + At(name) + "'").c_str()), 0);
}

} // namespace
