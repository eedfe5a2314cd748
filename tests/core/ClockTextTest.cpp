// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The formatter, the clock text and the format tables.

#include "ClockText.h"
#include "Fakes.h"

#include <gtest/gtest.h>

#include <string>

using namespace orv;
using orv::test::FixedClock;
using orv::test::FixedFigures;

namespace {

// Checks the text built from a clock moment, two format indexes and two resource figures. Compose
// and the parameterized suites feed fixed fakes to ComposeClockText and compare the result with
// literal strings, while the Formatter cases hand patterns and moments of their own straight to
// FormatDateTime. Later tests count how often the fakes are read, check the string's storage and
// the dashes of an untold moment, and end with the format tables, whose row positions are the
// indexes used by the earlier tests.
constexpr LocalDateTime Moment = test::SampleMoment;

// The indexes arrive as int so that a case can name a row outside the tables, such as 200. They
// must stay below 256, since the cast to eight bits would wrap 256 to 0.
ClockFields Fields(int date, int time, bool resources) {
    ClockFields f;
    f.DateFormat = static_cast<std::uint8_t>(date);
    f.TimeFormat = static_cast<std::uint8_t>(time);
    f.DisplayResource = resources;
    return f;
}

// Makes new fakes for each call, so read counts and used-up answers do not carry over from one
// text to the next.
std::string Compose(int date, int time, bool resources, Separators seps = {}) {
    const FixedClock clock;
    FixedFigures res;
    return ComposeClockText(Fields(date, time, resources), clock, seps, res);
}

struct ComposeCase {
    int Date, Time;
    bool Resources;
    const char* Text;
    std::size_t Length; // counted separately, so a miscounted space shows
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// ComposeCase. Without it a failing case would be listed as raw bytes.
void PrintTo(const ComposeCase& c, std::ostream* os) {
    *os << c.Date << "/" << c.Time << "/" << c.Resources;
}

class Composition : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(Composition, GivesTextAndLength) {
    const ComposeCase& c = GetParam();
    const std::string text = Compose(c.Date, c.Time, c.Resources);
    EXPECT_EQ(text, c.Text);
    // The first worked example adds up as 3 spaces, 12 for the date, 2, 11 for the time, 2, 5 for
    // "U:85%", 2, 5 for "G:72%" and 3 spaces, which makes 45.
    EXPECT_EQ(text.size(), c.Length);
}

// Saturday 15 March 1997, 14:05:09, USER 85, GDI 72, "/" and ":".
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Composition,
    ::testing::Values(
        ComposeCase{DateRow::YYMMDDWWW, TimeRow::HHMMSSAMPM, true,
                    "   97/03/15/Sat  02:05:09 pm  U:85%  G:72%   ", 45},
        ComposeCase{DateRow::YYYYMMDD, TimeRow::HHMMSS, false, "   1997/03/15  14:05:09   ", 26},
        ComposeCase{DateRow::MMDDWWW, TimeRow::HHMMAMPM, false, "   03/15/Sat  02:05 pm   ", 25},
        ComposeCase{DateRow::None, TimeRow::HHMM, false, "     14:05   ", 13},
        ComposeCase{DateRow::MMDD, TimeRow::None, true, "   03/15    U:85%  G:72%   ", 27},
        ComposeCase{DateRow::None, TimeRow::None, true, "       U:85%  G:72%   ", 22},
        ComposeCase{DateRow::None, TimeRow::None, false, "   Orvane Pro 1.00   ", 21}));

// Where the two-space separator goes in rows no worked example shows, and
// indexes outside the tables, which add no part of their own.
INSTANTIATE_TEST_SUITE_P(
    SpacingAndRows, Composition,
    ::testing::Values(ComposeCase{DateRow::None, TimeRow::HHMMSS, false, "     14:05:09   ",
                                  16}, // 5 before a bare time
                      ComposeCase{DateRow::None, TimeRow::HHMMSSAMPM, true,
                                  "     02:05:09 pm  U:85%  G:72%   ", 33},
                      ComposeCase{DateRow::YYMMDD, TimeRow::None, true,
                                  "   97/03/15    U:85%  G:72%   ", 30}, // 4 before U:
                      ComposeCase{DateRow::YYYYMMDDWWW, TimeRow::None, false,
                                  "   1997/03/15/Sat   ", 20}, // nothing follows
                      ComposeCase{DateRow::YYMMDD, TimeRow::HHMM, false, "   97/03/15  14:05   ",
                                  21},
                      ComposeCase{DateRow::Count, TimeRow::None, false, "      ", 6},
                      ComposeCase{DateRow::Count, TimeRow::HHMMSS, false, "     14:05:09   ", 16},
                      ComposeCase{DateRow::None, TimeRow::Count, false, "        ", 8},
                      ComposeCase{DateRow::MMDD, 200, true, "   03/15    U:85%  G:72%   ", 27}));

struct FormatCase {
    const char* Pattern;
    LocalDateTime Moment;
    Separators Seps;
    const char* Text;
};

// Shows the moment to the minute, because several cases share the pattern "hh:mm am/pm" and differ
// in nothing else.
void PrintTo(const FormatCase& c, std::ostream* os) {
    const LocalDateTime& t = c.Moment;
    *os << '"' << c.Pattern << "\" " << t.Year << '-' << t.Month << '-' << t.Day << ' ' << t.Hour
        << ':' << t.Minute << " \"" << c.Seps.Date << c.Seps.Time << '"';
}

class Formatter : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatter, Prints) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatDateTime(c.Pattern, c.Moment, c.Seps), c.Text);
}

