/*
 * Paints the menu's backdrop from back to front on each OnDraw call. OnDraw covers the display
 * with the background, then draws the logo window, the column lines and the text boxes, and each
 * helper pops the transforms it pushes. The fonts and frame images come from OnLoaded, which must
 * run before the first draw. The vector given to DrawImage and DrawString is an anchor, the point
 * of the picture that lands on the current origin, so a positive x moves the drawing left and a
 * negative x moves it right.
 */
#include "mmenu/MainMenuView.h"

#include <string>

#include "app/Application.h"
#include "asset/Theme.h"
#include "game/GlorpSet.h"
#include "graphics/FitText.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "mmenu/MainMenu.h"
#include "mmenu/MainMenuImages.h"
#include "mmenu/PeekGlorpCollection.h"
#include "records/GlorpProfile.h"
#include "records/ProfileManager.h"
#include "records/ScoreTable.h"
#include "util/Color.h"
#include "util/MathConstants.h"

namespace {

constexpr Vec3 POS_LOGO(220, 50, 0);
constexpr Vec3 POS_LEFT_COLSEP(200, 0, 0);
constexpr Vec3 POS_RIGHT_COLSEP(600, 0, 0);
constexpr Vec3 POS_OPT_BG(217, 227, 0);
// Left, top, right and bottom in display coordinates: 165 wide and 328 high, with the frame's own
// border still to come off.
constexpr Rect MODE_DESC_RECT(15, 227, 180, 555);
constexpr Rect HIGH_SCORE_RECT(620, 227, 785, 555);
// This and the next five are offsets from the top middle of the description box's inner area.
// DrawModeDesc negates them because it passes them as anchors.
constexpr Vec3 PLAYER_TITLE_POS(0, 0, 0);
constexpr Vec3 PLAYER_DESC_POS(0, 15, 0);
constexpr Vec3 MODE_TITLE_POS(0, 109, 0);
constexpr Vec3 MODE_DESC_POS(0, 124, 0);
constexpr Vec3 DIFF_TITLE_POS(0, 218, 0);
constexpr Vec3 DIFF_DESC_POS(0, 232, 0);
constexpr Vec3 PROFILE_POS(625, 170, 0);
constexpr Vec3 SHADOW_OFFSET(2, 2, 0);
const char* const FONT_FACE = "VeraBd.ttf";
const char* const HIGH_SCORE_HEADER_TEXT = "High Scores";
const char* const GAME_DESC_HEADER_TEXT = "Game Description";
const char* const GAME_NUM_PREFIX = "Game #";
constexpr Color TITLE_GREEN(0.4f, 1.0f, 0.0f, 1.0f);
// The sizes a score's name steps down through, after the small font's 11,
// when it is too wide for the high-score box.
const int SMALLER_NAME_SIZES[] = {10, 9, 8};

}  // namespace

MainMenuView::MainMenuView(MainMenu* menu) : m_menu(menu) {}

// Defined here, where Font, GlorpSet and PeekGlorpCollection are complete types, because
// destroying the RefPtr members releases those objects. m_menu is a plain pointer and is left
// alone.
MainMenuView::~MainMenuView() = default;

void MainMenuView::OnLoaded(Application* application)
{
    Theme* theme = application->GetTheme();
    m_frame.SetImages(theme->GetThemeImage(IMAGE_BOX_CORNER), theme->GetThemeImage(IMAGE_BOX_TOP_EDGE),
                      theme->GetThemeImage(IMAGE_BOX_SIDE_EDGE), theme->GetThemeImage(IMAGE_BOX_MIDDLE));
    Graphics* graphics = application->GetGraphics();
    m_smallFont.Own(graphics->CreateFont(FONT_FACE, 11));
    m_largeFont.Own(graphics->CreateFont(FONT_FACE, 14));
    // Starts the list afresh with the 11 font, so a second call does not lengthen it.
    // DrawScoreName relies on the order, largest first and smallest last, and on the list not
    // being empty.
    m_nameFonts.assign(1, m_smallFont);
    for (int size : SMALLER_NAME_SIZES) {
        RefPtr<Font> font;
        font.Own(graphics->CreateFont(FONT_FACE, size));
        m_nameFonts.push_back(font);
    }
}

