/*
 * Runs the puzzle editor screen. Preload makes the piece set, Activate builds the editor, board
 * view, dialog, controls and menu and registers them with the application, and Deactivate takes
 * them out again. Input goes from the controls and the mouse to the PuzzleEditor, and its change
 * notice comes back through EditorChangeHandler, which updates the controls and the board view. A
 * shared m_refreshing flag keeps the level spinner from treating such an update as the player's
 * choice.
 */
#include "editor/PuzzleEditState.h"

#include "app/AppMenuBar.h"
#include "app/Application.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "asset/Theme.h"
#include "editor/EditCursorLayer.h"
#include "editor/NewPuzzleDialog.h"
#include "editor/NewPuzzleHandler.h"
#include "editor/PuzzleEditAppMenu.h"
#include "editor/PuzzleEditMouseHandler.h"
#include "editor/PuzzleEditView.h"
#include "editor/PuzzleEditor.h"
#include "editor/PuzzleEditorChangeHandler.h"
#include "game/BoardView.h"
#include "game/DeadzoneLayer.h"
#include "game/OnboardGlorpLayer.h"
#include "game/SingleImageGlorpSet.h"
#include "game/SolidBackgroundLayer.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWButton.h"
#include "gw/GWLabel.h"
#include "gw/GWPanel.h"
#include "gw/GWSpinner.h"
#include "gw/GWTextBox.h"
#include "util/Color.h"
#include "util/Vec3.h"

