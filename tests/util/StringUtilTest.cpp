/*
 * Tests the text helpers: durations as clock texts and labels, the search for an email address,
 * trimming and two-digit padding. The tables hold the edge cases that fix the exact behaviour, so
 * a changed row means a changed contract for the callers.
 */
#include "util/StringUtil.h"

#include "support/Testing.h"

using util::StringUtil;

TEST(StringUtil, TimeTexts)
{
    struct Case {
        double seconds;
        const char* hhmmss;
        const char* hhmm;
        const char* label;
    };
    // Fractions of a second are dropped: 65.7 is one minute and 5 seconds. The point stands before
    // the seconds, so 3725 reads 01:02.05, and hours grow past two digits when needed.
    const Case cases[] = {
        {0, "00:00.00", "00:00", "00 Min"},
        {59, "00:00.59", "00:00", "00 Min"},
        {65.7, "00:01.05", "00:01", "01 Min"},
        {125, "00:02.05", "00:02", "02 Min"},
        {3600, "01:00.00", "01:00", "01 Hour 00 Min"},
        {3725, "01:02.05", "01:02", "01 Hour 02 Min"},
        {360000, "100:00.00", "100:00", "100 Hour 00 Min"},
        // No caller passes these; they read as no time rather than as garbage.
        {-5, "00:00.00", "00:00", "00 Min"},
        {std::nan(""), "00:00.00", "00:00", "00 Min"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.seconds);
        EXPECT_EQ(StringUtil::convertToHHMMSS(test.seconds), test.hhmmss);
        EXPECT_EQ(StringUtil::convertToHHMM(test.seconds), test.hhmm);
        EXPECT_EQ(StringUtil::convertToHHMMLabel(test.seconds), test.label);
    }
    // Far beyond any integer type; the text is not fixed, only that there is one.
    EXPECT_FALSE(StringUtil::convertToHHMMSS(1e300).isEmpty());
}

TEST(StringUtil, EmailCheck)
{
    // The check looks for an address anywhere in the text, so a valid run inside a sentence is
    // enough. A capital right after the @ breaks the run, and a one-letter ending is too short.
    const std::pair<const char*, bool> cases[] = {
        {"mira.lund@harbour.net", true}, {"write to mira_l-2@mail.example.org today", true},
        {"mira@Harbour.net", false},     {"Mira@harbour.net", true}, // the run starts after the capital
        {"mira@harbour.n", false},       {"@harbour.net", false},
        {"mira@harbour.museum", true}, // its first four letters complete the run
        {"mira@harbour", false},         {"", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(StringUtil::isValidEmail(text), valid) << text;
}

TEST(StringUtil, TrimsBlanksBarsAndQuotes)
{
    // Blanks, bars and quotes are taken off both ends in whatever order they come, but those
    // inside the text stay.
    EXPECT_EQ(StringUtil::trim("  \"|live now|\" \n"), "live now");
    EXPECT_EQ(StringUtil::trim("a \"quoted\" word"), "a \"quoted\" word");
    EXPECT_EQ(StringUtil::trim("\"\"||  "), "");
    EXPECT_EQ(StringUtil::doubleDigitFormat(7), "07");
    EXPECT_EQ(StringUtil::doubleDigitFormat(10), "10");
}