// The view shares ownership through its RefPtr. Until both this and SetPeekGlorps have been given
// an object, DrawLogo shows the window without peeking pieces.
void MainMenuView::SetGlorpSet(GlorpSet* pieces)
{
    m_pieces = pieces;
}

void MainMenuView::SetPeekGlorps(PeekGlorpCollection* peeks)
{
    m_peeks = peeks;
}

bool MainMenuView::OnDraw(Application* application, Graphics* graphics)
{
    Theme* theme = application->GetTheme();
    // The size is read at each draw, so the background and the column lines stretch to the current
    // display, while the columns and boxes keep their fixed places.
    float width = static_cast<float>(graphics->GetDisplayWidth());
    float height = static_cast<float>(graphics->GetDisplayHeight());
    graphics->DrawImage(theme->GetThemeImage(IMAGE_MENU_BACKGROUND), Vec3::Origin, Size(width, height),
                        Graphics::FLIP_NONE, Color::White);
    DrawLogo(application, graphics);

    Image* line = theme->GetThemeImage(IMAGE_COLUMN_LINE);
    float lineWidth = static_cast<float>(line->GetWidth());
    graphics->PushTransform();
    graphics->Translate(POS_LEFT_COLSEP);
    // Anchoring at the line's full width puts its right edge on x = 200. The other line is
    // mirrored and starts at x = 600, so both lie outside the middle column.
    graphics->DrawImage(line, Vec3(lineWidth, 0, 0), Size(lineWidth, height), Graphics::FLIP_NONE, Color::White);
    graphics->PopTransform();
    graphics->PushTransform();
    graphics->Translate(POS_RIGHT_COLSEP);
    graphics->DrawImage(line, Vec3::Origin, Size(lineWidth, height), Graphics::FLIP_HORIZONTAL, Color::White);
    graphics->PopTransform();

    graphics->PushTransform();
    graphics->Translate(POS_OPT_BG);
    graphics->DrawImage(theme->GetThemeImage(IMAGE_OPTION_BACKGROUND), Vec3::Origin, Graphics::FLIP_NONE,
                        Color::White);
    graphics->PopTransform();

    DrawHighScores(application, graphics);
    DrawModeDesc(graphics);
    DrawProfile(graphics);
    DrawGameNum(graphics);
    return false;
}

