// What the main menu's backdrop draws, and where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FakeApplication.h"
#include "app/FakeFont.h"
#include "app/FakeImage.h"
#include "app/FakeTheme.h"
#include "app/RecordingGraphics.h"
#include "game/GlorpSet.h"
#include "graphics/GLFont.h"
#include "mmenu/MainMenu.h"
#include "mmenu/MainMenuView.h"
#include "records/GlorpProfile.h"
#include "records/HighScores.h"
#include "records/ProfileManager.h"
#include "records/ScoreTable.h"
#include "util/Random.h"

namespace {

// Logs each piece drawn as "<kind> <state> at <anchor x> <anchor y>".
class LoggingGlorpSet final : public GlorpSet {
public:
    // Grows with each frame: Draw() in the fixture clears the recorded graphics but not this list.
    std::vector<std::string> drawn;
    void DrawGlorp(Graphics*, const Vec3& anchor, signed char kind, GlorpState state, float) override
    {
        // std::to_string takes the signed char as an int, so kind 3 logs as "3" and not as a
        // control character. The anchor is cut to whole numbers.
        drawn.push_back(std::to_string(kind) + " " + std::to_string(state) + " at " + std::to_string(int(anchor.x)) +
                        " " + std::to_string(int(anchor.y)));
    }
    void PreloadAssets(AssetGroup*) override {}
};

// Fonts as wide as their size in every byte, or measured as the game's
// own font measures at that size.
Font* SizedFakeFont(SString fileName, int size)
{
    // The name joins file and size, as in "VeraBd.ttf 11", so a test can tell from FontName()
    // which size a text was drawn in. The second argument makes each byte as wide as the size.
    return new FakeFont(std::string(fileName.GetText()) + " " + std::to_string(size), size);
}

Font* GameFont(SString fileName, int size)
{
    // The view asks for a bare file name, so the resource folder is put in front for the real font
    // to be found.
    return new GLFont(nullptr, SString(GAME_RESOURCES "/") + fileName, size);
}

struct Art {
    int name;
    const char* file;
    int width, height;
};
// The layout checks depend on these sizes: the 360 by 140 window, for example, gives the rectangle
// from 220 to 580 and from 50 to 190.
const Art MENU_ART[] = {
    {2, "bkgrnd512x512", 512, 512},  {3, "blackcolumn_line", 8, 64},  {4, "silver_window", 360, 140},
    {5, "gradient_line", 16, 6},     {6, "black_corner", 10, 12},     {7, "cheese_icon", 32, 28},
    {11, "prefs_backgrnd", 366, 330}, {49, "scorebox_corner", 8, 8},  {50, "scorebox_topedge", 16, 8},
    {51, "scorebox_sideedge", 6, 16}, {52, "scorebox_middle", 16, 16},
};

class MainMenuViewTest : public ::testing::Test {
protected:
    // The images, theme and graphics are in place before OnLoaded runs. The profile manager is
    // shared by the whole process, so the active profile is cleared here and again in the
    // destructor, or one test's profile would show up in the next.
    MainMenuViewTest() : menu(&random)
    {
        for (const Art& art : MENU_ART) {
            theme->SetImage(art.name, MakeRef<FakeImage>(art.file, art.width, art.height).Get());
        }
        app.SetTheme(theme.Get());
        app.SetGraphics(&graphics);
        menu.SetHighScores(&scores);
        view = MakeRef<MainMenuView>(&menu);
        view->OnLoaded(&app);
        view->SetGlorpSet(pieces.Get());
        ProfileManager::GetInstance()->SetActiveProfile(nullptr);
    }
    ~MainMenuViewTest() override { ProfileManager::GetInstance()->SetActiveProfile(nullptr); }

