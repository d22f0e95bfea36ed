/*
 * Checks how text is broken into lines for a given pixel width, with one table of cases for each
 * of the two wrapping functions. WrapText fills each line as far as the width allows, while
 * WrapTextEvenly keeps that number of lines but makes them as narrow as it can. Since the fake
 * font is equally wide for every byte, the expected lines can be counted by hand.
 */
#include "gw/TextWrap.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/FakeFont.h"
#include "util/RefPtr.h"

namespace {

// The fake font is 7 per byte: a width of 70 holds 10 bytes.
TEST(TextWrapTest, BreaksAtLineEndsThenBetweenWordsThenInsideAWordTooLong)
{
    // An exact fit counts as fitting: "two  words " is 11 bytes, 77 wide, and keeps its spaces.
    // Text that has to be broken is put together again with single spaces, so "one   two" becomes
    // "one two".
    struct Case {
        const char* name;
        const char* text;
        int width;
        std::vector<std::string> lines;
    } const cases[] = {
        {"fits, spaces kept", "two  words ", 77, {"two  words "}},
        {"empty", "", 70, {""}},
        {"between words", "one two three four", 70, {"one two", "three four"}},
        {"spaces at a break go", "one   two    three", 70, {"one two", "three"}},
        {"paragraphs and a blank line", "a\n\nb", 70, {"a", "", "b"}},
        {"a word too long", "abcdefghijklmnopqrstuvwxy", 70, {"abcdefghij", "klmnopqrst", "uvwxy"}},
        {"the cut word's tail takes the next", "go abcdefghijkl mn", 70, {"go", "abcdefghij", "kl mn"}},
        // Narrower than a letter: a byte a line, and it ends.
        {"too narrow", "abc", 3, {"a", "b", "c"}},
    };
    RefPtr<FakeFont> font = MakeRef<FakeFont>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        for (const SString& line : WrapText(font.Get(), c.text, c.width)) {
            lines.push_back(line.GetText());
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(TextWrapTest, EvenlyKeepsTheNumberOfLinesAtTheNarrowestWidth)
{
    // The first text needs two lines at 22 bytes, "one two three four" and "five six". Two lines
    // are still enough at 13 bytes, which gives "one two three" and "four five six". The 30
    // letters and digits likewise become 15 and 15 instead of 22 and 8.
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> lines;
    } const cases[] = {
        {"a word alone", "one two three four five six", {"one two three", "four five six"}},
        {"fits", "one two", {"one two"}},
        {"a long word cut in halves", "abcdefghijklmnopqrstuvwxyz0123", {"abcdefghijklmno", "pqrstuvwxyz0123"}},
        {"paragraphs keep their lines", "one two\nthree", {"one two", "three"}},
    };
    RefPtr<FakeFont> font = MakeRef<FakeFont>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        for (const SString& line : WrapTextEvenly(font.Get(), c.text, 154)) {  // 22 bytes
            lines.push_back(line.GetText());
        }
        EXPECT_EQ(lines, c.lines);
    }
}

}  // namespace
