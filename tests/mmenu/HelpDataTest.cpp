/*
 * Checks the lookup and iteration of a topic book with small tables written here, then pins down
 * the contents of the default table. Results are compared as addresses, because a book hands out
 * pointers into the table it was built over, not copies; that table must therefore outlive the
 * book. The last test reads the default table directly and compares titles, line counts and
 * picture paths with a written-out list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mmenu/DefaultHelpTopics.h"
#include "mmenu/HelpData.h"
#include "util/RefPtr.h"

namespace {

// Counts the newlines and adds one, so "a\nb" gives 2 and an empty text gives 1. The text must not
// be null.
int LineCount(const char* text)
{
    int lines = 1;
    for (const char* c = text; *c != '\0'; ++c) {
        lines += *c == '\n';
    }
    return lines;
}

TEST(HelpDataTest, LooksTitlesUpByteForByte)
{
    RefPtr<HelpData> data = MakeRef<HelpData>(DEFAULT_HELP_TOPIC_COUNT, DEFAULT_HELP_TOPICS);
    EXPECT_EQ(data->GetTopicCount(), 11);
    EXPECT_EQ(data->TopicBegin(), DEFAULT_HELP_TOPICS);
    // The end lies one past the last topic, as the walk with != further down needs.
    EXPECT_EQ(data->TopicEnd(), DEFAULT_HELP_TOPICS + 11);
    EXPECT_EQ(data->GetTopicByName("Hints & Tips"), &DEFAULT_HELP_TOPICS[4]);
    // These miss the title by case, by a blank at either end or by length, so folding, trimming or
    // prefix matching in the lookup would fail here.
    for (const char* name : {"glorp brixel", "GLORP BRIXEL", "Glorp Brixel ", " Glorp Brixel", "Glorp", ""}) {
        EXPECT_EQ(data->GetTopicByName(name), nullptr) << '"' << name << '"';
    }
}

TEST(HelpDataTest, EmptyBookFindsNothing)
{
    // The table passed in does have topics; the count of 0 alone must keep the lookup from reading
    // it.
    RefPtr<HelpData> data = MakeRef<HelpData>(0, DEFAULT_HELP_TOPICS);
    EXPECT_EQ(data->TopicBegin(), data->TopicEnd());
    EXPECT_EQ(data->GetTopicCount(), 0);
    EXPECT_EQ(data->GetTopicByName("Glorp Brixel"), nullptr);
}

TEST(HelpDataTest, SharedTitleFindsTheLaterTopicAndTheWalkVisitsBoth)
{
    const HelpTopic twins[] = {
        {"Twin", 0, nullptr, 0, nullptr},
        {"Other", 0, nullptr, 0, nullptr},
        {"Twin", 0, nullptr, 0, nullptr},
    };
    RefPtr<HelpData> data = MakeRef<HelpData>(3, twins);
    // With a shared title the later entry wins, here index 2 over index 0, although the walk still
    // passes both.
    EXPECT_EQ(data->GetTopicByName("Twin"), &twins[2]);
    std::vector<const HelpTopic*> walked;
    for (const HelpTopic* topic = data->TopicBegin(); topic != data->TopicEnd(); ++topic) {
        walked.push_back(topic);
    }
    EXPECT_EQ(walked, (std::vector<const HelpTopic*>{&twins[0], &twins[1], &twins[2]}));
}

TEST(HelpDataTest, ASecondBookOverTheTableSeesEveryTopic)
{
    // No reference to this first book is kept, so it is gone after the statement. The second book
    // must find the table unchanged by it.
    MakeRef<HelpData>(DEFAULT_HELP_TOPIC_COUNT, DEFAULT_HELP_TOPICS);
    RefPtr<HelpData> data = MakeRef<HelpData>(DEFAULT_HELP_TOPIC_COUNT, DEFAULT_HELP_TOPICS);
    // This also proves that the default titles are distinct: with a repeated title the lookup
    // would return the later topic and fail for the earlier one.
    for (int i = 0; i < DEFAULT_HELP_TOPIC_COUNT; ++i) {
        EXPECT_EQ(data->GetTopicByName(DEFAULT_HELP_TOPICS[i].name), &DEFAULT_HELP_TOPICS[i]);
    }
}

// The layout leaves each text a number of lines; a text that runs longer
// overlaps what is placed under it.
TEST(HelpDataTest, DefaultBookKeepsItsTitlesRecordsAndLineBudgets)
{
    struct Expected {
        const char* title;
        std::vector<int> lines;
        std::vector<std::string> images;
    };
    // A row holds one line count per text and one path per picture, in table order, so adding,
    // dropping or reordering either shows up as a mismatch.
    const std::vector<Expected> book = {
        {"Glorp Brixel", {2, 1, 1, 4, 3}, {"Images/help/transport.png", "Images/help/drop.png"}},
        {"Controls", {5, 2}, {"Images/help/cannon.png"}},
        {"Danger", {3, 5}, {"Images/help/danger.png"}},
        {"Score", {1, 9, 9, 9, 4}, {}},
        {"Hints & Tips", {2, 2, 3, 2, 1, 4}, {"Images/help/magic.png"}},
        {"Records", {5}, {}},
        {"Tournaments", {2, 2, 3}, {"Images/help/tourney.png"}},
        {"Game Types", {1, 7, 1, 7}, {}},
        {"Options", {3, 1, 3, 1, 3, 1, 4}, {}},
        {"Features", {1, 1, 3, 1, 4, 1, 3, 1, 3}, {}},
        {"Spider Mode", {4, 4, 3, 5},
         {"Images/help/spider-move.png", "Images/help/spider-clear.png", "Images/help/spider-emptyswap.png"}},
    };
    // Has to stop the test on a mismatch, since the loop below indexes this list by topic number.
    ASSERT_EQ(DEFAULT_HELP_TOPIC_COUNT, static_cast<int>(book.size()));
    for (int t = 0; t < DEFAULT_HELP_TOPIC_COUNT; ++t) {
        const HelpTopic& topic = DEFAULT_HELP_TOPICS[t];
        SCOPED_TRACE(book[t].title);
        EXPECT_STREQ(topic.name, book[t].title);
        std::vector<int> lines;
        for (int i = 0; i < topic.textCount; ++i) {
            lines.push_back(LineCount(topic.texts[i].text));
        }
        EXPECT_EQ(lines, book[t].lines);
        std::vector<std::string> images;
        for (int i = 0; i < topic.imageCount; ++i) {
            images.push_back(topic.images[i].path);
        }
        EXPECT_EQ(images, book[t].images);
        // The picture pointer is null exactly when the count is 0.
        EXPECT_EQ(topic.images == nullptr, topic.imageCount == 0);
    }
    // The fixed texts of the score table and the headings.
    EXPECT_STREQ(DEFAULT_HELP_TOPICS[3].texts[2].text, "Transported\n0\n0\n10\n17\n26\n37\n50\n65");
    // The heading and eight values make up the 9 lines listed above. The values are ten times the
    // square of the row: row 3 gives 90 and row 8 gives 640.
    EXPECT_STREQ(DEFAULT_HELP_TOPICS[3].texts[3].text, "Dropped\n10\n40\n90\n160\n250\n360\n490\n640");
    EXPECT_STREQ(DEFAULT_HELP_TOPICS[4].texts[4].text, "Magic Glorps");
    EXPECT_STREQ(DEFAULT_HELP_TOPICS[9].texts[7].text, "* Spider Multiplayer Mode!");
}

}  // namespace
