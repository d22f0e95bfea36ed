/*
 * Drives the puzzle editor through its "File" menu and the file dialogs that follow, and checks
 * what is saved, opened, left or stopped. A test enters the editor, chooses an item by its text,
 * answers the open dialog with CompleteFileDialog, and then looks at the editor, the file on disk
 * or the counters. The main menu's activations and the application's stops add up over a whole
 * test, so each expected number includes the steps before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GlorpBoard.h"
#include "editor/EditorScreenFixture.h"
#include "editor/PuzzleEditAppMenu.h"
#include "gw/GWSpinner.h"
#include "gw/GWTextBox.h"
#include "platform/WindowMenuBar.h"
#include "platform/WindowMenuItem.h"
#include "platform/WindowSubMenu.h"

namespace {

class EditorMenuTest : public EditorScreenFixture {
protected:
    WindowSubMenu* FileMenu()
    {
        // The editor's menu is taken to be the last one on the bar. Without a bar or menus the
        // result is null, and Choose uses it unchecked, so Choose belongs after Enter.
        auto* bar = dynamic_cast<WindowMenuBar*>(app.GetMenuBar());
        if (bar == nullptr || bar->GetMenus().empty()) {
            return nullptr;
        }
        return bar->GetMenus().back().Get();
    }
    // Chooses the "File" item of that text as the native menu does.
    void Choose(const char* text)
    {
        for (const WindowSubMenu::Entry& entry : FileMenu()->GetEntries()) {
            if (entry.item && entry.GetText() == SString(text)) {
                // Return at once, since the command may leave the editor and the loop should not
                // go on over its menu entries.
                entry.item->GetMenuHandler()->OnMenuSelect(&app);
                return;
            }
        }
        ADD_FAILURE() << "no item " << text;
    }
    void EnterWithLevel()
    {
        // "Ok" in the size dialog makes the first level, and that level counts as unsaved work, so
        // leaving, quitting or opening from here brings up the save panel.
        Enter();
        ClickDialogButton("Ok");
        Editor()->SetCurrentName("n");
    }
    // Whether a box shows the message; a line break may fall anywhere in
    // a long path, so spaces and breaks are not compared.
    bool Says(const SString& message)
    {
        // Painting afresh drops the older records, so only text on the screen now can match.
        Repaint();
        auto letters = [](const std::string& text) {
            std::string kept;
            for (char c : text) {
                if (c != ' ') {
                    kept += c;
                }
            }
            return kept;
        };
        // A wrapped message is drawn as several strings. Joined in drawing order without spaces,
        // "No such" and "file" become "Nosuchfile", which still matches "No such file".
        std::string drawn;
        for (const DrawRecord& draw : graphics.draws) {
            if (draw.kind == DrawRecord::STRING || draw.kind == DrawRecord::STRING_CENTERED) {
                drawn += letters(draw.text.GetText());
            }
        }
        bool shown = drawn.find(letters(message.GetText())) != std::string::npos;
        // Return dismisses the newest box, which then deletes itself.
        app.GetStacks().DispatchKeyPressed(&app, KEY_RETURN, '\r', 0);
        app.GetStacks().DispatchKeyReleased(&app, KEY_RETURN, '\r', 0);
        return shown;
    }
    // Lies in the test's own folder and does not exist until a save writes it, so an empty read
    // means that no save took place.
    SString Saved() { return PathOf("saved.gpz"); }
};

TEST_F(EditorMenuTest, TheFileMenuHoldsTheEditorsCommands)
{
    Enter();
    WindowSubMenu* file = FileMenu();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetText(), SString("File"));
    std::vector<std::string> items;
    for (const WindowSubMenu::Entry& entry : file->GetEntries()) {
        items.push_back(entry.IsSeparator() ? "-" : entry.GetText().GetText());
    }
    EXPECT_EQ(items, (std::vector<std::string>{"Resize Puzzle...", "-", "Open Puzzle Set...", "Save Puzzle Set...",
                                               "-", "Exit Puzzle Editor"}));
}

TEST_F(EditorMenuTest, LeavingAsksToSaveOnlyUnsavedWork)
{
    // Straight out on entry, also while the size dialog is up.
    Enter();
    Choose("Exit Puzzle Editor");
    EXPECT_FALSE(app.IsFileDialogOpen());
    EXPECT_EQ(mainMenu->activations, 1);

    // Unsaved: the save panel; cancelling it leaves without saving.
    EnterWithLevel();
    Choose("Exit Puzzle Editor");
    ASSERT_TRUE(app.IsFileDialogOpen());
    EXPECT_TRUE(app.IsSaveDialog());
    EXPECT_EQ(app.GetFileDialogMessage(), SString("Glorp Puzzle Files (*.gpz)"));
    EXPECT_EQ(app.GetFileDialogTypes(), SString("gpz"));
    // A false first argument cancels the panel, and no path is needed then.
    app.CompleteFileDialog(false, "");
    EXPECT_EQ(mainMenu->activations, 2);
    EXPECT_TRUE(ReadFile(Saved()).empty());

    // Choosing a file saves, then leaves; "Return to Menu" does the same.
    EnterWithLevel();
    Release(725, 12, MOUSE_LEFT);  // "Return to Menu"
    ASSERT_TRUE(app.IsFileDialogOpen());
    app.CompleteFileDialog(true, Saved());
    // One visit left at once, one after a cancelled panel and one after a save: three activations.
    EXPECT_EQ(mainMenu->activations, 3);
    EXPECT_EQ(ReadFile(Saved()).size(), 8u + 4u + 21u + 70u);
}

TEST_F(EditorMenuTest, AFailedSaveOnTheWayOutStaysInTheEditorAndSaysWhichFileAndWhy)
{
    EnterWithLevel();
    Choose("Exit Puzzle Editor");
    // The folder was never made, so the file cannot be created and the save has to fail.
    app.CompleteFileDialog(true, PathOf("missing-folder/set.gpz"));
    EXPECT_EQ(mainMenu->activations, 0);
    EXPECT_NE(Editor(), nullptr);
    EXPECT_FALSE(Editor()->IsSaved());
    // Comes last because asking also dismisses the box. The end of the message is the system's own
    // text for a missing folder.
    EXPECT_TRUE(Says("Could not save puzzle set " + PathOf("missing-folder/set.gpz") + ": No such file or directory"));
}

TEST_F(EditorMenuTest, AQuitRequestAsksAsLeavingDoesAndEndsTheProgramInsteadOfGoingToTheMenu)
{
    // Nothing unsaved: the program ends at once.
    Enter();
    app.RequestQuit();
    // The fake application only counts the stop and does not end, so the test can go on in the
    // same editor.
    EXPECT_EQ(app.GetStopCount(), 1);
    EXPECT_FALSE(app.IsFileDialogOpen());
    // Out of the editor the request is no longer the editor's.
    Choose("Exit Puzzle Editor");
    app.RequestQuit();
    EXPECT_EQ(app.GetStopCount(), 2);
    EXPECT_FALSE(app.IsFileDialogOpen());

    // Unsaved: the save panel, whose cancel ends without saving.
    EnterWithLevel();
    app.RequestQuit();
    ASSERT_TRUE(app.IsFileDialogOpen());
    EXPECT_TRUE(app.IsSaveDialog());
    EXPECT_EQ(app.GetStopCount(), 2);
    app.CompleteFileDialog(false, "");
    // The cancelled panel still ends the program, but the level stays unsaved, so the next request
    // below asks again.
    EXPECT_EQ(app.GetStopCount(), 3);
    EXPECT_TRUE(ReadFile(Saved()).empty());

    // A file chosen: saved, then the end; no stop for a save that failed.
    app.RequestQuit();
    app.CompleteFileDialog(true, PathOf("missing-folder/set.gpz"));
    // The count stays at 3 because a failed save must not end the program and lose the work.
    EXPECT_EQ(app.GetStopCount(), 3);
    EXPECT_TRUE(Says("Could not save puzzle set " + PathOf("missing-folder/set.gpz") + ": No such file or directory"));
    app.RequestQuit();
    app.CompleteFileDialog(true, Saved());
    EXPECT_EQ(app.GetStopCount(), 4);
    EXPECT_FALSE(ReadFile(Saved()).empty());
    // The single activation comes from the menu item chosen above. None of the quit requests went
    // through the main menu.
    EXPECT_EQ(mainMenu->activations, 1);
}

TEST_F(EditorMenuTest, SaveAsksForAFileEveryTimeAndCommitsTheBoard)
{
    EnterWithLevel();
    Editor()->PutGlorp(0, 0, 4);
    for (char c : std::string("Top")) {
        state->GetNameBox()->AddCharacter(&app, c);
    }
    // The box holds "nTop" after the typing and loses its last character here, so the name read
    // back below must be "nTo".
    state->GetNameBox()->DeleteCharacter(&app);  // not announced: synced before saving
    // The second round saves to a file that was already chosen once, and the panel must still come
    // up.
    for (int i = 0; i < 2; ++i) {
        Choose("Save Puzzle Set...");
        ASSERT_TRUE(app.IsFileDialogOpen()) << i;
        app.CompleteFileDialog(true, Saved());
        EXPECT_TRUE(Editor()->IsSaved());
    }
    // Opening the file replaces the edited set, so the checks below see what was written and not
    // what was still in memory.
    ASSERT_TRUE(Editor()->OpenPuzzleSet(Saved()));
    EXPECT_EQ(Editor()->GetCurrentName(), SString("nTo"));
    // The one glorp is the one put at row 0, column 0 before the saves.
    EXPECT_EQ(Editor()->GetCurrentBoard()->GetGlorpsLeft(), 1);
    // After a save only leaving is left: straight to the main menu.
    Choose("Exit Puzzle Editor");
    EXPECT_EQ(mainMenu->activations, 1);
}

TEST_F(EditorMenuTest, OpenLoadsTheSetAndClosesTheSizeDialog)
{
    // Each level carries one byte per cell: 5 by 3 gives 15 and 6 by 4 gives 24. The differing
    // names and danger values, 12 and 13, show which level is current after opening.
    SString path = WriteFile("two.gpz", FileSet({FileLevel("one", 5, 3, std::string(15, '\1'), 12, 500),
                                                 FileLevel("two", 6, 4, std::string(24, '\2'), 13, 500)}));
    Enter();
    Choose("Open Puzzle Set...");  // nothing unsaved yet: the open panel at once
    ASSERT_TRUE(app.IsFileDialogOpen());
    EXPECT_FALSE(app.IsSaveDialog());
    app.CompleteFileDialog(true, path);
    EXPECT_FALSE(Dialog()->IsShown());
    EXPECT_EQ(Editor()->GetPuzzleCount(), 2);
    EXPECT_EQ(state->GetNameBox()->GetText(), SString("one"));
    EXPECT_EQ(state->GetDangerSpinner()->GetValue(), 12);
    // The level spinner reaches one past the last level, so two levels give a maximum of 3.
    EXPECT_EQ(state->GetLevelSpinner()->GetMaxValue(), 3);
    EXPECT_EQ(state->GetLevelSpinner()->GetValue(), 1);
    EXPECT_TRUE(Editor()->IsSaved());
}

TEST_F(EditorMenuTest, AFailedOpenSaysSoAndKeepsTheDialog)
{
    Enter();
    Choose("Open Puzzle Set...");
    // The bytes break off after two numbers with no level behind them, so reading the set fails.
    app.CompleteFileDialog(true, WriteFile("bad.gpz", "GPZ0" + FileInt(1) + FileInt(4000)));
    EXPECT_TRUE(Dialog()->IsShown());
    // A failed open leaves the editor as it was on entry, without any level.
    EXPECT_EQ(Editor()->GetPuzzleCount(), 0);
    EXPECT_TRUE(Says("Could not open puzzle set " + PathOf("bad.gpz") + ": not a puzzle set file"));
}

TEST_F(EditorMenuTest, OpenOffersToSaveUnsavedWorkFirst)
{
    SString other = WriteFile("other.gpz", FileSet({FileLevel("o", 5, 3, std::string(15, '\0'), 9, 500)}));
    struct Case {
        const char* what;
        bool save;
        bool savedFile;
    };
    const Case cases[] = {{"saved first", true, true}, {"not saved", false, false}};
    for (const Case& c : cases) {
        // The first case leaves a saved file behind. Without this removal the second would find it
        // and seem to have saved. In the first round there is nothing to remove, which does no
        // harm.
        std::remove(Saved().GetText());
        EnterWithLevel();
        Choose("Open Puzzle Set...");
        ASSERT_TRUE(app.IsSaveDialog()) << c.what;
        // This answers the save panel. Saved or cancelled, the open panel must follow it.
        app.CompleteFileDialog(c.save, Saved());
        ASSERT_TRUE(app.IsFileDialogOpen()) << c.what;
        EXPECT_FALSE(app.IsSaveDialog()) << c.what;
        app.CompleteFileDialog(true, other);
        // "o" comes from the opened file, while the level made by EnterWithLevel was called "n".
        EXPECT_EQ(Editor()->GetCurrentName(), SString("o")) << c.what;
        EXPECT_EQ(!ReadFile(Saved()).empty(), c.savedFile) << c.what;
        // The opened set has no changes, so this leaves without a panel and the next case can
        // enter afresh.
        Choose("Exit Puzzle Editor");
    }
}

TEST_F(EditorMenuTest, ResizeAfterOpeningAnEmptySetMakesTheFirstLevel)
{
    Enter();
    Choose("Open Puzzle Set...");
    app.CompleteFileDialog(true, WriteFile("empty.gpz", FileSet({})));
    EXPECT_FALSE(Dialog()->IsShown());
    // A set without levels has no current board, so "Ok" in the dialog below must make a level,
    // there being none to resize.
    EXPECT_EQ(Editor()->GetCurrentBoard(), nullptr);
    Choose("Resize Puzzle...");
    EXPECT_TRUE(Dialog()->IsShown());
    ClickDialogButton("Ok");
    EXPECT_EQ(Editor()->GetPuzzleCount(), 1);
}

}  // namespace
