/*
 * Draws the game screen's backdrop, logo and side strip with the danger meter, piece count and
 * score, then a caption and, on narrow boards, the next piece in a globe. Positions are worked out
 * from the display and image sizes on construction and on a model change, and drawing reuses them.
 * The strip's positions are relative to its own origin and the score's to its window, so the
 * drawing methods nest transforms to match. The model is read afresh at each draw and may be null.
 */
#include "game/GameView.h"

#include <cmath>

#include "app/Application.h"
#include "asset/Theme.h"
#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "game/GameFont.h"
#include "game/GameImages.h"
#include "game/GlorpSet.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "records/Preference.h"
#include "util/MathConstants.h"

const Vec3 SCORE_ICON_SCALE(0.3f, 0.3f, 1);
const char* const GLORPS_USED_PREFIX = "Glorps Used: ";

namespace {

const int SCORE_FONT_SIZE = 16;
const int SMALL_FONT_SIZE = 12;
// Where the next-piece globe stands, from the play area's bottom-right corner.
const float GLOBE_LEFT = 192;
const float GLOBE_UP = 55;
const float GLOBE_GLORP_SCALE = 0.57f;
const float GLOBE_GLASS_DROP = 19;

Image* Required(Application* application, ThemeAssetName name)
{
    return GetGameImage(application->GetTheme(), name);
}

// Integer division drops the odd pixel, so 25 gives 12 and centred images keep whole-pixel
// offsets.
int Half(int size)
{
    return size / 2;
}

// The anchor that puts an item's top-left corner at `at`.
Vec3 TopLeftAt(float x, float y)
{
    return Vec3(-x, -y, 0);
}

}  // namespace

GameView::GameView(Application* application, GameModel* model) : m_model(model), m_application(application)
{
    Graphics* graphics = application->GetGraphics();
    m_scoreFont.Own(graphics->CreateFont(FONT_FACE, SCORE_FONT_SIZE));
    m_smallFont.Own(graphics->CreateFont(FONT_FACE, SMALL_FONT_SIZE));
    // The layout measures theme images, and a missing one is fatal, so the theme must be loaded
    // before a view is made.
    CalcPlayfield(application);
}

GameView::~GameView() = default;

void GameView::SetModel(GameModel* model)
{
    m_model = model;
    CalcPlayfield(m_application);
}

// Depends on the display and the theme but not on the model, so it also works when the model is
// null.
void GameView::CalcPlayfield(Application* application)
{
    Graphics* graphics = application->GetGraphics();
    float w = static_cast<float>(graphics->GetDisplayWidth());
    float h = static_cast<float>(graphics->GetDisplayHeight());
    m_playArea = Rect(0, 0, w - HUD_WIDTH, h);
    m_hudOrigin = Vec3(w - HUD_WIDTH, 0, 0);
    const float middle = HUD_WIDTH / 2;
    // Centres the title across the strip: in a strip 150 wide, a title 100 wide starts at 75 - 50
    // = 25.
    m_dangerTitlePos = Vec3(middle - Half(Required(application, IMAGE_TITLE_DANGER)->GetWidth()), 75, 0);
    m_meterPos = Vec3(middle - Half(Required(application, IMAGE_METER_BORDER)->GetWidth()), 130, 0);
    Image* scoreTitle = Required(application, IMAGE_TITLE_SCORE);
    m_scoreTitlePos = Vec3(middle - Half(scoreTitle->GetWidth()), 420, 0);
    // The window hangs directly under the score title, so a taller title image pushes it down.
    m_scoreWindowPos = Vec3(middle - Half(Required(application, IMAGE_SCORE_WINDOW)->GetWidth()),
                            420 + static_cast<float>(scoreTitle->GetHeight()), 0);
    // Relative to the score window, not the strip: the x is the score's right end and the y its
    // middle.
    m_scoreTextPos = Vec3(110, 22, 0);
    m_usedTextPos = Vec3(100, 60, 0);
}

float GameView::GetDangerFraction(const GameModel* model)
{
    // Avoids dividing by zero; a model without a danger limit shows an empty meter.
    if (model->GetDangerMax() <= 0) {
        return 0;
    }
    float fraction = model->GetDangerLevel() / static_cast<float>(model->GetDangerMax());
    // Beyond [0, 1] the bar's source would wrap round the texture.
    return fraction < 0 ? 0 : fraction > 1 ? 1 : fraction;
}

Color GameView::GetDangerTint(Application* application, float dangerFraction)
{
    // The exact comparison works because GetDangerFraction returns precisely 1 at or above the
    // limit, so the flash starts only when the meter is full.
    if (application->GetPreference()->GetPreferenceVar(PREF_DANGER_FLASH) == 0 || dangerFraction != 1.0f) {
        return Color::White;
    }
    // Half a sine wave per second: at 0 ms s is 0 and the tint is pure red, at 500 ms s is 1 and
    // the tint is white, then it falls back to red.
    float s = std::sin(PI * static_cast<float>(application->GetCurrentTime() % 1000) / 1000.0f);
    return Color(1.0f, s, s, 1.0f);
}