// The last two values are the second, 9, and the weekday, 6, which is Saturday when Sunday counts
// as 0.
constexpr LocalDateTime At(int hour, int minute) {
    return {1997, 3, 15, hour, minute, 9, 6};
}

// In "mm hh:mm dd mm" the first "mm" has no letter before it and gives the month, 03; the second
// follows an "h" and gives the minute, 05; the last follows a "d" and gives the month again. In
// "hh hh a" the search from the first "hh" meets another "h" before the "a", so it prints 14,
// while the second reaches the "a" and prints 02. The lone "a" is no am/pm marker and stays as
// text.
INSTANTIATE_TEST_SUITE_P(
    ClockText, Formatter,
    ::testing::Values(
        // 12-hour edges, and the same moment on the 24-hour clock.
        FormatCase{"hh:mm am/pm", At(0, 30), {}, "12:30 am"},
        FormatCase{"hh:mm am/pm", At(12, 0), {}, "12:00 pm"},
        FormatCase{"hh:mm am/pm", At(13, 5), {}, "01:05 pm"},
        FormatCase{"hh:mm am/pm", At(11, 59), {}, "11:59 am"},
        FormatCase{"hh:mm am/pm", At(23, 59), {}, "11:59 pm"},
        FormatCase{"hh:mm", At(0, 30), {}, "00:30"},
        // Only an "a" before the next "h" makes an "hh" 12-hour.
        FormatCase{"hh hh a", At(14, 5), {}, "14 02 a"},
        // Years.
        FormatCase{"yy", {2005, 1, 1, 0, 0, 0, 6}, {}, "05"},
        FormatCase{"yy/yyyy", {2000, 1, 1, 0, 0, 0, 6}, {}, "00/2000"},
        FormatCase{"yyyy", {987, 1, 1, 0, 0, 0, 0}, {}, "0987"},
        FormatCase{"yyyy", {12345, 1, 1, 0, 0, 0, 0}, {}, "12345"},
        // A hyphen date separator reaches "/" but not the "/" inside am/pm.
        FormatCase{"yy/mm/dd/ddd  hh:mm:ss am/pm", Moment, {'-', ':'}, "97-03-15-Sat  02:05:09 pm"},
        FormatCase{"hh:mm:ss", Moment, {'/', '.'}, "14.05.09"},
        // "mm" is the minute only when the nearest letter before it is an "h".
        FormatCase{"mm hh:mm dd mm", Moment, {}, "03 14:05 15 03"},
        FormatCase{"hh ss mm", Moment, {}, "14 09 03"},
        // Either case; am/pm keeps the pattern's letters.
        FormatCase{"YY/MM/DD/DDD HH:Mm AM/PM", Moment, {}, "97/03/15/Sat 02:05 PM"},
        FormatCase{"hh Am/pM", At(9, 0), {}, "09 Am"},
        // Unknown letter runs and other characters print as they stand.
        FormatCase{"m d y yyy dddd hhh sss q", Moment, {}, "m d y yyy dddd hhh sss q"},
        FormatCase{"am/p", Moment, {}, "am/p"}, FormatCase{"%1.5 #!", Moment, {}, "%1.5 #!"},
        FormatCase{"", Moment, {}, ""}));

// 7 January 2024 was a Sunday, so the date and the weekday number agree in each round: day 3 is
// Wednesday the 10th.
TEST(ClockText, DayNamesAreFixed) {
    const char* names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(FormatDateTime("ddd", {2024, 1, 7 + day, 0, 0, 0, day}, {}), names[day]);
}

TEST(ClockText, OutputIsCutAt255) {
    std::string pattern, full;
    for (int i = 0; i < 100; ++i) {
        pattern += "ddd:";
        full += "Sat:";
    }
    // The full text would have 400 characters. 255 is 63 groups of four plus three, so the cut
    // falls after a "Sat" and drops its colon.
    const std::string text = FormatDateTime(pattern, Moment, {});
    ASSERT_EQ(text.size(), MaxShortString);
    EXPECT_EQ(text, full.substr(0, MaxShortString));

    // Text copied unchanged from the pattern is held to the same limit as printed names.
    EXPECT_EQ(FormatDateTime(std::string(400, 'x'), Moment, {}), std::string(255, 'x'));
}

