#pragma once

// The editor's native menu bar with its "File" menu (resize, open, save,
// leave), the open and save panels for puzzle-set files, and leaving the
// editor or the program, which first offers to save unsaved work. A failed
// open or save is told to the player with the file and the reason; a
// failed save on the way out stays in the editor.

#include "app/QuitRequestHandler.h"
#include "gw/GWEventHandler.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"

class AppMenuBar;
class Application;
class NewPuzzleDialog;
class PuzzleEditState;
class PuzzleEditor;

extern const char* const FILE_MENU_TEXT;
extern const char* const NEW_PUZZLE_TEXT;
extern const char* const LOAD_SET_TEXT;
extern const char* const SAVE_SET_TEXT;
extern const char* const EXIT_EDITOR_TEXT;
extern const char* const GLORP_PUZZLE_DESC;
extern const char* const GLORP_PUZZLE_PATTERN;
extern const char* const OPEN_FAILED_TEXT;
extern const char* const SAVE_FAILED_TEXT;

class PuzzleEditAppMenu : public RefCounter {
public:
    PuzzleEditAppMenu(Application* application, PuzzleEditState* state, PuzzleEditor* editor,
                      NewPuzzleDialog* dialog);

    AppMenuBar* GetAppMenuBar() const { return m_menuBar.Get(); }

protected:
    ~PuzzleEditAppMenu() override;

private:
    RefPtr<AppMenuBar> m_menuBar;
    PuzzleEditor* m_editor;
    PuzzleEditState* m_state;
};

// The screen's "Return to Menu" button: leaves as "Exit Puzzle Editor" does.
class BackToMainMenuHandler : public GWEventHandler {
public:
    BackToMainMenuHandler(PuzzleEditor* editor, PuzzleEditState* state) : m_editor(editor), m_state(state) {}
    void OnClick(Application* application, MouseButton button) override;

protected:
    ~BackToMainMenuHandler() override = default;

private:
    PuzzleEditor* m_editor;
    PuzzleEditState* m_state;
};

// A quit request: leaves as "Exit Puzzle Editor" does, to the end of the
// program.
class EditorQuitHandler : public QuitRequestHandler {
public:
    EditorQuitHandler(PuzzleEditor* editor, PuzzleEditState* state) : m_editor(editor), m_state(state) {}
    void OnQuitRequested(Application* application) override;

protected:
    ~EditorQuitHandler() override = default;

private:
    PuzzleEditor* m_editor;
    PuzzleEditState* m_state;
};

enum class EditorExit {
    TO_MAIN_MENU,
    QUIT,  // the end of the program
};

// At once when the set is saved; else through the save panel, whose cancel
// leaves without saving.
void LeavePuzzleEditor(Application* application, PuzzleEditor* editor, PuzzleEditState* state, EditorExit exit);
