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

void Tell(Application* application, const char* message)
{
    GWMessageBox::Show(application, FAILURE_TITLE, message, GWMessageBox::OK_BUTTON, nullptr, nullptr);
}

// Saves the set into the chosen file, the name box's text taken first.
bool SaveAs(Application* application, PuzzleEditor* editor, PuzzleEditState* state, SString path)
{
    state->SyncName();
    if (editor->SavePuzzleSetAs(path)) {
        return true;
    }
    Tell(application, SAVE_FAILED_TEXT);
    return false;
}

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

class SaveExitFileHandler final : public SaveFileHandler {
public:
    using SaveFileHandler::SaveFileHandler;
    void OnFileSelected(SString path) override
    {
        if (SaveAs(m_application, m_editor, m_state, path)) {
            m_state->GotoState(STATE_MAIN_MENU, nullptr);
        }
    }
    void OnFileSelectCancel() override { m_state->GotoState(STATE_MAIN_MENU, nullptr); }
};

class LoadFileHandler final : public FileSelectHandler {
public:
    LoadFileHandler(Application* application, PuzzleEditor* editor, PuzzleEditState* state)
        : m_application(application), m_editor(editor), m_state(state)
    {
    }
    void OnFileSelected(SString path) override
    {
        if (!m_editor->OpenPuzzleSet(path)) {
            Tell(m_application, OPEN_FAILED_TEXT);  // the size dialog stays up if it was
            return;
        }
        m_state->GetNewPuzzleDialog()->Hide();
    }
    void OnFileSelectCancel() override {}

private:
    Application* m_application;
    PuzzleEditor* m_editor;
    PuzzleEditState* m_state;
};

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
        if (SaveAs(m_application, m_editor, m_state, path)) {
            ShowOpenPanel(m_application, m_editor, m_state);
        }
    }
    void OnFileSelectCancel() override { ShowOpenPanel(m_application, m_editor, m_state); }
};

class NewPuzzleButtonHandler final : public MenuHandler {
public:
    explicit NewPuzzleButtonHandler(NewPuzzleDialog* dialog) : m_dialog(dialog) {}
    void OnMenuSelect(Application*) override { m_dialog->Show(); }

private:
    NewPuzzleDialog* m_dialog;
};

class LoadPuzzleHandler final : public MenuHandler {
public:
    LoadPuzzleHandler(PuzzleEditor* editor, PuzzleEditState* state) : m_editor(editor), m_state(state) {}
    void OnMenuSelect(Application* application) override
    {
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
    void OnMenuSelect(Application* application) override { LeavePuzzleEditor(application, m_editor, m_state); }

private:
    PuzzleEditor* m_editor;
    PuzzleEditState* m_state;
};

RefPtr<AppMenuItem> MakeItem(AppMenuBar* bar, const char* text, MenuHandler* handler)
{
    RefPtr<AppMenuItem> item;
    item.Own(bar->CreateMenuItem());
    item->SetText(text);
    item->SetMenuHandler(handler);
    return item;
}

}  // namespace

void LeavePuzzleEditor(Application* application, PuzzleEditor* editor, PuzzleEditState* state)
{
    state->SyncName();
    if (editor->IsSaved()) {
        state->GotoState(STATE_MAIN_MENU, nullptr);
        return;
    }
    application->ShowFileSaveDialog(GLORP_PUZZLE_DESC, GLORP_PUZZLE_PATTERN,
                                    MakeRef<SaveExitFileHandler>(application, editor, state).Get());
}

void BackToMainMenuHandler::OnClick(Application* application, MouseButton)
{
    LeavePuzzleEditor(application, m_editor, m_state);
}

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

PuzzleEditAppMenu::~PuzzleEditAppMenu() = default;
