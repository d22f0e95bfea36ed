#pragma once

// The editor screen over the application double: the recording graphics, a
// theme holding every image the screen draws, the real asset loader for
// the state's own group, a settings store, and a stand-in main menu that
// the editor leaves to.

#include <memory>

#include "app/FakeApplication.h"
#include "app/FakeTheme.h"
#include "app/GameState.h"
#include "app/RecordingGraphics.h"
#include "asset/AssetLoader.h"
#include "editor/EditorFiles.h"
#include "editor/NewPuzzleDialog.h"
#include "editor/PuzzleEditState.h"
#include "editor/PuzzleEditor.h"
#include "records/Preference.h"

class MainMenuStandIn final : public GameState {
public:
    explicit MainMenuStandIn(Application* application) : GameState(application, STATE_MAIN_MENU) {}
    AssetGroup* GetAssetGroup() override { return nullptr; }
    void Activate(Application*) override { ++activations; }
    void Deactivate(Application*) override {}
    int activations = 0;
};

class EditorScreenFixture : public EditorFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    // Preload, then Activate: the state's own group (the piece sheet) stays
    // unloaded, so no test draws a piece.
    void Enter();
    PuzzleEditor* Editor() { return state->GetEditor(); }
    NewPuzzleDialog* Dialog() { return state->GetNewPuzzleDialog(); }
    // A click of the dialog's button of that text, through the input stack.
    void ClickDialogButton(const char* text);
    // The mouse moved to a screen point and released there.
    void MoveMouse(int x, int y) { app.GetStacks().DispatchMouseMoved(&app, x, y, 0, 0); }
    void Release(int x, int y, MouseButton button);
    // The screen point at the centre of a board cell.
    void CellCentre(int row, int col, int* x, int* y);
    void Repaint();
    bool IsOnDrawStack(const DrawHandler* handler);

    // The loader outlives the theme, whose groups it made.
    std::unique_ptr<AssetLoader> loader;
    RecordingGraphics graphics;
    RefPtr<FakeTheme> theme = MakeRef<FakeTheme>();
    FakeApplication app;
    std::unique_ptr<Preference> store;
    std::unique_ptr<MainMenuStandIn> mainMenu;
    std::unique_ptr<PuzzleEditState> state;
};
