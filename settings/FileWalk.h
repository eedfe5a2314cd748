// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Reaching a file of ours through its path's folders and links, and
// replacing it whole: the rules the settings file and the autostart entry
// share.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <sys/stat.h>
#include <time.h>

namespace orv {

// Why a path cannot be used, for the caller to put into words in the
// user's language: what stopped it, the path as bytes, and the system's
// errno where it said why.
struct PathRefusal {
    enum class Kind {
        Failed,          // the system refused Path: Error
        NoWorkingFolder, // the working folder cannot be found: Error
        FolderNotMade,   // the folder Path cannot be made: Error
        TooManyLinks,    // the links from Path loop, or run too long
        LinkNotFollowed, // by the protected_symlinks rule
        LinkChanged,     // while it was read
        NotAFolder,      // a part on the way
        IsAFolder,       // the file itself
        FolderMissing,   // of the file
        NotRegular,      // a device, FIFO or socket
        OthersFile,      // reached through a link
        ReadOnly,        // to its owner
        LinkToNothing,   // the path's last link
        OthersFolder,    // holding the file, reached through a link
        NoNewFile,       // the folder of Path makes none
        WriteFailed,     // the new file for Path: Error
    };
    Kind What;
    std::string Path;
    int Error = 0;
};

// An open file descriptor, closed with its owner.
class OwnedFd {
public:
    OwnedFd() = default;
    explicit OwnedFd(int fd) : fd_(fd) {}
    OwnedFd(OwnedFd&& other) noexcept : fd_(other.Release()) {}
    OwnedFd& operator=(OwnedFd&& other) noexcept;
    ~OwnedFd();
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

// Where a path leads, found a folder at a time with openat and O_NOFOLLOW, so
// that nothing on the way can turn into a link between a look and its use.
// A link is followed only where the kernel's protected_symlinks rule would,
// whatever the kernel is set to: never a link in a sticky world-writable
// folder that belongs neither to the user nor to the folder's owner.
struct WalkedPath {
    OwnedFd Folder;                  // holds Name; none when the walk stopped short
    std::string Name;                // the last part: never a link when Folder is open
    std::string Path;                // the path with its links followed, as bytes
    std::optional<struct stat> Node; // what Name is; none when missing
    bool ThroughLink = false;        // a link was followed on the way
    bool LastIsLink = false;         // the path's own last part was a link
    bool FolderMissing = false;
    uid_t FolderOwner = 0; // of Folder
    // Why the walk stopped short when it did not only miss a folder: a
    // link that loops or may not be followed, a part that is no folder.
    std::optional<PathRefusal> Stopped;
};

enum class MakeFolders { No, Yes };
enum class LastLink { Follow, Keep };

// Walks `path` (relative ones from the working folder). With
// MakeFolders::Yes, makes each missing folder on the way, mode 0700, but
// never inside another user's folder reached through a link. With
// LastLink::Keep, a link that is the path's last part is where the walk
// ends: Name is that link, Node its own stat.
WalkedPath WalkPath(const std::string& path, MakeFolders make = MakeFolders::No,
                    LastLink lastLink = LastLink::Follow);

// Why a new file may not take the place of what `walked` leads to, or
// nothing when it may: a part that stopped the walk, anything but a regular
// file, a link that leads nowhere, another user's file or folder reached
// through a link (the user's own links to the user's own files are fine), a
// file whose owner may not write it, even when root. Another user's file
// reached without a link is left to ReplaceFile, which gives it back to its
// owner where it can.
std::optional<PathRefusal> WhyNotReplaceable(const WalkedPath& walked);

// OthersFolder when a link led `walked` into a folder that is not the user's.
std::optional<PathRefusal> WhyNotOwnFolder(const WalkedPath& walked);

// Replaces `walked` (WhyNotReplaceable said nothing) by `bytes`: a new file
// beside it, in the same folder, written, flushed to the disk, then renamed
// over it, so that a reader sees the old file or the new one, whole. The
// new file keeps the owner, group and mode of the old one; another user's
// file that only root could give back is refused, and our own file whose
// group we are not in takes our group without the old group's rights. A
// new file takes the mode files are made with. The new file's name is
// Name + ".tmp-" + six letters or digits. Returns why it failed; the old file
// is then as it was.
// `written` receives the new file's time of last change, by the file
// system's clock.
std::optional<PathRefusal> ReplaceFile(const WalkedPath& walked, std::string_view bytes,
                                       timespec* written = nullptr);

// Whether `entry` is a name ReplaceFile gives to a new file for `name`.
bool IsNewFileOf(std::string_view entry, std::string_view name);

} // namespace orv