    // Records one frame from an empty log, so counts of draws are counts per frame. It also checks
    // that OnDraw returns false and that every pushed graphics state was popped.
    void Draw()
    {
        graphics.Clear();
        EXPECT_FALSE(view->OnDraw(&app, &graphics));
        EXPECT_EQ(graphics.GetPushDepth(), 0u);
    }
    std::vector<DrawRecord> Draws(int name) { return graphics.DrawsOf(theme->GetThemeImage(name)); }
    // The pointers lead into the recorded draws, in drawing order, and are good only until the
    // next Draw() clears them.
    std::vector<const DrawRecord*> Texts(const std::string& text)
    {
        std::vector<const DrawRecord*> found;
        for (const DrawRecord& d : graphics.draws) {
            if ((d.kind == DrawRecord::STRING || d.kind == DrawRecord::STRING_CENTERED) && text == d.text.GetText()) {
                found.push_back(&d);
            }
        }
        return found;
    }

    // The order of the members matters: random is built before the menu that takes its address,
    // and the view, declared last, is destroyed before the menu, application and graphics it was
    // given.
    Random random{3};
    MainMenu menu;
    HighScores scores;
    FakeApplication app;
    RecordingGraphics graphics;
    RefPtr<FakeTheme> theme = MakeRef<FakeTheme>();
    RefPtr<LoggingGlorpSet> pieces = MakeRef<LoggingGlorpSet>();
    RefPtr<MainMenuView> view;
};

::testing::AssertionResult Near(const Rect& a, const Rect& b)
{
    // Edges may differ by less than a hundredth of a unit, which leaves room for float rounding
    // but not for a misplaced pixel.
    const float t = 0.01f;
    if (std::abs(a.left - b.left) < t && std::abs(a.top - b.top) < t && std::abs(a.right - b.right) < t &&
        std::abs(a.bottom - b.bottom) < t) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << a.left << ", " << a.top << ", " << a.right << ", " << a.bottom
                                         << ") instead of (" << b.left << ", " << b.top << ", " << b.right << ", "
                                         << b.bottom << ")";
}

TEST_F(MainMenuViewTest, BackdropLogoAndSeparatorsLieWhereTheLayoutSays)
{
    Draw();
    ASSERT_EQ(Draws(2).size(), 1u);
    EXPECT_TRUE(Near(Draws(2)[0].screen, Rect(0, 0, 800, 600))) << "the background stretched over the display";
    ASSERT_EQ(Draws(4).size(), 1u);
    EXPECT_TRUE(Near(Draws(4)[0].screen, Rect(220, 50, 580, 190)));
    std::vector<DrawRecord> corners = Draws(6);
    ASSERT_EQ(corners.size(), 4u);
    const Graphics::FlipType flips[] = {Graphics::FLIP_NONE, Graphics::FLIP_HORIZONTAL, Graphics::FLIP_VERTICAL,
                                        Graphics::FLIP_BOTH};
    // The 10 by 12 corner sits inside each corner of the window: 580 - 10 = 570 and 190 - 12 =
    // 178. Matching by index also fixes the drawing order: top left, top right, bottom left,
    // bottom right.
    const Rect cornerRects[] = {Rect(220, 50, 230, 62), Rect(570, 50, 580, 62), Rect(220, 178, 230, 190),
                                Rect(570, 178, 580, 190)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(corners[i].flip, flips[i]);
        EXPECT_TRUE(Near(corners[i].screen, cornerRects[i])) << i;
    }
    std::vector<DrawRecord> edges = Draws(5);
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_TRUE(Near(edges[0].screen, Rect(230, 50, 570, 56))) << "top strip between the corners";
    // A side strip, recorded with its long side as the width: the window's height of 140 less two
    // corners of 12 is 116. The bottom strip below is 360 less two corners of 10, so 340.
    EXPECT_EQ(edges[1].size, Size(140 - 24, 6));
    EXPECT_EQ(edges[2].size, Size(360 - 20, 6));
    std::vector<DrawRecord> lines = Draws(3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(Near(lines[0].screen, Rect(192, 0, 200, 600))) << "right edge on x = 200";
    EXPECT_TRUE(Near(lines[1].screen, Rect(600, 0, 608, 600))) << "left edge on x = 600";
    EXPECT_EQ(lines[1].flip, Graphics::FLIP_HORIZONTAL);
    ASSERT_EQ(Draws(11).size(), 1u);
    EXPECT_TRUE(Near(Draws(11)[0].screen, Rect(217, 227, 583, 557)));
}

TEST_F(MainMenuViewTest, HighScoreBoxListsTheTableFadingToRedWithCheeseMarks)
{
    ScoreTable* table = menu.GetActiveScoreTable();
    // The score beats the ten default entries of 0, so Ann takes the first row and one "Glorp"
    // drops off, leaving nine.
    table->RecordScore("Ann", 1234, true, false);
    Draw();
    // The inner rectangle: 620 + 6, 227 + 8 (side edge 6 wide, top edge 8 high).
    std::vector<const DrawRecord*> names = Texts("Glorp");
    ASSERT_EQ(names.size(), 9u);
    const DrawRecord* first = Texts("Ann").at(0);
    // Three letters of 7 units make 21, and a line is 13 high. The score's line starts 15 lower,
    // at 250, and its four digits take 28 units.
    EXPECT_TRUE(Near(first->screen, Rect(626, 235, 626 + 21, 248)));
    EXPECT_EQ(first->color, Color::Yellow);
    EXPECT_TRUE(first->clipped);
    EXPECT_TRUE(Near(first->clip, Rect(626, 235, 779, 547)));
    const DrawRecord* score = Texts("1234").at(0);
    EXPECT_TRUE(Near(score->screen, Rect(779 - 28, 250, 779, 263))) << "right-aligned on the second line";
    // Yellow has full green in the first row; a tenth less for each row leaves 1 - 9 * 0.1 = 0.1
    // in the tenth, while red stays at 1.
    EXPECT_NEAR(names.back()->color.g, 0.1f, 0.001f) << "the tenth row";
    EXPECT_NEAR(names.back()->color.r, 1.0f, 0.001f);
    std::vector<DrawRecord> cheese = Draws(7);
    ASSERT_EQ(cheese.size(), 1u);
    // The 28-high icon is scaled down to fit the row.
    EXPECT_NEAR(cheese[0].screen.bottom - cheese[0].screen.top, 15, 0.01) << "15 high";
    EXPECT_NEAR(cheese[0].screen.right, 779 - 28 - 5, 0.01) << "5 left of the score";

    std::vector<const DrawRecord*> header = Texts("High Scores");
    ASSERT_EQ(header.size(), 2u);
    // The shadow has to be drawn first, so that the white text lies over it.
    EXPECT_EQ(header[0]->color, Color::Black);
    EXPECT_EQ(header[1]->color, Color::White);
    // 11 bytes of the 7-unit font: 77 wide, half 38; 13 high plus 5.
    EXPECT_TRUE(Near(header[1]->screen, Rect(702.5f - 38, 227 - 18, 702.5f - 38 + 77, 227 - 5)));
    EXPECT_TRUE(Near(header[0]->screen, Rect(702.5f - 36, 227 - 16, 702.5f - 36 + 77, 227 - 3))) << "shadow right and below";
}

// The box's inner width is 153 (626 to 779).
TEST_F(MainMenuViewTest, ANameTooWideForTheScoreBoxStepsDownInSizeThenStopsAfterAWholeLetter)
{
    // A width is letters times size and must not exceed 153. Seventeen letters need 170 at size 10
    // but exactly 153 at size 9, which still fits. At 8, the last size tried, 19 letters take 152
    // and the twentieth is dropped.
    const struct {
        const char* name;
        const char* drawn;
        const char* font;
    } cases[] = {
        {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM", "VeraBd.ttf 11"},          // 143 at 11
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", "VeraBd.ttf 10"},      // 165 at 11, 150 at 10
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPQ", "VeraBd.ttf 9"},  // 153 at 9
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRS", "VeraBd.ttf 8"},  // 160 at 8: 19 fit
    };
    RecordingGraphics sized;
    sized.makeFont = SizedFakeFont;
    app.SetGraphics(&sized);
    // The fixture's view was loaded with the other graphics, so a new one is loaded once the font
    // maker is set. It needs no glorp set, as no profile is active.
    view = MakeRef<MainMenuView>(&menu);
    view->OnLoaded(&app);
    // Every score is above the default entries' 0, so all the names get a row.
    unsigned score = 1000;
    for (const auto& c : cases) {
        menu.GetActiveScoreTable()->RecordScore(c.name, score++, false, false);
    }
    sized.Clear();
    view->OnDraw(&app, &sized);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawRecord* name = nullptr;
        for (const DrawRecord& d : sized.draws) {
            // Matching the exact drawn text means that a name cut at another letter is not found
            // and the check for null below fails.
            if (d.kind == DrawRecord::STRING && std::string(d.text.GetText()) == c.drawn) {
                name = &d;
            }
        }
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->FontName(), c.font);
        EXPECT_LE(name->screen.right, 779);
    }
    // The scores keep the row's size.
    for (const DrawRecord& d : sized.draws) {
        // 1003 belongs to the fourth name, which is itself drawn at size 8, so this shows that
        // shrinking a name leaves its score alone.
        if (std::string(d.text.GetText()) == "1003") {
            EXPECT_EQ(d.FontName(), "VeraBd.ttf 11");
        }
    }
}

// In the game's own font every name the high-score entry lets through
// (20 of its widest letters at most) shows whole letters inside the box.
TEST_F(MainMenuViewTest, EveryNameTheEntryAllowsFitsTheScoreBoxInTheRealFont)
{
    RecordingGraphics real;
    real.makeFont = GameFont;
    app.SetGraphics(&real);
    view = MakeRef<MainMenuView>(&menu);
    view->OnLoaded(&app);
    // Each name is 20 letters long, and the six of them fit into the table's ten rows together.
    const std::string names[] = {std::string(20, 'W'), std::string(20, 'M'), std::string(20, '@'),
                                 std::string(20, 'm'), "WIDEST PLAYER NAME!!", "ABCDEFGHIJKLMNOPQRST"};
    unsigned score = 1000;
    for (const std::string& name : names) {
        menu.GetActiveScoreTable()->RecordScore(name.c_str(), score++, false, false);
    }
    real.Clear();
    view->OnDraw(&app, &real);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const DrawRecord* drawn = nullptr;
        for (const DrawRecord& d : real.draws) {
            std::string text = d.text.GetText();
            // Where a name is cut depends on the real font, so any non-empty beginning of it
            // counts as its text. An empty string would be a beginning of every name and is left
            // out.
            if (d.kind == DrawRecord::STRING && !text.empty() && name.compare(0, text.size(), text) == 0) {
                drawn = &d;
            }
        }
        ASSERT_NE(drawn, nullptr);
        EXPECT_LE(drawn->screen.right, 779) << "drawn: " << drawn->text.GetText();
        EXPECT_GE(drawn->text.GetLength(), 15u) << "most of the name shows";
    }
    const DrawRecord* upper = nullptr;
    for (const DrawRecord& d : real.draws) {
        if (std::string(d.text.GetText()) == "ABCDEFGHIJKLMNOPQRST") {
            upper = &d;
        }
    }
    EXPECT_NE(upper, nullptr) << "a 20-letter upper-case name shows whole";
}

