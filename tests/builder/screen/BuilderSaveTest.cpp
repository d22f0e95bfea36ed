// Saving a builder set from the screen's "Save" button and the menu's
// "Save": the save panel, the ".gbd" name rule, the file and its entry.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "app/AppMenuBar.h"
#include "app/AppMenuItem.h"
#include "app/AppSubMenu.h"
#include "app/MenuHandler.h"
#include "asset/FileAssetIO.h"
#include "builder/BuilderSetFile.h"
#include "builder/screen/BuilderScreenFixture.h"
#include "builder/screen/CustomGlorpSetFileHandler.h"
#include "builder/screen/GlorpBuilderAppMenu.h"
#include "builder/screen/LeaveGlorpBuilder.h"
#include "records/PrefGlorpItem.h"
#include "platform/WindowMenuBar.h"
#include "platform/WindowMenuItem.h"
#include "platform/WindowSubMenu.h"
#include "util/DataFile.h"

namespace {

using fixture::BuilderScreenTest;

// Compares whole paths and counts all matches, so a result of 2 would show an entry added twice,
// which a plain search would miss.
int CountEntries(Preference* preference, const SString& path)
{
    int count = 0;
    for (const RefPtr<PrefGlorpItem>& item : preference->GetPrefGlorpItemList()) {
        count += item->GetCustomGlorpPath() == path ? 1 : 0;
    }
    return count;
}

// Gives a null reference when the file cannot be opened, so callers test the result before they
// rely on it.
RefPtr<CustomGlorpSet> ReadBack(const std::string& path)
{
    RefPtr<CustomGlorpSet> set;
    FileError error;
    FILE* file = OpenDataFile(path.c_str(), &error);
    if (file == nullptr) {
        return set;
    }
    RefPtr<FileAssetIO> stream;
    stream.Own(new FileAssetIO(file));
    set.Own(ReadBuilderSet(stream.Get()));
    return set;
}

// The file keeps colours in 24.8 fixed point.
void ExpectNearColor(const Color& read, const Color& expected)
{
    // The allowance is one step of 8 fractional bits. For example, 0.3 * 256 is 76.8, so the file
    // can hold 76 or 77, both less than 1/256 away. Alpha is left out, as the saved record has
    // none.
    EXPECT_NEAR(read.r, expected.r, 1.0 / 256);
    EXPECT_NEAR(read.g, expected.g, 1.0 / 256);
    EXPECT_NEAR(read.b, expected.b, 1.0 / 256);
}

// Looks through the first menu alone and passes over entries without an item. Null means another
// kind of menu bar, no menus or no such text. The pointer is not a reference, so the caller has to
// keep the menu alive while using it.
AppMenuItem* MenuItemNamed(GlorpBuilderAppMenu* menu, const char* text)
{
    auto* bar = dynamic_cast<WindowMenuBar*>(menu->GetMenuBar());
    if (bar == nullptr || bar->GetMenus().empty()) {
        return nullptr;
    }
    for (const WindowSubMenu::Entry& entry : bar->GetMenus().front()->GetEntries()) {
        if (entry.item && entry.item->GetText() == SString(text)) {
            return entry.item.Get();
        }
    }
    return nullptr;
}

}  // namespace

