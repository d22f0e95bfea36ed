#include "editor/EditorScreenFixture.h"

#include "asset/AssetGroup.h"
#include "board/GlorpBoard.h"
#include "editor/EditorImages.h"
#include "game/BoardView.h"

void EditorScreenFixture::SetUp()
{
    // Comes first because PathOf("") below builds on the folder made here; with m_folder still
    // empty it would give "/".
    EditorFolder::SetUp();
    app.SetGraphics(&graphics);
    app.SetResourceFolder(GAME_RESOURCES "/");
    theme->AddButtonImages();
    theme->AddDialogImages();
    const struct {
        int name;
        const char* file;
        int width, height;
    } images[] = {
        {IMAGE_EDITOR_BACKGROUND, "bkgrnd512x512", 512, 512}, {IMAGE_PALETTE_FRAME_EDGE, "frame_piece", 16, 3},
        {IMAGE_PALETTE_FRAME_CORNER, "frame_corner", 3, 3},   {IMAGE_EDITOR_GLORPS, "glorps_default", 512, 256},
        {IMAGE_EDITOR_MARKER, "marker_hl", 64, 64},           {IMAGE_EDITOR_ERASER, "eraser", 64, 64},
        {242, "redblocks", 64, 32},                           {243, "silver_bar", 64, 8},
    };
    for (const auto& image : images) {
        theme->SetImage(image.name, MakeRef<FakeImage>(image.file, image.width, image.height).Get());
    }
    app.SetTheme(theme.Get());
    loader = std::make_unique<AssetLoader>(&app);
    app.SetAssetLoader(loader.get());
    store = std::make_unique<Preference>(&app, PathOf(""));
    app.SetPreference(store.get());
    // The theme's groups count as loaded, so leaving switches at once.
    for (int name = 0; name < GameState::TRANSITION_COUNT; ++name) {
        AssetGroup* group = loader->CreateGroup();
        theme->SetAssetGroup(name, group);
        loader->LoadGroup(group, nullptr);
        loader->WaitForLoad(group);
    }
    mainMenu = std::make_unique<MainMenuStandIn>(&app);
    state = std::make_unique<PuzzleEditState>(&app);
    state->RegisterTransition(STATE_MAIN_MENU, mainMenu.get());
}

void EditorScreenFixture::TearDown()
{
    // A test that has already left the editor has none here, and the state must not be deactivated
    // again.
    if (state->GetEditor() != nullptr) {
        state->Deactivate(&app);
    }
    // The state goes before the main menu, to which it was given a bare pointer.
    state.reset();
    mainMenu.reset();
    app.GetStacks().Clear();
    theme = nullptr;
    loader->Shutdown();
    EditorFolder::TearDown();
}

void EditorScreenFixture::Enter()
{
    state->Preload(&app, nullptr);
    state->Activate(&app);
}

void EditorScreenFixture::ClickDialogButton(const char* text)
{
    Repaint();
    const DrawRecord* caption = graphics.FindText(text);
    // A missing caption fails the test and ends this helper, but the calling test runs on.
    ASSERT_NE(caption, nullptr) << text;
    Release(int((caption->screen.left + caption->screen.right) / 2), int((caption->screen.top + caption->screen.bottom) / 2),
            MOUSE_LEFT);
}

void EditorScreenFixture::Release(int x, int y, MouseButton button)
{
    // The button events carry no position, so the pointer has to be there first.
    MoveMouse(x, y);
    app.GetStacks().DispatchMousePressed(&app, button, 0);
    app.GetStacks().DispatchMouseReleased(&app, button, 0);
}

void EditorScreenFixture::CellCentre(int row, int col, int* x, int* y)
{
    // Board units are scaled, then shifted: a centre at 24 with scale 0.5 and offset 100 lands on
    // 112, and fractions are cut off. There must be a current board.
    BoardView* view = state->GetBoardView();
    Vec3 centre = Editor()->GetCurrentBoard()->GetSpacePos(row, col);
    *x = int(view->GetBoardOffset().x + centre.x * view->GetBoardScale());
    *y = int(view->GetBoardOffset().y + centre.y * view->GetBoardScale());
}

void EditorScreenFixture::Repaint()
{
    // Old records go first, so searches find only what this repaint drew.
    graphics.Clear();
    app.GetStacks().DispatchRepaint(&app, &graphics);
}

bool EditorScreenFixture::IsOnDrawStack(const DrawHandler* handler)
{
    for (const RefPtr<DrawHandler>& drawn : app.GetStacks().GetDrawHandlers()) {
        if (drawn.Get() == handler) {
            return true;
        }
    }
    return false;
}
