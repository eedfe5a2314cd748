// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The autostart entry: its place, its text and its writing.

#include "Autostart.h"

#include "FileWalk.h"
#include "FileWalkText.h"
#include "PathBytes.h"
#include "SettingsPath.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace orv {
namespace {

// An Exec argument: quoted, with the characters the desktop entry format
// reserves inside quotes escaped, then escaped again as a string value.
QByteArray ExecArgument(const QByteArray& path) {
    // The replace at the end runs over the finished text, so the backslashes added in the loop are
    // doubled as well: /a$b first becomes "/a\$b", then "/a\\$b". A backslash in the path ends up
    // as four.
    QByteArray quoted = "\"";
    for (const char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        // A lone % would start a field code in an Exec line, so it is doubled.
        quoted += c == '%' ? QByteArray("%%") : QByteArray(1, c);
    }
    quoted += '"';
    return quoted.replace("\\", "\\\\");
}

QString NoHome() {
    return QCoreApplication::translate("orvtimer", "no home folder to keep the autostart entry in");
}

// `format` names the entry, then why not.
QString Refusal(const char* format, const std::string& path, const QString& why) {
    // Both values go into one arg() call: with two chained calls, a "%2" inside the path would be
    // taken for the place of the reason.
    return QCoreApplication::translate("orvtimer", format).arg(RawBytesForMessage(path), why);
}

// Removes the entry found at `path`, a link itself where it is one; else
// says why not.
std::optional<QString> RemoveEntry(const WalkedPath& entry, const std::string& path) {
    if (entry.Stopped)
        return RefusalText(*entry.Stopped);
    if (const std::optional<PathRefusal> why = WhyNotOwnFolder(entry))
        return RefusalText(*why);
    // `entry` describes the last name itself, even a link, so AutostartIsOn() walks again to judge
    // what the link leads to. When it says no, a third walk looks for the precise reason, and the
    // general sentence covers what that walk does not refuse.
    if (!AutostartIsOn()) {
        if (const std::optional<PathRefusal> why = WhyNotReplaceable(WalkPath(path)))
            return RefusalText(*why);
        return QCoreApplication::translate("orvtimer", "%1 is not a regular file of the user's own")
            .arg(RawBytesForMessage(entry.Path));
    }
    // unlinkat() takes the name within the folder already walked and does not follow a link at the
    // end. Without AT_REMOVEDIR it refuses a folder.
    if (::unlinkat(entry.Folder.Get(), entry.Name.c_str(), 0) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return std::nullopt;
}

} // namespace

std::string AutostartEntryPath() {
    const std::string config = ConfigHome();
    return config.empty() ? config : config + "/autostart/orvtimer.desktop";
}

QByteArray AutostartEntry(const QByteArray& executable) {
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would be
    // negative and count as control characters.
    for (const char c : executable)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return {};
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Orvane Pro\n"
           "Comment=Clock strip docked to the top or bottom edge of the screen\n"
           "Exec=" +
           ExecArgument(executable) +
           "\n"
           "Icon=orvtimer\n"
           "Terminal=false\n"
           "NoDisplay=true\n";
}

std::optional<QString> TurnAutostartOn(const std::string& executable) {
    const std::string path = AutostartEntryPath();
    if (path.empty())
        return NoHome();
    // The text is built before the walk, so a path that cannot be named fails before any folder is
    // made.
    const QByteArray entry = AutostartEntry(QByteArray::fromStdString(executable));
    if (entry.isEmpty())
        return QCoreApplication::translate(
                   "orvtimer", "the executable's path cannot be named in an autostart entry: %1")
            .arg(RawBytesForMessage(executable));
    const WalkedPath walked = WalkPath(path, MakeFolders::Yes);
    std::optional<PathRefusal> why = WhyNotReplaceable(walked);
    // The write uses the same walk that was just checked, not a fresh look at the path.
    if (!why)
        why = ReplaceFile(walked, std::string_view(entry.constData(), entry.size()));
    if (why)
        return Refusal(QT_TRANSLATE_NOOP("orvtimer", "cannot write %1: %2"), path,
                       RefusalText(*why));
    return std::nullopt;
}

std::optional<QString> TurnAutostartOff() {
    const std::string path = AutostartEntryPath();
    if (path.empty())
        return NoHome();
    // The last link is kept rather than followed, so that removal acts on the link.
    const WalkedPath entry = WalkPath(path, MakeFolders::No, LastLink::Keep);
    // With no folder or no entry there is nothing to remove, which counts as success. A walk that
    // stopped is no proof of absence and goes on to be refused.
    if (entry.FolderMissing || (!entry.Stopped && !entry.Node))
        return std::nullopt;
    if (const std::optional<QString> why = RemoveEntry(entry, path))
        return Refusal(QT_TRANSLATE_NOOP("orvtimer", "cannot remove %1: %2; left as it is"), path,
                       *why);
    return std::nullopt;
}

bool AutostartIsOn() {
    const std::string path = AutostartEntryPath();
    if (path.empty())
        return false;
    const WalkedPath walked = WalkPath(path);
    // The owner is compared only when the walk passed through a link; a regular file reached
    // directly counts whoever owns it.
    return !walked.Stopped && walked.Node && S_ISREG(walked.Node->st_mode) &&
           (!walked.ThroughLink || walked.Node->st_uid == ::geteuid());
}

} // namespace orv
