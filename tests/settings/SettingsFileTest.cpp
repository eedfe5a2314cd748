// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Loading and saving the clock state through a real file.

#include "Files.h"
#include "Profile.h"
#include "Settings.h"
#include "SettingsHooks.h"
#include "States.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace orv;
using namespace orv::test;

namespace {

// Checks how the clock state travels between memory and an INI file in a temporary folder. The
// parameterised tests either write file text and compare what LoadSettings returns, or save a
// changed default state and look at both the raw text and the state read back. The rest cover
// refused saves, bytes that must survive a save, and failures raised through the hook that
// LoadSettings and SaveSettings accept. This array lists the keys in the order a save reaches
// them, and the test of a refusal at the nth write depends on that order.
constexpr std::array<const char*, 14> KeyOrder{
    "DateFormat", "TimeFormat", "DisplayResource", "TopMost",    "BackgroundColor", "FontSize",
    "FontName",   "FontColor",  "FontBold",        "FontItalic", "FontUnderline",   "FontStrikeOut",
    "Left",       "TopSide"};

const std::string Head = "[Orvane Pro 1.00]\n";

// googletest builds a new fixture object for every test, so no test sees the files of another.
class SettingsFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Path() const { return dir_.filePath("OrvTimer.ini"); }
    void Save(const ClockState& s) const { SaveSettings(Path(), s); }
    // Looks the key up in the raw bytes, not through LoadSettings, so a mistake made the same way
    // in loading and saving cannot hide itself. The marker <missing> keeps an absent key apart
    // from one with an empty value.
    std::string Value(const char* key) const {
        return FindProfileValue(ReadBytes(Path()), SettingsSection, key).value_or("<missing>");
    }
    // Hidden entries and folders are listed too, so a leftover working file shows up under
    // whatever name it has.
    QStringList Entries() const {
        return QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }

    QTemporaryDir dir_;
};

// Saving the defaults must produce example.ini byte for byte, so a change to a default, to the key
// order or to the way a value is written needs the same change in that example file.
TEST_F(SettingsFile, FirstRunStartsWithDefaultsAndSavesTheExampleFile) {
    const ClockState defaults = DefaultClockState();
    EXPECT_EQ(LoadSettings(Path()), defaults);
    EXPECT_FALSE(QFileInfo::exists(Path())) << "loading never creates the file";

    Save(defaults);
    EXPECT_EQ(ReadBytes(Path()), ReadBytes(SETTINGS_DATA "/example.ini"));
}

// Expect starts from the default state and alters just the items the file should change, so an
// empty function says that the text must leave the defaults in place.
struct LoadCase {
    const char* Name;
    std::string File;
    std::function<void(ClockFields&, Appearance&)> Expect; // changes from the defaults
};

// googletest finds PrintTo by argument-dependent lookup and uses it in its messages; without it a
// case would appear as the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.Name;
}

class LoadValues : public SettingsFile, public testing::WithParamInterface<LoadCase> {};

// 26 capitals and 14 small letters, one byte each. The first 31 end at the small e.
const std::string Name40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
// 40 characters in 120 bytes tell a limit in characters from one in bytes: 31 characters are 31 *
// 3 = 93 bytes, while a cut at 31 bytes would split the eleventh character.
const std::string Kana40 = [] {
    std::string s;
    for (int i = 0; i < 40; ++i)
        s += "\xE3\x82\xA2"; // one character, three bytes
    return s;
}();

// The comparison covers the complete state, so a value that lands in the wrong field fails as well
// as one that is not read.
TEST_P(LoadValues, AppliesEachKeyByItsKind) {
    const LoadCase& c = GetParam();
    WriteBytes(Path(), c.File);
    ClockState expected = DefaultClockState();
    c.Expect(expected.Fields, expected.Look);
    EXPECT_EQ(LoadSettings(Path()), expected);
}

using F = ClockFields&;
using A = Appearance&;

