// Game state 5 over the fake application: what a visit loads and what its
// activation shows.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "app/AppMenuBar.h"
#include "asset/AssetLoader.h"
#include "builder/BasicPieces.h"
#include "builder/BuilderSetFile.h"
#include "builder/screen/BuilderScreenFixture.h"
#include "builder/screen/GlorpBuilderState.h"
#include "platform/WindowMenuBar.h"
#include "platform/WindowSubMenu.h"
#include "records/PrefGlorpItem.h"

namespace {

// Stands in for the state that the builder leaves to. It loads nothing and counts its activations,
// so a test can tell a completed change of state from one held back by the question.
class MainMenuStandIn final : public GameState {
public:
    explicit MainMenuStandIn(Application* application) : GameState(application, STATE_MAIN_MENU) {}
    AssetGroup* GetAssetGroup() override { return nullptr; }
    void Activate(Application*) override { ++activations; }
    void Deactivate(Application*) override {}
    int activations = 0;
};

class GlorpBuilderStateTest : public fixture::BuilderScreenTest {
public:
    GlorpBuilderStateTest()
    {
        // The state builds its own builder, so the one made by the base fixture is dropped. The
        // member stays null until Visit fills it.
        builder = nullptr;
        app.SetResourceFolder(LOADER_RESOURCES "/");
        // The loader has to be in place before the state is created and before any groups are
        // made.
        loader = std::make_unique<AssetLoader>(&app);
        app.SetAssetLoader(loader.get());
        state = std::make_unique<GlorpBuilderState>(&app);
    }
    ~GlorpBuilderStateTest() override
    {
        state->Shutdown();
        state.reset();
        mainMenu.reset();
        app.GetStacks().Clear();
        // The loader outlives the theme, which may hold groups it made.
        builder = nullptr;
        theme = nullptr;
        loader->Shutdown();
    }

    // The set file `bytes` made the current entry, for editing.
    void EditFile(const std::string& name, const std::string& bytes)
    {
        std::string path = folder.File(name.c_str());
        // Empty bytes mean that no file is written at all, while the entry is still added. This is
        // how a test gets an entry whose file is missing.
        if (!bytes.empty()) {
            // The stream is a temporary and closes at the end of the statement, so the bytes are
            // on disk before anything reads them.
            std::ofstream(path, std::ios::binary) << bytes;
        }
        preference->SetCurrentPrefGlorpItem(preference->AddGlorpSet(path.c_str()));
        preference->SetEditCustomGlorpSet(true);
    }

    void Visit()
    {
        // Preload has to come before Activate, which shows what was loaded. The builder is fetched
        // last so that the fixture's helpers, such as Piece and CurrentPart, work on this visit's
        // builder. The member also keeps that builder alive after the state is deactivated.
        state->Preload(&app, nullptr);
        state->Activate(&app);
        builder = state->GetBuilder();
    }

    // The builder as the current state, which the "Preferences" button
    // leaves for a stand-in main menu whose groups count as loaded.
    void LeaveForMainMenu()
    {
        for (int name : {int(STATE_MAIN_MENU), int(STATE_PIECE_BUILDER)}) {
            AssetGroup* group = loader->CreateGroup();
            theme->SetAssetGroup(name, group);
            loader->LoadGroup(group, nullptr);
            // Waits for each group, so the change of state later happens within the click itself
            // and can be checked on the next line.
            loader->WaitForLoad(group);
        }
        mainMenu = std::make_unique<MainMenuStandIn>(&app);
        state->RegisterTransition(STATE_MAIN_MENU, mainMenu.get());
        preference->SetGameState(state.get());
    }

