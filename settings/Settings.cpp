// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The key table and the loading and saving of the clock state.

#include "Settings.h"

#include "IniFile.h"
#include "SettingsHooks.h"

#include <QCoreApplication>

#include <array>
#include <atomic>

namespace orv {
namespace {

enum class ValueKind { Text, YesNo, Integer };

// A key's value on its way between the file and the state: Text for tokens
// and text, Number for integers and yes/no.
struct StoredValue {
    std::string Text;
    std::int32_t Number = 0;
};

// A key's default is what Store gives for DefaultClockState().
struct SettingsKey {
    std::string_view Name;
    ValueKind Kind;
    StoredValue (*Store)(const ClockState&);
    void (*Apply)(const StoredValue&, ClockState&);
};

StoredValue Text(std::string_view text) {
    return {std::string(text), 0};
}
StoredValue Number(std::int32_t number) {
    return {{}, number};
}

// The key's default row stands in for a row out of range.
template <std::size_t N>
StoredValue TokenOf(const std::array<FormatRow, N>& table, std::uint8_t row,
                    std::uint8_t defaultRow) {
    return Text(table[row < N ? row : defaultRow].Token);
}

template <std::size_t N>
void SetRowOfToken(const std::array<FormatRow, N>& table, const StoredValue& v, std::uint8_t& row) {
    if (const std::optional<std::uint8_t> found = RowOfToken(table, v.Text))
        row = *found;
}

// A colour the strip cannot show reads as the key's default, as a malformed
// value does.
Color KnownColorOr(std::int32_t n, Color fallback) {
    const auto c = static_cast<Color>(n);
    return IsKnownColor(c) ? c : fallback;
}

std::int16_t Low16(std::int32_t n) {
    return static_cast<std::int16_t>(n & 0xFFFF);
}

constexpr std::array<SettingsKey, 14> SettingsKeys{{
    {"DateFormat", ValueKind::Text,
     [](const ClockState& s) {
         return TokenOf(DateFormats, s.Fields.DateFormat, DateRow::YYMMDDWWW);
     },
     [](const StoredValue& v, ClockState& s) {
         SetRowOfToken(DateFormats, v, s.Fields.DateFormat);
     }},
    {"TimeFormat", ValueKind::Text,
     [](const ClockState& s) { return TokenOf(TimeFormats, s.Fields.TimeFormat, TimeRow::HHMMSS); },
     [](const StoredValue& v, ClockState& s) {
         SetRowOfToken(TimeFormats, v, s.Fields.TimeFormat);
     }},
    {"DisplayResource", ValueKind::YesNo,
     [](const ClockState& s) { return Number(s.Fields.DisplayResource); },
     [](const StoredValue& v, ClockState& s) { s.Fields.DisplayResource = v.Number; }},
    {"TopMost", ValueKind::YesNo, [](const ClockState& s) { return Number(s.Look.StayOnTop); },
     [](const StoredValue& v, ClockState& s) { s.Look.StayOnTop = v.Number; }},
    {"BackgroundColor", ValueKind::Integer,
     [](const ClockState& s) { return Number(static_cast<std::int32_t>(s.Look.BackgroundColor)); },
     [](const StoredValue& v, ClockState& s) {
         s.Look.BackgroundColor = KnownColorOr(v.Number, DefaultClockState().Look.BackgroundColor);
     }},
    {"FontSize", ValueKind::Integer, [](const ClockState& s) { return Number(s.Look.Font.Size); },
     [](const StoredValue& v, ClockState& s) { s.Look.Font.Size = Low16(v.Number); }},
    {"FontName", ValueKind::Text, [](const ClockState& s) { return Text(s.Look.Font.Name); },
     [](const StoredValue& v, ClockState& s) {
         if (!v.Text.empty())
             s.Look.Font.Name = CutFaceName(v.Text);
     }},
    {"FontColor", ValueKind::Integer,
     [](const ClockState& s) { return Number(static_cast<std::int32_t>(s.Look.Font.FontColor)); },
     [](const StoredValue& v, ClockState& s) {
         s.Look.Font.FontColor = KnownColorOr(v.Number, DefaultClockState().Look.Font.FontColor);
     }},
    {"FontBold", ValueKind::YesNo, [](const ClockState& s) { return Number(s.Look.Font.Bold); },
     [](const StoredValue& v, ClockState& s) { s.Look.Font.Bold = v.Number; }},
    {"FontItalic", ValueKind::YesNo, [](const ClockState& s) { return Number(s.Look.Font.Italic); },
     [](const StoredValue& v, ClockState& s) { s.Look.Font.Italic = v.Number; }},
    {"FontUnderline", ValueKind::YesNo,
     [](const ClockState& s) { return Number(s.Look.Font.Underline); },
     [](const StoredValue& v, ClockState& s) { s.Look.Font.Underline = v.Number; }},
    {"FontStrikeOut", ValueKind::YesNo,
     [](const ClockState& s) { return Number(s.Look.Font.StrikeOut); },
     [](const StoredValue& v, ClockState& s) { s.Look.Font.StrikeOut = v.Number; }},
    {"Left", ValueKind::Integer, [](const ClockState& s) { return Number(s.Look.Left); },
     [](const StoredValue& v, ClockState& s) { s.Look.Left = Low16(v.Number); }},
    // From the side the strip docks to, not from its place: a window manager
    // may keep it below a panel at the top.
    {"TopSide", ValueKind::YesNo, [](const ClockState& s) { return Number(s.Fields.TopSide); },
     [](const StoredValue& v, ClockState& s) { s.Fields.TopSide = v.Number; }},
}};

StoredValue Read(const IniFile& ini, const SettingsKey& key, const StoredValue& fallback) {
    switch (key.Kind) {
    case ValueKind::Text:
        return Text(ini.ReadString(SettingsSection, key.Name, fallback.Text));
    case ValueKind::YesNo:
        return Number(ini.ReadBool(SettingsSection, key.Name, fallback.Number != 0));
    case ValueKind::Integer:
        break;
    }
    return Number(ini.ReadInteger(SettingsSection, key.Name, fallback.Number));
}

void Write(IniFile& ini, const SettingsKey& key, const StoredValue& value) {
    switch (key.Kind) {
    case ValueKind::Text:
        return ini.WriteString(SettingsSection, key.Name, value.Text);
    case ValueKind::YesNo:
        return ini.WriteBool(SettingsSection, key.Name, value.Number != 0);
    case ValueKind::Integer:
        break;
    }
    ini.WriteInteger(SettingsSection, key.Name, value.Number);
}

ClockState Load(const IniFile& ini, const SettingsKeyHook& beforeApply) {
    const ClockState defaults = DefaultClockState();
    // Loading happens while the window is created, when its fields are still
    // zero and its look is the design's: a value that names nothing (an
    // unknown token, an empty face) leaves its item there.
    ClockState state;
    state.Look = defaults.Look;
    try {
        for (const SettingsKey& key : SettingsKeys) {
            StoredValue value = Read(ini, key, key.Store(defaults));
            if (beforeApply)
                beforeApply(key.Name);
            key.Apply(value, state);
        }
    } catch (const std::exception&) {
        return defaults;
    }
    return state;
}

std::atomic<int> savesRunning{0};
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");

struct RunningSave {
    RunningSave() noexcept { ++savesRunning; }
    ~RunningSave() { --savesRunning; }
    RunningSave(const RunningSave&) = delete;
    RunningSave& operator=(const RunningSave&) = delete;
};

void Save(IniFile& ini, const ClockState& state, const SettingsKeyHook& beforeWrite) {
    const RunningSave running;
    // The fourteen writes reach the disk together, so that a crash never
    // leaves half a save; a refused write still keeps the keys before it.
    try {
        for (const SettingsKey& key : SettingsKeys) {
            if (beforeWrite)
                beforeWrite(key.Name);
            Write(ini, key, key.Store(state));
        }
    } catch (const SettingsWriteError&) {
        try {
            ini.Commit();
        } catch (const SettingsWriteError&) {
        }
        throw;
    }
    ini.Commit();
}

} // namespace

bool SaveRunning() noexcept {
    return savesRunning.load() > 0;
}

ClockState LoadSettings(const QString& path, const SettingsKeyHook& beforeApply) {
    return Load(IniFile(path), beforeApply);
}

void SaveSettings(const QString& path, const ClockState& state,
                  const SettingsKeyHook& beforeWrite) {
    IniFile ini(path);
    Save(ini, state, beforeWrite);
}

ClockState LoadSettings(const QString& path) {
    return LoadSettings(path, {});
}

void SaveSettings(const QString& path, const ClockState& state) {
    SaveSettings(path, state, {});
}

ClockState LoadSettings(const SettingsPlace& place) {
    return Load(IniFile(place.File, place.StartingPoint), {});
}

void SaveSettings(const SettingsPlace& place, const ClockState& state) {
    MakeSettingsFolder(place);
    IniFile ini(place.File, place.StartingPoint);
    Save(ini, state, {});
}

} // namespace orv