bool GameView::OnDraw(Application* application, Graphics* graphics)
{
    float w = static_cast<float>(graphics->GetDisplayWidth());
    float h = static_cast<float>(graphics->GetDisplayHeight());
    // Stretched over the whole display, so it has to be drawn before everything else here.
    graphics->DrawImage(Required(application, IMAGE_SCREEN_BACKGROUND), Vec3(), Size(w, h), Graphics::FLIP_NONE,
                        Color::White);
    Image* logo = Required(application, IMAGE_INGAME_LOGO);
    graphics->DrawImage(logo, TopLeftAt(w - static_cast<float>(logo->GetWidth()), 0), Graphics::FLIP_NONE,
                        Color::White);
    // Without a model the backdrop and logo still show, but nothing that reads game values is
    // drawn.
    if (m_model == nullptr) {
        return false;
    }

    graphics->PushTransform();
    graphics->Translate(m_hudOrigin);
    DrawSideHud(application, graphics, GetDangerFraction(m_model));
    graphics->PopTransform();

    // Wider boards show the next piece on the player's elevator.
    if (m_model->GetBoard()->GetColCount() < 6) {
        DrawGlobeAndGlorp(application, graphics, m_model->GetNextGlorp());
    }

    // An empty caption draws nothing; otherwise the text is measured so that it ends 3 pixels from
    // the right and bottom edges.
    SString caption = m_model->GetCaption();
    if (caption.GetLength() > 0) {
        float cw = static_cast<float>(m_scoreFont->GetStringWidth(caption));
        float ch = static_cast<float>(m_scoreFont->GetStringHeight(caption));
        graphics->DrawString(caption, m_scoreFont.Get(), Color::Yellow, TopLeftAt(w - cw - 3, h - ch - 3));
    }
    return false;
}

void GameView::DrawSideHud(Application* application, Graphics* graphics, float dangerFraction)
{
    SString prefix(GLORPS_USED_PREFIX);
    float prefixWidth = static_cast<float>(m_smallFont->GetStringWidth(prefix));
    // The label ends at the x where the number begins, so a growing number extends to the right
    // and the label stays still.
    graphics->DrawString(prefix, m_smallFont.Get(), Color::Yellow,
                         TopLeftAt(m_usedTextPos.x - prefixWidth, m_usedTextPos.y));
    graphics->DrawString(SString(m_model->GetGlorpsUsed()), m_smallFont.Get(), Color::Yellow, -m_usedTextPos);

    // The title and the bar share one tint, so they flash together.
    Color tint = GetDangerTint(application, dangerFraction);
    graphics->DrawImage(Required(application, IMAGE_TITLE_DANGER), -m_dangerTitlePos, Graphics::FLIP_NONE, tint);

    Image* meter = Required(application, IMAGE_METER_RED);
    Image* bar = Required(application, IMAGE_METER_BAR);
    graphics->PushTransform();
    graphics->Translate(m_meterPos);
    graphics->DrawImage(meter, Vec3(), Graphics::FLIP_NONE, Color::White);
    // Centred across the meter; its lower edge stays put as it grows upward.
    float barWidth = static_cast<float>(bar->GetWidth());
    float barHeight = dangerFraction * static_cast<float>(bar->GetHeight());
    float barLeft = 0.5f * static_cast<float>(meter->GetWidth()) - 0.5f * barWidth;
    // The lower edge is fixed at half the meter's height plus half the bar's. With a meter of 240,
    // a bar of 200 and a fraction of 0.25, the bar is 50 high and runs from 170 to 220.
    float barTop = static_cast<float>(Half(meter->GetHeight()) + Half(bar->GetHeight())) - barHeight;
    // The source takes the same share of the image's height as is drawn, so the bar is cut off and
    // not squashed.
    graphics->DrawPartialImage(bar, TopLeftAt(barLeft, barTop), Size(barWidth, barHeight),
                               Rect(0, 0, 1, dangerFraction), Graphics::FLIP_NONE, tint);
    // Drawn after the bar so that the border covers its edges.
    graphics->DrawImage(Required(application, IMAGE_METER_BORDER), Vec3(), Graphics::FLIP_NONE, Color::White);
    graphics->PopTransform();

    graphics->DrawImage(Required(application, IMAGE_TITLE_SCORE), -m_scoreTitlePos, Graphics::FLIP_NONE,
                        Color::White);
    graphics->DrawImage(Required(application, IMAGE_SCORE_WINDOW), -m_scoreWindowPos, Graphics::FLIP_NONE,
                        Color::White);
    graphics->PushTransform();
    // Nested inside the strip's own translation, so DrawScore works in window coordinates.
    graphics->Translate(m_scoreWindowPos);
    DrawScore(application, graphics);
    graphics->PopTransform();
}