TEST_F(BuilderScreenTest, TheFileMenuOffersSaveAndExitGlorpWhichEndsTheProgramAtOnce)
{
    Start();
    // As the builder's screen does while it is shown.
    app.SetQuitRequestHandler(MakeRef<BuilderQuitHandler>(builder.Get()).Get());
    RefPtr<GlorpBuilderAppMenu> menu = MakeRef<GlorpBuilderAppMenu>(&app, nullptr, builder.Get());
    auto* bar = dynamic_cast<WindowMenuBar*>(menu->GetMenuBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenus().size(), 1u);
    EXPECT_EQ(bar->GetMenus().front()->GetText(), SString("File"));
    std::vector<std::string> texts;
    for (const WindowSubMenu::Entry& entry : bar->GetMenus().front()->GetEntries()) {
        texts.push_back(entry.GetText().GetText());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Save", "Exit Glorp"}));
    // Nothing was changed since Start, so the request goes straight through without a question.
    // The fake application merely counts the stop, which lets the test carry on.
    MenuItemNamed(menu.Get(), "Exit Glorp")->GetMenuHandler()->OnMenuSelect(&app);
    EXPECT_EQ(app.GetStopCount(), 1);
    EXPECT_FALSE(app.IsFileDialogOpen());
}

TEST_F(BuilderScreenTest, ExitGlorpWithUnsavedPiecesAsksFirstAndNoKeepsTheWork)
{
    Start();
    // As the builder's screen does while it is shown.
    app.SetQuitRequestHandler(MakeRef<BuilderQuitHandler>(builder.Get()).Get());
    RefPtr<GlorpBuilderAppMenu> menu = MakeRef<GlorpBuilderAppMenu>(&app, nullptr, builder.Get());
    // A raw pointer used throughout the test; the local menu reference above keeps it valid.
    MenuHandler* exit = MenuItemNamed(menu.Get(), "Exit Glorp")->GetMenuHandler();
    ClickTab(Builder::FEATURE_HAIR);
    // A new colour on a part is enough to make the set count as unsaved.
    ClickColor(3);
    exit->OnMenuSelect(&app);
    EXPECT_TRUE(Asked());
    EXPECT_EQ(app.GetStopCount(), 0);
    Answer("No");
    EXPECT_FALSE(Asked());
    EXPECT_EQ(app.GetStopCount(), 0);
    EXPECT_EQ(CurrentPart(Builder::FEATURE_HAIR)->GetColor(), BUILDER_DEFAULT_COLORS[3]);
    // With the question gone, the builder's panel is first in line for input again, so the user
    // can go on editing.
    EXPECT_EQ(app.GetStacks().GetInputHandlers().front().Get(), builder->GetPanel());

    // Saved, it leaves at once; changed again, "Yes" leaves without saving.
    ClickAt(656, 442);
    // The click on "Save" just opened the dialog; finishing it writes the set and clears the
    // unsaved state. That is why the next exit stops at once.
    app.CompleteFileDialog(true, folder.File("faces.gbd").c_str());
    exit->OnMenuSelect(&app);
    EXPECT_EQ(app.GetStopCount(), 1);
    // Editing after a save makes the set unsaved again. The count then stays at 1 until "Yes"
    // raises it to 2.
    ClickColor(4);
    exit->OnMenuSelect(&app);
    EXPECT_EQ(app.GetStopCount(), 1);
    Answer("Yes");
    EXPECT_EQ(app.GetStopCount(), 2);
    EXPECT_FALSE(Asked());
}

TEST(BuilderSetSavePathTest, OnlyAPathEndingInTheExactExtensionLettersIsKept)
{
    struct Case {
        const char* chosen;
        const char* saved;
    };
    // The rule looks at the last three letters, without the dot and with case, so "facesgbd" is
    // kept while "faces.GBD" gets a second ending. "bd" is shorter than the extension, so the
    // length has to be checked before the end is compared. An empty name becomes just the
    // extension.
    const Case cases[] = {
        {"/home/p/faces", "/home/p/faces.gbd"},
        {"/home/p/faces.gbd", "/home/p/faces.gbd"},
        {"/home/p/facesgbd", "/home/p/facesgbd"},
        {"/home/p/faces.GBD", "/home/p/faces.GBD.gbd"},
        {"/home/p/faces.png", "/home/p/faces.png.gbd"},
        {"bd", "bd.gbd"},
        {"", ".gbd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuilderSetSavePath(c.chosen), SString(c.saved)) << c.chosen;
    }
}

TEST_F(BuilderScreenTest, SavingWritesTheFileFirstAndAddsItsEntryOnce)
{
    Start();
    ClickTab(Builder::FEATURE_HAIR);
    ClickColor(3);
    ClickItem(2);

    ClickAt(656, 442);  // "Save"
    ASSERT_TRUE(app.IsFileDialogOpen());
    EXPECT_TRUE(app.IsSaveDialog());
    EXPECT_EQ(app.GetFileDialogMessage(), SString("Glorp Builder Files (*.gbd)"));
    EXPECT_EQ(app.GetFileDialogTypes(), SString("gbd"));
    // Chosen without an ending, so the file must turn up under the name the path rule makes:
    // "faces" is saved as "faces.gbd".
    const std::string chosen = folder.File("faces");
    app.CompleteFileDialog(true, chosen.c_str());
    const SString saved = SString(chosen.c_str()) + ".gbd";

    // Opened in binary mode so the byte count is exact on platforms that translate line ends. The
    // size of a set file is fixed, whatever the pieces look like.
    std::ifstream in(saved.GetText(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.size(), size_t(BUILDER_SET_FILE_SIZE));
    RefPtr<CustomGlorpSet> read = ReadBack(saved.GetText());
    ASSERT_TRUE(read);
    const CustomGlorpPart* hair = read->GetCustomGlorp(0)->GetCustomGlorpPart(Builder::FEATURE_HAIR);
    EXPECT_EQ(hair->GetSmallName(), BUILDER_HAIR_SMALL + 2);
    ExpectNearColor(hair->GetColor(), BUILDER_DEFAULT_COLORS[3]);
    // Piece 1 still has the first hair: the clicks changed the selected piece 0 and nothing else
    // in the set.
    EXPECT_EQ(read->GetCustomGlorp(1)->GetCustomGlorpPart(Builder::FEATURE_HAIR)->GetSmallName(), BUILDER_HAIR_SMALL);
    EXPECT_EQ(CountEntries(preference, saved), 1);
    // The entry is in the settings file at once: a store read afresh, as at
    // the next start, lists it.
    {
        FakeApplication restarted;
        Preference reread(&restarted, folder.Path());
        EXPECT_EQ(CountEntries(&reread, saved), 1);
    }

    // Saving again, from the menu, under the same name rewrites the file
    // and leaves the list as it was.
    ClickTab(Builder::FEATURE_NOSE);
    // A change made after the first save. Finding this colour in the file below proves that it was
    // written again and not just left in place.
    ClickColor(6);
    RefPtr<GlorpBuilderAppMenu> menu = MakeRef<GlorpBuilderAppMenu>(&app, nullptr, builder.Get());
    MenuItemNamed(menu.Get(), "Save")->GetMenuHandler()->OnMenuSelect(&app);
    ASSERT_TRUE(app.IsFileDialogOpen());
    EXPECT_EQ(app.GetFileDialogMessage(), SString("Glorp Builder Files (*.gbd)"));
    // This name already ends in the extension, so it is used as it stands and matches the existing
    // entry instead of adding a second one.
    app.CompleteFileDialog(true, saved);
    // The set returned by ReadBack is a temporary that lives until the end of this whole
    // expression, long enough for the colour to be compared.
    ExpectNearColor(ReadBack(saved.GetText())->GetCustomGlorp(0)->GetCustomGlorpPart(Builder::FEATURE_NOSE)->GetColor(),
                    BUILDER_DEFAULT_COLORS[6]);
    EXPECT_EQ(CountEntries(preference, saved), 1);

    // A cancelled panel does nothing.
    const size_t entries = preference->GetPrefGlorpItemList().size();
    ClickAt(656, 442);
    // The false flag has to be looked at before the path: by the name rule an empty path would
    // otherwise become a file called ".gbd".
    app.CompleteFileDialog(false, "");
    EXPECT_EQ(preference->GetPrefGlorpItemList().size(), entries);
}

TEST_F(BuilderScreenTest, AFailedSaveSaysSoAndAddsNoEntry)
{
    Start();
    const size_t entries = preference->GetPrefGlorpItemList().size();
    // Taken before the attempt, so the checks below measure just what the failed save adds.
    const size_t inputs = app.GetStacks().GetInputHandlers().size();
    ClickAt(656, 442);
    // The folder "missing" was never created, so opening the file for writing fails although the
    // name itself is fine.
    const std::string chosen = folder.File("missing/faces.gbd");
    app.CompleteFileDialog(true, chosen.c_str());
    // The entry is added after a successful write; the other order would leave an entry for a file
    // that does not exist.
    EXPECT_EQ(preference->GetPrefGlorpItemList().size(), entries);
    EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), inputs + 1);  // the message box
    graphics.Clear();
    app.GetStacks().DispatchRepaint(&app, &graphics);
    // Searches for a part of the sentence in each drawn text, so the check does not depend on the
    // rest of the message.
    bool told = false;
    for (const DrawRecord& draw : graphics.draws) {
        told = told || std::string(draw.text.GetText()).find("could not be saved") != std::string::npos;
    }
    EXPECT_TRUE(told);
}

TEST_F(BuilderScreenTest, ASettingsFileThatCannotBeWrittenIsToldAfterTheSetIsSaved)
{
    // A folder where the settings file should be: the store can neither
    // read nor replace it.
    ASSERT_EQ(mkdir(folder.File("PrefSaver.dat").c_str(), 0700), 0);
    // The fixture's store was built before the folder took the file's place, so a new one is
    // needed. The application has to let go of the old store before it is deleted. The new one
    // goes into the same member, which the fixture's destructor deletes.
    app.SetPreference(nullptr);
    delete preference;
    preference = new Preference(&app, folder.Path());
    app.SetPreference(preference);
    Start();
    ClickAt(656, 442);
    const std::string chosen = folder.File("faces.gbd");
    app.CompleteFileDialog(true, chosen.c_str());
    EXPECT_TRUE(ReadBack(chosen));
    // The entry is in the list in memory even though it could not be written, which is what the
    // message tells the user.
    EXPECT_EQ(CountEntries(preference, chosen.c_str()), 1);
    Repaint();
    EXPECT_TRUE(graphics.ShowsText("The set was saved to " + SString(chosen.c_str()) +
                                   ", but the list of piece sets could not be saved (not a regular file): the set "
                                   "is listed only until the game ends."));
}
