#pragma once

// The puzzle editor's screen: a board view with the editor's layers on the
// left, and in the right-hand column the piece palette, "Return to Menu",
// the level spinner (its topmost value is a new level), the level's name
// and its danger increments. Every entry starts an empty set and asks for
// the size of the first level.

#include <memory>

#include "app/GameState.h"
#include "util/RefPtr.h"

class AssetGroup;
class BoardView;
class GWPanel;
class GWSpinner;
class GWTextBox;
class GlorpSet;
class NewPuzzleDialog;
class PuzzleEditAppMenu;
class PuzzleEditMouseHandler;
class PuzzleEditView;
class PuzzleEditor;

class PuzzleEditState : public GameState {
public:
    explicit PuzzleEditState(Application* application);
    ~PuzzleEditState() override;

    void Preload(Application* application, GameStateArgs* args) override;
    AssetGroup* GetAssetGroup() override { return m_assetGroup.get(); }
    void Activate(Application* application) override;
    void Deactivate(Application* application) override;

    // Null while the editor is not active.
    NewPuzzleDialog* GetNewPuzzleDialog() const { return m_dialog.get(); }
    PuzzleEditor* GetEditor() const { return m_editor.get(); }
    GWPanel* GetPanel() const { return m_panel.Get(); }
    GWSpinner* GetLevelSpinner() const { return m_levelSpinner.Get(); }
    GWSpinner* GetDangerSpinner() const { return m_dangerSpinner.Get(); }
    GWTextBox* GetNameBox() const { return m_nameBox.Get(); }
    BoardView* GetBoardView() const { return m_boardView.Get(); }
    PuzzleEditView* GetView() const { return m_view.Get(); }
    PuzzleEditMouseHandler* GetMouseHandler() const { return m_mouseHandler.Get(); }

    // The name box reports typing but not deleting: the level takes the
    // box's text before it is stored, saved or left.
    void SyncName();

private:
    std::unique_ptr<AssetGroup> m_assetGroup;
    std::unique_ptr<PuzzleEditor> m_editor;
    RefPtr<PuzzleEditMouseHandler> m_mouseHandler;
    RefPtr<PuzzleEditView> m_view;
    RefPtr<BoardView> m_boardView;
    RefPtr<GlorpSet> m_glorpSet;
    RefPtr<PuzzleEditAppMenu> m_menu;
    std::unique_ptr<NewPuzzleDialog> m_dialog;
    RefPtr<GWPanel> m_panel;
    RefPtr<GWSpinner> m_levelSpinner;
    RefPtr<GWTextBox> m_nameBox;
    RefPtr<GWSpinner> m_dangerSpinner;
    // Set while the screen follows a change of the editor: the level
    // spinner's own announcements then are no choice of the player's.
    bool m_refreshing = false;
};
