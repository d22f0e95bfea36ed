#pragma once

// The fades of the board's dimmer and backgrounds that open and close every
// level. Each acts on the game screen's background slots (current,
// incoming, dimmer) and the pieces' alpha, and takes itself off the update
// list when it is done.

#include "app/UpdateHandler.h"
#include "util/RefPtr.h"

class BoardView;
class GameplayState;
class Image;

// A level opens: the dimmer goes from clear to half black while the pieces
// fade in over 500 ms; then the game begins.
class DarkenFader : public UpdateHandler {
public:
    static const unsigned DURATION = 500;  // ms

    DarkenFader(GameplayState* state, BoardView* boardView) : m_state(state), m_boardView(boardView) {}
    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~DarkenFader() override = default;

private:
    GameplayState* m_state;
    BoardView* m_boardView;
};

// A board is cleared: the dimmer clears over 500 ms, at once after Finish.
class BrightenFader : public UpdateHandler {
public:
    static const unsigned DURATION = 500;  // ms

    explicit BrightenFader(BoardView* boardView) : m_boardView(boardView) {}
    void Finish() { m_finished = true; }
    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~BrightenFader() override = default;

private:
    BoardView* m_boardView;
    bool m_finished = false;
};

// The next level's background fades in over the current one for 1000 ms,
// then takes its place, and the level opens with a DarkenFader.
class BackgroundFader : public UpdateHandler {
public:
    static const unsigned DURATION = 1000;  // ms

    // Puts the image, fully transparent, on the incoming slot.
    BackgroundFader(GameplayState* state, BoardView* boardView, Image* image);
    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~BackgroundFader() override;

private:
    GameplayState* m_state;
    BoardView* m_boardView;
    RefPtr<Image> m_image;
};
