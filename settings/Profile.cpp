// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The INI text rules: finding, setting and quoting a key's value.

#include "Profile.h"

namespace orv {
namespace {

// Reads and edits INI text as UTF-8 bytes, without building a model of the file. Lines splits the
// text, Parse classifies one line, and Locate combines them to find a key or the place where it
// belongs; FindProfileValue and SetProfileValue both rest on Locate, so they agree on which
// section and key count. Edits splice into a copy of the text, which leaves comments and unknown
// lines as they were. DecodeProfileFile comes before any of this and EncodeProfileFile after it,
// with the same form passed to both, so that a UTF-16 file stays UTF-16.
constexpr std::string_view Bom = "\xEF\xBB\xBF";

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}
constexpr bool IsBreak(char c) {
    return c == '\r' || c == '\n';
}
// Continuation bytes have the top bits 10, that is 0x80 to 0xBF.
constexpr bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
constexpr bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only A to Z are folded, whatever the locale; bytes of non-ASCII letters must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

// Offsets into the text, with Begin <= End <= Next. Next equals End only for a last line that has
// no line break.
struct Line {
    std::size_t Begin = 0;
    std::size_t End = 0;  // end of the content, where the line break starts
    std::size_t Next = 0; // after the line break
};

// The text's lines, a BOM at its start skipped.
class Lines {
public:
    // Only a view is kept, so the text must outlive this object.
    explicit Lines(std::string_view text)
        : text_(text), pos_(text.substr(0, Bom.size()) == Bom ? Bom.size() : 0) {}

    // For "a\r\nb" the first call gives Begin 0, End 1, Next 3. A break at the very end of the
    // text starts no further empty line.
    bool Read(Line& line) {
        if (pos_ >= text_.size())
            return false;
        line.Begin = pos_;
        std::size_t end = pos_;
        while (end < text_.size() && !IsBreak(text_[end]))
            ++end;
        line.End = end;
        // CRLF is taken as one break; as two it would show an empty line between every two lines.
        if (end < text_.size())
            end += text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n' ? 2 : 1;
        line.Next = pos_ = end;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_;
};

enum class LineKind { Other, Section, Key };

// Name is a view into the parsed text. The value offsets have a meaning only when Kind is Key.
struct ParsedLine {
    LineKind Kind = LineKind::Other;
    std::string_view Name;
    std::size_t ValueBegin = 0; // offsets into the text of the value, blanks dropped
    std::size_t ValueEnd = 0;
};

ParsedLine Parse(std::string_view text, const Line& line) {
    std::size_t start = line.Begin;
    while (start < line.End && IsBlank(text[start]))
        ++start;
    const std::string_view content = text.substr(start, line.End - start);
    ParsedLine parsed;
    if (content.empty() || content.front() == ';')
        return parsed;
    if (content.front() == '[') {
        // The last ']' closes the name, so "[a]b]" names the section "a]b". A line with '[' but no
        // ']' falls through and may still be a key.
        const std::size_t close = content.rfind(']');
        if (close != std::string_view::npos) {
            parsed.Kind = LineKind::Section;
            parsed.Name = Trim(content.substr(1, close - 1));
            return parsed;
        }
    }
    const std::size_t eq = content.find('=');
    if (eq == std::string_view::npos)
        return parsed;
    parsed.Kind = LineKind::Key;
    parsed.Name = Trim(content.substr(0, eq));
    // eq counts from the first non-blank character, hence the added start. In "  k = v " start is
    // 2 and eq is 2, so begin is 5 and moves to 6, while end moves from 8 to 7. For an empty or
    // blank value both offsets meet at the line's end, where SetProfileValue can insert.
    std::size_t begin = start + eq + 1;
    std::size_t end = line.End;
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    parsed.ValueBegin = begin;
    parsed.ValueEnd = end;
    return parsed;
}

struct Match {
    bool HaveSection = false;
    std::size_t AppendAt = 0;    // after the section's last non-blank line
    bool AppendAfterEnd = false; // that line is the last one and has no line break
    std::optional<ParsedLine> Key;
};

// Returns at the first matching key, so a later duplicate in the section is never seen. Lines
// before the first section header belong to no section and do not match, even for an empty section
// name.
Match Locate(std::string_view text, std::string_view section, std::string_view key) {
    Match match;
    bool inSection = false;
    Lines lines(text);
    Line line;
    while (lines.Read(line)) {
        const ParsedLine parsed = Parse(text, line);
        if (parsed.Kind == LineKind::Section) {
            if (inSection)
                break; // only the first matching section counts
            inSection = SameName(parsed.Name, section);
        } else if (!inSection) {
            continue;
        } else if (parsed.Kind == LineKind::Key && SameName(parsed.Name, key)) {
            match.Key = parsed;
            return match;
        } else if (Trim(text.substr(line.Begin, line.End - line.Begin)).empty()) {
            continue;
        }
        // The section's own header gets here too, so an empty section has a place to append. Blank
        // lines do not, so in "[a]\nx=1\n\n[b]\n" AppendAt is 8, ahead of the blank line that
        // separates the sections.
        if (inSection) {
            match.HaveSection = true;
            match.AppendAt = line.Next;
            match.AppendAfterEnd = line.Next == line.End;
        }
    }
    return match;
}

// The first break decides for the whole text, even when styles are mixed.
std::string_view LineBreakOf(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos || text[at] == '\n')
        return "\n";
    return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

// The value as it must stand in the file to read back unchanged.
std::string Encode(std::string_view value) {
    value = value.substr(0, value.find_first_of("\r\n"));
    // FindProfileValue strips one enclosing pair, so a value that already has one needs another
    // around it. Quotes inside need no escape, and a lone quote character stays bare because
    // stripping asks for two bytes.
    const bool quote =
        !value.empty() &&
        (IsBlank(value.front()) || IsBlank(value.back()) ||
         (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()));
    if (!quote)
        return std::string(value);
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted += '"';
    quoted += value;
    quoted += '"';
    return quoted;
}

} // namespace

std::string_view CutUtf8Bytes(std::string_view s, std::size_t maxBytes) {
    if (s.size() <= maxBytes)
        return s;
    // s[cut] is the first byte dropped; if it continues a character, the cut moves back to that
    // character's start. Cutting 61 C3 A9 to 2 bytes sees A9, steps to C3 and keeps only 61.
    std::size_t cut = maxBytes;
    // A UTF-8 character has at most three continuation bytes; more is not UTF-8.
    for (int back = 0; back < 3 && cut > 0 && IsContinuation(s[cut]); ++back)
        --cut;
    if (IsContinuation(s[cut]))
        cut = maxBytes;
    return s.substr(0, cut);
}

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
    const Match match = Locate(text, section, key);
    if (!match.Key)
        return std::nullopt;
    std::string_view value =
        text.substr(match.Key->ValueBegin, match.Key->ValueEnd - match.Key->ValueBegin);
    // The quotes go before the cut, so they do not count towards MaxProfileValue.
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(CutUtf8Bytes(value, MaxProfileValue));
}

