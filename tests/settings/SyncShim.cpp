// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Preloaded into a process to tell what reaches the disk in which order:
// every fsync and rename goes on as asked and is noted, with the path it
// concerns, in the file named by ORV_SYNC_LOG ("fsync PATH", "rename PATH").

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

namespace {

std::string PathOf(int dirfd, const char* name) {
    if (name && name[0] == '/')
        return name;
    char link[64];
    char folder[4096];
    if (dirfd == AT_FDCWD)
        snprintf(link, sizeof link, "/proc/self/cwd");
    else
        snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
    const ssize_t n = readlink(link, folder, sizeof folder - 1);
    const std::string base = n > 0 ? std::string(folder, static_cast<std::size_t>(n)) : "?";
    return name ? base + "/" + name : base;
}

void Note(const char* what, const std::string& path) {
    const char* log = getenv("ORV_SYNC_LOG");
    if (!log)
        return;
    const int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const std::string line = std::string(what) + " " + path + "\n";
    [[maybe_unused]] const ssize_t n = write(fd, line.data(), line.size());
    close(fd);
}

template <typename F> F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int fsync(int fd) {
    Note("fsync", PathOf(fd, nullptr));
    return Next<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd) {
    Note("fsync", PathOf(fd, nullptr));
    return Next<int (*)(int)>("fdatasync")(fd);
}

int rename(const char* from, const char* to) {
    Note("rename", PathOf(AT_FDCWD, from));
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    Note("rename", PathOf(fromDir, from));
    return Next<int (*)(int, const char*, int, const char*)>("renameat")(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    Note("rename", PathOf(fromDir, from));
    return Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(
        fromDir, from, toDir, to, flags);
}
}