    std::unique_ptr<AssetLoader> loader;
    std::unique_ptr<GlorpBuilderState> state;
    std::unique_ptr<MainMenuStandIn> mainMenu;
};

// Returns the exact bytes written, so a test can save them under another name or damage them
// first.
std::string SavedSet(CustomGlorpSet* set, const std::string& path)
{
    EXPECT_TRUE(WriteCustomGlorpSet(set, path.c_str()));
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST_F(GlorpBuilderStateTest, EditingLoadsTheCurrentEntrysPiecesAndColours)
{
    RefPtr<CustomGlorpSet> made = fixture::MakeBasicSet();
    CustomGlorp* sixth = made->GetCustomGlorp(5);
    CustomGlorpPart* eyebrows = sixth->GetCustomGlorpPart(Builder::FEATURE_EYEBROWS);
    eyebrows->SetColor(Color(0.0f, 0.0f, 1.0f, 1.0f));
    eyebrows->SetSmallName(BUILDER_EYEBROWS_SMALL + 7);
    eyebrows->SetLargeName(BUILDER_EYEBROWS_LARGE + 7);
    eyebrows->SetPosition(Vec3(-12, 40, 0));
    // The setters above do not touch the saved record, so the part is added again to refresh it
    // before the set is written.
    sixth->AddGlorpPart(Builder::FEATURE_EYEBROWS, eyebrows);
    EditFile("mine.gbd", SavedSet(made.Get(), folder.File("made.gbd")));

    Visit();
    const CustomGlorpPart* loaded = Piece(5)->GetCustomGlorpPart(Builder::FEATURE_EYEBROWS);
    // 0 and 1 are exact in the file's fixed point, 1 being 256/256, so no tolerance is needed
    // here.
    EXPECT_EQ(loaded->GetColor(), Color(0.0f, 0.0f, 1.0f, 1.0f));
    // An image pointer cannot come from a file; loading has to find the image again by the stored
    // name.
    EXPECT_EQ(loaded->GetLargeImage(), PartImage(BUILDER_EYEBROWS_LARGE + 7));
    EXPECT_EQ(loaded->GetPosition(), Vec3(-12, 40, 0));
    EXPECT_EQ(builder->GetCurrentCustomGlorp(), Piece(0));
    EXPECT_EQ(builder->GetPaletteColor(2), BUILDER_DEFAULT_COLORS[2]);
    // Filling the pieces from the file must not count as a change, or leaving an untouched set
    // would raise the question.
    EXPECT_FALSE(builder->HasUnsavedChanges());
}

TEST_F(GlorpBuilderStateTest, AMissingOrDamagedFileOrANewSetGivesSevenBasicPieces)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool editing;
        const char* reason;  // told on entry; null for nothing told
    };
    RefPtr<CustomGlorpSet> made = fixture::MakeBasicSet();
    // Hair 3 marks the set in the file. If its pieces were loaded by mistake, the hair check in
    // the loop would see this name instead of the basic one.
    made->GetCustomGlorp(0)->GetCustomGlorpPart(Builder::FEATURE_HAIR)->SetSmallName(BUILDER_HAIR_SMALL + 3);
    made->GetCustomGlorp(0)->AddGlorpPart(Builder::FEATURE_HAIR,
                                          made->GetCustomGlorp(0)->GetCustomGlorpPart(Builder::FEATURE_HAIR));
    const std::string good = SavedSet(made.Get(), folder.File("made.gbd"));
    const Case cases[] = {
        {"missing.gbd", "", true, "No such file or directory"},
        {"short.gbd", good.substr(0, 1000), true, "not a builder set file"},
        {"other.gbd", "\3\0\0\0XX0" + good.substr(7), true, "not a builder set file"},
        {"new.gbd", good, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFile(c.name, c.bytes);
        // Comes after EditFile, which turns editing on. With it off, the intact file of the last
        // case must be ignored without a message.
        preference->SetEditCustomGlorpSet(c.editing);
        // Counted anew for each case, before the visit adds the panel and perhaps the message box.
        const size_t inputs = app.GetStacks().GetInputHandlers().size();
        Visit();
        for (int i = 0; i < CUSTOM_GLORP_COUNT; ++i) {
            EXPECT_EQ(Piece(i)->GetCustomGlorpPart(Builder::FEATURE_HAIR)->GetSmallName(), BUILDER_HAIR_SMALL);
        }
        // A set that could not be read is told over the basic pieces, which
        // a save under its name would write over the file.
        Repaint();
        if (c.reason != nullptr) {
            EXPECT_TRUE(graphics.ShowsText("The set in " + SString(folder.File(c.name).c_str()) +
                                           " could not be read (" + c.reason +
                                           "). The builder starts with seven basic pieces instead."));
            EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), inputs + 2);  // the panel, the box
            // A press and release of Return closes the box, which leaves just the panel for the
            // check after this block.
            app.GetStacks().DispatchKeyPressed(&app, KEY_RETURN, '\r', 0);
            app.GetStacks().DispatchKeyReleased(&app, KEY_RETURN, '\r', 0);
        }
        EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), inputs + 1);
        // Takes the panel off the stacks again, so the next case starts from the same state.
        state->Deactivate(&app);
    }
}

