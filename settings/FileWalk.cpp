// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Walking a path with openat, and replacing a file through a new file and a rename.

#include "FileWalk.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace orv {
namespace {

constexpr char NewFileMark[] = ".tmp-";
constexpr std::size_t NewFileRandom = 6;
constexpr int MaxLinks = 40; // the kernel's own bound

void PushNames(std::vector<std::string>& todo, std::string_view path) {
    // Kept in reverse, so that the next name is at the back.
    std::vector<std::string> names;
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        if (slash > at)
            names.emplace_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    todo.insert(todo.end(), names.rbegin(), names.rend());
}

struct Level {
    OwnedFd Fd;
    std::string Path; // no trailing '/'; empty for the root
};

using Kind = PathRefusal::Kind;

std::string Shown(const std::string& path) {
    return path.empty() ? "/" : path;
}

PathRefusal Refusal(Kind what, const std::string& path, int error = 0) {
    return {what, Shown(path), error};
}

// The kernel's protected_symlinks rule.
bool MayFollow(const struct stat& folder, const struct stat& link) {
    return !(folder.st_mode & S_ISVTX) || !(folder.st_mode & S_IWOTH) ||
           link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool Synced(int fd) {
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

// A close cut short by a signal has let go of the file all the same, and
// what it held was synced before: retrying would close another file.
bool Closed(int fd) {
    return ::close(fd) == 0 || errno == EINTR;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0); // the only way to read it; set back at once
    ::umask(mask);
    return 0666 & ~mask;
}

// Gives the new file `fd` the owner, group and mode of the file `old` that it
// is to replace. Only root may give a file away, so another user's file is
// never replaced by one of ours. Our own file whose group we are not in gets
// our group instead, without the rights the old group had: they would go to
// other people.
bool TakeOver(int fd, const struct stat& old) {
    struct stat now;
    if (::fstat(fd, &now) != 0)
        return false;
    mode_t mode = old.st_mode & 07777;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (now.st_uid != old.st_uid)
            return false;
        mode &= ~(S_IRWXG | S_ISGID);
    }
    // After the chown, which may clear the set-id bits.
    return ::fchmod(fd, mode) == 0;
}

// A new file of a name no other save uses, made in `folder`.
OwnedFd MakeNewFile(int folder, const std::string& name, std::string& made) {
    constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[NewFileRandom];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
            return OwnedFd();
        made = name + NewFileMark;
        for (const unsigned char r : random)
            made += letters[r % (sizeof letters - 1)];
        const int fd = ::openat(folder, made.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return OwnedFd(fd);
    }
    return OwnedFd();
}

// Makes a rename in `folder` survive a power loss, not only a crash.
void SyncFolder(int folder) {
    const OwnedFd fd(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0)
        Synced(fd.Get());
}

} // namespace

OwnedFd& OwnedFd::operator=(OwnedFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

OwnedFd::~OwnedFd() {
    if (fd_ >= 0)
        ::close(fd_);
}

WalkedPath WalkPath(const std::string& path, MakeFolders make, LastLink lastLink) {
    WalkedPath walked;
    std::vector<std::string> todo;
    std::vector<Level> levels;
    levels.push_back({OwnedFd(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)), {}});
    if (levels.back().Fd.Get() < 0) {
        walked.Stopped = Refusal(Kind::Failed, "/", errno);
        return walked;
    }
    PushNames(todo, path);
    if (path.empty() || path.front() != '/') {
        char* cwd = ::getcwd(nullptr, 0);
        if (!cwd) {
            walked.Stopped = Refusal(Kind::NoWorkingFolder, ".", errno);
            return walked;
        }
        PushNames(todo, cwd);
        std::free(cwd);
    }
    int links = 0;
    while (!todo.empty()) {
        const std::string name = std::move(todo.back());
        todo.pop_back();
        if (name == ".")
            continue;
        if (name == "..") {
            if (levels.size() > 1)
                levels.pop_back();
            continue;
        }
        Level& here = levels.back();
        const std::string next = here.Path + "/" + name;
        const bool last = todo.empty();
        struct stat folder;
        if (::fstat(here.Fd.Get(), &folder) != 0) {
            walked.Stopped = Refusal(Kind::Failed, here.Path, errno);
            return walked;
        }
        struct stat st;
        if (::fstatat(here.Fd.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                walked.Stopped = Refusal(Kind::Failed, next, errno);
                return walked;
            }
            if (last) {
                walked.Folder = std::move(here.Fd);
                walked.FolderOwner = folder.st_uid;
                walked.Name = name;
                walked.Path = next;
                return walked;
            }
            // Never a folder of ours inside another's that a link led to.
            const bool mayMake =
                make == MakeFolders::Yes && (!walked.ThroughLink || folder.st_uid == ::geteuid());
            if (!mayMake) {
                walked.FolderMissing = true;
                walked.Path = next;
                return walked;
            }
            if ((::mkdirat(here.Fd.Get(), name.c_str(), 0700) != 0 && errno != EEXIST) ||
                ::fstatat(here.Fd.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                walked.Stopped = Refusal(Kind::FolderNotMade, next, errno);
                return walked;
            }
        }
        if (S_ISLNK(st.st_mode) && !(last && lastLink == LastLink::Keep)) {
            if (++links > MaxLinks) {
                walked.Stopped = Refusal(Kind::TooManyLinks, next);
                return walked;
            }
            if (!MayFollow(folder, st)) {
                walked.Stopped = Refusal(Kind::LinkNotFollowed, next);
                return walked;
            }
            std::string target(static_cast<std::size_t>(st.st_size) + 1, '\0');
            const ssize_t n =
                ::readlinkat(here.Fd.Get(), name.c_str(), target.data(), target.size());
            if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) {
                walked.Stopped = Refusal(Kind::LinkChanged, next);
                return walked;
            }
            target.resize(static_cast<std::size_t>(n));
            if (target.front() == '/')
                levels.resize(1);
            PushNames(todo, target);
            walked.ThroughLink = true;
            walked.LastIsLink = walked.LastIsLink || last;
            continue;
        }
        if (last) {
            walked.Folder = std::move(here.Fd);
            walked.FolderOwner = folder.st_uid;
            walked.Name = name;
            walked.Path = next;
            walked.Node = st;
            return walked;
        }
        const int fd =
            ::openat(here.Fd.Get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            walked.Stopped = errno == ENOTDIR ? Refusal(Kind::NotAFolder, next)
                                              : Refusal(Kind::Failed, next, errno);
            return walked;
        }
        levels.push_back({OwnedFd(fd), next});
    }
    // The path named a folder (or the root): no file.
    walked.Path = Shown(levels.back().Path);
    walked.Stopped = Refusal(Kind::IsAFolder, walked.Path);
    return walked;
}