namespace {

const char* const UI_FONT_FACE = "VeraBd.ttf";
const int UI_FONT_SIZE = 12;
const char* const MAIN_MENU_TEXT = "Return to Menu";
const float MAIN_MENU_CENTER_X = 725;
const float MAIN_MENU_TOP = 3;
const char* const LEVEL_LABEL_TEXT = "Level Number";
const Vec3 LEVEL_LABEL_POS(690, 503, 0);
const char* const DANGER_LABEL_TEXT = "Danger Increments";
const Vec3 DANGER_LABEL_POS(660, 433, 0);
const char* const NAME_LABEL_TEXT = "Puzzle Name";
const Vec3 NAME_LABEL_POS(660, 35, 0);
const Vec3 LEVEL_SPINNER_POS(700, 520, 0);
const Vec3 DANGER_SPINNER_POS(690, 450, 0);
const Vec3 NAME_TEXT_POS(650, 50, 0);
const Size NAME_TEXT_SIZE(150, 0);
// Passed to SingleImageGlorpSet together with the path of the set's image.
const int GLORP_SET_COLUMNS = 8;
const int RESERVED_WIDTH = 150;
const int MIN_DANGER = 1;
const int MAX_DANGER = 50;

enum EditorLayer {
    LAYER_BACKGROUND = 0,
    LAYER_DEADZONE = 1,
    LAYER_GLORPS = 2,
    LAYER_CURSOR = 3,
};

// Moves the editor to the level the player picks on the spinner.
class LevelSpinnerHandler final : public GWEventHandler {
public:
    LevelSpinnerHandler(PuzzleEditor* editor, PuzzleEditState* state, GWSpinner* spinner, const bool* refreshing)
        : m_editor(editor), m_state(state), m_spinner(spinner), m_refreshing(refreshing)
    {
    }
    void OnChanged() override
    {
        // EditorChangeHandler is setting the spinner itself, so the change must not select a level
        // again in the middle of the refresh.
        if (*m_refreshing) {
            return;
        }
        // Comes before the switch, because SetCurrentName applies to the current level and the
        // text belongs to the one being left.
        m_state->SyncName();
        // The spinner counts from 1 and the editor from 0. With 3 levels the spinner goes up to 4;
        // choosing 4 gives index 3, equal to the level count, which is the free place for a new
        // level, so the size dialog is shown.
        m_editor->SetCurrentPuzzle(m_spinner->GetValue() - 1);
        if (m_editor->GetCurrentPuzzle() == m_editor->GetPuzzleCount()) {
            m_state->GetNewPuzzleDialog()->Show();
        }
    }

private:
    PuzzleEditor* m_editor;
    PuzzleEditState* m_state;
    GWSpinner* m_spinner;
    const bool* m_refreshing;
};

// Passes each reported change of the text to the editor. When the editor's notice comes back, the
// box already shows that name and is left alone.
class NameChangeHandler final : public GWEventHandler {
public:
    NameChangeHandler(GWTextBox* box, PuzzleEditor* editor) : m_box(box), m_editor(editor) {}
    void OnChanged() override { m_editor->SetCurrentName(m_box->GetText()); }

private:
    GWTextBox* m_box;
    PuzzleEditor* m_editor;
};

// Has no refresh check, so the editor also receives the value when EditorChangeHandler sets this
// spinner.
class DangerChangeHandler final : public GWEventHandler {
public:
    DangerChangeHandler(GWSpinner* spinner, PuzzleEditor* editor) : m_spinner(spinner), m_editor(editor) {}
    void OnChanged() override { m_editor->SetCurrentDangerSteps(m_spinner->GetValue()); }

private:
    GWSpinner* m_spinner;
    PuzzleEditor* m_editor;
};

// Shows the editor's current level on the screen.
class EditorChangeHandler final : public PuzzleEditorChangeHandler {
public:
    EditorChangeHandler(GWTextBox* name, GWSpinner* level, GWSpinner* danger, BoardView* view, bool* refreshing)
        : m_name(name), m_level(level), m_danger(danger), m_view(view), m_refreshing(refreshing)
    {
    }
    void OnPuzzleEditorChanged(PuzzleEditor* editor) override
    {
        // Setting a control below can reach the editor and bring a second notice while this one is
        // running. Only the outermost call clears the flag; otherwise the inner one would clear it
        // while the outer is still changing controls.
        bool outer = !*m_refreshing;
        *m_refreshing = true;
        // Width and position are read before SetBounds, which can change the width.
        int oldWidth = int(m_level->GetSize().width);
        Vec3 position = m_level->GetPosition();
        // The bounds come first so that the new value lies within them. One more than the level
        // count is allowed, to reach the place for a new level.
        m_level->SetBounds(1, editor->GetPuzzleCount() + 1);
        if (m_level->GetValue() != editor->GetCurrentPuzzle() + 1) {
            m_level->SetValue(editor->GetCurrentPuzzle() + 1);
        }
        // The right edge stays where it is as the widest number grows.
        int newWidth = int(m_level->GetSize().width);
        // If the width grows from 40 to 48, x goes from 700 to 692 and the right edge stays at
        // 740.
        m_level->SetPosition(Vec3(position.x - float(newWidth - oldWidth), position.y, position.z));
        // The box already showing the name is the player typing into it:
        // the caret stays where it types.
        if (m_name->GetText() != editor->GetCurrentName()) {
            m_name->SetText(editor->GetCurrentName());
        }
        m_danger->SetValue(editor->GetCurrentDangerSteps());
        // Read last: nothing above may leave the view on a board that is gone.
        m_view->SetBoard(editor->GetCurrentBoard());
        if (outer) {
            *m_refreshing = false;
        }
    }

private:
    GWTextBox* m_name;
    GWSpinner* m_level;
    GWSpinner* m_danger;
    BoardView* m_view;
    bool* m_refreshing;
};

// Answers the size dialog, both for a new level and for resizing the current one.
class NewPuzzleEditHandler final : public NewPuzzleHandler {
public:
    NewPuzzleEditHandler(PuzzleEditor* editor, PuzzleEditState* state) : m_editor(editor), m_state(state) {}
    void OnNewPuzzle(NewPuzzleDialog* dialog) override
    {
        // The editor has its new board before the dialog goes away.
        m_editor->GenerateCurrentBoard(dialog->GetRows(), dialog->GetColumns());
        dialog->Hide();
    }
    void OnCancelNewPuzzle(NewPuzzleDialog* dialog) override
    {
        int index = m_editor->GetCurrentPuzzle();
        // True only at the place after the last level, where no level has been made yet. On an
        // existing level a cancel just closes the dialog.
        if (index == m_editor->GetPuzzleCount()) {
            if (index == 0) {
                // No level at all: there is nothing to edit.
                dialog->Hide();
                m_state->GotoState(STATE_MAIN_MENU, nullptr);
                return;
            }
            // Steps back to the last real level: with 3 levels, from index 3 to index 2.
            m_editor->SetCurrentPuzzle(index - 1);
        }
        dialog->Hide();
    }

private:
    PuzzleEditor* m_editor;
    PuzzleEditState* m_state;
};

// Makes a white label and adds it to the panel.
RefPtr<GWLabel> AddLabel(GWPanel* panel, Font* font, const char* text, const Vec3& position)
{
    RefPtr<GWLabel> label = MakeRef<GWLabel>(font, Color::White, text);
    label->SetPosition(position);
    panel->AddControl(label.Get());
    return label;
}

// Makes a layer of the given type from the remaining arguments and puts it at that index of the
// view.
template <typename Layer, typename... Args>
void SetLayer(BoardView* view, unsigned index, Args&&... args)
{
    RefPtr<Layer> layer = MakeRef<Layer>(std::forward<Args>(args)...);
    view->SetLayer(index, layer.Get());
}

}  // namespace