// FontSize and Left keep their low 16 bits, read as signed: 65546 is 65536 + 10 and gives 10, the
// default size; 32768 becomes -32768; $10064 is 65536 + 100 and gives the default Left. Malformed
// text such as 12pt falls back to the default, and so does an empty TopMost, while an empty row
// token means no row. When a section appears twice the first one counts, so Left=2 in the second
// is ignored. Desktop colours are accepted at 0x8000000F, but 0x80000019 and 0x8000001F give the
// default.
INSTANTIATE_TEST_SUITE_P(
    Settings, LoadValues,
    testing::Values(
        LoadCase{"all_missing", Head, [](F, A) {}},
        LoadCase{"token_in_lower_case", Head + "DateFormat=yymmddwww\n",
                 [](F f, A) { f.DateFormat = DateRow::None; }},
        LoadCase{"empty_token", Head + "DateFormat=\nTimeFormat=\n",
                 [](F f, A) { f.DateFormat = DateRow::None, f.TimeFormat = TimeRow::None; }},
        LoadCase{"none_token", Head + "TimeFormat=(NONE)\n",
                 [](F f, A) { f.TimeFormat = TimeRow::None; }},
        LoadCase{"time_am_pm", Head + "TimeFormat=HHMMSSAMPM\n",
                 [](F f, A) { f.TimeFormat = TimeRow::HHMMSSAMPM; }},
        LoadCase{"date_last_row", Head + "DateFormat=MMDD\n",
                 [](F f, A) { f.DateFormat = DateRow::MMDD; }},
        LoadCase{"key_in_other_case", Head + "datEFormat=YYYYMMDD\n",
                 [](F f, A) { f.DateFormat = DateRow::YYYYMMDD; }},
        LoadCase{"section_in_other_case", "[ orvane PRO 1.00 ]\nLeft=7\n",
                 [](F, A a) { a.Left = 7; }},
        LoadCase{"other_sections_ignored",
                 "[Other]\nLeft=1\n" + Head + "\n[Orvane Pro 1.00]\nLeft=2\n", [](F, A) {}},
        LoadCase{"crlf_file", "[Orvane Pro 1.00]\r\nDateFormat=MMDD\r\nLeft=7\r\n",
                 [](F f, A a) { f.DateFormat = DateRow::MMDD, a.Left = 7; }},
        LoadCase{"colour_0x", Head + "FontColor=0x800000\n",
                 [](F, A a) { a.Font.FontColor = clNavy; }},
        LoadCase{"colour_0X", Head + "FontColor=0X800000\n",
                 [](F, A a) { a.Font.FontColor = clNavy; }},
        LoadCase{"colour_dollar", Head + "FontColor=$800000\n",
                 [](F, A a) { a.Font.FontColor = clNavy; }},
        LoadCase{"colour_decimal", Head + "FontColor=8388608\n",
                 [](F, A a) { a.Font.FontColor = clNavy; }},
        LoadCase{"colour_hash_malformed", Head + "BackgroundColor=#800000\nFontColor=#800000\n",
                 [](F, A) {}},
        LoadCase{"colour_dark_red", Head + "BackgroundColor=0x80\n",
                 [](F, A a) { a.BackgroundColor = 0x000080; }},
        LoadCase{"colour_no_colour_is_the_default",
                 Head + "BackgroundColor=-1\nFontColor=2147483647\n", [](F, A) {}},
        LoadCase{"colour_of_the_desktop",
                 Head + "BackgroundColor=0x8000000F\nFontColor=-2147483640\n",
                 [](F, A a) { a.BackgroundColor = 0x8000000F, a.Font.FontColor = 0x80000008; }},
        LoadCase{"colour_of_the_desktop_beyond_the_last",
                 Head + "BackgroundColor=0x8000001F\nFontColor=0x80000019\n", [](F, A) {}},
        LoadCase{"yes_two", Head + "DisplayResource=2\n", [](F f, A) { f.DisplayResource = true; }},
        LoadCase{"yes_minus_one", Head + "DisplayResource=-1\n",
                 [](F f, A) { f.DisplayResource = true; }},
        LoadCase{"yes_is_malformed", Head + "DisplayResource=yes\n", [](F, A) {}},
        LoadCase{"top_most_no", Head + "TopMost=0\n", [](F, A a) { a.StayOnTop = false; }},
        LoadCase{"top_most_malformed", Head + "TopMost=true\n[x]\n", [](F, A) {}},
        LoadCase{"top_most_no_word", Head + "TopMost=no\n", [](F, A) {}},
        LoadCase{"top_most_empty", Head + "TopMost=\n", [](F, A) {}},
        LoadCase{"top_side_no", Head + "TopSide=0\n", [](F f, A) { f.TopSide = false; }},
        LoadCase{"font_size_blanks", Head + "FontSize=  12\n", [](F, A a) { a.Font.Size = 12; }},
        LoadCase{"font_size_quoted_blanks", Head + "FontSize=\"  12\"\n",
                 [](F, A a) { a.Font.Size = 12; }},
        LoadCase{"font_size_pt", Head + "FontSize=12pt\n", [](F, A) {}},
        LoadCase{"font_size_low_16_bits", Head + "FontSize=65546\n", [](F, A) {}},
        LoadCase{"font_size_signed_16_bits", Head + "FontSize=32768\n",
                 [](F, A a) { a.Font.Size = -32768; }},
        LoadCase{"left_negative", Head + "Left=-50\n", [](F, A a) { a.Left = -50; }},
        LoadCase{"left_far_right", Head + "Left=5000\n", [](F, A a) { a.Left = 5000; }},
        LoadCase{"left_low_16_bits", Head + "Left=$10064\n", [](F, A) {}},
        LoadCase{"font_name_cut", Head + "FontName=" + Name40 + "\n",
                 [](F, A a) { a.Font.Name = Name40.substr(0, 31); }},
        LoadCase{"font_name_cut_by_characters", Head + "FontName=" + Kana40 + "\n",
                 [](F, A a) { a.Font.Name = Kana40.substr(0, 31 * 3); }},
        LoadCase{"font_name_empty", Head + "FontName=\n", [](F, A) {}},
        LoadCase{"font_name_blanks_kept_in_quotes", Head + "FontName=\" MS Gothic\"\n",
                 [](F, A a) { a.Font.Name = " MS Gothic"; }},
        LoadCase{"style", Head + "FontBold=0\nFontItalic=0\nFontUnderline=1\nFontStrikeOut=1\n",
                 [](F, A a) {
                     // The defaults are bold and italic without underline or strike-out, so this
                     // case turns all four over.
                     a.Font.Bold = a.Font.Italic = false;
                     a.Font.Underline = a.Font.StrikeOut = true;
                 }}),
    [](const auto& info) { return std::string(info.param.Name); });

