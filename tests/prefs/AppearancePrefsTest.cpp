// The "Game" page: the piece-set list with its four buttons, the three
// check boxes and the cheese icon, over the real loader's thread.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gw/GWButton.h"
#include "gw/GWCheckbox.h"
#include "gw/GWListBox.h"
#include "gw/GWScrollbar.h"
#include "gw/GWTab.h"
#include "gw/TabGroup.h"
#include "prefs/AppearancePrefs.h"
#include "prefs/GlorpBuilderListBoxItem.h"
#include "prefs/OversizedPicture.h"
#include "prefs/PrefsFixture.h"
#include "records/PrefGlorpItem.h"

namespace {

// Drives the page as a player would, by pressing buttons and rows, and then asks the store, the
// rows and the recorded draws what came of it. Sheets load on another thread, so a test waits with
// FinalizeUntil or WaitForPieces before it judges pieces or a failed load.
class AppearancePrefsTest : public ::testing::Test, public PrefsFixture {
protected:
    // Find uses the result without a null check, so the tab has to exist before a control is
    // looked up.
    GWTab* GameTab()
    {
        for (GWTab* tab : window()->GetTabGroup()->GetTabs()) {
            if (tab->GetTabName() == PREFERENCE_TAB_APPEARANCE) {
                return tab;
            }
        }
        return nullptr;
    }
    // Both the type and the caption must match, so a control of another type with the same text is
    // passed over. Null when none fits.
    template <class Control>
    Control* Find(const char* caption)
    {
        for (const RefPtr<GWControl>& control : GameTab()->GetControls()) {
            Control* found = dynamic_cast<Control*>(control.Get());
            if (found != nullptr && found->GetText() == caption) {
                return found;
            }
        }
        return nullptr;
    }
    GWButton* Button(const char* caption) { return Find<GWButton>(caption); }
    GWListBox* List() { return window()->GetAppearancePrefs()->GetListBox(); }
    size_t RowCount() { return List()->GetItems().size(); }
    GlorpBuilderListBoxItem* Row(size_t index)
    {
        // The cast is unchecked: it relies on the list holding nothing but rows of this type.
        return static_cast<GlorpBuilderListBoxItem*>(List()->GetItems().at(index).Get());
    }
    std::string Current() { return store.GetCurrentPrefGlorpItem()->GetCustomGlorpPath().GetText(); }

