// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// A process for the settings tests that need one of their own: one to kill
// while it saves, one with its own executable path, one with limits.
//   save-loop PATH            saves two states in turn until killed; says "s" after the first
//   save-times PATH N         saves two states in turn, N saves in all
//   print-path                prints the bytes of SettingsFilePath()
//   print-path-unprivileged   the same as user nobody when run as root
//   load-save-found[-unprivileged]  loads from the place found, prints the face
//                             name read, then saves there with Left at 321
//   save-limited PATH BYTES   saves with files limited to BYTES, as on a full disk
//   save-unprivileged PATH    saves as user nobody when run as root
//   load-save PATH [BYTES]    reads FontName (prints it, or "<default>"), then
//                             saves two keys, files limited to BYTES
// A refused save prints its message and exits with 3; a settings path that
// cannot be found, with 4.

#include "IniFile.h"
#include "PathBytes.h"
#include "Settings.h"
#include "SettingsPath.h"
#include "States.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace orv;
using namespace orv::test;

namespace {

void Save(const char* path, const ClockState& s) {
    SaveSettings(QString::fromUtf8(path), s);
}

int SaveLoop(const char* path, unsigned long times) {
    const ClockState states[2] = {OtherState(), DefaultClockState()};
    for (unsigned long n = 0; n < times; ++n) {
        Save(path, states[n % 2]);
        if (n == 0 && times == ULONG_MAX && ::write(STDOUT_FILENO, "s", 1) != 1)
            return 1;
    }
    return 0;
}

bool LimitFileSize(const char* bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{std::strtoul(bytes, nullptr, 10), RLIM_INFINITY};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

int LoadSave(const char* path) {
    IniFile ini(PathFromBytes(path));
    std::printf("%s\n", ini.ReadString(SettingsSection, "FontName", "<default>").c_str());
    std::fflush(stdout);
    ini.WriteString(SettingsSection, "FontName", "Courier New");
    ini.WriteInteger(SettingsSection, "Left", -20);
    ini.Commit();
    return 0;
}

int LoadSaveFound() {
    const SettingsPlace place = FindSettingsPlace();
    ClockState state = LoadSettings(place);
    std::printf("%s\n", state.Look.Font.Name.c_str());
    std::fflush(stdout);
    state.Look.Left = 321;
    SaveSettings(place, state);
    return 0;
}

bool DropToNobody() {
    if (::geteuid() != 0)
        return true;
    const passwd* nobody = ::getpwnam("nobody");
    return nobody && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
           ::setuid(nobody->pw_uid) == 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "save-loop" && argc == 3)
            return SaveLoop(argv[2], ULONG_MAX);
        if (mode == "save-times" && argc == 4)
            return SaveLoop(argv[2], std::strtoul(argv[3], nullptr, 10));
        if (mode == "print-path" || mode == "print-path-unprivileged") {
            if (mode == "print-path-unprivileged" && !DropToNobody())
                return 1;
            std::fputs(PathToBytes(SettingsFilePath()).c_str(), stdout);
            return 0;
        }
        if (mode == "save-limited" && argc == 4) {
            if (!LimitFileSize(argv[3]))
                return 1;
            Save(argv[2], OtherState());
            return 0;
        }
        if (mode == "load-save-found" || mode == "load-save-found-unprivileged") {
            if (mode == "load-save-found-unprivileged" && !DropToNobody())
                return 1;
            return LoadSaveFound();
        }
        if (mode == "load-save" && (argc == 3 || argc == 4)) {
            if (argc == 4 && !LimitFileSize(argv[3]))
                return 1;
            return LoadSave(argv[2]);
        }
        if (mode == "save-unprivileged" && argc == 3) {
            if (!DropToNobody())
                return 1;
            Save(argv[2], OtherState());
            return 0;
        }
    } catch (const SettingsWriteError& e) {
        std::fputs(e.what(), stdout);
        return 3;
    } catch (const SettingsPathError& e) {
        std::fputs(e.what(), stdout);
        return 4;
    }
    std::fputs("usage: settings_child MODE ARGS\n", stderr);
    return 2;
}
