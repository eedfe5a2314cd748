#include "Settings.h"

#include "IniFile.h"
#include "Profile.h"
#include "ProfileInt.h"
#include "SettingsHooks.h"

#include <QCoreApplication>
#include <QDir>

#include <array>

namespace orv {
namespace {

enum class ValueKind { Token, YesNo, Integer, Text };

// A key's value on its way between the file and the state: Text for tokens
// and text, Number for integers and yes/no.
struct StoredValue {
    std::string Text;
    std::int32_t Number = 0;
};

struct StateView {
    const ClockFields& Fields;
    const Appearance& Look;
    int WindowTop;
};

struct SettingsKey {
    std::string_view Name;
    ValueKind Kind;
    std::string_view Default; // as the file would hold it
    StoredValue (*Store)(const StateView&);
    void (*Apply)(const StoredValue&, ClockFields&, Appearance&);
};

StoredValue Text(std::string_view text) {
    return {std::string(text), 0};
}
StoredValue Number(std::int32_t number) {
    return {{}, number};
}

// Row 1 is the default of both format keys; it stands in for a row out of range.
template <std::size_t N>
StoredValue TokenOf(const std::array<FormatRow, N>& table, std::uint8_t row) {
    return Text(table[row < N ? row : 1].Token);
}

template <std::size_t N>
void SetRowOfToken(const std::array<FormatRow, N>& table, const StoredValue& v, std::uint8_t& row) {
    if (const std::optional<std::uint8_t> found = RowOfToken(table, v.Text))
        row = *found;
}

std::int16_t Low16(std::int32_t n) {
    return static_cast<std::int16_t>(n & 0xFFFF);
}

constexpr std::array<SettingsKey, 14> SettingsKeys{{
    {"DateFormat", ValueKind::Token, "YYMMDDWWW",
     [](const StateView& s) { return TokenOf(DateFormats, s.Fields.DateFormat); },
     [](const StoredValue& v, ClockFields& f, Appearance&) {
         SetRowOfToken(DateFormats, v, f.DateFormat);
     }},
    {"TimeFormat", ValueKind::Token, "HHMMSS",
     [](const StateView& s) { return TokenOf(TimeFormats, s.Fields.TimeFormat); },
     [](const StoredValue& v, ClockFields& f, Appearance&) {
         SetRowOfToken(TimeFormats, v, f.TimeFormat);
     }},
    {"DisplayResource", ValueKind::YesNo, "0",
     [](const StateView& s) { return Number(s.Fields.DisplayResource); },
     [](const StoredValue& v, ClockFields& f, Appearance&) { f.DisplayResource = v.Number; }},
    {"TopMost", ValueKind::YesNo, "1", [](const StateView& s) { return Number(s.Look.StayOnTop); },
     [](const StoredValue& v, ClockFields&, Appearance& a) { a.StayOnTop = v.Number; }},
    {"BackgroundColor", ValueKind::Integer, "8388608",
     [](const StateView& s) { return Number(static_cast<std::int32_t>(s.Look.BackgroundColor)); },
     [](const StoredValue& v, ClockFields&, Appearance& a) {
         a.BackgroundColor = static_cast<Color>(v.Number);
     }},
    {"FontSize", ValueKind::Integer, "10",
     [](const StateView& s) { return Number(s.Look.Font.Size); },
     [](const StoredValue& v, ClockFields&, Appearance& a) { a.Font.Size = Low16(v.Number); }},
    {"FontName", ValueKind::Text, "Arial",
     [](const StateView& s) { return Text(s.Look.Font.Name); },
     [](const StoredValue& v, ClockFields&, Appearance& a) {
         if (!v.Text.empty())
             a.Font.Name = CutUtf8Chars(v.Text, MaxFontName);
     }},
    {"FontColor", ValueKind::Integer, "65535",
     [](const StateView& s) { return Number(static_cast<std::int32_t>(s.Look.Font.FontColor)); },
     [](const StoredValue& v, ClockFields&, Appearance& a) {
         a.Font.FontColor = static_cast<Color>(v.Number);
     }},
    {"FontBold", ValueKind::YesNo, "1", [](const StateView& s) { return Number(s.Look.Font.Bold); },
     [](const StoredValue& v, ClockFields&, Appearance& a) { a.Font.Bold = v.Number; }},
    {"FontItalic", ValueKind::YesNo, "1",
     [](const StateView& s) { return Number(s.Look.Font.Italic); },
     [](const StoredValue& v, ClockFields&, Appearance& a) { a.Font.Italic = v.Number; }},
    {"FontUnderline", ValueKind::YesNo, "0",
     [](const StateView& s) { return Number(s.Look.Font.Underline); },
     [](const StoredValue& v, ClockFields&, Appearance& a) { a.Font.Underline = v.Number; }},
    {"FontStrikeOut", ValueKind::YesNo, "0",
     [](const StateView& s) { return Number(s.Look.Font.StrikeOut); },
     [](const StoredValue& v, ClockFields&, Appearance& a) { a.Font.StrikeOut = v.Number; }},
    {"Left", ValueKind::Integer, "100", [](const StateView& s) { return Number(s.Look.Left); },
     [](const StoredValue& v, ClockFields&, Appearance& a) { a.Left = Low16(v.Number); }},
    {"TopSide", ValueKind::YesNo, "1", [](const StateView& s) { return Number(s.WindowTop == 0); },
     [](const StoredValue& v, ClockFields& f, Appearance&) { f.TopSide = v.Number; }},
}};

std::int32_t DefaultNumber(const SettingsKey& key) {
    return ParseProfileInt(key.Default).value_or(0);
}

StoredValue Read(const IniFile& ini, const SettingsKey& key) {
    switch (key.Kind) {
    case ValueKind::Token:
    case ValueKind::Text:
        return Text(ini.ReadString(SettingsSection, key.Name, key.Default));
    case ValueKind::YesNo:
        return Number(ini.ReadBool(SettingsSection, key.Name, DefaultNumber(key) != 0));
    case ValueKind::Integer:
        break;
    }
    return Number(ini.ReadInteger(SettingsSection, key.Name, DefaultNumber(key)));
}

void Write(IniFile& ini, const SettingsKey& key, const StoredValue& value) {
    switch (key.Kind) {
    case ValueKind::Token:
    case ValueKind::Text:
        return ini.WriteString(SettingsSection, key.Name, value.Text);
    case ValueKind::YesNo:
        return ini.WriteBool(SettingsSection, key.Name, value.Number != 0);
    case ValueKind::Integer:
        break;
    }
    ini.WriteInteger(SettingsSection, key.Name, value.Number);
}

} // namespace

SettingsWriteError::SettingsWriteError(const QString& fullPath)
    : std::runtime_error((fullPath + QStringLiteral(" に書き込めません")).toStdString()),
      path_(fullPath) {}

void ApplyDefaultSettings(ClockFields& fields, Appearance& appearance) {
    for (const SettingsKey& key : SettingsKeys)
        key.Apply({std::string(key.Default), DefaultNumber(key)}, fields, appearance);
}

void LoadSettings(const QString& path, ClockFields& fields, Appearance& appearance,
                  const SettingsKeyHook& beforeApply) {
    const IniFile ini(path);
    try {
        for (const SettingsKey& key : SettingsKeys) {
            StoredValue value = Read(ini, key);
            if (beforeApply)
                beforeApply(key.Name);
            key.Apply(value, fields, appearance);
        }
    } catch (const std::exception&) {
        ApplyDefaultSettings(fields, appearance);
    }
}

void SaveSettings(const QString& path, const ClockFields& fields, const Appearance& appearance,
                  int windowTop, const SettingsKeyHook& beforeWrite) {
    IniFile ini(path);
    const StateView state{fields, appearance, windowTop};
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

void LoadSettings(const QString& path, ClockFields& fields, Appearance& appearance) {
    LoadSettings(path, fields, appearance, {});
}

void SaveSettings(const QString& path, const ClockFields& fields, const Appearance& appearance,
                  int windowTop) {
    SaveSettings(path, fields, appearance, windowTop, {});
}

} // namespace orv