PuzzleEditState::PuzzleEditState(Application* application)
    : GameState(application, STATE_PUZZLE_EDITOR), m_assetGroup(application->GetAssetLoader()->CreateGroup())
{
}

// The dialog goes before the editor, since its handler holds a plain pointer to the editor. After
// Deactivate both are already empty and the resets do nothing.
PuzzleEditState::~PuzzleEditState()
{
    m_dialog.reset();
    m_editor.reset();
}

void PuzzleEditState::Preload(Application* application, GameStateArgs*)
{
    // Activate hands this set to the piece layer, and Deactivate drops it, so Preload has to run
    // before each Activate.
    m_glorpSet = MakeRef<SingleImageGlorpSet>(application->GetAssetLoader(), DEFAULT_GLORP_SET_PATH,
                                              GLORP_SET_COLUMNS, true);
    m_glorpSet->PreloadAssets(m_assetGroup.get());
}

// Builds in order of dependence: the editor first, then the views and handlers that point to it,
// then the controls, and last the change handler and the menu that need those.
void PuzzleEditState::Activate(Application* application)
{
    Graphics* graphics = application->GetGraphics();
    Theme* theme = application->GetTheme();
    m_editor = std::make_unique<PuzzleEditor>(application);
    m_view = MakeRef<PuzzleEditView>(application, m_editor.get());
    m_boardView = MakeRef<BoardView>(graphics, RESERVED_WIDTH);
    SetLayer<SolidBackgroundLayer>(m_boardView.Get(), LAYER_BACKGROUND, Color::Gray);
    SetLayer<DeadzoneLayer>(m_boardView.Get(), LAYER_DEADZONE);
    // The layer is given the kinds from 1 to the last one on the palette; 0 is an empty cell.
    SetLayer<OnboardGlorpLayer>(m_boardView.Get(), LAYER_GLORPS, m_glorpSet.Get(), static_cast<signed char>(1),
                                static_cast<signed char>(PuzzleEditor::LAST_PALETTE_KIND));
    // Shared by two users: the board view draws it, and the mouse handler tells it which cell to
    // mark.
    RefPtr<EditCursorLayer> cursor = MakeRef<EditCursorLayer>();
    m_boardView->SetLayer(LAYER_CURSOR, cursor.Get());
    m_mouseHandler = MakeRef<PuzzleEditMouseHandler>(m_editor.get(), m_view.Get(), m_boardView.Get(), cursor.Get());
    application->PushDrawHandler(m_view.Get());
    application->PushDrawHandler(m_boardView.Get());
    application->PushInputHandler(m_mouseHandler.Get());

    m_dialog = std::make_unique<NewPuzzleDialog>(application);
    // The handler must be in place before the dialog is shown, or its buttons would do nothing.
    m_dialog->SetNewPuzzleHandler(MakeRef<NewPuzzleEditHandler>(m_editor.get(), this).Get());

    m_panel = MakeRef<GWPanel>();
    RefPtr<Font> font;
    font.Own(graphics->CreateFont(UI_FONT_FACE, UI_FONT_SIZE));
    RefPtr<GWButton> back = MakeRef<GWButton>(theme, font.Get());
    back->SetText(MAIN_MENU_TEXT);
    // Centres the button on x 725. The integer division keeps x whole: a width of 101 gives 725 -
    // 50 = 675.
    back->SetPosition(Vec3(MAIN_MENU_CENTER_X - float(int(back->GetSize().width) / 2), MAIN_MENU_TOP, 0));
    back->AddEventHandler(MakeRef<BackToMainMenuHandler>(m_editor.get(), this).Get());
    m_panel->AddControl(back.Get());
    AddLabel(m_panel.Get(), font.Get(), LEVEL_LABEL_TEXT, LEVEL_LABEL_POS);
    AddLabel(m_panel.Get(), font.Get(), DANGER_LABEL_TEXT, DANGER_LABEL_POS);
    AddLabel(m_panel.Get(), font.Get(), NAME_LABEL_TEXT, NAME_LABEL_POS);

    // The range begins as 1 to 1; EditorChangeHandler widens it to the level count plus one.
    m_levelSpinner = MakeRef<GWSpinner>(theme, graphics, 1, 1, 1);
    m_levelSpinner->SetPosition(LEVEL_SPINNER_POS);
    // Gets the address of m_refreshing, the same flag that EditorChangeHandler sets.
    m_levelSpinner->AddEventHandler(
        MakeRef<LevelSpinnerHandler>(m_editor.get(), this, m_levelSpinner.Get(), &m_refreshing).Get());
    m_panel->AddControl(m_levelSpinner.Get());
    m_nameBox = MakeRef<GWTextBox>(theme, font.Get());
    m_nameBox->SetSize(NAME_TEXT_SIZE);
    m_nameBox->SetPosition(NAME_TEXT_POS);
    m_nameBox->AddEventHandler(MakeRef<NameChangeHandler>(m_nameBox.Get(), m_editor.get()).Get());
    m_panel->AddControl(m_nameBox.Get());
    m_dangerSpinner = MakeRef<GWSpinner>(theme, graphics, 10, MIN_DANGER, MAX_DANGER);
    m_dangerSpinner->SetPosition(DANGER_SPINNER_POS);
    m_dangerSpinner->AddEventHandler(MakeRef<DangerChangeHandler>(m_dangerSpinner.Get(), m_editor.get()).Get());
    m_panel->AddControl(m_dangerSpinner.Get());

    // Added once all the controls exist, because it keeps pointers to them and to the board view.
    m_editor->AddEditorChangeHandler(MakeRef<EditorChangeHandler>(m_nameBox.Get(), m_levelSpinner.Get(),
                                                                  m_dangerSpinner.Get(), m_boardView.Get(),
                                                                  &m_refreshing)
                                         .Get());
    m_menu = MakeRef<PuzzleEditAppMenu>(application, this, m_editor.get(), m_dialog.get());
    application->SetMenuBar(m_menu->GetAppMenuBar());
    application->PushDrawHandler(m_panel.Get());
    application->PushInputHandler(m_panel.Get());
    // From here a quit request goes through the same unsaved work check as the menu's exit, until
    // Deactivate clears it.
    application->SetQuitRequestHandler(MakeRef<EditorQuitHandler>(m_editor.get(), this).Get());
    // The editor opens with the size question. "Ok" makes a board, while "Cancel" with no level at
    // all returns to the main menu.
    m_dialog->Show();
}

