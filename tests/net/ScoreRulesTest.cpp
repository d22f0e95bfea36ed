/*
 * Checks the challenge answer and the check value against a tab-separated file of vectors, has the
 * reference service check itself against the same file, and shows that the check value changes
 * with each of its inputs. The file is worked through in order, since a key line sets the key for
 * the lines after it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "net/ScoreRules.h"

namespace {

// Empty fields between tabs are kept, so later ones keep their index: "a\t\tb" gives "a", "" and
// "b".
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

// N is deduced from the caller's array and so decides how many numbers are read; further ones in
// the text are ignored.
template <int N>
void Numbers(const std::string& text, int32_t (&numbers)[N])
{
    std::stringstream in(text);
    for (int32_t& n : numbers)
        in >> n;
}

}  // namespace

// The vectors are shared with the reference service, which checks its own
// rules against them too: the game and the service agree on every case.
TEST(ScoreRulesTest, MatchesTheSharedVectors) {
    std::ifstream vectors(SCORE_VECTORS);
    ASSERT_TRUE(vectors.good()) << SCORE_VECTORS;
    SString key = GetScoreServiceKey();
    int checked = 0;
    for (std::string line; std::getline(vectors, line);) {
        std::vector<std::string> f = Fields(line);
        if (f[0] == "key") {
            key = f[1].c_str();
        } else if (f[0] == "challenge") {
            int32_t challenge[CHALLENGE_NUMBERS];
            Numbers(f[1], challenge);
            EXPECT_EQ(ComputeChallengeAnswer(key, challenge).GetText(), f[2]) << line;
            ++checked;
        } else if (f[0] == "check") {
            // The fields are the pass in f[1], the name in f[2], the game's values in f[3] and the
            // expected result in f[4].
            int32_t values[GAME_VALUES];
            Numbers(f[3], values);
            EXPECT_EQ(ComputeCheckValue(key, f[2].c_str(), values, int32_t(std::stol(f[1]))), std::stol(f[4]))
                << line;
            ++checked;
        }
    }
    // Without this, a file with no challenge or check line would pass.
    EXPECT_GT(checked, 0);
}

TEST(ScoreRulesTest, TheReferenceServiceMatchesTheSharedVectors) {
    std::string command = std::string(PYTHON3) + " " + SCORE_SERVICE + " --check-vectors " + SCORE_VECTORS;
    EXPECT_EQ(system(command.c_str()), 0) << command;
}

TEST(ScoreRulesTest, TheCheckValueDependsOnEverySubmittedValueAndThePass) {
    int32_t values[GAME_VALUES] = {1000, 0, 2, 61000, 87, 3, 12, 1, 30, 0, 5};
    SString key = GetScoreServiceKey();
    int32_t base = ComputeCheckValue(key, "Glorp", values, 1);
    EXPECT_NE(ComputeCheckValue(key, "Glorq", values, 1), base);
    EXPECT_NE(ComputeCheckValue(key, "Glorp", values, 2), base);
    EXPECT_NE(ComputeCheckValue("other", "Glorp", values, 1), base);
    for (int i = 0; i < GAME_VALUES; ++i) {
        int32_t changed[GAME_VALUES];
        std::copy(values, values + GAME_VALUES, changed);
        // One value at a time is raised on a fresh copy, as 1000 to 1001 with the rest unchanged,
        // so two changes cannot cancel out.
        ++changed[i];
        EXPECT_NE(ComputeCheckValue(key, "Glorp", changed, 1), base) << "value " << i;
    }
}