TEST_F(MainMenuViewTest, DescriptionBoxShowsWhatIsChosen)
{
    struct Case {
        PlayerMode player;
        GameMode mode;
        // False for puzzle and journey, where the box must leave out the difficulty title although
        // the menu still has a difficulty set.
        bool difficulty;  // shown
        bool scores;      // the high-score box has rows
    } const cases[] = {
        {PLAYER_SINGLE, MODE_SINGLE_GAME, true, true}, {PLAYER_SINGLE, MODE_ARMAGEDDON, true, true},
        {PLAYER_SINGLE, MODE_PUZZLE, false, true},     {PLAYER_SINGLE, MODE_JOURNEY, false, true},
        {PLAYER_MULTI, MODE_SPIDER, true, false},      {PLAYER_MULTI, MODE_TOURNAMENT, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        menu.SetPlayerMode(c.player);
        menu.SetGameMode(c.mode);
        Draw();
        const DrawRecord* title = graphics.FindText(menu.GetGameTitle());
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->kind, DrawRecord::STRING_CENTERED);
        // Inner box 21..174 wide, from 235 down: the mode title 109 below.
        EXPECT_NEAR(title->screen.left, 97.5f, 0.01f) << "centred on the box's middle";
        EXPECT_NEAR(title->screen.top, 235 + 109, 0.01f);
        EXPECT_EQ(title->color, Color(0.4f, 1.0f, 0.0f, 1.0f));
        EXPECT_EQ(graphics.FindText(menu.GetPlayerDesc())->color, Color::Yellow);
        EXPECT_EQ(graphics.FindText(menu.GetDifficultyTitle()) != nullptr, c.difficulty);
        // Each single-player type's table is filled with its ten default entries when first asked
        // for, so no score has to be recorded here.
        EXPECT_EQ(Texts("Glorp").size(), c.scores ? 10u : 0u);
        EXPECT_EQ(Texts("High Scores").size(), c.scores ? 2u : 0u) << "multiplayer: an empty frame";
        EXPECT_EQ(Texts("Game Description").size(), 2u);
    }
}