// Works in the window's own coordinates after one translation: first the window picture, then the
// clipped pieces, and last the corners and edges, which therefore cover whatever reaches the
// border.
void MainMenuView::DrawLogo(Application* application, Graphics* graphics)
{
    Theme* theme = application->GetTheme();
    Image* window = theme->GetThemeImage(IMAGE_LOGO_WINDOW);
    Image* corner = theme->GetThemeImage(IMAGE_LOGO_CORNER);
    Image* edge = theme->GetThemeImage(IMAGE_LOGO_EDGE);
    float lw = static_cast<float>(window->GetWidth());
    float lh = static_cast<float>(window->GetHeight());
    float cw = static_cast<float>(corner->GetWidth());
    float ch = static_cast<float>(corner->GetHeight());
    float eh = static_cast<float>(edge->GetHeight());

    graphics->PushTransform();
    graphics->Translate(POS_LOGO);
    graphics->DrawImage(window, Vec3::Origin, Graphics::FLIP_NONE, Color::White);

    // Later pieces cover earlier ones; none shows within 3 of the border.
    if (m_peeks && m_pieces) {
        graphics->PushTransform();
        // Set before the scaling, so the 3 is in window pixels. The pieces' positions are scaled
        // afterwards: one at (40, 190) lands at (24, 114) in the window.
        graphics->SetClipTransformed(Rect(3, 3, lw - 3, lh - 3));
        graphics->Scale(Vec3(0.6f, 0.6f, 1));
        for (PeekGlorpCollection::Iterator it = m_peeks->Begin(); it != m_peeks->End(); ++it) {
            const PeekGlorp* peek = it->Get();
            // Each piece gets its own push and pop, so its position, scale and turn do not carry
            // over to the next one.
            graphics->PushTransform();
            graphics->Translate(peek->GetPosition());
            graphics->Scale(peek->GetScale());
            graphics->Rotate(peek->GetRotation());
            m_pieces->DrawGlorp(graphics, GLORP_CENTER_HOTSPOT, peek->GetGlorp().kind, peek->GetGlorp().state, 1);
            graphics->PopTransform();
        }
        // The border drawn below occupies the outer pixels that the clip shuts out, so the clip
        // has to go first.
        graphics->ClearClip();
        graphics->PopTransform();
    }

    graphics->DrawImage(corner, Vec3::Origin, Graphics::FLIP_NONE, Color::White);
    // A negative anchor moves the corner right: with a window 160 wide and a corner 16 wide, the
    // anchor is -144 and the corner covers x from 144 to 160. The lower corners do the same with
    // y.
    graphics->DrawImage(corner, Vec3(-(lw - cw), 0, 0), Graphics::FLIP_HORIZONTAL, Color::White);
    graphics->DrawImage(corner, Vec3(0, -(lh - ch), 0), Graphics::FLIP_VERTICAL, Color::White);
    graphics->DrawImage(corner, Vec3(-(lw - cw), -(lh - ch), 0), Graphics::FLIP_BOTH, Color::White);

    // One side of the border: where its strip starts, how far it is turned about that point, and
    // its length and thickness before turning.
    struct Edge {
        Vec3 at;
        float rotation;
        Size size;
    };
    // The sides run clockwise from the top left, each starting where a corner picture ends. One
    // edge image serves all four, stretched to the side's length less two corners, so a window 160
    // wide with corners of 16 gets a top strip of 128.
    const Edge edges[] = {
        {Vec3(cw, 0, 0), 0, Size(lw - 2 * cw, eh)},
        {Vec3(lw, ch, 0), PI / 2, Size(lh - 2 * ch, eh)},
        {Vec3(lw - cw, lh, 0), PI, Size(lw - 2 * cw, eh)},
        {Vec3(0, lh - ch, 0), -PI / 2, Size(lh - 2 * ch, eh)},
    };
    for (const Edge& e : edges) {
        graphics->PushTransform();
        graphics->Translate(e.at);
        if (e.rotation != 0) {
            graphics->Rotate(e.rotation);
        }
        graphics->DrawImage(edge, Vec3::Origin, e.size, Graphics::FLIP_NONE, Color::White);
        graphics->PopTransform();
    }
    graphics->PopTransform();
}

