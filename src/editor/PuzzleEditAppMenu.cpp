/*
 * Turns the editor's menu choices, its return button and quit requests into file panels, level set
 * loads and saves, and state changes. Each menu item has a handler that opens a panel, and the
 * panel answers through a FileSelectHandler that does the work. Opening and leaving share one
 * pattern: take the name box's text, ask the editor whether the set is saved, and go straight on
 * or show the save panel first. The handlers hold plain pointers to the editor, state and dialog,
 * so those must still exist when a handler is called.
 */
#include "editor/PuzzleEditAppMenu.h"

#include "app/AppMenuBar.h"
#include "app/AppMenuItem.h"
#include "app/AppSubMenu.h"
#include "app/Application.h"
#include "app/FileSelectHandler.h"
#include "app/MenuHandler.h"
#include "editor/NewPuzzleDialog.h"
#include "editor/PuzzleEditState.h"
#include "editor/PuzzleEditor.h"
#include "gw/GWMessageBox.h"

// The header declares these extern, which gives them external linkage; a const at namespace scope
// would otherwise be local to this file.
const char* const FILE_MENU_TEXT = "File";
const char* const NEW_PUZZLE_TEXT = "Resize Puzzle...";
const char* const LOAD_SET_TEXT = "Open Puzzle Set...";
const char* const SAVE_SET_TEXT = "Save Puzzle Set...";
const char* const EXIT_EDITOR_TEXT = "Exit Puzzle Editor";
const char* const GLORP_PUZZLE_DESC = "Glorp Puzzle Files (*.gpz)";
const char* const GLORP_PUZZLE_PATTERN = "gpz";
const char* const OPEN_FAILED_TEXT = "Could not open puzzle set";
const char* const SAVE_FAILED_TEXT = "Could not save puzzle set";

