// The "Background" page: thumbnails loaded on the loader's thread under a
// loading bar while the page is in front, switches, imports, and closing
// the window while the thumbnails or an import still load.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gw/GWButton.h"
#include "gw/GWListBox.h"
#include "gw/GWTab.h"
#include "gw/TabGroup.h"
#include "prefs/BackgroundListBoxItem.h"
#include "prefs/BackgroundPrefs.h"
#include "prefs/OversizedPicture.h"
#include "prefs/PrefsFixture.h"
#include "records/ImageInfoPref.h"

namespace {

// Package members of the loader test package that load, and one that is not there.
const char* const SHIPPED[] = {"Themes/default/Images/blue_backgrnd.png", "Themes/default/Images/icon.png",
                               "Themes/default/Images/prefs_header.png"};
const char* const NOT_SHIPPED = "Images/backgrounds/gone/gone_512.png";

// Tests steer the loader's thread through the decoder: while it is gated a decode stops at the
// gate, and LetOneThrough releases one. What the load changes is awaited with FinalizeUntil before
// the grid or the store is read.
class BackgroundPrefsTest : public ::testing::Test, public PrefsFixture {
protected:
    // As the screens beneath the window hold it, the default piece sheet is
    // loaded already: the "Game" page decodes nothing, and every gated
    // decode is a thumbnail's.
    BackgroundPrefsTest() : sheet(loader->CreateGroup())
    {
        sheet->Add(DEFAULT_GLORP_SET_PATH, AssetGroup::PACKAGE_MEMBER);
        loader->LoadGroup(sheet.get(), nullptr);
        // Blocks until the sheet is in. Without the wait, a test that sets the gate right after
        // could catch the sheet's decode in place of a thumbnail's.
        loader->WaitForLoad(sheet.get());
    }

