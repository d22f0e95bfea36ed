/*
 * Draws profile statistics displays through the handler stacks into recording graphics, then
 * checks the text, its places and what a click reaches. The fixture puts a recorder at the bottom
 * of the input stack, so a click that a display lets through shows up in the log. Displays made by
 * Open live in a vector and leave it through their close callback; the first two tests keep theirs
 * as locals without a callback.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/FakeImage.h"
#include "gw/GWTestDoubles.h"
#include "mmenu/ProfileStatDisplay.h"
#include "records/GlorpProfile.h"

namespace {

class ProfileStatDisplayTest : public ::testing::Test, public WidgetFixture {
protected:
    ProfileStatDisplayTest()
    {
        // The display draws image 53 as its backdrop, so a known picture here lets DrawsOf pick
        // that draw out.
        theme->SetImage(53, background.Get());
        app.PushInputHandler(MakeRef<BelowRecorder>(&log).Get());
    }
    ~ProfileStatDisplayTest() override { app.GetStacks().Clear(); }

    // Displays as the menu keeps them: Close deletes the one closed.
    ProfileStatDisplay* Open(const GlorpProfile& profile)
    {
        open.push_back(std::make_unique<ProfileStatDisplay>(&app, profile, [this](ProfileStatDisplay* closed) {
            for (auto it = open.begin(); it != open.end(); ++it) {
                if (it->get() == closed) {
                    // Erasing destroys the display whose callback is running and makes the
                    // iterator invalid, so the lambda returns at once.
                    open.erase(it);
                    return;
                }
            }
        }));
        open.back()->Show();
        return open.back().get();
    }
    void Draw()
    {
        graphics.Clear();
        app.GetStacks().DispatchRepaint(&app, &graphics);
    }
    void ClickAt(int x, int y)
    {
        // Press and release carry no position; the move before them decides what the click lands
        // on.
        app.GetStacks().DispatchMouseMoved(&app, x, y, 0, 0);
        app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, 0);
        app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, 0);
    }

    RefPtr<FakeImage> background = MakeRef<FakeImage>("blue_backgrnd", 256, 256);
    std::vector<std::unique_ptr<ProfileStatDisplay>> open;
};

TEST_F(ProfileStatDisplayTest, ShowsTheProfilesNumbersWithATruncatedPercentage)
{
    // The percentage drops its fraction: 2 of 3 is 66.67 and shows as 66, not 67. No games played
    // shows 0%, without a division by zero.
    const struct {
        int played, won;
        const char* percentage;
    } cases[] = {
        {0, 0, "Win Percentage: 0%"},
        {3, 1, "Win Percentage: 33%"},
        {3, 2, "Win Percentage: 66%"},
        {7, 7, "Win Percentage: 100%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percentage);
        GlorpProfile profile("Zed", 'a', c.played, c.won);
        ProfileStatDisplay display(&app, profile, nullptr);
        display.Show();
        Draw();
        const DrawRecord* name = graphics.FindText("Zed");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->FontName(), "VeraBd.ttf 22");
        EXPECT_EQ(name->color, Color::Yellow);
        EXPECT_EQ(name->screen.left, 200);
        EXPECT_EQ(name->screen.top, 200);
        const DrawRecord* played = graphics.FindText(("Games Played: " + std::to_string(c.played)).c_str());
        const DrawRecord* won = graphics.FindText(("Games Won: " + std::to_string(c.won)).c_str());
        const DrawRecord* percentage = graphics.FindText(c.percentage);
        ASSERT_TRUE(played && won && percentage);
        EXPECT_EQ(played->screen.top, 230);
        EXPECT_EQ(won->screen.top, 260);
        EXPECT_EQ(percentage->screen.top, 290);
        EXPECT_EQ(percentage->FontName(), "VeraBd.ttf 18");
        std::vector<DrawRecord> backdrop = graphics.DrawsOf(background.Get());
        // Just one backdrop: the display of the case before has left the stacks, as it was
        // destroyed at the end of the loop body.
        ASSERT_EQ(backdrop.size(), 1u);
        EXPECT_EQ(backdrop[0].screen, Rect(100, 100, 700, 500));
    }
}

TEST_F(ProfileStatDisplayTest, ALongNameIsCutShortInsideTheBackground)
{
    GlorpProfile profile(std::string(200, 'W').c_str(), 'a', 0, 0);
    ProfileStatDisplay display(&app, profile, nullptr);
    display.Show();
    Draw();
    // 480 units from the name's place to 20 inside the right edge: 68
    // bytes of 7 units, the last three of them the dots.
    const DrawRecord* name = graphics.FindText((std::string(68 - 3, 'W') + "...").c_str());
    ASSERT_NE(name, nullptr);
    // 68 bytes take 476 units and end at 676; a 69th would reach 683, past the limit of 680.
    EXPECT_LE(name->screen.right, 680);
}

TEST_F(ProfileStatDisplayTest, DisplaysStackAndEachCloseRemovesOne)
{
    GlorpProfile first("Amy", 'a', 1, 1);
    GlorpProfile second("Bo", 'b', 2, 0);
    Open(first);
    Open(second);
    Draw();
    EXPECT_NE(graphics.FindText("Amy"), nullptr);
    EXPECT_NE(graphics.FindText("Bo"), nullptr);
    // Both displays lie in the same place, so this point hits whichever is on top: Bo's now, Amy's
    // the second time.
    ClickAt(410, 405);  // the top display's Close
    ASSERT_EQ(open.size(), 1u);
    Draw();
    EXPECT_EQ(graphics.FindText("Bo"), nullptr);
    EXPECT_NE(graphics.FindText("Amy"), nullptr);
    ClickAt(410, 405);
    EXPECT_TRUE(open.empty());
    // The recorder was pushed as an input handler only, so an empty draw stack means no display is
    // left.
    EXPECT_EQ(app.GetStacks().GetDrawHandlers().size(), 0u);
}

TEST_F(ProfileStatDisplayTest, ThePanelTakesPressesOnlyOverItself)
{
    GlorpProfile profile("Cy", 'c', 4, 2);
    Open(profile);
    log.clear();
    ClickAt(300, 150);  // the background
    EXPECT_TRUE(log.empty());
    ClickAt(50, 50);  // beside it: the menu below hears the click
    EXPECT_FALSE(log.empty());
    ASSERT_EQ(open.size(), 1u);
}

}  // namespace