namespace {

const char* const FAILURE_TITLE = "Puzzle Editor";

// "Could not open puzzle set /home/me/a.gpz: Permission denied".
void TellFailure(Application* application, const char* failure, const SString& path, const SString& reason)
{
    GWMessageBox::Show(application, FAILURE_TITLE, SString(failure) + " " + path + ": " + reason,
                       GWMessageBox::OK_BUTTON, nullptr, nullptr);
}

// Saves the set into the chosen file, the name box's text taken first.
bool SaveAs(Application* application, PuzzleEditor* editor, PuzzleEditState* state, SString path)
{
    // Has to come before the save, or a name that is still only in the text box would be missing
    // from the file.
    state->SyncName();
    SString reason;
    if (editor->SavePuzzleSetAs(path, &reason)) {
        return true;
    }
    // The message is shown here, so callers need only the result to decide whether to go on.
    TellFailure(application, SAVE_FAILED_TEXT, path, reason);
    return false;
}

// Leaves without asking anything, so callers must have settled unsaved work first. Quitting stops
// the application directly and does not pass through the main menu.
void LeaveNow(Application* application, PuzzleEditState* state, EditorExit exit)
{
    if (exit == EditorExit::QUIT) {
        application->Stop();
        return;
    }
    state->GotoState(STATE_MAIN_MENU, nullptr);
}

// Plain "Save": the result of SaveAs is dropped because nothing follows the save, and a cancelled
// panel changes nothing. The members are protected for the two handlers below that add a next
// step.
class SaveFileHandler : public FileSelectHandler {
public:
    SaveFileHandler(Application* application, PuzzleEditor* editor, PuzzleEditState* state)
        : m_application(application), m_editor(editor), m_state(state)
    {
    }
    void OnFileSelected(SString path) override { SaveAs(m_application, m_editor, m_state, path); }
    void OnFileSelectCancel() override {}

protected:
    Application* m_application;
    PuzzleEditor* m_editor;
    PuzzleEditState* m_state;
};

// The save panel on the way out; it remembers which exit was asked for until the player has
// answered.
class SaveExitFileHandler final : public SaveFileHandler {
public:
    SaveExitFileHandler(Application* application, PuzzleEditor* editor, PuzzleEditState* state, EditorExit exit)
        : SaveFileHandler(application, editor, state), m_exit(exit)
    {
    }
    void OnFileSelected(SString path) override
    {
        // A failed save ends here, so the player is still in the editor with the work intact.
        if (SaveAs(m_application, m_editor, m_state, path)) {
            LeaveNow(m_application, m_state, m_exit);
        }
    }
    // Cancelling the panel means leaving without saving, not staying.
    void OnFileSelectCancel() override { LeaveNow(m_application, m_state, m_exit); }

private:
    EditorExit m_exit;
};

// Loads the chosen set into the editor; cancelling keeps the current one.
class LoadFileHandler final : public FileSelectHandler {
public:
    LoadFileHandler(Application* application, PuzzleEditor* editor, PuzzleEditState* state)
        : m_application(application), m_editor(editor), m_state(state)
    {
    }
    void OnFileSelected(SString path) override
    {
        SString reason;
        if (!m_editor->OpenPuzzleSet(path, &reason)) {
            TellFailure(m_application, OPEN_FAILED_TEXT, path, reason);  // the size dialog stays up if it was
            return;
        }
        // The size dialog is up when the editor starts and may still be waiting for a first level;
        // the opened set makes that question needless.
        m_state->GetNewPuzzleDialog()->Hide();
    }
    void OnFileSelectCancel() override {}

private:
    Application* m_application;
    PuzzleEditor* m_editor;
    PuzzleEditState* m_state;
};

// Shows the open panel without checking for unsaved work; both callers deal with that beforehand.
void ShowOpenPanel(Application* application, PuzzleEditor* editor, PuzzleEditState* state)
{
    application->ShowFileOpenDialog(GLORP_PUZZLE_DESC, GLORP_PUZZLE_PATTERN,
                                    MakeRef<LoadFileHandler>(application, editor, state).Get());
}

// Unsaved work is offered a save before another set replaces it; cancelling
// opens without saving, a failed save opens nothing.
class SaveThenOpenHandler final : public SaveFileHandler {
public:
    using SaveFileHandler::SaveFileHandler;
    void OnFileSelected(SString path) override
    {
        // The open panel follows only a successful save, so unsaved work isn't replaced after a
        // write error.
        if (SaveAs(m_application, m_editor, m_state, path)) {
            ShowOpenPanel(m_application, m_editor, m_state);
        }
    }
    void OnFileSelectCancel() override { ShowOpenPanel(m_application, m_editor, m_state); }
};

// Only shows the size dialog; the board is rebuilt when the dialog's "Ok" reaches its
// NewPuzzleHandler.
class NewPuzzleButtonHandler final : public MenuHandler {
public:
    explicit NewPuzzleButtonHandler(NewPuzzleDialog* dialog) : m_dialog(dialog) {}
    void OnMenuSelect(Application*) override { m_dialog->Show(); }

private:
    NewPuzzleDialog* m_dialog;
};

// Opens another set, by way of the save panel when the present one has unsaved changes.
class LoadPuzzleHandler final : public MenuHandler {
public:
    LoadPuzzleHandler(PuzzleEditor* editor, PuzzleEditState* state) : m_editor(editor), m_state(state) {}
    void OnMenuSelect(Application* application) override
    {
        // Before IsSaved, so that the answer takes account of a name not yet handed to the editor.
        m_state->SyncName();
        if (m_editor->IsSaved()) {
            ShowOpenPanel(application, m_editor, m_state);
            return;
        }
        application->ShowFileSaveDialog(GLORP_PUZZLE_DESC, GLORP_PUZZLE_PATTERN,
                                        MakeRef<SaveThenOpenHandler>(application, m_editor, m_state).Get());
    }

private:
    PuzzleEditor* m_editor;
    PuzzleEditState* m_state;
};

// Offers the save panel even when nothing has changed, so a saved set can be written to another
// file as well. The name is synced in SaveAs, once a file has been chosen.
class SavePuzzleHandler final : public MenuHandler {
public:
    SavePuzzleHandler(PuzzleEditor* editor, PuzzleEditState* state) : m_editor(editor), m_state(state) {}
    void OnMenuSelect(Application* application) override
    {
        application->ShowFileSaveDialog(GLORP_PUZZLE_DESC, GLORP_PUZZLE_PATTERN,
                                        MakeRef<SaveFileHandler>(application, m_editor, m_state).Get());
    }

private:
    PuzzleEditor* m_editor;
    PuzzleEditState* m_state;
};

class ExitEditorHandler final : public MenuHandler {
public:
    ExitEditorHandler(PuzzleEditor* editor, PuzzleEditState* state) : m_editor(editor), m_state(state) {}
    void OnMenuSelect(Application* application) override
    {
        LeavePuzzleEditor(application, m_editor, m_state, EditorExit::TO_MAIN_MENU);
    }

private:
    PuzzleEditor* m_editor;
    PuzzleEditState* m_state;
};

// Makes an item with its text and handler set. The returned reference keeps the item alive until
// the caller has added it to a menu.
RefPtr<AppMenuItem> MakeItem(AppMenuBar* bar, const char* text, MenuHandler* handler)
{
    RefPtr<AppMenuItem> item;
    item.Own(bar->CreateMenuItem());
    item->SetText(text);
    item->SetMenuHandler(handler);
    return item;
}

}  // namespace

