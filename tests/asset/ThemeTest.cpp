// The theme over a test package holding a small file for every theme path.
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "TestAssets.h"
#include "app/FakeApplication.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "asset/Theme.h"
#include "asset/ThemeMappings.h"

namespace {

// Gives each test a new loader and a default theme, with decoders that make small counted assets
// instead of real ones.
class ThemeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        unsetenv("DISPLAY");
        // In this style the child of a death test runs the test program anew instead of going on
        // from a bare fork, so it does not inherit locks held by other threads.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    void SetUp() override
    {
        m_app.SetResourceFolder(LOADER_RESOURCES "/");
        m_loader = new AssetLoader(&m_app);
        // The temporary RefPtr is gone after this statement, so from then on the decoder lives
        // only by the loader's own reference.
        m_loader->RegisterFileLoader("png", MakeRef<TestDecoder>(ASSET_IMAGE).Get());
        m_loader->RegisterFileLoader("ogg", MakeRef<TestDecoder>(ASSET_SOUND).Get());
        // Comes after the decoders are registered, because constructing the theme already loads
        // its first group.
        m_theme.Own(new Theme(m_loader, "default"));
    }

    void TearDown() override
    {
        // The theme was built on the loader, so it goes first. Only when both are gone must the
        // live counts, which are static and shared by all tests, be back at zero.
        m_theme = nullptr;
        delete m_loader;
        EXPECT_EQ(TestImage::s_live, 0);
        EXPECT_EQ(TestSound::s_live, 0);
    }

    // Returns only when the group has finished loading, so tests can look up its assets at once.
    void Load(int state)
    {
        m_loader->LoadGroup(m_theme->GetAssetGroup(state), nullptr);
        m_loader->WaitForLoad(m_theme->GetAssetGroup(state));
    }

    FakeApplication m_app;
    AssetLoader* m_loader = nullptr;
    RefPtr<Theme> m_theme;
};

TEST_F(ThemeTest, LoadingScreenImagesAreReadyAfterConstruction)
{
    EXPECT_TRUE(m_theme->GetAssetGroup(STATE_THEME)->IsLoaded());
    EXPECT_NE(m_theme->GetThemeImage(0), nullptr);
    EXPECT_NE(m_theme->GetThemeImage(1), nullptr);
    // Name 238 belongs to the gameplay group, which nobody has loaded yet.
    EXPECT_EQ(m_theme->GetThemeImage(238), nullptr);
    EXPECT_EQ(TestImage::s_live, 2);
}

TEST_F(ThemeTest, GroupSizes)
{
    // Indexed by state. The sizes add up to 398, the number of rows counted in ThemeMappingsTest.
    const int expected[] = {2, 0, 96, 0, 101, 168, 31};
    for (int state = 0; state < 7; ++state) {
        EXPECT_EQ(m_theme->GetAssetGroup(state)->GetAssetCount(), expected[state]) << "group " << state;
    }
    std::set<int> handles;
    AssetGroup* gameplay = m_theme->GetAssetGroup(STATE_GAMEPLAY);
    for (auto it = gameplay->GetBegin(); it != gameplay->GetEnd(); ++it) {
        handles.insert(it->handle);
    }
    // There are fewer handles than assets in the group, so some of its entries share one.
    EXPECT_EQ(handles.size(), 98u);
}

TEST_F(ThemeTest, GameplayGroupBringsItsImagesAndSounds)
{
    Load(STATE_GAMEPLAY);
    EXPECT_NE(m_theme->GetThemeImage(238), nullptr);
    // Name 286 is a sound and 238 an image; asking for the wrong kind has to give null and not a
    // wrongly cast asset.
    EXPECT_EQ(m_theme->GetThemeImage(286), nullptr);
    EXPECT_NE(m_theme->GetThemeSound(286), nullptr);
    EXPECT_EQ(m_theme->GetThemeSound(238), nullptr);
    // Names without a file, and numbers outside the table.
    for (int name : {8, 229, -1, 307, 100000}) {
        // 307 is the first number past the last name, 306.
        EXPECT_EQ(m_theme->GetThemeImage(name), nullptr) << name;
        EXPECT_EQ(m_theme->GetThemeSound(name), nullptr) << name;
    }
}

TEST_F(ThemeTest, EmptyGroupsCompleteInTheNextFrame)
{
    // The two states whose expected size in GroupSizes is 0.
    for (int state : {1, 3}) {
        AssetGroup* group = m_theme->GetAssetGroup(state);
        RefPtr<RecordingHandler> handler = MakeRef<RecordingHandler>();
        m_loader->LoadGroup(group, handler.Get());
        m_loader->WaitForLoad(group);
        // The exact match also shows that there was no progress event and that the group did not
        // yet report itself loaded inside the callback, which would have added "+loaded".
        EXPECT_EQ(handler->events, std::vector<std::string>{"loaded"});
    }
}