std::optional<PathRefusal> WhyNotReplaceable(const WalkedPath& walked) {
    if (walked.Stopped)
        return walked.Stopped;
    if (walked.FolderMissing)
        return Refusal(Kind::FolderMissing, walked.Path);
    const uid_t user = ::geteuid();
    if (walked.Node) {
        const struct stat& st = *walked.Node;
        if (S_ISDIR(st.st_mode))
            return Refusal(Kind::IsAFolder, walked.Path);
        if (!S_ISREG(st.st_mode))
            return Refusal(Kind::NotRegular, walked.Path);
        if (walked.ThroughLink && st.st_uid != user)
            return Refusal(Kind::OthersFile, walked.Path);
        // Root may write anything, so the owner's write bit decides; and a
        // rename must never put a new file in place of a read-only one.
        if (!(st.st_mode & S_IWUSR) || ::faccessat(walked.Folder.Get(), walked.Name.c_str(), W_OK,
                                                   AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
            return Refusal(Kind::ReadOnly, walked.Path);
        return std::nullopt;
    }
    if (walked.LastIsLink)
        return Refusal(Kind::LinkToNothing, walked.Path);
    return WhyNotOwnFolder(walked);
}

std::optional<PathRefusal> WhyNotOwnFolder(const WalkedPath& walked) {
    if (walked.ThroughLink && walked.FolderOwner != ::geteuid())
        return Refusal(Kind::OthersFolder, walked.Path.substr(0, walked.Path.rfind('/')));
    return std::nullopt;
}

std::optional<PathRefusal> ReplaceFile(const WalkedPath& walked, std::string_view bytes,
                                       timespec* written) {
    const int folder = walked.Folder.Get();
    std::string made;
    OwnedFd fd = MakeNewFile(folder, walked.Name, made);
    if (fd.Get() < 0)
        return Refusal(Kind::NoNewFile, walked.Path);
    struct stat mine;
    const bool done =
        (walked.Node ? TakeOver(fd.Get(), *walked.Node) : ::fchmod(fd.Get(), NewFileMode()) == 0) &&
        WriteAll(fd.Get(), bytes) && Synced(fd.Get()) && ::fstat(fd.Get(), &mine) == 0;
    if (!Closed(fd.Release()) || !done ||
        ::renameat(folder, made.c_str(), folder, walked.Name.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(folder, made.c_str(), 0);
        return Refusal(Kind::WriteFailed, walked.Path, error);
    }
    SyncFolder(folder);
    if (written)
        *written = mine.st_mtim;
    return std::nullopt;
}

bool IsNewFileOf(std::string_view entry, std::string_view name) {
    const std::size_t stem = name.size() + sizeof NewFileMark - 1;
    if (entry.size() != stem + NewFileRandom || entry.substr(0, name.size()) != name ||
        entry.substr(name.size(), stem - name.size()) != NewFileMark)
        return false;
    for (const char c : entry.substr(stem))
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z'))
            return false;
    return true;
}

} // namespace orv
