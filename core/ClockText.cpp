// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The formatter for the clock's tokens and the composition of the clock text.

#include "ClockText.h"

#include <algorithm>
#include <array>

namespace orv {

namespace {

constexpr std::array<std::string_view, 7> DayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// A short string under construction: a fixed buffer that drops whatever would
// go past MaxShortString, so building the clock text allocates nothing until
// the result is handed out.
class ShortText {
public:
    void Append(char c) {
        if (size_ < MaxShortString)
            buf_[size_++] = c;
    }
    void Append(std::string_view s) {
        const std::size_t n = std::min(s.size(), MaxShortString - size_);
        s.copy(buf_.data() + size_, n);
        size_ += n;
    }
    // Decimal digits of `value`, zero-padded on the left to at least `minDigits` (at most 4).
    void AppendNumber(long long value, int minDigits) {
        if (minDigits == 2 && value >= 0 && value < 100 && size_ + 2 <= MaxShortString) {
            buf_[size_++] = static_cast<char>('0' + value / 10);
            buf_[size_++] = static_cast<char>('0' + value % 10);
            return;
        }
        std::array<char, 32> text; // sign, padding and up to 20 digits
        char* const end = text.data() + text.size();
        char* p = end;
        unsigned long long magnitude =
            value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
        do {
            *--p = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        while (end - p < minDigits)
            *--p = '0';
        if (value < 0)
            *--p = '-';
        Append(std::string_view(p, static_cast<std::size_t>(end - p)));
    }
    void AppendDashes(std::size_t n) {
        while (n-- > 0)
            Append('-');
    }
    std::string_view View() const { return {buf_.data(), size_}; }
    std::string Str() const { return std::string(buf_.data(), size_); }

private:
    std::array<char, MaxShortString> buf_;
    std::size_t size_ = 0;
};

// ASCII only and independent of the C locale, which Qt sets from the desktop.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsLetter(char c) {
    const char l = Lower(c);
    return l >= 'a' && l <= 'z';
}

bool IsAmPmAt(std::string_view pattern, std::size_t i) {
    constexpr std::string_view token = "am/pm";
    if (pattern.size() - i < token.size())
        return false;
    for (std::size_t k = 0; k < token.size(); ++k)
        if (Lower(pattern[i + k]) != token[k])
            return false;
    return true;
}

// "hh" means the 12-hour clock when an "a" follows before any further "h".
bool TwelveHourFrom(std::string_view pattern, std::size_t from) {
    for (std::size_t i = from; i < pattern.size(); ++i) {
        const char c = Lower(pattern[i]);
        if (c == 'h')
            return false;
        if (c == 'a')
            return true;
    }
    return false;
}

// Without a moment (the clock could not tell it) each field prints as dashes,
// as wide as it mostly is, so the strip keeps its size.
void AppendDateTime(ShortText& out, std::string_view pattern, const LocalDateTime* moment,
                    const Separators& separators) {
    const LocalDateTime t = moment != nullptr ? *moment : LocalDateTime{};
    const auto number = [&](long long value, int digits) {
        if (moment != nullptr)
            out.AppendNumber(value, digits);
        else
            out.AppendDashes(static_cast<std::size_t>(digits));
    };
    const auto text = [&](std::string_view s) {
        if (moment != nullptr)
            out.Append(s);
        else
            out.AppendDashes(s.size());
    };
    char lastLetter = 0; // lower case; decides whether "mm" is month or minute
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (!IsLetter(c)) {
            out.Append(c == '/' ? separators.Date : c == ':' ? separators.Time : c);
            ++i;
            continue;
        }
        if (IsAmPmAt(pattern, i)) {
            // Printed with the pattern's own letters, so its case carries over.
            text(t.Hour < 12 ? pattern.substr(i, 2) : pattern.substr(i + 3, 2));
            lastLetter = 'm';
            i += 5;
            continue;
        }
        const char letter = Lower(c);
        std::size_t end = i + 1;
        while (end < pattern.size() && Lower(pattern[end]) == letter)
            ++end;
        const std::size_t run = end - i;

        if (letter == 'y' && run == 2)
            number((t.Year % 100 + 100) % 100, 2);
        else if (letter == 'y' && run == 4)
            number(t.Year, 4);
        else if (letter == 'm' && run == 2)
            number(lastLetter == 'h' ? t.Minute : t.Month, 2);
        else if (letter == 'd' && run == 2)
            number(t.Day, 2);
        else if (letter == 'd' && run == 3)
            text(DayNames[(t.Weekday % 7 + 7) % 7]);
        else if (letter == 'h' && run == 2) {
            int hour = t.Hour;
            if (TwelveHourFrom(pattern, end)) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            number(hour, 2);
        } else if (letter == 's' && run == 2)
            number(t.Second, 2);
        else
            out.Append(pattern.substr(i, run));

        lastLetter = letter;
        i = end;
    }
}

} // namespace

std::string FormatDateTime(std::string_view pattern, const LocalDateTime& moment,
                           const Separators& separators) {
    ShortText out;
    AppendDateTime(out, pattern, &moment, separators);
    return out.Str();
}

// Each step of the composition cuts at MaxShortString; cutting the one growing
// text once gives the same result, since every step only appends.
std::string ComposeClockText(const ClockFields& fields, const ClockSource& clock,
                             const Separators& separators, ResourceSource& resources) {
    std::string text;
    ComposeClockText(fields, clock, separators, resources, text);
    return text;
}

void ComposeClockText(const ClockFields& fields, const ClockSource& clock,
                      const Separators& separators, ResourceSource& resources, std::string& text) {
    constexpr std::string_view padding = "   ";
    ShortText out;
    out.Append(padding);

    if (fields.DateFormat == 0 && fields.TimeFormat == 0 && !fields.DisplayResource) {
        out.Append(IdleText);
    } else {
        ShortText pattern;
        if (fields.DateFormat < DateFormats.size())
            pattern.Append(DateFormats[fields.DateFormat].Pattern);
        if (fields.TimeFormat != 0 || fields.DisplayResource)
            pattern.Append("  ");
        if (fields.TimeFormat < TimeFormats.size())
            pattern.Append(TimeFormats[fields.TimeFormat].Pattern);

        const std::optional<LocalDateTime> now = clock.Now();
        AppendDateTime(out, pattern.View(), now ? &*now : nullptr, separators);

        if (fields.DisplayResource) {
            const FreeFigures figures = resources.FreeResources();
            out.Append("  U:");
            out.AppendNumber(figures.User, 1);
            out.Append("%  G:");
            out.AppendNumber(figures.Gdi, 1);
            out.Append('%');
        }
    }

    out.Append(padding);
    text.assign(out.View());
}

} // namespace orv