// An exception from the hook, at whichever of the 14 keys it comes, must give the defaults in full
// and no mix with values from the file. A key that never reached the hook would load the saved
// state and fail here too.
TEST_F(SettingsFile, FailureWhileApplyingSetsEveryItemToItsDefault) {
    Save(OtherState());
    for (const char* failing : KeyOrder) {
        const ClockState loaded = LoadSettings(Path(), [failing](std::string_view key) {
            if (key == failing)
                throw std::runtime_error("cannot apply");
        });
        EXPECT_EQ(loaded, DefaultClockState()) << failing;
    }
}

// Key and Written name one entry to check as text. The whole state is checked by loading it again,
// so Change may alter more than that entry, as the case "everything" does.
struct SaveCase {
    const char* Name;
    std::function<void(ClockState&)> Change; // from the defaults
    const char* Key;
    const char* Written;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.Name;
}

class SaveValues : public SettingsFile, public testing::WithParamInterface<SaveCase> {};

// The two checks catch different mistakes: a token written and read in the same wrong form would
// pass the round trip, and damage to another key would pass the look at this one.
TEST_P(SaveValues, WritesEachKeyByItsKindAndReadsBack) {
    const SaveCase& c = GetParam();
    ClockState state = DefaultClockState();
    c.Change(state);
    Save(state);
    EXPECT_EQ(Value(c.Key), c.Written);
    EXPECT_EQ(LoadSettings(Path()), state);
}

// Colours are saved as signed 32-bit decimals: 0x80000008 is 2147483656 unsigned, and less
// 4294967296 that is -2147483640. The 1122867 of the last case is 0x112233. The face with a blank
// at each end must come back with both.
INSTANTIATE_TEST_SUITE_P(
    Settings, SaveValues,
    testing::Values(
        SaveCase{"time_am_pm", [](ClockState& s) { s.Fields.TimeFormat = TimeRow::HHMMAMPM; },
                 "TimeFormat", "HHMMAMPM"},
        SaveCase{"no_date", [](ClockState& s) { s.Fields.DateFormat = DateRow::None; },
                 "DateFormat", "(NONE)"},
        SaveCase{"resources", [](ClockState& s) { s.Fields.DisplayResource = true; },
                 "DisplayResource", "1"},
        SaveCase{"normal_form", [](ClockState& s) { s.Look.StayOnTop = false; }, "TopMost", "0"},
        SaveCase{"docked_at_bottom", [](ClockState& s) { s.Fields.TopSide = false; }, "TopSide",
                 "0"},
        SaveCase{"system_colour_is_signed",
                 [](ClockState& s) { s.Look.Font.FontColor = 0x80000008; }, "FontColor",
                 "-2147483640"},
        SaveCase{"left_negative", [](ClockState& s) { s.Look.Left = -50; }, "Left", "-50"},
        SaveCase{"font_size", [](ClockState& s) { s.Look.Font.Size = 72; }, "FontSize", "72"},
        SaveCase{"face_with_blanks", [](ClockState& s) { s.Look.Font.Name = " Gothic "; },
                 "FontName", " Gothic "},
        SaveCase{"style", [](ClockState& s) { s.Look.Font.StrikeOut = true; }, "FontStrikeOut",
                 "1"},
        SaveCase{"everything", [](ClockState& s) { s = OtherState(); }, "BackgroundColor",
                 "1122867"}),
    [](const auto& info) { return std::string(info.param.Name); });

