#pragma once

// The game screen's pictures over one model, stacked as the game stacks
// them: the game view, then the board view with its twelve layer slots
// (slots 3 and 6 stay empty outside spider mode), then the timer display.

#include "app/Application.h"
#include "board/CannonLoadingActors.h"
#include "board/GameModel.h"
#include "game/AimerLayer.h"
#include "game/BoardView.h"
#include "game/GameView.h"
#include "game/GlorpSet.h"
#include "game/TimerDisplay.h"
#include "util/RefPtr.h"

class Image;

struct GameScreenScene {
    // `actors` may be null; `background` is the slot-0 picture (may be null).
    // The scene must go before the model.
    GameScreenScene(Application* application, GameModel* model, CannonLoadingActors* actors, GlorpSet* set,
                    Image* background);
    ~GameScreenScene();

    // Pushes the three draw handlers in the game's order; Remove takes them off.
    void Push();
    void Remove();

    Application* application;
    RefPtr<GameView> gameView;
    RefPtr<BoardView> boardView;
    RefPtr<AimerLayer> aimer;
    RefPtr<TimerDisplay> timer;
};
