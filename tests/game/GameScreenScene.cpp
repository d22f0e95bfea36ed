/*
 * Builds the drawable views of one game model and hangs them on the application's draw handlers.
 * The constructor only assembles them: one piece set goes to the game view and to the board layers
 * that draw pieces, so these agree. Nothing is shown until Push.
 */
#include "game/GameScreenScene.h"

#include "game/DeadzoneLayer.h"
#include "game/GlorpPressLayer.h"
#include "game/ImageBackgroundLayer.h"
#include "game/OffboardGlorpLayer.h"
#include "game/OnboardGlorpLayer.h"
#include "game/PlayerWidgetLayer.h"
#include "game/SolidBackgroundLayer.h"
#include "util/Color.h"

namespace {

template <class T, class... Args>
void Fill(BoardView* view, unsigned slot, Args&&... args)
{
    // The temporary reference ends with this statement, so the layer lives on through the view's
    // own reference.
    view->SetLayer(slot, MakeRef<T>(std::forward<Args>(args)...).Get());
}

}  // namespace

GameScreenScene::GameScreenScene(Application* app, GameModel* model, CannonLoadingActors* actors, GlorpSet* set,
                                 Image* background)
    : application(app)
{
    gameView = MakeRef<GameView>(app, model);
    gameView->SetGlorpSet(set);
    boardView = MakeRef<BoardView>(app->GetGraphics(), model->GetBoard(), BoardView::GAME_RESERVED_WIDTH);
    Fill<ImageBackgroundLayer>(boardView.Get(), SLOT_BACKGROUND, background, Color::White);
    // Starts without a picture; a cross-fade fetches this layer by slot and sets one, casting it
    // to ImageBackgroundLayer, so keep that type here.
    Fill<ImageBackgroundLayer>(boardView.Get(), SLOT_INCOMING_BACKGROUND, nullptr, Color::White);
    Fill<SolidBackgroundLayer>(boardView.Get(), SLOT_DIMMER, Color(0.0f, 0.0f, 0.0f, 0.5f));
    Fill<DeadzoneLayer>(boardView.Get(), SLOT_DEADZONE);
    Fill<OnboardGlorpLayer>(boardView.Get(), SLOT_ONBOARD_GLORPS, set, 1, 8);
    // Made outside Fill because the scene keeps its own reference to it.
    aimer = MakeRef<AimerLayer>(model);
    boardView->SetLayer(SLOT_AIMER, aimer.Get());
    Fill<GlorpPressLayer>(boardView.Get(), SLOT_PRESS);
    Fill<OffboardGlorpLayer>(boardView.Get(), SLOT_OFFBOARD_GLORPS, model, set);
    Fill<PlayerWidgetLayer>(boardView.Get(), SLOT_PLAYER_WIDGETS, app->GetTheme(), model, actors, set);
    timer = MakeRef<TimerDisplay>(app->GetGraphics());
}

GameScreenScene::~GameScreenScene() = default;

void GameScreenScene::Push()
{
    application->PushDrawHandler(gameView.Get());
    application->PushDrawHandler(boardView.Get());
    application->PushDrawHandler(timer.Get());
}

// Undoes Push in reverse order. The destructor does not do this, so call it before destroying a
// pushed scene.
void GameScreenScene::Remove()
{
    application->RemoveDrawHandler(timer.Get());
    application->RemoveDrawHandler(boardView.Get());
    application->RemoveDrawHandler(gameView.Get());
}
