// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// A refused path in words, translated where it is shown.

#include "FileWalkText.h"

#include "PathBytes.h"

#include <QCoreApplication>

#include <cstring>

namespace orv {
namespace {

using Kind = PathRefusal::Kind;

// %1 is the path, %2 the system's reason; the working folder has no path.
const char* Words(Kind what) {
    // Each literal is both the English wording and the key under which its translation is found:
    // QT_TRANSLATE_NOOP marks it for the translation tools and yields it unchanged. The
    // placeholders must agree with the cases in Put, since a text with %2 whose kind falls to the
    // default there would be shown with a bare "%2".
    switch (what) {
    case Kind::Failed:
        return QT_TRANSLATE_NOOP("orv::FileWalk", "%1: %2");
    case Kind::NoWorkingFolder:
        return QT_TRANSLATE_NOOP("orv::FileWalk", "the working folder: %1");
    case Kind::FolderNotMade:
        return QT_TRANSLATE_NOOP("orv::FileWalk", "cannot make the folder %1: %2");
    case Kind::TooManyLinks:
        return QT_TRANSLATE_NOOP("orv::FileWalk", "%1: too many links");
    case Kind::LinkNotFollowed:
        return QT_TRANSLATE_NOOP("orv::FileWalk",
                                 "the link %1 may not be followed: it is another user's, in a "
                                 "folder open to all that is neither the user's nor the link "
                                 "owner's");
    case Kind::LinkChanged:
        return QT_TRANSLATE_NOOP("orv::FileWalk", "%1: the link changed while it was read");
    case Kind::NotAFolder:
        return QT_TRANSLATE_NOOP("orv::FileWalk", "%1 is not a folder");
    case Kind::IsAFolder:
        return QT_TRANSLATE_NOOP("orv::FileWalk", "%1 is a folder");
    case Kind::FolderMissing:
        return QT_TRANSLATE_NOOP("orv::FileWalk", "the folder %1 does not exist");
    case Kind::NotRegular:
        return QT_TRANSLATE_NOOP("orv::FileWalk",
                                 "%1 is not a regular file (a device, FIFO or socket)");
    case Kind::OthersFile:
        return QT_TRANSLATE_NOOP("orv::FileWalk", "a link leads to %1, another user's file");
    case Kind::ReadOnly:
        return QT_TRANSLATE_NOOP("orv::FileWalk", "%1 is read-only");
    case Kind::LinkToNothing:
        return QT_TRANSLATE_NOOP("orv::FileWalk", "a link leads to %1, which does not exist");
    case Kind::OthersFolder:
        return QT_TRANSLATE_NOOP("orv::FileWalk", "a link leads into %1, another user's folder");
    case Kind::NoNewFile:
        return QT_TRANSLATE_NOOP("orv::FileWalk", "the folder of %1 takes no new file");
    case Kind::WriteFailed:
        return QT_TRANSLATE_NOOP("orv::FileWalk", "writing %1 failed: %2");
    }
    // Reached only for a value that no case covers; Put's default case then makes the message the
    // path alone.
    return "%1";
}

QString Put(const QString& words, const PathRefusal& refusal, const QString& path) {
    // strerror answers in the locale's encoding, and a later call may overwrite its buffer, so the
    // text is copied into a QString at once.
    const QString error = QString::fromLocal8Bit(std::strerror(refusal.Error));
    switch (refusal.What) {
    case Kind::NoWorkingFolder:
        // Here %1 is the reason, so the path argument goes unused.
        return words.arg(error);
    case Kind::Failed:
    case Kind::FolderNotMade:
    case Kind::WriteFailed:
        // Both at once, so that a "%2" in the path stays as it is.
        return words.arg(path, error);
    default:
        return words.arg(path);
    }
}

} // namespace

// The context must be the one the texts in Words are marked with; otherwise the lookup finds
// nothing and translate returns the English text.
QString RefusalText(const PathRefusal& refusal) {
    return Put(QCoreApplication::translate("orv::FileWalk", Words(refusal.What)), refusal,
               RawBytesForMessage(refusal.Path));
}

// Skips the translation lookup, so the log keeps the literal from Words; these are plain ASCII,
// which Latin-1 decodes exactly.
QString RefusalLogText(const PathRefusal& refusal) {
    return Put(QString::fromLatin1(Words(refusal.What)), refusal, PathFromBytes(refusal.Path));
}

} // namespace orv