// First takes the handlers out of the application, then releases the objects, so that no event or
// draw call reaches something already gone.
void PuzzleEditState::Deactivate(Application* application)
{
    // The quit handler holds plain pointers to the editor and this state, so it is cleared before
    // either can go.
    application->SetQuitRequestHandler(nullptr);
    application->RemoveDrawHandler(m_view.Get());
    application->RemoveDrawHandler(m_boardView.Get());
    application->RemoveInputHandler(m_mouseHandler.Get());
    application->RemoveDrawHandler(m_panel.Get());
    application->RemoveInputHandler(m_panel.Get());
    if (m_nameBox) {
        m_nameBox->LostFocus(application);  // its key handler points into the screen
    }
    m_glorpSet = nullptr;
    m_menu = nullptr;
    m_dialog.reset();
    m_view = nullptr;
    m_boardView = nullptr;
    m_mouseHandler = nullptr;
    // After the dialog, menu, view and mouse handler, which were all given plain pointers to the
    // editor or have handlers that were.
    m_editor.reset();
}

// Hands the box's text to the current level. Callers use it before switching level, saving or
// asking whether the set is saved.
void PuzzleEditState::SyncName()
{
    // Does nothing before the editor and box exist or once the editor is gone. An equal name is
    // skipped, so a sync without a new name doesn't count as an edit.
    if (m_editor && m_nameBox && m_nameBox->GetText() != m_editor->GetCurrentName()) {
        m_editor->SetCurrentName(m_nameBox->GetText());
    }
}