// An index that stands for no row must be written as the token of the default and must not stop
// the save.
TEST_F(SettingsFile, IndexOutOfRangeSavesTheDefaultToken) {
    ClockState state = DefaultClockState();
    state.Fields.DateFormat = DateRow::Count;
    state.Fields.TimeFormat = 200;
    Save(state);
    EXPECT_EQ(Value("DateFormat"), "YYMMDDWWW");
    EXPECT_EQ(Value("TimeFormat"), "HHMMSS");
}

// Loading cuts the name to 31 characters, and the save then replaces the longer name in the file
// with the cut one.
TEST_F(SettingsFile, LongFaceNameIsSavedBackCut) {
    WriteBytes(Path(), Head + "FontName=" + Name40 + "\n");
    Save(LoadSettings(Path()));
    EXPECT_EQ(Value("FontName"), Name40.substr(0, 31));
}

// Values found in the section are replaced where they stand: datEFormat keeps its spelling, its
// indent and the blanks after the value. The twelve missing keys go after the last line with text
// in the section, ahead of the blank line, in KeyOrder order and with CRLF line ends. DateFormat
// in [Other] is not touched, and the last line still ends without a line break.
TEST_F(SettingsFile, SaveKeepsEveryOtherByte) {
    const std::string before = "; kept\r\n"
                               "[Other]\r\n"
                               "DateFormat=MMDD\r\n"
                               "\r\n"
                               "[orvane pro 1.00]\r\n"
                               "  datEFormat = yymmdd   \r\n"
                               "Unknown = x\r\n"
                               "; inner\r\n"
                               "FontName=\"Old Face\"\r\n"
                               "\r\n"
                               "[Last]\r\n"
                               "A=b";
    WriteBytes(Path(), before);
    // Mode 0640 differs from the 0644 that a new file usually gets under a umask of 022, so a
    // replacement that lost the mode would show.
    QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadGroup);
    Save(DefaultClockState());
    EXPECT_EQ(ReadBytes(Path()), "; kept\r\n"
                                 "[Other]\r\n"
                                 "DateFormat=MMDD\r\n"
                                 "\r\n"
                                 "[orvane pro 1.00]\r\n"
                                 "  datEFormat = YYMMDDWWW   \r\n"
                                 "Unknown = x\r\n"
                                 "; inner\r\n"
                                 "FontName=Arial\r\n"
                                 "TimeFormat=HHMMSS\r\n"
                                 "DisplayResource=0\r\n"
                                 "TopMost=1\r\n"
                                 "BackgroundColor=8388608\r\n"
                                 "FontSize=10\r\n"
                                 "FontColor=65535\r\n"
                                 "FontBold=1\r\n"
                                 "FontItalic=1\r\n"
                                 "FontUnderline=0\r\n"
                                 "FontStrikeOut=0\r\n"
                                 "Left=100\r\n"
                                 "TopSide=1\r\n"
                                 "\r\n"
                                 "[Last]\r\n"
                                 "A=b");
    // Qt reports the rights of the current user beside those of the owner. They depend on who runs
    // the test, so they are masked out before the comparison.
    const auto userBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFileInfo(Path()).permissions() & ~userBits,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    EXPECT_EQ(Entries(), QStringList{"OrvTimer.ini"});
}

// Prepare builds the obstacle inside the fixture's folder. The path it returns need not exist, as
// folder_missing shows.
struct RefusalCase {
    const char* Name;
    std::function<QString(const QTemporaryDir&)> Prepare; // returns the settings path
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.Name;
}

class RefusedSave : public SettingsFile, public testing::WithParamInterface<RefusalCase> {};