struct FigureCase {
    std::uint16_t User, Gdi;
    bool Answers;
    const char* Text;
};

void PrintTo(const FigureCase& c, std::ostream* os) {
    *os << "U" << c.User << " G" << c.Gdi << (c.Answers ? "" : " unanswered");
}

class ResourceFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(ResourceFigures, PrintUnpadded) {
    const FigureCase& c = GetParam();
    const FixedClock clock;
    FixedFigures res;
    res.User = c.User;
    res.Gdi = c.Gdi;
    // One answer is enough, as composing asks the source once. With none left the figures set
    // above must not reach the text, so 85 and 72 print as zeros.
    res.AnswersLeft = c.Answers ? 1 : 0;
    EXPECT_EQ(ComposeClockText(Fields(DateRow::None, TimeRow::None, true), clock, {}, res), c.Text);
}

// The figures take as many digits as they need, and 65535, the largest a 16-bit figure holds, is
// printed without being held to 100.
INSTANTIATE_TEST_SUITE_P(ClockText, ResourceFigures,
                         ::testing::Values(FigureCase{5, 100, true, "       U:5%  G:100%   "},
                                           FigureCase{100, 0, true, "       U:100%  G:0%   "},
                                           FigureCase{65535, 7, true, "       U:65535%  G:7%   "},
                                           // a source that cannot answer leaves defined zeros
                                           FigureCase{85, 72, false, "       U:0%  G:0%   "}));

// The idle text reads nothing; every other text reads the clock exactly once
// and the resources only when they are shown.
TEST(ClockText, ReadsClockOnceAndResourcesOnlyWhenShown) {
    // Both loops run up to and including Count, so the first index past each table is tried too.
    for (int date = 0; date <= DateRow::Count; ++date)
        for (int time = 0; time <= TimeRow::Count; ++time)
            for (bool resources : {false, true}) {
                SCOPED_TRACE(testing::Message() << date << "/" << time << "/" << resources);
                const FixedClock clock;
                FixedFigures res;
                ComposeClockText(Fields(date, time, resources), clock, {}, res);
                // Count is not None, so a text with that date, no time and no resources is not
                // idle: it is six spaces, yet the clock is read.
                const bool idle = date == DateRow::None && time == TimeRow::None && !resources;
                EXPECT_EQ(clock.Reads, idle ? 0 : 1);
                EXPECT_EQ(res.Calls, resources ? 1 : 0);
            }
}

// The tick composes into the same string each time: what it held goes, its
// storage stays.
TEST(ClockText, ComposedIntoAStringReusesIt) {
    const FixedClock clock;
    FixedFigures res;
    // The first text has to be the longer one. It carries the resource figures, so its storage has
    // room for the 26 characters of the second; a shorter start could force the string to grow and
    // move, and the pointer check would fail.
    std::string text = Compose(1, 3, true);
    const char* storage = text.data();
    ComposeClockText(Fields(4, 1, false), clock, {}, res, text);
    EXPECT_EQ(text, "   1997/03/15  14:05:09   ");
    EXPECT_EQ(text.data(), storage);
}

TEST(ClockText, IdleTextIgnoresTheTime) {
    for (const LocalDateTime& t :
         {LocalDateTime{}, Moment, LocalDateTime{2099, 12, 31, 23, 59, 59, 4}}) {
        FixedClock clock;
        clock.Moment = t;
        FixedFigures res;
        EXPECT_EQ(ComposeClockText(Fields(DateRow::None, TimeRow::None, false), clock, {}, res),
                  "   Orvane Pro 1.00   ");
    }
}

// A moment the clock cannot tell prints no digits of some other date, and
// the text keeps the width the strip was fitted to.
TEST(ClockText, UntoldMomentPrintsDashesInTheSameWidth) {
    FixedClock untold;
    untold.Untold = true;
    FixedFigures res;
    // The separators stay and the am/pm marker becomes two dashes, so the text keeps the 45
    // characters of the same row with a told moment.
    EXPECT_EQ(
        ComposeClockText(Fields(DateRow::YYMMDDWWW, TimeRow::HHMMSSAMPM, true), untold, {}, res),
        "   --/--/--/---  --:--:-- --  U:85%  G:72%   ");
    EXPECT_EQ(
        ComposeClockText(Fields(DateRow::YYYYMMDD, TimeRow::HHMM, false), untold, {'.', '.'}, res),
        "   ----.--.--  --.--   ");
    // Pairs each date row with each time row and compares lengths alone. The pair of two (none)
    // rows gives the idle text on both sides.
    for (const FormatRow& date : DateFormats)
        for (const FormatRow& time : TimeFormats) {
            SCOPED_TRACE(testing::Message() << date.Token << " " << time.Token);
            const ClockFields fields = Fields(date.Index, time.Index, false);
            EXPECT_EQ(ComposeClockText(fields, untold, {}, res).size(),
                      Compose(date.Index, time.Index, false).size());
        }
}