TEST_F(ThemeTest, UnloadingGameplayKeepsTheMainMenusSharedNames)
{
    Load(STATE_MAIN_MENU);
    Load(STATE_GAMEPLAY);
    m_loader->UnloadGroup(m_theme->GetAssetGroup(STATE_GAMEPLAY));
    int mainMenuNames = 0;
    for (const ThemeMapping* row = ThemeMappings; row->name != THEME_ASSET_END; ++row) {
        if (row->group == STATE_MAIN_MENU) {
            // The one main menu name that is looked up as a sound. Both pointers are cast to void*
            // so that the conditional has a single type.
            bool isSound = row->name == 292;
            EXPECT_NE(isSound ? static_cast<void*>(m_theme->GetThemeSound(row->name))
                              : static_cast<void*>(m_theme->GetThemeImage(row->name)),
                      nullptr)
                << row->name;
            ++mainMenuNames;
        }
    }
    EXPECT_EQ(mainMenuNames, 96);
    // These names are in both groups, so the main menu must keep them alive; 238 and 286 below
    // belonged to gameplay alone and must be gone.
    for (int shared : {4, 7, 53, 267}) {
        EXPECT_NE(m_theme->GetThemeImage(shared), nullptr) << shared;
    }
    EXPECT_EQ(m_theme->GetThemeImage(238), nullptr);
    EXPECT_EQ(m_theme->GetThemeSound(286), nullptr);
}

TEST_F(ThemeTest, ButtonTextIsBlack)
{
    Color color = m_theme->GetButtonTextColor();
    EXPECT_EQ(color.r, 0.0f);
    EXPECT_EQ(color.g, 0.0f);
    EXPECT_EQ(color.b, 0.0f);
    EXPECT_EQ(color.a, 1.0f);
}

// The constructor exits the process, so it runs in a child, whose exit code and error output are
// compared.
TEST_F(ThemeTest, MissingThemeFileEndsTheProgram)
{
    // Group 0 walks newest first: loading_light.png is the first to fail.
    EXPECT_EXIT(RefPtr<Theme>().Own(new Theme(m_loader, "missing")), ::testing::ExitedWithCode(1),
                "Asset Load Error: Glorp Brixel could not load the required asset "
                "'Themes/missing/Images/loading_light.png'");
}

// The table itself, against what is known of the files independently of it.
TEST(ThemeMappingsTest, RowsAndNames)
{
    std::map<int, std::string> pathOfName;
    std::map<std::string, std::set<int>> namesOfPath;
    int rows = 0;
    for (const ThemeMapping* row = ThemeMappings; row->name != THEME_ASSET_END; ++row, ++rows) {
        ASSERT_GE(row->name, 0);
        ASSERT_LT(row->name, THEME_ASSET_END);
        // emplace keeps an existing entry, so when a name has rows in several groups, each later
        // path is compared with the first one.
        auto known = pathOfName.emplace(row->name, row->path);
        EXPECT_EQ(known.first->second, row->path) << "name " << row->name << " names two files";
        namesOfPath[row->path].insert(row->name);
    }
    EXPECT_EQ(rows, 398);
    EXPECT_EQ(pathOfName.size(), 305u);  // 0 to 306 but 8 and 229
    EXPECT_EQ(pathOfName.count(8) + pathOfName.count(229), 0u);
    // Collects the names of every file that has more than one; as a set of sets, the comparison
    // does not depend on table order.
    std::set<std::set<int>> shared;
    for (const auto& entry : namesOfPath) {
        if (entry.second.size() > 1) {
            shared.insert(entry.second);
        }
    }
    EXPECT_EQ(shared, (std::set<std::set<int>>{{2, 226}, {253, 261}, {254, 262}, {78, 79}}));

    const std::pair<int, const char*> samples[] = {
        {0, "/Images/loading_dark.png"},
        {1, "/Images/loading_light.png"},
        {74, "/Images/glorpbuilder/topfeature_btn.png"},
        {98, "/Images/glorpbuilder/face_1_64.png"},
        {125, "/Images/glorpbuilder/body14.png"},
        {165, "/Images/glorpbuilder/mouth_10_64.png"},
        {206, "/Images/glorpbuilder/mouths_1_128.png"},
        {225, "/Images/glorpbuilder/noses_10_128.png"},
        {238, "/Images/robot.png"},
        {239, "/Images/globe_glass.png"},
        {267, "/Images/glorps_default.png"},
        {272, "/Images/part/rocks.png"},
        {276, "/Images/dialog/dialog_topleft.png"},
        {286, "/Sounds/cannon_fire.ogg"},
        {292, "/Sounds/please.ogg"},
        {304, "/Sounds/spider_move.ogg"},
        {306, "/Images/eraser.png"},
    };
    for (const auto& sample : samples) {
        // A name without a row would get an empty path from operator[] and so fail the comparison.
        EXPECT_EQ(pathOfName[sample.first], sample.second) << sample.first;
    }
    // The constant and the table spell the same file separately and must stay equal.
    EXPECT_EQ(std::string("Themes/default") + pathOfName[267], DEFAULT_GLORP_SET_PATH);
}

}  // namespace