std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value) {
    const std::string encoded = Encode(value);
    const Match match = Locate(text, section, key);
    std::string result(text);
    if (match.Key) {
        // Only the value's range is replaced: "k = v" set to "w" becomes "k = w", with the blanks
        // around '=' kept.
        result.replace(match.Key->ValueBegin, match.Key->ValueEnd - match.Key->ValueBegin, encoded);
        return result;
    }
    const std::string_view lineBreak = LineBreakOf(text);
    std::string keyLine;
    // Without this break the new key would run on into the section's unfinished last line.
    if (match.HaveSection && match.AppendAfterEnd)
        keyLine.append(lineBreak);
    keyLine.append(key).append("=").append(encoded).append(lineBreak);
    if (match.HaveSection) {
        result.insert(match.AppendAt, keyLine);
        return result;
    }
    Lines lines(text);
    Line line, last;
    bool any = false;
    while (lines.Read(line)) {
        last = line;
        any = true;
    }
    // Text "a=1" without a final break gets two breaks, one to end the line and one for the blank
    // line: "a=1\n\n[s]\nk=v\n". Text that is empty or only a BOM gets none.
    if (any) {
        if (last.Next == last.End)
            result += lineBreak;
        // A blank line between the old text and the new section.
        if (!Trim(text.substr(last.Begin, last.End - last.Begin)).empty())
            result += lineBreak;
    }
    result.append("[").append(section).append("]").append(lineBreak).append(keyLine);
    return result;
}