TEST(FaceName, CutAtWholeCharacters) {
    const std::string kana = "\xE3\x83\xA1"; // one character, three bytes
    std::string longName;
    for (int i = 0; i < 40; ++i)
        longName += kana;
    // The limit counts characters, not bytes: 31 of these take 93 bytes. A cut at 31 bytes would
    // keep ten whole ones and the first byte of the eleventh.
    EXPECT_EQ(CutFaceName(longName), longName.substr(0, 31 * 3));
    EXPECT_EQ(CutFaceName(std::string(40, 'x')), std::string(31, 'x'));
    EXPECT_EQ(CutFaceName("Arial"), "Arial");
}

TEST(FormatTables, RowsKeepTheirTextTokenAndPatternTogether) {
    const auto row = RowOfToken(DateFormats, "YYMMDDWWW");
    // Has to be an ASSERT, because the lines below dereference row.
    ASSERT_EQ(row, DateRow::YYMMDDWWW);
    EXPECT_EQ(DateFormats[*row].DialogText, "yy/mm/dd/www");
    // The dialog's "www" must be spelt "ddd" here, as the formatter prints a weekday for "ddd" and
    // copies letter runs it does not know.
    EXPECT_EQ(DateFormats[*row].Pattern, "yy/mm/dd/ddd");
    EXPECT_EQ(Compose(*row, TimeRow::None, false), "   97/03/15/Sat   ");

    EXPECT_EQ(RowOfToken(TimeFormats, "HHMMSSAMPM"), TimeRow::HHMMSSAMPM);
    EXPECT_EQ(Compose(DateRow::None, TimeRow::HHMMSSAMPM, false), "     02:05:09 pm   ");

    // Looking up a row's token must lead back to that row, so a token used twice in one table
    // would fail for one of its two rows.
    for (const auto& r : DateFormats)
        EXPECT_EQ(RowOfToken(DateFormats, r.Token), r.Index);
    for (const auto& r : TimeFormats)
        EXPECT_EQ(RowOfToken(TimeFormats, r.Token), r.Index);
    EXPECT_EQ(RowOfToken(DateFormats, "yymmddwww"), std::nullopt); // case counts
    EXPECT_EQ(RowOfToken(TimeFormats, "HHMMSS "), std::nullopt);
}

// The check behind the tables' static_asserts, on tables it must refuse.
TEST(FormatTables, CheckRefusesRowsOutOfPlaceOrMixed) {
    using Table = std::array<FormatRow, 3>;
    constexpr FormatRow none{0, "(none)", "(NONE)", ""};
    // The refused tables mix real rows with one fault, so a refusal points at a single rule. In "a
    // token twice" the last row is consistent in itself and stands at its own index; what is wrong
    // is that TimeFormats[1] already holds its token. The last case shows that the check takes
    // time rows as well as date rows.
    const struct {
        const char* Name;
        Table Rows;
        bool InPlace;
    } cases[] = {
        {"as shipped", {{none, DateFormats[1], DateFormats[2]}}, true},
        {"two rows swapped", {{none, DateFormats[2], DateFormats[1]}}, false},
        {"index off by one",
         {{none, {2, "yy/mm/dd", "YYMMDD", "yy/mm/dd"}, DateFormats[2]}},
         false},
        {"token of another row",
         {{none, {1, "yy/mm/dd/www", "YYMMDD", "yy/mm/dd/ddd"}, DateFormats[2]}},
         false},
        {"pattern of another row",
         {{none, {1, "yy/mm/dd/www", "YYMMDDWWW", "yy/mm/dd"}, DateFormats[2]}},
         false},
        {"www not spelt ddd",
         {{none, {1, "yy/mm/dd/www", "YYMMDDWWW", "yy/mm/dd/www"}, DateFormats[2]}},
         false},
        {"a pattern for none",
         {{{0, "(none)", "(NONE)", "yy"}, DateFormats[1], DateFormats[2]}},
         false},
        {"a token twice", {{none, TimeFormats[1], {2, "hh:mm:ss", "HHMMSS", "hh:mm:ss"}}}, false},
        {"time rows", {{TimeFormats[0], TimeFormats[1], TimeFormats[2]}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowsInPlace(c.Rows), c.InPlace) << c.Name;
}

} // namespace
