/*
 * Draws a score window, the spider's score right-aligned in it and a shrunken web icon at its
 * left. The constructor makes the font and fixes the window's place from the display width at that
 * time; OnDraw places everything relative to that point.
 */
#include "game/SpiderScoreDisplay.h"

#include "app/Application.h"
#include "board/Spider.h"
#include "game/GameFont.h"
#include "game/GameImages.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "util/Color.h"

namespace {

const Vec3 WEB_ICON_SCALE(0.3f, 0.3f, 1);
const int SCORE_FONT_SIZE = 16;
const Color SCORE_COLOR(0.8f, 0.8f, 0.8f, 1.0f);
// The middle of the heads-up strip, from the display's right edge.
const int STRIP_MIDDLE = 75;
const float WINDOW_TOP = 515;

}  // namespace

SpiderScoreDisplay::SpiderScoreDisplay(Application* application, Spider* spider) : m_spider(spider)
{
    Graphics* graphics = application->GetGraphics();
    m_scoreFont.Own(graphics->CreateFont(FONT_FACE, SCORE_FONT_SIZE));
    Image* window = GetGameImage(application->GetTheme(), IMAGE_SCORE_WINDOW);
    // Centres the window on the strip's middle: on a display 800 wide, a window 120 wide starts at
    // 800 - 75 - 60 = 665.
    m_windowPos = Vec3(float(graphics->GetDisplayWidth() - STRIP_MIDDLE - window->GetWidth() / 2), WINDOW_TOP, 0);
}

SpiderScoreDisplay::~SpiderScoreDisplay() = default;

bool SpiderScoreDisplay::OnDraw(Application* application, Graphics* graphics)
{
    Image* window = GetGameImage(application->GetTheme(), IMAGE_SCORE_WINDOW);
    Image* icon = GetGameImage(application->GetTheme(), IMAGE_WEB_ICON);
    graphics->PushTransform();
    graphics->Translate(m_windowPos);
    graphics->DrawImage(window, Vec3(), Graphics::FLIP_NONE, Color::White);

    SString score(m_spider->GetScore());
    int w = m_scoreFont->GetStringWidth(score);
    int h = m_scoreFont->GetStringHeight(score);
    graphics->PushTransform();
    // The vector is the point of the text that lands on the origin, so it is the text's right
    // middle less the wanted place. A score 40 wide gives 40 - 110 = -70 and runs from 70 to 110;
    // longer scores grow to the left.
    graphics->DrawString(score, m_scoreFont.Get(), SCORE_COLOR,
                         Vec3(float(w) - m_textPos.x, float(h / 2) - m_textPos.y, 0));
    graphics->PopTransform();

    // Drawn last, so a score long enough to reach it goes under it.
    graphics->PushTransform();
    // The factors follow WEB_ICON_SCALE: the left margin is half the icon's drawn width, and the
    // icon is centred in height. A window 44 tall and an icon 100 tall give 22 - 15 = 7. Changing
    // the scale means changing 0.15 and 0.3 here too.
    graphics->Translate(Vec3(0.15f * float(icon->GetWidth()),
                             float(window->GetHeight()) / 2 - 0.3f * float(icon->GetHeight() / 2), 0));
    graphics->Scale(WEB_ICON_SCALE);
    graphics->DrawImage(icon, Vec3(), Graphics::FLIP_NONE, Color::White);
    graphics->PopTransform();
    graphics->PopTransform();
    return false;
}
