/*
 * Tests the puzzle page of the preferences window: sets are added through the app's file panel,
 * rows are clicked or selected in the list, and the outcome is read back after OK or Cancel.
 * Selected() reads the row highlighted in the window, while SelectedPath() reads what the store
 * holds, so the two tell a pending choice from an accepted one. OK takes effect in RunUpdates,
 * which PressOk calls, so a test must go through it before it expects a change in the store.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gw/GWButton.h"
#include "gw/GWListBox.h"
#include "gw/GWTab.h"
#include "gw/StringListBoxItem.h"
#include "gw/TabGroup.h"
#include "prefs/PrefsFixture.h"
#include "prefs/PuzzlePref.h"
#include "records/PuzzleSetInfo.h"

namespace {

class PuzzlePrefTest : public ::testing::Test, public PrefsFixture {
protected:
    GWListBox* list() { return window()->GetPuzzlePref()->GetListBox(); }
    std::string Selected()
    {
        StringListBoxItem* row = window()->GetPuzzlePref()->GetSelectedPuzzleSet();
        return row != nullptr ? row->GetString().GetText() : "(none)";
    }
    // The cast is unchecked, so this holds only while the rows are StringListBoxItem objects. An
    // index past the end makes at() throw instead of reading beyond the list.
    StringListBoxItem* Row(size_t index) { return static_cast<StringListBoxItem*>(list()->GetItems().at(index).Get()); }
    StringListBoxItem* LastRow() { return Row(list()->GetItems().size() - 1); }
    GWButton* Browse()
    {
        // Searches by caption through the controls of all tabs, so it doesn't matter which page
        // holds the button. The first match wins, and nullptr comes back when there is none.
        for (GWTab* tab : window()->GetTabGroup()->GetTabs()) {
            for (const RefPtr<GWControl>& control : tab->GetControls()) {
                GWButton* button = dynamic_cast<GWButton*>(control.Get());
                if (button != nullptr && button->GetText() == "Browse") {
                    return button;
                }
            }
        }
        return nullptr;
    }
    // A set file on disk, so that the store keeps it at the next start.
    std::string MakeSet(const std::string& folderName, const std::string& file)
    {
        std::filesystem::path dir = std::filesystem::path(folder.File("")) / folderName;
        std::filesystem::create_directories(dir);
        std::string path = (dir / file).string();
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before its path is used.
        std::ofstream(path) << "GPZ0";
        return path;
    }
    void BrowseFor(const std::string& path)
    {
        Click(Browse());
        // A failed ASSERT leaves this helper alone, not the test that called it, and it needs the
        // helper to return void.
        ASSERT_TRUE(app.IsFileDialogOpen());
        app.CompleteFileDialog(true, path.c_str());
    }
    std::string SelectedPath()
    {
        PuzzleSetInfo* set = store.GetSelectedPuzzleSet();
        return set != nullptr ? set->GetPath().GetText() : "(none)";
    }
};

TEST_F(PuzzlePrefTest, TheDefaultSetIsHighlightedAmongTheStoredSets)
{
    store.Show(PREFERENCE_TAB_PUZZLE);
    ASSERT_EQ(list()->GetItems().size(), store.GetPzSetStoreList().size());
    EXPECT_EQ(Row(0)->GetString(), "default");
    EXPECT_EQ(Selected(), "default");
    EXPECT_EQ(Row(0)->GetSelectedColor(), Color(Color::Green.r, Color::Green.g, Color::Green.b, 0.4f));
    EXPECT_EQ(Row(0)->GetOverColor(), Color(Color::Red.r, Color::Red.g, Color::Red.b, 0.4f));
    // "H" in the 16-point font is 13 high.
    EXPECT_EQ(Row(0)->GetItemSize(), Size(224, 23));
    Draw();
    const DrawRecord* name = graphics.FindText("default");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->color, Color::White);
    EXPECT_EQ(graphics.FindText(IN_GAME_PREF_MSG), nullptr);
}

TEST_F(PuzzlePrefTest, ABrowsedSetIsAppendedUnselectedKeptByOkAndForgottenByCancel)
{
    std::string hard = MakeSet("sets", "hard.gpz");
    store.Show(PREFERENCE_TAB_PUZZLE);
    Click(Browse());
    EXPECT_EQ(app.GetFileDialogMessage(), "Puzzle Set");
    EXPECT_EQ(app.GetFileDialogTypes(), "gpz");
    app.CompleteFileDialog(true, hard.c_str());
    EXPECT_EQ(LastRow()->GetString(), "hard");
    EXPECT_EQ(Selected(), "default");
    PressCancel();
    store.Show(PREFERENCE_TAB_PUZZLE);
    EXPECT_NE(LastRow()->GetString(), "hard");

    // A cancelled panel adds nothing.
    size_t rows = list()->GetItems().size();
    Click(Browse());
    app.CompleteFileDialog(false, "");
    EXPECT_EQ(list()->GetItems().size(), rows);

    // The same file is browsed again because Cancel dropped its row. This time OK must put it into
    // the store without changing the selected set.
    BrowseFor(hard);
    PressOk();
    EXPECT_EQ(store.GetPzSetStoreList().back()->GetPath(), hard.c_str());
    EXPECT_EQ(SelectedPath(), "Puzzles/default.gpz");
    // And after a restart, while the file is there.
    Preference reread(&app, folder.Path());
    EXPECT_EQ(reread.GetPzSetStoreList().back()->GetPath(), hard.c_str());
}

TEST_F(PuzzlePrefTest, AClickedRowIsTheSetOkStoresAndCancelKeepsTheEarlierOne)
{
    store.Show(PREFERENCE_TAB_PUZZLE);
    // Needs at least three stored sets. The third row is still among the four in view, so a click
    // can reach it.
    Click(Row(2));
    EXPECT_EQ(Selected(), Row(2)->GetString().GetText());
    PressCancel();
    EXPECT_EQ(SelectedPath(), "Puzzles/default.gpz");

    store.Show(PREFERENCE_TAB_PUZZLE);
    std::string name = Row(1)->GetString().GetText();
    Click(Row(1));
    PressOk();
    EXPECT_EQ(SelectedPath(), "Puzzles/" + name + ".gpz");
    store.Show(PREFERENCE_TAB_PUZZLE);
    EXPECT_EQ(Selected(), name);
}

TEST_F(PuzzlePrefTest, TwoSetsOfOneNameAreToldApart)
{
    std::string first = MakeSet("a", "hard.gpz");
    std::string second = MakeSet("b", "hard.gpz");
    store.Show(PREFERENCE_TAB_PUZZLE);
    BrowseFor(first);
    StringListBoxItem* firstRow = LastRow();
    BrowseFor(second);
    BrowseFor(first);  // listed twice, as chosen
    // Far below the four rows in view: chosen as a click after scrolling would.
    list()->SetSelected(firstRow);
    PressOk();
    EXPECT_EQ(SelectedPath(), first);

    // Reopened, the very row of the selected set is highlighted, not the
    // other one of its name or path.
    store.Show(PREFERENCE_TAB_PUZZLE);
    // The three browsed rows are the last ones: count - 3 is the hard.gpz of folder a, count - 2
    // that of b, and count - 1 that of a again. The path check above can't tell the first from the
    // third, so the highlight is checked on each row.
    size_t count = list()->GetItems().size();
    EXPECT_TRUE(Row(count - 3)->IsSelected());
    EXPECT_FALSE(Row(count - 2)->IsSelected());
    EXPECT_FALSE(Row(count - 1)->IsSelected());
    list()->SetSelected(Row(count - 2));
    PressOk();
    EXPECT_EQ(SelectedPath(), second);
}

TEST_F(PuzzlePrefTest, ANameIsTakenFromAnyPath)
{
    // The name starts after the last slash or backslash and ends before the last dot of that part.
    // So two.dots.gpz gives "two.dots", .gpz gives an empty name, and a dot in a folder name cuts
    // nothing. The test creates none of these files, so listing a set must not depend on its file
    // being there.
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/j.doe/sets/hard", "hard"},
        {"plain", "plain"},
        {"C:\\sets\\easy.gpz", "easy"},
        {"/sets/.gpz", ""},
        {"/sets/two.dots.gpz", "two.dots"},
    };
    store.Show(PREFERENCE_TAB_PUZZLE);
    for (const auto& c : cases) {
        BrowseFor(c.path);
        EXPECT_EQ(LastRow()->GetString(), c.name) << c.path;
    }
}

TEST_F(PuzzlePrefTest, DuringAGameThePageSaysChangesWaitForTheNextGame)
{
    NamedState game(&app, STATE_GAMEPLAY);
    store.SetGameState(&game);
    store.Show(PREFERENCE_TAB_PUZZLE);
    Draw();
    const DrawRecord* note = graphics.FindText("*Changes here will go into effect next game.*");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->screen.left, 200);
    EXPECT_EQ(note->screen.top, 480);
    store.Show(PREFERENCE_TAB_GENERAL);
    EXPECT_FALSE(Shows(IN_GAME_PREF_MSG));
    // The state is a local that is destroyed before the fixture, whose destructor still hides the
    // window, so the store has to let go of it here.
    store.SetGameState(nullptr);
}

TEST_F(PuzzlePrefTest, RowsBehindAnotherPageTakeNoClicks)
{
    std::string hard = MakeSet("sets", "hard.gpz");
    store.Show(PREFERENCE_TAB_PUZZLE);
    BrowseFor(hard);
    PressOk();
    store.Show();
    // Where the second row lies when the page is in front.
    ClickAt(250, 235);
    EXPECT_EQ(Selected(), "default");
    store.Show(PREFERENCE_TAB_PUZZLE);
    EXPECT_TRUE(Row(1)->IsVisible());
    // The same row does take a click with its page in front, so the earlier click was ignored
    // because of the page and not because the row can't be chosen.
    Click(Row(1));
    EXPECT_EQ(Selected(), Row(1)->GetString().GetText());
}

}  // namespace
