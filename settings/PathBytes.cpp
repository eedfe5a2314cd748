// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Paths as bytes, through QString and back without loss.

#include "PathBytes.h"

#include "Profile.h"

namespace orv {

// Carries file system bytes through QString by giving each byte that is not part of well-formed
// UTF-8 a lone low surrogate, which decoded text cannot contain. PathFromBytes and PathToBytes are
// inverses for any byte string; RawBytesForMessage escapes ASCII too, so its result is for
// printing and not for PathToBytes, which would turn an escaped 'a' (U+DC61) into U+FFFD.
// BytesShownInWindow makes either form readable.
QString PathFromBytes(std::string_view bytes) {
    QString path;
    path.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t length = 1;
    for (std::size_t i = 0; i < bytes.size(); i += length) {
        // Encoded surrogates are refused here, so ED B3 BF becomes three escapes; decoded to
        // U+DCFF, it would come back as the single byte FF.
        if (const std::optional<char32_t> c = NextUtf8(bytes, i, length))
            path.append(QChar::fromUcs4(*c));
        else
            path.append(
                QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i]))));
    }
    return path;
}

std::string PathToBytes(const QString& path) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(path.size()));
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t u = path[i].unicode();
        // Pairs are tested first, since a low half can look like an escaped byte: U+1F480 is D83D
        // DC80.
        if (QChar::isHighSurrogate(u) && i + 1 < path.size() && path[i + 1].isLowSurrogate())
            AppendUtf8(bytes, QChar::surrogateToUcs4(u, path[++i].unicode()));
        else if (u >= 0xDC80 && u <= 0xDCFF)
            bytes += static_cast<char>(u - 0xDC00);
        else
            AppendUtf8(bytes, QChar::isSurrogate(u) ? 0xFFFD : u);
    }
    return bytes;
}

QString RawBytesForMessage(std::string_view bytes) {
    QString raw;
    raw.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char b : bytes)
        raw.append(QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(b))));
    return raw;
}

QString BytesShownInWindow(const QString& message) {
    QString shown;
    shown.reserve(message.size());
    for (qsizetype i = 0; i < message.size(); ++i) {
        const char16_t u = message[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < message.size() &&
            message[i + 1].isLowSurrogate()) {
            shown.append(message[i]);
            shown.append(message[++i]);
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            // U+DCE9 is shown as \xE9.
            shown += QStringLiteral("\\x") +
                     QString::number(u - 0xDC00, 16).toUpper().rightJustified(2, u'0');
        } else if (u >= 0xDC00 && u < 0xDC80) {
            shown += QChar(static_cast<char16_t>(u - 0xDC00));
        } else {
            shown += QChar::isSurrogate(u) ? QChar(QChar::ReplacementCharacter) : message[i];
        }
    }
    return shown;
}

} // namespace orv