TEST_F(GlorpBuilderStateTest, ActivationShowsTheScreenAndTheFileMenuAndDeactivationTakesTheScreenAway)
{
    Visit();
    EXPECT_EQ(app.GetStacks().GetDrawHandlers().size(), 2u);
    EXPECT_EQ(app.GetStacks().GetInputHandlers().front().Get(), builder->GetPanel());
    auto* bar = dynamic_cast<WindowMenuBar*>(app.GetMenuBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenus().size(), 1u);
    EXPECT_EQ(bar->GetMenus().front()->GetText(), SString("File"));
    state->Deactivate(&app);
    EXPECT_TRUE(app.GetStacks().GetDrawHandlers().empty());
    EXPECT_TRUE(app.GetStacks().GetInputHandlers().empty());
    // The menu bar is left in place on deactivation, unlike the draw and input handlers.
    EXPECT_EQ(app.GetMenuBar(), bar);

    // The next visit builds a new builder.
    RefPtr<GlorpBuilder> first = builder;
    Visit();
    EXPECT_NE(builder.Get(), first.Get());
}

TEST_F(GlorpBuilderStateTest, ThePreferencesButtonLeavesAtOnceOrAsksFirstWithUnsavedPieces)
{
    LeaveForMainMenu();
    Visit();
    ClickPreferences();
    EXPECT_FALSE(Asked());
    EXPECT_EQ(mainMenu->activations, 1);
    EXPECT_TRUE(app.GetStacks().GetInputHandlers().empty());
    EXPECT_EQ(preference->GetGameState(), mainMenu.get());

    // The first click made the main menu current, so the builder's state is put back before the
    // second visit.
    preference->SetGameState(state.get());
    Visit();
    ClickTab(Builder::FEATURE_MOUTH);
    ClickItem(3);
    ClickPreferences();
    EXPECT_TRUE(Asked());
    Answer("No");
    // Still 1: "No" cancels the change of state, and the edited mouth is kept as well.
    EXPECT_EQ(mainMenu->activations, 1);
    EXPECT_EQ(app.GetStacks().GetInputHandlers().front().Get(), builder->GetPanel());
    EXPECT_EQ(CurrentPart(Builder::FEATURE_MOUTH)->GetSmallName(), BUILDER_MOUTH_SMALL + 3);

    ClickPreferences();
    Answer("Yes");
    EXPECT_EQ(mainMenu->activations, 2);
    EXPECT_TRUE(app.GetStacks().GetInputHandlers().empty());
    EXPECT_FALSE(Asked());
}

TEST_F(GlorpBuilderStateTest, AQuitRequestWithUnsavedPiecesAsksFirstAndNoKeepsTheProgramRunning)
{
    Visit();
    app.RequestQuit();
    EXPECT_FALSE(Asked());
    EXPECT_EQ(app.GetStopCount(), 1);

    ClickTab(Builder::FEATURE_NOSE);
    ClickColor(2);
    app.RequestQuit();
    EXPECT_TRUE(Asked());
    Answer("No");
    EXPECT_EQ(app.GetStopCount(), 1);
    EXPECT_EQ(CurrentPart(Builder::FEATURE_NOSE)->GetColor(), BUILDER_DEFAULT_COLORS[2]);
    // An earlier "No" is not remembered: a new request asks again, and it takes a "Yes" to raise
    // the count.
    app.RequestQuit();
    Answer("Yes");
    EXPECT_EQ(app.GetStopCount(), 2);

    // Once the builder is gone the request is no longer its own.
    state->Deactivate(&app);
    // The nose colour was never saved, and the fixture still holds the builder. The request passes
    // without a question because deactivation took the builder's quit handler away, not because
    // there was nothing left to save.
    app.RequestQuit();
    EXPECT_EQ(app.GetStopCount(), 3);
    EXPECT_FALSE(Asked());
}
