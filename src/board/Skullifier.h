#pragma once

// The end of a lost game: turns the board into skulls row by row from the
// bottom, one row every ROW_TIME, then tells the screen that the game is
// over. The first key or button release (not the wheel's) turns the
// remaining rows at once, the next ends the wait; presses and mouse moves
// are swallowed, so the game controls below it hear nothing meanwhile.

#include "app/InputHandler.h"
#include "app/UpdateHandler.h"

class GameplayScreen;
class GlorpBoard;

class Skullifier : public UpdateHandler, public InputHandler {
public:
    static const unsigned int ROW_TIME = 70;
    static const unsigned int ENDGAME_TIME = 7000;

    // Starts at the board's lowest occupied row.
    Skullifier(GameplayScreen* screen, GlorpBoard* board);

    void OnUpdate(Application* application, unsigned int elapsed) override;
    bool OnKeyPressed(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnKeyReleased(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnMousePressed(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseReleased(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseMoved(Application* application, int x, int y, int dx, int dy) override;

    // Turns every remaining row to skulls now.
    void FinishSkullification();
    // Ends the animation at the next update.
    void Skip();
    // Leaves the application without telling the screen: the board is going.
    void Stop(Application* application);

protected:
    ~Skullifier() override;

private:
    void TurnRow();
    void HandleRelease(Application* application);

    GameplayScreen* m_screen;
    GlorpBoard* m_board;
    bool m_active;
    int m_row;   // the next row to turn, counting down to the top row
    int m_base;  // the first row + 1
    bool m_skip = false;
};