void GameView::DrawScore(Application* application, Graphics* graphics)
{
    SString score(m_model->GetScore());
    int w = m_scoreFont->GetStringWidth(score);
    int h = m_scoreFont->GetStringHeight(score);
    float right = m_scoreTextPos.x;
    float middle = m_scoreTextPos.y;
    // Right-aligned, so extra digits grow to the left: a score 40 wide and 20 high with its right
    // end at 110 starts at x 70, y 12.
    graphics->DrawString(score, m_scoreFont.Get(), Color::Yellow,
                         TopLeftAt(right - static_cast<float>(w), middle - static_cast<float>(Half(h))));
    int left = static_cast<int>(right) - w;

    if (m_model->IsScoreCheesy()) {
        Image* cheese = Required(application, IMAGE_CHEESE_ICON);
        // Scales the icon to the height of the score text, keeping its proportions.
        float k = static_cast<float>(h) / static_cast<float>(cheese->GetHeight());
        // Leaves 5 pixels between icon and score. With a score 40 wide and a cheese 60 wide at k =
        // 0.5, the icon starts at 110 - 40 - 5 - 30 = 35.
        float cheeseLeft = right - static_cast<float>(w) - 5 - k * static_cast<float>(cheese->GetWidth());
        graphics->PushTransform();
        graphics->Translate(Vec3(cheeseLeft, middle - k * static_cast<float>(Half(cheese->GetHeight())), 0));
        graphics->Scale(Vec3(k, k, 1));
        graphics->DrawImage(cheese, Vec3(), Graphics::FLIP_NONE, Color::White);
        graphics->PopTransform();
        // The cheese is now the leftmost thing drawn, so the cannon test below must measure from
        // it.
        left = static_cast<int>(cheeseLeft);
    }

    // The cannon icon gives way to a score that reaches too far left.
    Image* icon = Required(application, IMAGE_CANNON_ICON);
    float iconWidth = static_cast<float>(icon->GetWidth());
    // Compares with the icon's scaled width: for an icon 100 wide, the score or cheese must start
    // beyond 30.
    if (left > static_cast<int>(iconWidth * SCORE_ICON_SCALE.x)) {
        Image* window = Required(application, IMAGE_SCORE_WINDOW);
        graphics->PushTransform();
        // The y offset takes away half the scaled height from half the window's height, which
        // centres the icon vertically.
        graphics->Translate(Vec3(0.15f * iconWidth,
                                 static_cast<float>(Half(window->GetHeight())) -
                                     SCORE_ICON_SCALE.y * static_cast<float>(Half(icon->GetHeight())),
                                 0));
        graphics->Scale(SCORE_ICON_SCALE);
        graphics->DrawImage(icon, Vec3(), Graphics::FLIP_NONE, Color::White);
        graphics->PopTransform();
    }
}

void GameView::DrawGlobeAndGlorp(Application* application, Graphics* graphics, const Glorp& glorp)
{
    // Measured from the play area's corner, which excludes the side strip, so the globe keeps its
    // place relative to that corner at any display size.
    Vec3 globe(m_playArea.right - GLOBE_LEFT, m_playArea.bottom - GLOBE_UP, 0);
    // Without a piece set the globe is still drawn, but empty.
    if (m_glorpSet != nullptr) {
        graphics->PushTransform();
        graphics->Translate(globe);
        // The translation comes first, so the piece shrinks about the globe's point and not about
        // the screen's corner.
        graphics->Scale(Vec3(GLOBE_GLORP_SCALE, GLOBE_GLORP_SCALE, 1));
        m_glorpSet->DrawGlorp(graphics, GLORP_CENTER_HOTSPOT, glorp.kind, glorp.state, 1.0f);
        graphics->PopTransform();
    }
    // The stand and its glass cover the piece; both centred with the glass's size.
    Image* glass = Required(application, IMAGE_GLOBE_GLASS);
    Vec3 center(static_cast<float>(Half(glass->GetWidth())), static_cast<float>(Half(glass->GetHeight())), 0);
    graphics->PushTransform();
    // The piece's transform has been popped, so the stand and glass are drawn at full size, a
    // little lower than the piece.
    graphics->Translate(globe + Vec3(0, GLOBE_GLASS_DROP, 0));
    graphics->DrawImage(Required(application, IMAGE_GLORP_GLOBE), center, Graphics::FLIP_NONE, Color::White);
    graphics->DrawImage(glass, center, Graphics::FLIP_NONE, Color::White);
    graphics->PopTransform();
}