void MainMenuView::DrawHighScores(Application* application, Graphics* graphics)
{
    m_frame.DrawFrameInner(graphics, HIGH_SCORE_RECT);
    // Multiplayer shows an empty frame with neither scores nor header. Returning here comes before
    // the push and the clip, so there is nothing to undo.
    if (m_menu->GetPlayerMode() == PLAYER_MULTI) {
        return;
    }
    Rect inner = m_frame.GetInnerRect(HIGH_SCORE_RECT);
    float width = static_cast<float>(static_cast<int>(inner.right - inner.left));
    graphics->PushTransform();
    // Cutting the fractions off keeps the origin and the column width in whole pixels.
    graphics->Translate(Vec3(static_cast<float>(static_cast<int>(inner.left)),
                             static_cast<float>(static_cast<int>(inner.top)), 0));
    // Takes the box in display coordinates, although the origin has already moved to its corner.
    graphics->SetClip(inner);

    const ScoreTable* table = m_menu->GetActiveScoreTable();
    // The share of green each entry loses, so the list runs from yellow towards red: with ten
    // entries the first has green 1.0 and the last about 0.1.
    float fade = 1.0f / static_cast<float>(table->GetEntryCount());
    Color color = Color::Yellow;
    Image* cheese = application->GetTheme()->GetThemeImage(IMAGE_MENU_CHEESE);
    for (const ScoreEntry* entry = table->Begin(); entry != table->End(); ++entry) {
        DrawScoreName(graphics, entry->name, color, width);
        // Moves to the right edge of the entry's second line. The score is anchored at its own
        // width and so ends exactly there.
        graphics->Translate(Vec3(width, 15, 0));
        SString score(std::to_string(entry->score).c_str());
        int scoreWidth = m_smallFont->GetStringWidth(score);
        graphics->DrawString(score, m_smallFont.Get(), color, Vec3(static_cast<float>(scoreWidth), 0, 0));
        if (entry->cheesy) {
            int iw = cheese->GetWidth();
            int ih = cheese->GetHeight();
            int sh = m_smallFont->GetStringHeight(score);
            graphics->PushTransform();
            // Leaves a gap of 5 to the left of the score. The picture is then anchored at its full
            // width, so its right edge meets that point at whatever scale is used.
            graphics->Translate(Vec3(static_cast<float>(-5 - scoreWidth), 0, 0));
            // Makes the picture one text line high: an image 30 high is scaled by 0.5, its width
            // along with it.
            float scale = 15.0f / static_cast<float>(ih);
            graphics->Scale(Vec3(scale, scale, 1));
            graphics->DrawImage(cheese, Vec3(static_cast<float>(iw), static_cast<float>(ih / 2 - sh / 2), 0),
                                Graphics::FLIP_NONE, Color::White);
            graphics->PopTransform();
        }
        // Back to the left edge and down to the next entry. With the move above, each entry takes
        // 30 pixels, so ten need 300.
        graphics->Translate(Vec3(-width, 15, 0));
        color.g -= fade;
    }
    // The header sits above the box, outside the clip, and is placed in display coordinates, so
    // both the clip and the translation must be undone before it is drawn.
    graphics->ClearClip();
    graphics->PopTransform();
    DrawHeader(graphics, HIGH_SCORE_RECT, HIGH_SCORE_HEADER_TEXT);
}

// Tries the fonts from largest to smallest and stops at the first that fits, so a short name stays
// at size 11 and a long one may drop to 10, 9 or 8.
void MainMenuView::DrawScoreName(Graphics* graphics, const SString& name, const Color& color, float width)
{
    for (const RefPtr<Font>& font : m_nameFonts) {
        if (static_cast<float>(font->GetStringWidth(name)) <= width) {
            graphics->DrawString(name, font.Get(), color, Vec3::Origin);
            return;
        }
    }
    Font* smallest = m_nameFonts.back().Get();
    int length = static_cast<int>(name.GetLength());
    // Measures the whole remaining text again after each letter dropped. The test on length ends
    // the loop when not even one letter fits, and an empty string is then drawn.
    while (length > 0 && static_cast<float>(smallest->GetStringWidth(name.Substring(0, length))) > width) {
        --length;
    }
    graphics->DrawString(name.Substring(0, length), smallest, color, Vec3::Origin);
}