// `at` must be less than s.size(). On failure length is 1, so a caller that advances by it skips
// one bad byte and tries again at the next.
std::optional<char32_t> NextUtf8(std::string_view s, std::size_t at, std::size_t& length,
                                 bool surrogates) {
    const auto byte = [s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned lead = byte(at);
    length = 1;
    if (lead < 0x80)
        return lead;
    std::size_t n = 0;
    char32_t c = 0, least = 0;
    if ((lead & 0xE0) == 0xC0)
        n = 2, c = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        n = 3, c = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        n = 4, c = lead & 0x07, least = 0x10000;
    else
        return std::nullopt;
    if (s.size() - at < n)
        return std::nullopt;
    for (std::size_t i = 1; i < n; ++i) {
        if (!IsContinuation(s[at + i]))
            return std::nullopt;
        c = c << 6 | (byte(at + i) & 0x3F);
    }
    // `least` refuses overlong forms: C0 AF decodes to 0x2F, below the 0x80 that two bytes must
    // reach.
    if (c < least || c > 0x10FFFF || (!surrogates && c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    length = n;
    return c;
}

// Expects c to be at most U+10FFFF. U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    const auto put = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | c >> 6);
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | c >> 12);
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | c >> 18);
        put(0x80 | (c >> 12 & 0x3F));
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string DecodeProfileFile(std::string_view bytes, ProfileFileForm& form) {
    // Clears what an earlier decode left, so that an old Tail cannot end up in this file.
    form = {};
    if (bytes.substr(0, 2) == "\xFF\xFE")
        form.Encoding = ProfileEncoding::Utf16LE;
    else if (bytes.substr(0, 2) == "\xFE\xFF")
        form.Encoding = ProfileEncoding::Utf16BE;
    else
        return std::string(bytes);
    const bool little = form.Encoding == ProfileEncoding::Utf16LE;
    const std::size_t units = bytes.size() / 2;
    if (bytes.size() % 2 != 0)
        form.Tail.assign(1, bytes.back());
    const auto unit = [bytes, little](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return little ? second << 8 | first : first << 8 | second;
    };
    const auto isHigh = [](char32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
    const auto isLow = [](char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
    std::string text;
    // Enough for the worst case: one two-byte unit becomes at most three bytes, and a surrogate
    // pair turns four bytes into four.
    text.reserve(bytes.size() * 3 / 2);
    for (std::size_t i = 0; i < units; ++i) {
        char32_t c = unit(i);
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The BOM is an ordinary unit
        // here and becomes EF BB BF, which Lines skips.
        if (isHigh(c) && i + 1 < units && isLow(unit(i + 1)))
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(++i) - 0xDC00);
        AppendUtf8(text, c); // an unpaired surrogate as well, so that it is written back
    }
    return text;
}

std::string EncodeProfileFile(std::string_view text, const ProfileFileForm& form) {
    if (form.Encoding == ProfileEncoding::Utf8)
        return std::string(text) + form.Tail;
    const bool little = form.Encoding == ProfileEncoding::Utf16LE;
    std::string bytes;
    bytes.reserve(text.size() * 2 + form.Tail.size());
    const auto put = [&bytes, little](char32_t u) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        bytes += little ? low : high;
        bytes += little ? high : low;
    };
    std::size_t length = 1;
    for (std::size_t i = 0; i < text.size(); i += length) {
        // Surrogates are let through because DecodeProfileFile stores unpaired ones as three
        // bytes; refusing them would replace each with U+FFFD on saving.
        char32_t c = NextUtf8(text, i, length, true).value_or(0xFFFD);
        if (c >= 0x10000) {
            // The reverse of the pairing in DecodeProfileFile: U+1F600 leaves 0xF600, which splits
            // into D83D and DE00.
            c -= 0x10000;
            put(0xD800 + (c >> 10));
            put(0xDC00 + (c & 0x3FF));
        } else {
            put(c);
        }
    }
    return bytes + form.Tail;
}

bool IsProfileName(std::string_view section, std::string_view key) {
    // An empty section name passes, an empty key does not; that test also has to precede
    // key.front(), which needs a character. A key starting with ';' would be read back as a
    // comment, and one like "[x]" as a section.
    return Trim(section) == section && section.find_first_of("\r\n]") == std::string_view::npos &&
           !key.empty() && Trim(key) == key &&
           key.find_first_of("\r\n=") == std::string_view::npos && key.front() != ';' &&
           key.front() != '[';
}

} // namespace orv
