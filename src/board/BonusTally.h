#pragma once

// The end of a cleared board: a panel counts up the completion bonus, the
// pieces used and the bonus for the pieces left over, one line every
// BONUS_TIME, adding the bonuses to the score, then tells the screen that
// the tally is done. The first key or button release (not the wheel's)
// tallies every line at once, the next ends the tally; presses and mouse
// moves are swallowed.

#include "app/DrawHandler.h"
#include "app/InputHandler.h"
#include "app/UpdateHandler.h"

class GameModel;
class GameplayScreen;

class BonusTally : public UpdateHandler, public DrawHandler, public InputHandler {
public:
    static const int SCORE_COMPLETION_BONUS = 1000;
    static const unsigned int BONUS_TIME = 1500;
    static const unsigned int ENDGAME_TIME = 10000;
    static const int NOT_TALLIED = -1;

    BonusTally(GameplayScreen* screen, GameModel* model);

    void OnUpdate(Application* application, unsigned int elapsed) override;
    // Draws the panel over the board, which stays drawn.
    bool OnDraw(Application* application, Graphics* graphics) override;
    bool OnKeyPressed(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnKeyReleased(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnMousePressed(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseReleased(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseMoved(Application* application, int x, int y, int dx, int dy) override;

    // Every line is tallied at the next update.
    void QuickTally();
    // Ends the tally at the next update.
    void Skip();
    // Leaves the application without telling the screen: the model is going.
    void Stop(Application* application);

protected:
    ~BonusTally() override;

private:
    void HandleRelease();

    GameplayScreen* m_screen;
    GameModel* m_model;
    int m_completionBonus = NOT_TALLIED;
    int m_piecesUsed = NOT_TALLIED;
    int m_useBonus = NOT_TALLIED;
    bool m_quick = false;
    bool m_skip = false;
};