    // A file on disk with these bytes.
    std::string MakeFile(const std::string& name, const std::string& bytes)
    {
        std::string path = folder.File(name.c_str());
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is handed out.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Plays the whole exchange with the file dialog: the button opens it and the test answers with
    // a chosen path. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Import(const std::string& path)
    {
        Click(Button("Import"));
        ASSERT_TRUE(app.IsFileDialogOpen());
        app.CompleteFileDialog(true, path.c_str());
    }
    // The pieces a row draws now: its sheet's part draws.
    int PiecesOf(GlorpBuilderListBoxItem* row)
    {
        // Cleared first so that only this row's draws are counted. They stay in graphics.draws
        // afterwards, and several tests go on to inspect them there.
        graphics.Clear();
        row->OnDraw(&app, &graphics);
        int pieces = 0;
        for (const DrawRecord& draw : graphics.draws) {
            pieces += draw.kind == DrawRecord::PARTIAL_IMAGE ? 1 : 0;
        }
        return pieces;
    }
    void WaitForPieces(size_t row)
    {
        // Eight part draws are the sign that the row's sheet has loaded; a row whose sheet failed
        // draws none and would never meet this.
        FinalizeUntil([this, row] { return PiecesOf(Row(row)) == 8; });
    }
    // Dismisses the message box on top after checking its texts.
    void ExpectMessage(const char* title, const char* text)
    {
        EXPECT_TRUE(Shows(title)) << title;
        EXPECT_TRUE(Shows(text)) << text;
        // The key's release closes the box. The text must then be gone, which also shows that no
        // second box with the same words lay beneath.
        app.GetStacks().DispatchKeyReleased(&app, KEY_RETURN, 0, KEYMOD_NONE);
        EXPECT_FALSE(Shows(text)) << text;
    }
    void Wheel(GWControl* control)
    {
        // The press and release carry no position, so the mouse is first moved to a point 20 right
        // of and below the control's corner.
        Vec3 at = control->GetPosition();
        app.GetStacks().DispatchMouseMoved(&app, static_cast<int>(at.x + 20), static_cast<int>(at.y + 20), 0, 0);
        app.GetStacks().DispatchMousePressed(&app, MOUSE_WHEEL_DOWN, KEYMOD_NONE);
        app.GetStacks().DispatchMouseReleased(&app, MOUSE_WHEEL_DOWN, KEYMOD_NONE);
    }
};

TEST_F(AppearancePrefsTest, AFreshStoreShowsTheDefaultSetSelectedAndRefusesToRemoveIt)
{
    store.Show(PREFERENCE_TAB_APPEARANCE);
    ASSERT_EQ(RowCount(), 1u);
    EXPECT_TRUE(Row(0)->IsSelected());
    EXPECT_EQ(Row(0)->GetEntry(), store.GetCurrentPrefGlorpItem());
    WaitForPieces(0);

    // Eight pieces 51 apart at 0.57 of their size, under the blue veil of
    // the selected row; a red frame only under the mouse.
    PiecesOf(Row(0));
    // The veil is draw 0 and the pieces are draws 1 to 8, so the last piece lies seven steps of
    // 51, or 357, to the right of the first.
    ASSERT_EQ(graphics.draws.front().kind, DrawRecord::RECT);
    EXPECT_EQ(graphics.draws.front().color, Color(Color::Blue.r, Color::Blue.g, Color::Blue.b, 0.4f));
    EXPECT_EQ(graphics.draws.front().size, Size(414, 40));
    EXPECT_FLOAT_EQ(graphics.draws[1].transform.m[0], 0.57f);
    EXPECT_FLOAT_EQ(graphics.draws[8].screen.left - graphics.draws[1].screen.left, 7 * 51);
    EXPECT_TRUE(Shows("Glorp Sets"));
    EXPECT_FALSE(Shows(IN_GAME_GLORP_MSG));

    Click(Button("Remove Set"));
    // The two blanks at the end belong to the expected text.
    ExpectMessage("Custom Glorp", "You cannot remove the default glorp set.  ");
    EXPECT_EQ(RowCount(), 1u);
    EXPECT_EQ(Current(), DEFAULT_GLORP_SET_PATH);
}

// Imports and row presses reach the store at once, so Cancel undoes neither. The check boxes on
// the same page differ: they wait for OK.
TEST_F(AppearancePrefsTest, ImportsAppendUnselectedRowsOnceAndAPressedRowStaysCurrentAfterCancel)
{
    std::string picture = MakeFile("mine.png", "PNG sheet");
    std::string built = MakeFile("built.gbd", "GBD set");
    store.Show(PREFERENCE_TAB_APPEARANCE);
    Import(picture);
    EXPECT_EQ(app.GetFileDialogMessage(), GLORP_OPEN_DESC);
    EXPECT_EQ(app.GetFileDialogTypes(), GLORP_SET_OPEN_PATTERN);
    Import(built);
    // The same file again adds no second row.
    Import(picture);
    // Three imports add two rows: the default set is row 0, the picture row 1 and the built set
    // row 2.
    ASSERT_EQ(RowCount(), 3u);
    EXPECT_EQ(Row(1)->GetEntry()->GetCustomGlorpPath(), picture.c_str());
    EXPECT_EQ(Row(2)->GetEntry()->GetCustomGlorpPath(), built.c_str());
    EXPECT_FALSE(Row(1)->IsSelected());
    EXPECT_FALSE(Row(2)->IsSelected());
    EXPECT_EQ(store.GetPrefGlorpItemList().size(), 3u);
    EXPECT_EQ(Current(), DEFAULT_GLORP_SET_PATH);
    // Both kinds of file, picture and builder set, must end up drawing all their pieces.
    WaitForPieces(1);
    WaitForPieces(2);

    Click(Row(2));
    EXPECT_TRUE(Row(2)->IsSelected());
    EXPECT_FALSE(Row(0)->IsSelected());
    EXPECT_EQ(Current(), built);
    PressCancel();
    EXPECT_EQ(Current(), built);
    EXPECT_EQ(store.GetPrefGlorpItemList().size(), 3u);

    // Reopened, the list shows the same rows with the pressed one selected.
    store.Show(PREFERENCE_TAB_APPEARANCE);
    ASSERT_EQ(RowCount(), 3u);
    EXPECT_TRUE(Row(2)->IsSelected());
}

// Whether a set can be edited hangs on its path, not on its bytes: "built.gbd" and "bd" hold the
// same text, yet only the first opens the builder.
TEST_F(AppearancePrefsTest, EditSetGoesToTheBuilderOnlyForABuilderSetAndNewSetAlways)
{
    NamedState menu(&app, STATE_MAIN_MENU);
    store.SetGameState(&menu);
    std::string picture = MakeFile("mine.png", "PNG sheet");
    std::string built = MakeFile("built.gbd", "GBD set");
    std::string endsInBd = MakeFile("bd", "GBD set");
    store.Show(PREFERENCE_TAB_APPEARANCE);
    for (const std::string& path : {picture, built, endsInBd}) {
        Import(path);
    }

    // The default set, a picture, and a file whose path ends in "/bd".
    for (size_t row : {0, 1, 3}) {
        SCOPED_TRACE(row);
        Click(Row(row));
        Click(Button("Edit Set"));
        ExpectMessage("Custom Glorp", "You cannot edit this glorp set");
        EXPECT_FALSE(store.IsGlorpBuilderRunning());
    }

    Click(Row(2));
    Click(Button("Edit Set"));
    EXPECT_TRUE(store.IsGlorpBuilderRunning());
    EXPECT_TRUE(store.IsEditingCustomGlorpSet());

    // Cleared by hand, since the flag is still set from "Edit Set" and would hide whether "New
    // Set" sets it.
    store.SetGlorpBuilderRunning(false);
    Click(Button("New Set"));
    EXPECT_TRUE(store.IsGlorpBuilderRunning());
    EXPECT_FALSE(store.IsEditingCustomGlorpSet());
}

TEST_F(AppearancePrefsTest, RemovingTheCurrentUserSetSelectsTheDefaultAndKeepsItsFile)
{
    std::string picture = MakeFile("mine.png", "PNG sheet");
    store.Show(PREFERENCE_TAB_APPEARANCE);
    // With the default and the picture these four make six rows, and the picture, imported last,
    // is row 5.
    for (int i = 0; i < 4; ++i) {
        Import(MakeFile("extra" + std::to_string(i) + ".png", "PNG sheet"));
    }
    Import(picture);
    ASSERT_EQ(RowCount(), 6u);
    GWScrollbar* bar = window()->GetAppearancePrefs()->GetScrollbar();
    // The bar's place before any scrolling, to be compared once the removal has reset the list.
    float top = bar->GetPosition().y;
    GlorpBuilderListBoxItem* last = Row(5);
    // Scrolled down to the last row, which becomes current.
    for (int i = 0; i < 40; ++i) {
        Wheel(Row(0));
    }
    Click(last);
    ASSERT_EQ(Current(), picture);

    Click(Button("Remove Set"));
    EXPECT_EQ(RowCount(), 5u);
    EXPECT_TRUE(Row(0)->IsSelected());
    EXPECT_EQ(Current(), DEFAULT_GLORP_SET_PATH);
    EXPECT_EQ(store.GetPrefGlorpItemList().size(), 5u);
    EXPECT_EQ(store.FindGlorpSet(picture.c_str()), nullptr);
    // The default set is row 0, so the list must return to its top for the new selection to be in
    // view, and the bar must go back with it.
    EXPECT_EQ(List()->GetScrollPosition().y, 0);
    EXPECT_EQ(bar->GetPosition().y, top);
    // Removing a set takes it off the store's list only; the player's picture stays on disk.
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST_F(AppearancePrefsTest, ATextFileImportedIsReportedAndShowsNothing)
{
    std::string text = MakeFile("notes.txt", "just some words");
    store.Show(PREFERENCE_TAB_APPEARANCE);
    Import(text);
    // The row is there right after the import, before the loader has found the file to be no
    // picture. The failure arrives later, hence the wait below.
    ASSERT_EQ(RowCount(), 2u);
    FinalizeUntil([this] { return Shows("Invalid custom glorp image"); });
    ExpectMessage("Loading failed.", "Invalid custom glorp image");
    EXPECT_EQ(PiecesOf(Row(1)), 0);
    // The red frame only, under the mouse.
    Vec3 at = Row(1)->GetPosition();
    app.GetStacks().DispatchMouseMoved(&app, static_cast<int>(at.x + 20), static_cast<int>(at.y + 20), 0, 0);
    graphics.Clear();
    Row(1)->OnDraw(&app, &graphics);
    // A single draw: the row is not selected, so there is no veil, and its sheet failed, so there
    // are no pieces.
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_EQ(graphics.draws[0].color, Color::Red);
    EXPECT_EQ(store.GetPrefGlorpItemList().size(), 2u);
}

// A set whose sheet fails is told of once in the run; its row can be
// selected, so "Remove Set" takes it and nothing else, but never played
// with or edited.
TEST_F(AppearancePrefsTest, ABrokenSetIsToldOnceAndItsRowIsSelectedForRemovalOnly)
{
    std::string broken = MakeFile("broken.gbd", "BAD");
    std::string played = MakeFile("mine.png", "PNG sheet");
    store.Show(PREFERENCE_TAB_APPEARANCE);
    Import(broken);
    Import(played);
    ASSERT_EQ(RowCount(), 3u);
    FinalizeUntil([this] { return Shows("Invalid custom glorp image"); });
    ExpectMessage("Loading failed.", "Invalid custom glorp image");
    // The played set's sheet must be in before its row is pressed, so that the press makes it
    // current.
    WaitForPieces(2);
    Click(Row(2));
    ASSERT_EQ(Current(), played);

    // From here the selected row and the current set differ: the broken set is marked while the
    // played one stays in use.
    Click(Row(1));
    EXPECT_TRUE(Row(1)->IsSelected());
    EXPECT_FALSE(Row(2)->IsSelected());
    EXPECT_EQ(Current(), played);
    EXPECT_EQ(PiecesOf(Row(1)), 0);
    bool veiled = false;
    // These are the draws left by the PiecesOf call just above, so the veil is looked for on the
    // broken row alone.
    for (const DrawRecord& draw : graphics.draws) {
        veiled = veiled || (draw.color.b == Color::Blue.b && draw.color.a == 0.4f);
    }
    EXPECT_TRUE(veiled) << "the selected row does not show it";
    Click(Button("Edit Set"));
    ExpectMessage("Custom Glorp", "You cannot edit this glorp set");
    EXPECT_FALSE(store.IsGlorpBuilderRunning());

    // Opened again: the broken row is empty and nothing is told. Its sheet
    // came before the played one, whose pieces show once both are done.
    PressCancel();
    store.Show(PREFERENCE_TAB_APPEARANCE);
    WaitForPieces(2);
    EXPECT_FALSE(Shows("Invalid custom glorp image"));
    EXPECT_EQ(PiecesOf(Row(1)), 0);
    EXPECT_TRUE(Row(2)->IsSelected());

    Click(Row(1));
    // Removal goes by the selected row, not by the current set: the broken one leaves, and the
    // played one moves up from row 2 to row 1 and is selected again.
    Click(Button("Remove Set"));
    ASSERT_EQ(RowCount(), 2u);
    EXPECT_EQ(Row(1)->GetEntry()->GetCustomGlorpPath(), played.c_str());
    EXPECT_TRUE(Row(1)->IsSelected());
    EXPECT_EQ(Current(), played);
    EXPECT_EQ(store.FindGlorpSet(broken.c_str()), nullptr);
    EXPECT_EQ(store.GetPrefGlorpItemList().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(broken));
    // The selection is the played set's again: a second press takes it.
    Click(Button("Remove Set"));
    EXPECT_EQ(RowCount(), 1u);
    EXPECT_EQ(Current(), DEFAULT_GLORP_SET_PATH);
}

// Unlike a file that proves bad while loading, these are refused during the import itself: the
// message is there without a wait, and neither the list nor the store gains an entry.
TEST_F(AppearancePrefsTest, APictureTooLargeToDecodeIsRefusedWithItsSize)
{
    std::string huge = folder.File("huge-file.png");
    ASSERT_TRUE(WriteOversizedFile(huge));
    // Two ways to be too large, each with a message of its own: the header of an oversized PNG and
    // a file that is itself oversized.
    const struct {
        std::string path;
        const char* message;
    } cases[] = {{MakeFile("huge.png", OversizedPngHeader()), OVERSIZED_MESSAGE}, {huge, OVERSIZED_FILE_MESSAGE}};
    store.Show(PREFERENCE_TAB_APPEARANCE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Import(c.path);
        ExpectMessage("Image too large", c.message);
        EXPECT_EQ(RowCount(), 1u);
        EXPECT_EQ(store.GetPrefGlorpItemList().size(), 1u);
    }
}

TEST_F(AppearancePrefsTest, ASetChosenBeforeItsSheetFailsFallsBackToTheDefault)
{
    std::string text = MakeFile("notes.txt", "just some words");
    // Made current through the store before the page is shown, so its sheet has not yet been found
    // bad by a load the page started.
    store.SetCurrentPrefGlorpItem(store.AddGlorpSet(text.c_str()));
    store.Show(PREFERENCE_TAB_APPEARANCE);
    EXPECT_TRUE(Row(1)->IsSelected());
    FinalizeUntil([this] { return Shows("Invalid custom glorp image"); });
    ExpectMessage("Loading failed.", "Invalid custom glorp image");
    // The failure moves both the selection and the current set; otherwise the store would go on
    // naming a set that has no pieces to draw.
    EXPECT_TRUE(Row(0)->IsSelected());
    EXPECT_EQ(Current(), DEFAULT_GLORP_SET_PATH);
}

// The wheel arrives as a press and release of a mouse button, so a row that answered to any button
// would be selected by mere scrolling.
TEST_F(AppearancePrefsTest, TheWheelOverARowNeitherSelectsItNorMakesItCurrent)
{
    store.Show(PREFERENCE_TAB_APPEARANCE);
    Import(MakeFile("mine.png", "PNG sheet"));
    Wheel(Row(1));
    EXPECT_FALSE(Row(1)->IsSelected());
    EXPECT_TRUE(Row(0)->IsSelected());
    EXPECT_EQ(Current(), DEFAULT_GLORP_SET_PATH);
}

TEST_F(AppearancePrefsTest, TheCheeseFollowsTheAimerBoxAndTheBoxesWaitForOk)
{
    // Draws afresh and looks at the first image named "cheese"; one drawn anywhere but at 100, 360
    // counts as not shown.
    auto cheeseShown = [this] {
        Draw();
        for (const DrawRecord& draw : graphics.draws) {
            if (draw.ImageName() == "cheese") {
                return draw.screen.left == 100 && draw.screen.top == 360;
            }
        }
        return false;
    };
    store.Show(PREFERENCE_TAB_APPEARANCE);
    EXPECT_FALSE(cheeseShown());
    GWCheckbox* aimer = Find<GWCheckbox>("Use the Aimer for all levels");
    Click(aimer);
    EXPECT_TRUE(cheeseShown());
    // The box stays checked while another tab is in front, so the cheese must depend on the
    // visible page as well as on the box.
    window()->GetTabGroup()->EnableTab(PREFERENCE_TAB_SOUND);
    EXPECT_FALSE(cheeseShown());
    window()->GetTabGroup()->EnableTab(PREFERENCE_TAB_APPEARANCE);
    EXPECT_TRUE(cheeseShown());

    Click(Find<GWCheckbox>("Play the GONG sound when GLORP type is gone"));
    Click(Find<GWCheckbox>("Flash the DANGER sign when the Danger Bar is full"));
    // Read after the clicks, yet still the old values, because the boxes write to the store only
    // on OK. A stored 1 therefore reads 1 here and 0 after PressOk, which is the 1 - gong expected
    // below.
    int gong = store.GetPreferenceVar(PREF_GONG_SOUND);
    int danger = store.GetPreferenceVar(PREF_DANGER_FLASH);
    EXPECT_EQ(store.GetPreferenceVar(PREF_AIMER_ALWAYS), 0);
    PressOk();
    EXPECT_EQ(store.GetPreferenceVar(PREF_AIMER_ALWAYS), 1);
    EXPECT_EQ(store.GetPreferenceVar(PREF_GONG_SOUND), 1 - gong);
    EXPECT_EQ(store.GetPreferenceVar(PREF_DANGER_FLASH), 1 - danger);
    // The box would otherwise still lie on top when the page is shown again.
    app.GetStacks().DispatchKeyReleased(&app, KEY_RETURN, 0, KEYMOD_NONE);  // the cheesy warning

    store.Show(PREFERENCE_TAB_APPEARANCE);
    EXPECT_TRUE(Find<GWCheckbox>("Use the Aimer for all levels")->IsChecked());
    EXPECT_TRUE(cheeseShown());
}

TEST_F(AppearancePrefsTest, DuringAGameThePageShowsItsNoteAndNewSetOnlySetsTheFlags)
{
    NamedState game(&app, STATE_GAMEPLAY);
    store.SetGameState(&game);
    store.Show(PREFERENCE_TAB_APPEARANCE);
    ExpectTextsAt({{IN_GAME_GLORP_MSG, 100, 517}});
    Click(Button("New Set"));
    EXPECT_TRUE(store.IsGlorpBuilderRunning());
    EXPECT_TRUE(window()->IsShown());
    // Compared by address: the very state object set above must still be the store's, so the press
    // has not left the game.
    EXPECT_EQ(store.GetGameState(), &game);
}

TEST_F(AppearancePrefsTest, ClosingWhileTheSheetsLoadTouchesNothingFreedAndFreesThemAfter)
{
    std::string picture = MakeFile("mine.png", "PNG sheet");
    store.AddGlorpSet(picture.c_str());
    // Taken before the page is shown, so a return to this number means that the images made for
    // its sheets have been freed.
    int before = TestImage::s_live;
    // The gate holds a decode in progress, so the Cancel below is sure to fall in the middle of a
    // load and not before or after it by chance. It has to be set before Show starts the loading.
    decoder->SetGated(true);
    store.Show(PREFERENCE_TAB_APPEARANCE);
    ASSERT_TRUE(decoder->WaitUntilBlockedFor(10000));
    PressCancel();
    EXPECT_FALSE(window()->IsShown());
    decoder->SetGated(false);
    decoder->OpenGate();
    // The loads complete after the page has gone and free what they made.
    FinalizeUntil([before] { return TestImage::s_live == before; });
    // The late end of a load must not raise a message for a page that is closed.
    EXPECT_FALSE(Shows("Invalid custom glorp image"));
}

}  // namespace