    // The store's backgrounds become these package members, as a settings
    // file would have them.
    void UseBackgrounds(const std::vector<const char*>& members)
    {
        ASSERT_TRUE(store.SavePreference());
        Preference::BackgroundList& list = store.GetImageInfoPrefs();
        list.clear();
        for (const char* member : members) {
            store.AddImageInfoPref(member, true, false);
        }
    }
    GWListBox* Grid() { return window()->GetBackgroundPrefs()->GetBgListBox(); }
    size_t ItemCount() { return Grid()->GetItems().size(); }
    BackgroundListBoxItem* Item(size_t index)
    {
        // at() throws for an index past the end, so call this once ItemCount() has reached it. The
        // cast is unchecked and relies on the grid holding nothing but background items.
        return static_cast<BackgroundListBoxItem*>(Grid()->GetItems().at(index).Get());
    }
    // Takes the first button among the "Background" page's controls, so a button added ahead of
    // the import button would be picked instead. Null when the page has none.
    GWButton* ImportButton()
    {
        for (GWTab* tab : window()->GetTabGroup()->GetTabs()) {
            for (const RefPtr<GWControl>& control : tab->GetControls()) {
                GWButton* button = dynamic_cast<GWButton*>(control.Get());
                if (tab->GetTabName() == PREFERENCE_TAB_BACKGROUND && button != nullptr) {
                    return button;
                }
            }
        }
        return nullptr;
    }
    bool LoadingShown()
    {
        Draw();
        for (const DrawRecord& draw : graphics.draws) {
            if (draw.ImageName() == "loading_dark") {
                return true;
            }
        }
        return false;
    }
    std::string MakeFile(const std::string& name, const std::string& bytes)
    {
        std::string path = folder.File(name.c_str());
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Returns once the dialog is answered with the path. A picture that has to be decoded turns up
    // later, so the caller waits with FinalizeUntil; one refused from its header is reported at
    // once.
    void Import(const std::string& path)
    {
        Click(ImportButton());
        ASSERT_TRUE(app.IsFileDialogOpen());
        app.CompleteFileDialog(true, path.c_str());
    }
    // Lets one gated decode finish and waits for its progress.
    void LetOneThrough()
    {
        ASSERT_TRUE(decoder->WaitUntilBlockedFor(10000));
        decoder->OpenGate();
    }
    std::vector<std::string> StorePaths()
    {
        std::vector<std::string> paths;
        for (const RefPtr<ImageInfoPref>& entry : store.GetImageInfoPrefs()) {
            paths.push_back(entry->GetPath().GetText());
        }
        return paths;
    }

    // Base classes are built before members and destroyed after them, so the loader is there to
    // create this group and still there when the group goes.
    std::unique_ptr<AssetGroup> sheet;
};

TEST_F(BackgroundPrefsTest, OpenedOnThePageTheBarAndPleaseWaitShowUntilTheGridIsFilled)
{
    UseBackgrounds({SHIPPED[0], SHIPPED[1], SHIPPED[2]});
    decoder->SetGated(true);
    store.Show(PREFERENCE_TAB_BACKGROUND);
    // The load has begun, but the bar waits for the first progress, which comes after one decode.
    EXPECT_FALSE(LoadingShown());
    LetOneThrough();
    FinalizeUntil([this] { return LoadingShown(); });
    EXPECT_TRUE(Shows(PLEASE_WAIT_TEXT));
    // One of three thumbnails is decoded, yet the grid stays empty: it is filled only when the
    // whole load is over.
    EXPECT_EQ(ItemCount(), 0u);

    // The gate is switched off before it is opened, so the decode held there goes on and the later
    // ones no longer stop.
    decoder->SetGated(false);
    decoder->OpenGate();
    FinalizeUntil([this] { return ItemCount() == 3; });
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(Shows(PLEASE_WAIT_TEXT));
    // In list order, laid out four to a row 110 apart, each drawn at 100 by 100.
    EXPECT_EQ(Item(0)->GetPath(), SHIPPED[0]);
    EXPECT_EQ(Item(2)->GetPath(), SHIPPED[2]);
    EXPECT_TRUE(Item(1)->IsVisible());
    EXPECT_EQ(Item(1)->GetItemPosition().x - Item(0)->GetItemPosition().x, 110);
    graphics.Clear();
    Item(0)->OnDraw(&app, &graphics);
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_EQ(graphics.draws[0].size, Size(100, 100));
}

TEST_F(BackgroundPrefsTest, NeverVisitedThePageShowsNoBarAndIsLaidOutWhenShown)
{
    UseBackgrounds({SHIPPED[0], SHIPPED[1]});
    store.Show();
    bool barSeen = false;
    FinalizeUntil([&] {
        // Looked for on every poll, because a bar that came and went during the load would leave
        // no trace at the end.
        barSeen = barSeen || LoadingShown();
        return ItemCount() == 2;
    });
    EXPECT_FALSE(barSeen);
    EXPECT_FALSE(Item(0)->IsVisible());
    window()->GetTabGroup()->EnableTab(PREFERENCE_TAB_BACKGROUND);
    EXPECT_TRUE(Item(0)->IsVisible());
    EXPECT_TRUE(Item(1)->IsVisible());
}

TEST_F(BackgroundPrefsTest, SwitchingTabsDuringTheLoadTakesTheBarAwayAndBringsItBack)
{
    UseBackgrounds({SHIPPED[0], SHIPPED[1], SHIPPED[2]});
    decoder->SetGated(true);
    store.Show(PREFERENCE_TAB_BACKGROUND);
    LetOneThrough();
    FinalizeUntil([this] { return LoadingShown(); });

    window()->GetTabGroup()->EnableTab(PREFERENCE_TAB_SOUND);
    // The second of three thumbnails finishes while "Sound" is in front; its progress must not
    // bring the bar up there.
    LetOneThrough();
    FinalizeUntil([this] { return !LoadingShown(); });

    window()->GetTabGroup()->EnableTab(PREFERENCE_TAB_BACKGROUND);
    decoder->SetGated(false);
    LetOneThrough();
    FinalizeUntil([this] { return ItemCount() == 3; });
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(Item(2)->IsVisible());
}

TEST_F(BackgroundPrefsTest, ClosingDuringTheLoadLeavesNoBarNoThumbnailAndFreesTheImagesAfter)
{
    UseBackgrounds({SHIPPED[0], SHIPPED[1], NOT_SHIPPED});
    // Taken after the fixture has loaded the piece sheet and before the page opens, so a later
    // match means the page's images are gone.
    int before = TestImage::s_live;
    decoder->SetGated(true);
    store.Show(PREFERENCE_TAB_BACKGROUND);
    LetOneThrough();
    FinalizeUntil([this] { return LoadingShown(); });
    PressCancel();
    EXPECT_FALSE(window()->IsShown());
    EXPECT_FALSE(LoadingShown());

    decoder->SetGated(false);
    decoder->OpenGate();
    // Both are awaited: the images are freed, and the member that cannot load has left the store's
    // list, three entries down to two.
    FinalizeUntil([this, before] { return TestImage::s_live == before && StorePaths().size() == 2; });
    EXPECT_FALSE(LoadingShown());
    // A background that failed still leaves the store.
    EXPECT_EQ(StorePaths(), (std::vector<std::string>{SHIPPED[0], SHIPPED[1]}));
}

TEST_F(BackgroundPrefsTest, ALeftPressSwitchesABackgroundInTheStoreAndTheSwitchSurvivesCancel)
{
    UseBackgrounds({SHIPPED[0], SHIPPED[1]});
    store.Show(PREFERENCE_TAB_BACKGROUND);
    FinalizeUntil([this] { return ItemCount() == 2; });
    // A switched-off item makes exactly two draws, the thumbnail and then the cross over it.
    auto crossed = [this](size_t index) {
        graphics.Clear();
        Item(index)->OnDraw(&app, &graphics);
        return graphics.draws.size() == 2 && graphics.draws[1].ImageName() == "backgroundX";
    };
    ImageInfoPref* first = store.GetImageInfoPrefs()[0].Get();

    for (MouseButton button : {MOUSE_RIGHT, MOUSE_MIDDLE}) {
        Click(Item(0), button);
        EXPECT_TRUE(first->IsEnabled());
        EXPECT_FALSE(crossed(0));
    }
    Click(Item(0));
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_TRUE(crossed(0));
    EXPECT_FALSE(crossed(1));
    Click(Item(0));
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_FALSE(crossed(0));
    // The third left click leaves it off, the opposite of how it began; otherwise Cancel could not
    // be seen to keep the switch.
    Click(Item(0));

    PressCancel();
    // The click wrote to the store's own entry and not to the window's working copy, so Cancel has
    // nothing to take back.
    EXPECT_FALSE(store.GetImageInfoPrefs()[0]->IsEnabled());
    store.Show(PREFERENCE_TAB_BACKGROUND);
    FinalizeUntil([this] { return ItemCount() == 2; });
    EXPECT_TRUE(crossed(0));
}

TEST_F(BackgroundPrefsTest, AnImportedPictureIsAppendedSwitchedOnAndAHugePictureOrATextFileIsRefused)
{
    UseBackgrounds({SHIPPED[0]});
    store.Show(PREFERENCE_TAB_BACKGROUND);
    FinalizeUntil([this] { return ItemCount() == 1; });

    // Not a real PNG, but bytes that the fixture's decoder accepts as a picture.
    std::string picture = MakeFile("sky.png", "PNG picture");
    Import(picture);
    EXPECT_EQ(app.GetFileDialogMessage(), BG_OPEN_DESC);
    EXPECT_EQ(app.GetFileDialogTypes(), BG_OPEN_PATTERN);
    FinalizeUntil([this] { return ItemCount() == 2; });
    EXPECT_EQ(Item(1)->GetPath(), picture.c_str());
    EXPECT_TRUE(Item(1)->IsEnabled());
    EXPECT_TRUE(Item(1)->IsVisible());
    ASSERT_EQ(store.GetImageInfoPrefs().size(), 2u);
    EXPECT_TRUE(store.GetImageInfoPrefs()[1]->IsImported());
    EXPECT_TRUE(store.GetImageInfoPrefs()[1]->IsEnabled());

    // 9000 by 10 is only 90000 pixels, far under the 32 million allowed; the side over 8192 alone
    // gets it refused. No FinalizeUntil is needed, since nothing is decoded.
    Import(MakeFile("huge.png", OversizedPngHeader()));
    EXPECT_TRUE(Shows("Image too large"));
    EXPECT_TRUE(Shows(OVERSIZED_MESSAGE));
    app.GetStacks().DispatchKeyReleased(&app, KEY_RETURN, 0, KEYMOD_NONE);

    Import(MakeFile("notes.txt", "just words"));
    FinalizeUntil([this] { return Shows("Failed loading background image.  "); });
    EXPECT_TRUE(Shows("Loading failed."));
    app.GetStacks().DispatchKeyReleased(&app, KEY_RETURN, 0, KEYMOD_NONE);
    EXPECT_EQ(ItemCount(), 2u);
    EXPECT_EQ(store.GetImageInfoPrefs().size(), 2u);
}

TEST_F(BackgroundPrefsTest, AnImportCompletingAfterTheWindowClosedIsStillKept)
{
    UseBackgrounds({});
    store.Show(PREFERENCE_TAB_BACKGROUND);
    FinalizeUntil([this] { return !LoadingShown(); });
    // The store has no backgrounds, so the decode that stops at the gate is the import's.
    decoder->SetGated(true);
    std::string picture = MakeFile("sky.png", "PNG picture");
    Import(picture);
    ASSERT_TRUE(decoder->WaitUntilBlockedFor(10000));
    PressCancel();
    decoder->SetGated(false);
    decoder->OpenGate();
    FinalizeUntil([this] { return StorePaths().size() == 1; });
    EXPECT_EQ(StorePaths(), (std::vector<std::string>{picture}));
    EXPECT_TRUE(store.GetImageInfoPrefs()[0]->IsImported());
}

TEST_F(BackgroundPrefsTest, ABuiltInBackgroundThatFailsIsDroppedWithoutAWord)
{
    UseBackgrounds({SHIPPED[0], NOT_SHIPPED, SHIPPED[1]});
    store.Show(PREFERENCE_TAB_BACKGROUND);
    // The failed entry leaves no gap: the second shipped one moves up to index 1. A failed import
    // gets a message box, a failed built-in background does not.
    FinalizeUntil([this] { return ItemCount() == 2; });
    EXPECT_EQ(Item(0)->GetPath(), SHIPPED[0]);
    EXPECT_EQ(Item(1)->GetPath(), SHIPPED[1]);
    EXPECT_EQ(StorePaths(), (std::vector<std::string>{SHIPPED[0], SHIPPED[1]}));
    EXPECT_FALSE(Shows("Loading failed."));
}

TEST_F(BackgroundPrefsTest, DuringAGameThePageShowsItsNote)
{
    NamedState game(&app, STATE_GAMEPLAY);
    store.SetGameState(&game);
    UseBackgrounds({});
    store.Show(PREFERENCE_TAB_BACKGROUND);
    ExpectTextsAt({{IN_GAME_PREF_MSG, 200, 510}});
}

}  // namespace
