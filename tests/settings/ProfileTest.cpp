// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The INI text reader and editor and the integer reader, over strings alone.

#include "Profile.h"
#include "ProfileInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string_view>

using namespace orv;

namespace {

// Checks the profile functions on strings in memory, with no file involved. The first table reads
// one key from INI texts; the second edits such a text, then feeds the result back to the reader
// and to the editor again, so the two must agree on quotes, blanks and line breaks. The last table
// covers the integer reader, whose text form FormatProfileInt must produce. Expected texts are
// given byte for byte.
struct FindCase {
    const char* Name;
    std::string Text;
    // No value means the key wasn't found, which differs from an empty string: "Key=" is found and
    // empty.
    std::optional<std::string> Expected; // of key "Key" in section "Sec"
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.Name;
}

class FindValue : public testing::TestWithParam<FindCase> {};

TEST_P(FindValue, ReadsTheKeyOfTheFirstMatchingSection) {
    // Only the first section of that name is searched. With "[Sec]\nOther=1\n[Sec]\nKey=2\n" the
    // result is no value, though a later section has the key.
    EXPECT_EQ(FindProfileValue(GetParam().Text, "Sec", "Key"), GetParam().Expected);
}

// Longer than the 255 bytes a value may have, so that the reader has to cut it.
const std::string Long300(300, 'x');
// 254 ASCII bytes, then a three-byte character across the 255-byte bound.
const std::string Across = std::string(254, 'a') + "\xE8\xA1\xA8" + "b";

// Quotes go only as a matching pair around the value, so 'a" keeps both and a lone quote stays. A
// header without its closing bracket opens no section, and the key below it belongs to none. In
// the last row a cut at 255 bytes would leave one byte of the three-byte character, so the cut
// moves back to 254.
INSTANTIATE_TEST_SUITE_P(
    Profile, FindValue,
    testing::Values(FindCase{"plain", "[Sec]\nKey=v\n", "v"},
                    FindCase{"case_of_names", "[sEC]\nkEY=v\n", "v"},
                    FindCase{"blanks_everywhere", "  [ Sec\t]  \n  Key \t=  a b  \n", "a b"},
                    FindCase{"double_quotes", "[Sec]\nKey=\" a \"\n", " a "},
                    FindCase{"single_quotes", "[Sec]\nKey='a'\n", "a"},
                    FindCase{"unmatched_quotes", "[Sec]\nKey='a\"\n", "'a\""},
                    FindCase{"lone_quote", "[Sec]\nKey=\"\n", "\""},
                    FindCase{"empty_value", "[Sec]\nKey=\n", ""},
                    FindCase{"first_key_wins", "[Sec]\nKey=1\nKey=2\n", "1"},
                    FindCase{"first_section_wins", "[Sec]\nOther=1\n[Sec]\nKey=2\n", std::nullopt},
                    FindCase{"other_section", "[Other]\nKey=1\n[Sec]\nX=2\n", std::nullopt},
                    FindCase{"before_any_section", "Key=1\n[Sec]\n", std::nullopt},
                    FindCase{"comment", "[Sec]\n;Key=1\n  ; Key=2\nKey=3\n", "3"},
                    FindCase{"line_without_equals", "[Sec]\nKey\nKey=4\n", "4"},
                    FindCase{"text_after_bracket", "[Sec] ; note\nKey=5\n", "5"},
                    FindCase{"unclosed_bracket_is_no_section", "[Sec\nKey=6\n", std::nullopt},
                    FindCase{"crlf", "[Other]\r\nKey=0\r\n[Sec]\r\nKey=7\r\n", "7"},
                    FindCase{"cr", "[Other]\rKey=0\r[Sec]\rKey=8\r", "8"},
                    FindCase{"bom", "\xEF\xBB\xBF[Sec]\nKey=9", "9"},
                    FindCase{"equals_in_value", "[Sec]\nKey==a=b\n", "=a=b"},
                    FindCase{"cut_at_255", "[Sec]\nKey=" + Long300 + "\n", std::string(255, 'x')},
                    FindCase{"cut_before_a_character", "[Sec]\nKey=" + Across + "\n",
                             std::string(254, 'a')}),
    [](const auto& info) { return std::string(info.param.Name); });

struct SetCase {
    const char* Name;
    std::string Text;
    std::string Value; // of key "Key" in section "Sec"
    // The complete text after the edit, so a change to a neighbouring line, blank or line break
    // fails the row.
    std::string Expected;
};

void PrintTo(const SetCase& c, std::ostream* os) {
    *os << c.Name;
}

class SetValue : public testing::TestWithParam<SetCase> {};

TEST_P(SetValue, ChangesOnlyTheKeyAndReadsBack) {
    const SetCase& c = GetParam();
    const std::string edited = SetProfileValue(c.Text, "Sec", "Key", c.Value);
    EXPECT_EQ(edited, c.Expected);
    // The part of the value up to its first line break is what may reach the file; otherwise
    // "a\nX=forged" would add a key. Without a break find_first_of gives npos, and substr keeps
    // the whole value.
    const std::string written = c.Value.substr(0, c.Value.find_first_of("\r\n"));
    EXPECT_EQ(FindProfileValue(edited, "Sec", "Key"), written);
    // Setting the same value again must change nothing: no second key or section, no further blank
    // line, no extra quotes.
    EXPECT_EQ(SetProfileValue(edited, "Sec", "Key", c.Value), edited);
}

// A new key goes below the last line of its section that isn't blank, so "; note" stays above it
// and the empty line before [T] below it. A new section gets one blank line before it unless the
// text is empty or already ends in one. Added lines take the line break the text uses. Values with
// outer blanks or quotes are wrapped in double quotes, since the reader would strip them
// otherwise.
INSTANTIATE_TEST_SUITE_P(
    Profile, SetValue,
    testing::Values(SetCase{"new_file", "", "v", "[Sec]\nKey=v\n"},
                    SetCase{"value_line_only", "; c\n[Sec]\n  kEY = old  \nX=1\n", "new",
                            "; c\n[Sec]\n  kEY = new  \nX=1\n"},
                    SetCase{"quoted_old_value", "[Sec]\nKey=\"old\"\n", "new", "[Sec]\nKey=new\n"},
                    SetCase{"empty_old_value", "[Sec]\nKey=\nX=1", "new", "[Sec]\nKey=new\nX=1"},
                    SetCase{"first_of_two_sections", "[Sec]\nKey=1\n[Sec]\nKey=2\n", "3",
                            "[Sec]\nKey=3\n[Sec]\nKey=2\n"},
                    SetCase{"key_appended_to_section", "[Sec]\nA=1\n; note\n\n[T]\nB=2\n", "v",
                            "[Sec]\nA=1\n; note\nKey=v\n\n[T]\nB=2\n"},
                    SetCase{"key_after_header_without_break", "[Sec]", "v", "[Sec]\nKey=v\n"},
                    SetCase{"section_appended", "[T]\nB=2", "v", "[T]\nB=2\n\n[Sec]\nKey=v\n"},
                    SetCase{"section_after_blank_line", "[T]\n\n", "v", "[T]\n\n[Sec]\nKey=v\n"},
                    SetCase{"crlf_kept", "[T]\r\nB=2\r\n", "v",
                            "[T]\r\nB=2\r\n\r\n[Sec]\r\nKey=v\r\n"},
                    SetCase{"cr_kept", "[Sec]\rA=1\r", "v", "[Sec]\rA=1\rKey=v\r"},
                    SetCase{"bom_kept", "\xEF\xBB\xBF", "v", "\xEF\xBB\xBF[Sec]\nKey=v\n"},
                    SetCase{"blanks_quoted", "", " v ", "[Sec]\nKey=\" v \"\n"},
                    SetCase{"quotes_quoted", "", "'v'", "[Sec]\nKey=\"'v'\"\n"},
                    SetCase{"line_break_cut", "[Sec]\nKey=1\n", "a\nX=forged", "[Sec]\nKey=a\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Profile, CutsUtf8ByBytes) {
    const std::string faces = "\xE3\x83\xA1\xE3\x82\xA4\xE3\x83\xAA\xE3\x82\xAA"; // 4 characters
    // Each character has three bytes, so byte 8 falls inside the third one; the cut goes back to 6
    // bytes, two whole characters.
    EXPECT_EQ(CutUtf8Bytes(faces, 8), faces.substr(0, 6));
    // These are continuation bytes without a first byte. Going back to the start of a character
    // would leave nothing, so the limit of 4 applies as it is.
    EXPECT_EQ(CutUtf8Bytes("\x80\x80\x80\x80\x80", 4), "\x80\x80\x80\x80"); // not UTF-8: plain cut
}

struct IntCase {
    const char* Text;
    std::optional<std::int32_t> Expected;
};

void PrintTo(const IntCase& c, std::ostream* os) {
    *os << testing::PrintToString(std::string(c.Text));
}

// The text read, its blanks and signs spelled out: "\t+12" is tab_plus_12.
std::string IntCaseName(const testing::TestParamInfo<IntCase>& info) {
    // Test names may hold only letters, digits and underscores. A row that uses another character
    // needs an entry here.
    static const std::map<char, std::string> spelled{{' ', "_"},       {'\t', "tab_"},
                                                     {'+', "plus_"},   {'-', "minus_"},
                                                     {'$', "dollar_"}, {'#', "hash_"}};
    std::string name;
    for (const char ch : std::string_view(info.param.Text)) {
        const auto it = spelled.find(ch);
        name += it != spelled.end() ? it->second : std::string(1, ch);
    }
    // An empty name isn't accepted for a parameterised test, and the row with the empty text would
    // have one.
    return name.empty() ? "empty" : name;
}

class ParseInt : public testing::TestWithParam<IntCase> {};

TEST_P(ParseInt, FollowsTheValueRules) {
    EXPECT_EQ(ParseProfileInt(GetParam().Text), GetParam().Expected)
        << '"' << GetParam().Text << '"';
}

// Blanks may lead but not follow. A sign or blank may stand before "$" but not before "0x".
// Decimal numbers must fit 32 signed bits, while hexadecimal ones may fill all 32: $FFFFFFFF is
// -1. Leading zeros don't count towards the eight digits, so $000000000001 is 1 and $123456789 is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Profile, ParseInt,
    testing::Values(
        IntCase{"8388608", 0x800000}, IntCase{"0x800000", 0x800000}, IntCase{"0X800000", 0x800000},
        IntCase{"$800000", 0x800000}, IntCase{"$abCDef", 0xABCDEF},
        IntCase{"#800000", std::nullopt}, IntCase{"0x80", 0x80}, IntCase{"  12", 12},
        IntCase{"\t+12", 12}, IntCase{"12pt", std::nullopt}, IntCase{"12 ", std::nullopt},
        IntCase{"1 2", std::nullopt}, IntCase{"", std::nullopt}, IntCase{" ", std::nullopt},
        IntCase{"-", std::nullopt}, IntCase{"+-1", std::nullopt}, IntCase{"- 1", std::nullopt},
        IntCase{"true", std::nullopt}, IntCase{"-1", -1}, IntCase{"000000000000012", 12},
        IntCase{"2147483647", INT_MAX}, IntCase{"2147483648", std::nullopt},
        IntCase{"-2147483648", INT_MIN}, IntCase{"-2147483649", std::nullopt},
        IntCase{"99999999999999999999", std::nullopt}, IntCase{"$", std::nullopt},
        IntCase{"0x", std::nullopt}, IntCase{"-$10", -16}, IntCase{"+$10", 16}, IntCase{" $10", 16},
        IntCase{"$FFFFFFFF", -1}, IntCase{"$000000000001", 1}, IntCase{"$123456789", std::nullopt},
        IntCase{"-$80000000", INT_MIN}, IntCase{"$-1", std::nullopt},
        IntCase{"-0x10", std::nullopt}, IntCase{" 0x10", std::nullopt},
        IntCase{"0x-10", std::nullopt}, IntCase{"$1g", std::nullopt}),
    IntCaseName);

TEST(Profile, FormatsIntegersPlainly) {
    for (std::int32_t n : {0, 7, -7, 8388608, INT_MIN, INT_MAX})
        EXPECT_EQ(ParseProfileInt(FormatProfileInt(n)), n);
    // The round trip alone would also accept "-$10000", which reads as the same number; this pins
    // the decimal form.
    EXPECT_EQ(FormatProfileInt(-65536), "-65536");
}

} // namespace