// A refusal has to leave no trace in the file, the state or the folder. The second pass repeats
// the same save, so something left behind by the first that changed the outcome would be caught.
TEST_P(RefusedSave, RaisesTheMessageAndLeavesFileAndStateAsTheyWere) {
    const QString path = GetParam().Prepare(dir_);
    // This also runs for a missing file and for a folder; the test needs just the same answer
    // before and after the save.
    const std::string before = ReadBytes(path);
    const ClockState original = OtherState();
    for (int save = 0; save < 2; ++save) {
        const ClockState state = original;
        try {
            SaveSettings(path, state);
            ADD_FAILURE() << "the save went through";
        } catch (const SettingsWriteError& e) {
            const QString full = QFileInfo(path).absoluteFilePath();
            EXPECT_EQ(e.what(), (QStringLiteral("Cannot write to ") + full).toStdString());
            EXPECT_EQ(e.Path(), full);
        }
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(state, original);
    }
    // QDir::Files leaves folders out, so the count is 1 for the read-only files and 0 where the
    // path is missing or a folder. A forgotten hidden file would raise it.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(),
              QFileInfo(path).isFile() ? 1 : 0);
}

// The content is written before the write bits go, since afterwards an ordinary user could not
// open the file for writing. The mode becomes 0444.
QString ReadOnlyWith(const QTemporaryDir& dir, const std::string& content) {
    const QString path = dir.filePath("OrvTimer.ini");
    WriteBytes(path, content);
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return path;
}

INSTANTIATE_TEST_SUITE_P(Settings, RefusedSave,
                         testing::Values(RefusalCase{"read_only_file",
                                                     [](const QTemporaryDir& d) {
                                                         return ReadOnlyWith(d, "; mine\n" + Head);
                                                     }},
                                         RefusalCase{"read_only_file_same_values",
                                                     [](const QTemporaryDir& d) {
                                                         const QString path =
                                                             d.filePath("OrvTimer.ini");
                                                         // The test saves OtherState as well, so its save
                                                         // would not alter one byte, and it must be refused
                                                         // all the same.
                                                         SaveSettings(path, OtherState());
                                                         return ReadOnlyWith(d, ReadBytes(path));
                                                     }},
                                         RefusalCase{"folder_missing",
                                                     [](const QTemporaryDir& d) {
                                                         // The subfolder is not there, and a save to such a
                                                         // path is refused instead of making it.
                                                         return d.filePath("missing/OrvTimer.ini");
                                                     }},
                                         RefusalCase{"folder_in_place_of_file",
                                                     [](const QTemporaryDir& d) {
                                                         QDir(d.path()).mkdir("OrvTimer.ini");
                                                         return d.filePath("OrvTimer.ini");
                                                     }}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A refusal part way still stores the values written up to then. With refused = 2 the hook throws
// at DisplayResource, so DateFormat and TimeFormat hold the new values and the twelve keys from
// DisplayResource on hold the old ones.
TEST_F(SettingsFile, RefusalAtTheNthWriteKeepsTheKeysBeforeIt) {
    const ClockState oldState = OtherState();
    const ClockState newState = DefaultClockState();
    Save(newState);
    const std::string newText = ReadBytes(Path());
    Save(oldState);
    const std::string oldText = ReadBytes(Path());

    for (std::size_t refused = 0; refused < KeyOrder.size(); ++refused) {
        // Every round starts from the old text again; otherwise new values left by the round
        // before could hide a key that was not written.
        WriteBytes(Path(), oldText);
        EXPECT_THROW(SaveSettings(Path(), newState,
                                  [&](std::string_view key) {
                                      if (key == KeyOrder[refused])
                                          throw SettingsWriteError(Path());
                                  }),
                     SettingsWriteError);
        const std::string text = ReadBytes(Path());
        for (std::size_t i = 0; i < KeyOrder.size(); ++i)
            EXPECT_EQ(
                FindProfileValue(text, SettingsSection, KeyOrder[i]),
                FindProfileValue(i < refused ? newText : oldText, SettingsSection, KeyOrder[i]))
                << "refused at " << KeyOrder[refused] << ", key " << KeyOrder[i];
    }
}

// The hook throws at its first call, when no value has been written yet, so there is nothing to
// store and no file may appear.
TEST_F(SettingsFile, RefusalAtTheFirstWriteCreatesNoFile) {
    EXPECT_THROW(SaveSettings(Path(), DefaultClockState(),
                              [&](std::string_view) { throw SettingsWriteError(Path()); }),
                 SettingsWriteError);
    EXPECT_FALSE(QFileInfo::exists(Path()));
}

// A folder at the path exists but cannot be read as a file. Loading treats it like a missing file
// and raises nothing.
TEST_F(SettingsFile, UnreadableFileReadsAsDefaults) {
    QDir(dir_.path()).mkdir("OrvTimer.ini");
    EXPECT_EQ(LoadSettings(Path()), DefaultClockState());
}

} // namespace
