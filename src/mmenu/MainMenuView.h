#pragma once

// The main menu's backdrop, drawn beneath its option panel: the stretched
// background, the logo window, the column separators, the panel behind the
// options, the high-score box, the game-description box, the active
// profile and the chosen game number. It takes no input and reads
// everything it shows afresh from the model, the profiles and the score
// tables at each draw.

#include <vector>

#include "app/DrawHandler.h"
#include "gw/ImageFrame.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class Color;
class Font;
class GlorpSet;
class MainMenu;
class PeekGlorpCollection;

class MainMenuView : public DrawHandler {
public:
    // `menu` (not owned) is the main-menu state's, which holds the view.
    explicit MainMenuView(MainMenu* menu);

    // Once the main menu's theme group is loaded, before the first draw:
    // the box frame's images and the fonts.
    void OnLoaded(Application* application);
    // The pieces the peeking pieces and the profile's avatar are drawn from.
    void SetGlorpSet(GlorpSet* pieces);
    // The pieces peeking into the logo window.
    void SetPeekGlorps(PeekGlorpCollection* peeks);

    // False: what lies below stays drawn.
    bool OnDraw(Application* application, Graphics* graphics) override;

protected:
    ~MainMenuView() override;

private:
    void DrawLogo(Application* application, Graphics* graphics);
    void DrawHighScores(Application* application, Graphics* graphics);
    // A score's name within `width`: in the largest name font that holds
    // it whole, or in the smallest cut after the last letter that fits.
    void DrawScoreName(Graphics* graphics, const SString& name, const Color& color, float width);
    void DrawModeDesc(Graphics* graphics);
    void DrawProfile(Graphics* graphics);
    void DrawGameNum(Graphics* graphics);
    // A box's header, centred 5 above the middle of its top edge, over a shadow.
    void DrawHeader(Graphics* graphics, const Rect& box, const char* text);

    MainMenu* m_menu;
    RefPtr<Font> m_smallFont;
    RefPtr<Font> m_largeFont;
    std::vector<RefPtr<Font>> m_nameFonts;  // the small font, then smaller ones
    RefPtr<GlorpSet> m_pieces;
    RefPtr<PeekGlorpCollection> m_peeks;
    ImageFrame m_frame;
};