TEST_F(MainMenuViewTest, ProfileAndGameNumberShowOnlyWhenThere)
{
    Draw();
    EXPECT_TRUE(pieces->drawn.empty()) << "no active profile";
    // Looks at two areas: the bottom right corner, where the game number goes, and the space above
    // the score box, where the profile goes. The limit of 227 - 20 = 207 keeps the "High Scores"
    // header, which starts at 209, out of the second.
    for (const DrawRecord& d : graphics.draws) {
        if (d.kind == DrawRecord::STRING) {
            EXPECT_FALSE(d.screen.right > 700 && d.screen.bottom > 580) << "the corner stays empty: " << d.text.GetText();
            EXPECT_FALSE(d.screen.top < 227 - 20 && d.screen.left > 600) << "nothing about (625, 170)";
        }
    }

    GlorpProfile* profile = new GlorpProfile("Zed", 3, 0, 0);
    ProfileManager::GetInstance()->AddProfile(profile);
    ProfileManager::GetInstance()->SetActiveProfile(profile);
    // Zero is a proper chosen number and must show as "Game #0", not be taken for no number.
    menu.SetGameNumber(0);
    Draw();
    // Kind 3 comes from the profile's second argument. The list holds a single entry because the
    // first frame logged none.
    EXPECT_EQ(pieces->drawn, (std::vector<std::string>{"3 0 at 0 0"}));
    const DrawRecord* name = graphics.FindText("Zed");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(Near(name->screen, Rect(625 + 37, 170 + 16 - 6, 625 + 37 + 21, 170 + 16 - 6 + 13)));
    const DrawRecord* number = graphics.FindText("Game #0");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->color, Color::Yellow);
    // "Game #0" is 7 bytes of 7 units, 49 wide, and ends 3 units short of the display's right and
    // bottom edges: 748 to 797 and 584 to 597.
    EXPECT_TRUE(Near(number->screen, Rect(800 - 3 - 49, 600 - 3 - 13, 797, 597)));

    // A name as long as a hand-made file can give is cut short with "..."
    // at the score box's right edge.
    profile = new GlorpProfile(std::string(200, 'W').c_str(), 3, 0, 0);
    ProfileManager::GetInstance()->AddProfile(profile);
    ProfileManager::GetInstance()->SetActiveProfile(profile);
    Draw();
    // The name starts at 625 + 37 = 662, which leaves 123 units up to 785. Seventeen bytes take
    // 119 and eighteen would take 126, so 14 letters and the three dots remain.
    const DrawRecord* cut = graphics.FindText((std::string(14, 'W') + "...").c_str());
    ASSERT_NE(cut, nullptr) << "17 bytes of 7 units fill the 123 units beside the picture";
    EXPECT_LE(cut->screen.right, 785);
}

}  // namespace
