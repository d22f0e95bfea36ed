#pragma once

// The bottom-most picture of the game screen: the background over the whole
// screen, the logo in the top-right corner, the heads-up display in the
// strip along the right edge (danger meter, score, pieces used), the next
// piece in a globe when the board is too narrow for the player's machinery
// to show it, and the rule set's caption in the bottom-right corner. It only
// reads the model, the theme and the settings; the board view covers it.

#include "app/DrawHandler.h"
#include "game/BoardView.h"
#include "util/Color.h"
#include "util/Rect.h"
#include "util/RefPtr.h"
#include "util/Vec3.h"

class Font;
class GameModel;
class GlorpSet;
struct Glorp;

extern const Vec3 SCORE_ICON_SCALE;
extern const char* const GLORPS_USED_PREFIX;

class GameView : public DrawHandler {
public:
    // The strip the board view leaves free on the right.
    static constexpr int HUD_WIDTH = BoardView::GAME_RESERVED_WIDTH;

    // The theme's game images must be loaded. The model is not owned and
    // may be null (only the background and the logo are drawn then).
    GameView(Application* application, GameModel* model);

    // The set for the next-piece globe; not owned.
    void SetGlorpSet(GlorpSet* set) { m_glorpSet = set; }
    void SetModel(GameModel* model);
    // Places the HUD from the display size and the images' sizes.
    void CalcPlayfield(Application* application);

    // The danger meter's fill, 0 to 1 (0 for a model without steps).
    static float GetDangerFraction(const GameModel* model);
    // The tint of the danger title and bar: pulsing from red once a second
    // while the meter is full and the setting asks for it.
    static Color GetDangerTint(Application* application, float dangerFraction);

    bool OnDraw(Application* application, Graphics* graphics) override;
    // In HUD coordinates: the caller has translated to the strip's top-left corner.
    void DrawSideHud(Application* application, Graphics* graphics, float dangerFraction);
    void DrawGlobeAndGlorp(Application* application, Graphics* graphics, const Glorp& glorp);

    const Vec3& GetHudOrigin() const { return m_hudOrigin; }

protected:
    ~GameView() override;

private:
    void DrawScore(Application* application, Graphics* graphics);

    GameModel* m_model;
    Application* m_application;
    RefPtr<Font> m_scoreFont;
    RefPtr<Font> m_smallFont;
    Rect m_playArea;
    Vec3 m_hudOrigin;
    Vec3 m_dangerTitlePos;
    Vec3 m_meterPos;
    Vec3 m_scoreTitlePos;
    Vec3 m_scoreWindowPos;
    Vec3 m_scoreTextPos;
    Vec3 m_usedTextPos;
    GlorpSet* m_glorpSet = nullptr;
};