void MainMenuView::DrawModeDesc(Graphics* graphics)
{
    m_frame.DrawFrameInner(graphics, MODE_DESC_RECT);
    Rect inner = m_frame.GetInnerRect(MODE_DESC_RECT);
    graphics->PushTransform();
    graphics->Translate(Vec3(inner.left + (inner.right - inner.left) * 0.5f, inner.top, 0));
    Font* font = m_smallFont.Get();
    graphics->DrawStringCentered(m_menu->GetPlayerTitle(), font, TITLE_GREEN, -PLAYER_TITLE_POS);
    graphics->DrawStringCentered(m_menu->GetPlayerDesc(), font, Color::Yellow, -PLAYER_DESC_POS);
    graphics->DrawStringCentered(m_menu->GetGameTitle(), font, TITLE_GREEN, -MODE_TITLE_POS);
    graphics->DrawStringCentered(m_menu->GetGameDesc(), font, Color::Yellow, -MODE_DESC_POS);
    // Puzzle and Journey always play at Medium.
    GameMode mode = m_menu->GetGameMode();
    if (mode != MODE_PUZZLE && mode != MODE_JOURNEY) {
        graphics->DrawStringCentered(m_menu->GetDifficultyTitle(), font, TITLE_GREEN, -DIFF_TITLE_POS);
        graphics->DrawStringCentered(m_menu->GetDifficultyDesc(), font, Color::Yellow, -DIFF_DESC_POS);
    }
    graphics->PopTransform();
    DrawHeader(graphics, MODE_DESC_RECT, GAME_DESC_HEADER_TEXT);
}

void MainMenuView::DrawHeader(Graphics* graphics, const Rect& box, const char* text)
{
    graphics->PushTransform();
    graphics->Translate(Vec3((box.left + box.right) * 0.5f, box.top, 0));
    // For text 100 wide and 18 high the anchor is (50, 23), which centres it and leaves 5 pixels
    // above the box.
    Vec3 anchor(static_cast<float>(m_largeFont->GetStringWidth(text) / 2),
                static_cast<float>(m_largeFont->GetStringHeight(text) + 5), 0);
    // Subtracting from the anchor moves the shadow 2 right and 2 down. It is drawn first so that
    // the white text covers it.
    graphics->DrawString(text, m_largeFont.Get(), Color::Black, anchor - SHADOW_OFFSET);
    graphics->DrawString(text, m_largeFont.Get(), Color::White, anchor);
    graphics->PopTransform();
}

// Draws nothing when no profile is active. Otherwise it needs the piece set, so SetGlorpSet must
// have been called by then.
void MainMenuView::DrawProfile(Graphics* graphics)
{
    GlorpProfile* profile = ProfileManager::GetInstance()->GetActiveProfile();
    if (profile == nullptr) {
        return;
    }
    graphics->PushTransform();
    graphics->Translate(PROFILE_POS);
    // The inner push limits the half scale to the avatar; the name beside it is drawn at full
    // size.
    graphics->PushTransform();
    graphics->Scale(Vec3(0.5f, 0.5f, 0));
    m_pieces->DrawGlorp(graphics, Vec3::Origin, profile->GetAvatar(), GLORP_STATE_PLAIN, 1);
    graphics->PopTransform();
    // Beside the picture, cut short at the score box's right edge.
    const float nameLeft = 37;
    // The room left is 785 - 625 - 37 = 123 pixels.
    SString name = FitText(m_largeFont.Get(), profile->GetName(), HIGH_SCORE_RECT.right - PROFILE_POS.x - nameLeft);
    int nameHeight = m_largeFont->GetStringHeight(name);
    graphics->Translate(Vec3(nameLeft, static_cast<float>(16 - nameHeight / 2), 0));
    graphics->DrawString(name, m_largeFont.Get(), Color::White, Vec3::Origin);
    graphics->PopTransform();
}

void MainMenuView::DrawGameNum(Graphics* graphics)
{
    if (!m_menu->IsGameNumberSet()) {
        return;
    }
    graphics->PushTransform();
    // The origin goes to the display's bottom right corner, and the anchor then pulls the text
    // back by its own size plus a margin of 3.
    graphics->Translate(Vec3(static_cast<float>(graphics->GetDisplayWidth()),
                             static_cast<float>(graphics->GetDisplayHeight()), 0));
    SString text = SString(GAME_NUM_PREFIX) + std::to_string(m_menu->GetGameNumber()).c_str();
    graphics->DrawString(text, m_largeFont.Get(), Color::Yellow,
                         Vec3(static_cast<float>(m_largeFont->GetStringWidth(text) + 3),
                              static_cast<float>(m_largeFont->GetStringHeight(text) + 3), 0));
    graphics->PopTransform();
}