// The one way out for the menu item, the return button and the quit request, so all three treat
// unsaved work alike.
void LeavePuzzleEditor(Application* application, PuzzleEditor* editor, PuzzleEditState* state, EditorExit exit)
{
    // The name goes to the editor first, so IsSaved judges the set as the player sees it.
    state->SyncName();
    if (editor->IsSaved()) {
        LeaveNow(application, state, exit);
        return;
    }
    // Returns with the panel shown; the exit itself happens later, in SaveExitFileHandler, on a
    // good save or a cancel.
    application->ShowFileSaveDialog(GLORP_PUZZLE_DESC, GLORP_PUZZLE_PATTERN,
                                    MakeRef<SaveExitFileHandler>(application, editor, state, exit).Get());
}

void BackToMainMenuHandler::OnClick(Application* application, MouseButton)
{
    LeavePuzzleEditor(application, m_editor, m_state, EditorExit::TO_MAIN_MENU);
}

void EditorQuitHandler::OnQuitRequested(Application* application)
{
    LeavePuzzleEditor(application, m_editor, m_state, EditorExit::QUIT);
}

// Builds the whole menu but doesn't install it; the state passes GetAppMenuBar to the application.
PuzzleEditAppMenu::PuzzleEditAppMenu(Application* application, PuzzleEditState* state, PuzzleEditor* editor,
                                     NewPuzzleDialog* dialog)
    : m_editor(editor), m_state(state)
{
    m_menuBar.Own(application->CreateMenuBar());
    RefPtr<AppSubMenu> file;
    file.Own(m_menuBar->CreateSubMenu());
    file->SetText(FILE_MENU_TEXT);
    AppMenuBar* bar = m_menuBar.Get();
    file->AddMenuItem(MakeItem(bar, NEW_PUZZLE_TEXT, MakeRef<NewPuzzleButtonHandler>(dialog).Get()).Get());
    file->AddSeparator();
    file->AddMenuItem(MakeItem(bar, LOAD_SET_TEXT, MakeRef<LoadPuzzleHandler>(editor, state).Get()).Get());
    file->AddMenuItem(MakeItem(bar, SAVE_SET_TEXT, MakeRef<SavePuzzleHandler>(editor, state).Get()).Get());
    file->AddSeparator();
    file->AddMenuItem(MakeItem(bar, EXIT_EDITOR_TEXT, MakeRef<ExitEditorHandler>(editor, state).Get()).Get());
    m_menuBar->AddSubMenu(file.Get());
}

// Defined here because the header only forward-declares AppMenuBar, while releasing the member
// needs the full type.
PuzzleEditAppMenu::~PuzzleEditAppMenu() = default;
