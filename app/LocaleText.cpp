// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Messages and help in the locale's encoding.

#include "LocaleText.h"

#include <cstdio>
#include <cstring>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace orv {
namespace {

std::string LocaleCodeset() {
    // The empty name picks the locale from the environment, and a locale object of its own leaves
    // the process's global locale untouched.
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (!locale)
        return "UTF-8";
    // Copied into a string first, since the C library's text may go away with the locale.
    std::string codeset = ::nl_langinfo_l(CODESET, locale);
    ::freelocale(locale);
    if (codeset == "ANSI_X3.4-1968")
        return "UTF-8";
    return codeset;
}

bool IsUtf8(const std::string& codeset) {
    return ::strcasecmp(codeset.c_str(), "UTF-8") == 0 ||
           ::strcasecmp(codeset.c_str(), "utf8") == 0;
}

void AppendEscaped(std::string& out, unsigned char c) {
    if (c == '\n') {
        out += "\\n";
    } else if (c == '\t') {
        out += "\\t";
    } else {
        // Exactly a backslash, an x, two hex digits and the closing NUL: byte 0x1B becomes \x1B.
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += hex;
    }
}

bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
}

// Converts runs of UTF-8 text into the locale's encoding.
class Encoder {
public:
    // The value -1 is also what iconv_open returns on failure, so text for a codeset iconv does
    // not know passes through as UTF-8.
    explicit Encoder(const std::string& codeset)
        : converter_(IsUtf8(codeset) ? reinterpret_cast<iconv_t>(-1)
                                     : ::iconv_open(codeset.c_str(), "UTF-8")) {}
    ~Encoder() {
        if (converter_ != reinterpret_cast<iconv_t>(-1))
            ::iconv_close(converter_);
    }
    // A copy would close the same converter twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // One character, its UTF-8 bytes in `utf8`.
    void Append(std::string& out, const QByteArray& utf8) {
        if (converter_ == reinterpret_cast<iconv_t>(-1)) {
            out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
            return;
        }
        char buffer[16];
        char* in = const_cast<char*>(utf8.constData());
        std::size_t inLeft = static_cast<std::size_t>(utf8.size());
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        ::iconv(converter_, nullptr, nullptr, nullptr, nullptr);
        // The second call, without input, writes whatever returns a stateful encoding to its
        // initial state, so that escapes and raw bytes can follow any character. When either call
        // fails, nothing in the buffer is used.
        if (::iconv(converter_, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1) ||
            ::iconv(converter_, nullptr, nullptr, &to, &toLeft) == static_cast<std::size_t>(-1))
            out += '?';
        else
            out.append(buffer, static_cast<std::size_t>(to - buffer));
    }

private:
    iconv_t converter_;
};

} // namespace

std::string TextForTheLocale(const QString& text, Lines lines) {
    Encoder encoder(LocaleCodeset());
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // A low surrogate seen here is a lone one: the branch for pairs below steps over the
        // second half of each.
        if (u >= 0xDC00 && u <= 0xDCFF) {
            const auto byte = static_cast<unsigned char>(u - 0xDC00);
            // U+DC1B gives the escape \x1B, while U+DCE9 gives the bare byte 0xE9. Bytes from 0x80
            // to 0x9F stay raw too, as they may be part of a multibyte character.
            if (IsControl(byte) && byte < 0x80)
                AppendEscaped(out, byte);
            else
                out += static_cast<char>(byte);
            continue;
        }
        char32_t c = u;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(u, text[++i].unicode());
        else if (QChar::isSurrogate(u))
            c = 0xFFFD;
        if (IsControl(c) && !(c == '\n' && lines == Lines::Many)) {
            if (c < 0x80)
                AppendEscaped(out, static_cast<unsigned char>(c));
            else
                out += QStringLiteral("\\u%1")
                           .arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0'))
                           .toStdString();
            continue;
        }
        // Converted singly, so a character the encoding lacks costs one '?' and not its
        // neighbours.
        encoder.Append(out, QString::fromUcs4(&c, 1).toUtf8());
    }
    return out;
}

} // namespace orv
