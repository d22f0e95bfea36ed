#include "gw/GWDialog.h"

#include <algorithm>

#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/GWControl.h"
#include "gw/ImageMeasure.h"
#include "util/Color.h"

namespace {

const char* const DIALOG_TITLE_FONT_FACE = "VeraBd.ttf";
const int DIALOG_TITLE_FONT_SIZE = 14;

// The frame pieces, row by row.
const ThemeAssetName TOP_LEFT_IMAGE = 276;
const ThemeAssetName TOP_IMAGE = 277;
const ThemeAssetName TOP_RIGHT_IMAGE = 278;
const ThemeAssetName LEFT_IMAGE = 279;
const ThemeAssetName MIDDLE_IMAGE = 280;
const ThemeAssetName RIGHT_IMAGE = 281;
const ThemeAssetName BOTTOM_LEFT_IMAGE = 282;
const ThemeAssetName BOTTOM_IMAGE = 283;
const ThemeAssetName BOTTOM_RIGHT_IMAGE = 284;

// The title sits this far below the frame's top edge.
const float TITLE_TOP = 14;
// The frame's face keeps this much clear round the controls on every side.
const float INNER_MARGIN = 12;
// The controls start this far below the top of the middle piece.
const float CONTENT_TOP_GAP = 3;

void DrawPiece(Graphics* graphics, Image* image, float left, float top)
{
    if (image != nullptr) {
        graphics->DrawImage(image, Vec3(-left, -top, 0), Graphics::FLIP_NONE, Color::White);
    }
}

void TilePiece(Graphics* graphics, Image* image, float left, float top, float width, float height)
{
    if (image != nullptr) {
        graphics->DrawImageTiled(image, Vec3(-left, -top, 0), Size(width, height), Graphics::FLIP_NONE);
    }
}

}  // namespace

GWDialog::GWDialog(Theme* theme, Graphics* graphics)
    : m_theme(theme),
      m_displayWidth(static_cast<float>(graphics->GetDisplayWidth())),
      m_displayHeight(static_cast<float>(graphics->GetDisplayHeight()))
{
    // Empty the other way round, so that the first control sets every edge.
    m_content = Rect(m_displayWidth, m_displayHeight, 0, 0);
    m_leftMargin = WidthOf(theme->GetThemeImage(LEFT_IMAGE));
    m_topMargin = HeightOf(theme->GetThemeImage(TOP_IMAGE));
    m_rightMargin = WidthOf(theme->GetThemeImage(RIGHT_IMAGE));
    m_bottomMargin = HeightOf(theme->GetThemeImage(BOTTOM_IMAGE));
    m_titleFont.Own(graphics->CreateFont(DIALOG_TITLE_FONT_FACE, DIALOG_TITLE_FONT_SIZE));
    SetExclusive(true);
}

GWDialog::~GWDialog() = default;

void GWDialog::AddControl(GWControl* control)
{
    Vec3 corner = control->GetPosition() - control->GetBoundOffset();
    const Size& size = control->GetSize();
    m_content.left = std::min(m_content.left, corner.x - INNER_MARGIN);
    m_content.top = std::min(m_content.top, corner.y - INNER_MARGIN);
    m_content.right = std::max(m_content.right, corner.x + size.width + INNER_MARGIN);
    m_content.bottom = std::max(m_content.bottom, corner.y + size.height + INNER_MARGIN);
    CenterContent();
    GWPanel::AddControl(control);
}

void GWDialog::AddControl(GWControl* control, DialogAccelerator accelerator)
{
    AddControl(control);
    m_accelerators[accelerator] = control;
}

void GWDialog::SetTitle(SString title)
{
    m_title = title;
    float width = static_cast<float>(m_titleFont->GetStringWidth(title)) + 2 * INNER_MARGIN;
    float extra = width - (m_content.right - m_content.left);
    if (extra > 0) {
        // Both sides grow, so the controls stay centred under the title.
        m_content.left -= extra / 2;
        m_content.right = m_content.left + width;
        CenterContent();
    }
}

void GWDialog::CenterContent()
{
    Size content = m_content.GetSize();
    m_offset = Vec3(m_displayWidth / 2 - content.width / 2 - m_content.left,
                    m_displayHeight / 2 - content.height / 2 - m_content.top + CONTENT_TOP_GAP, 0);
}

bool GWDialog::OnDraw(Application* application, Graphics* graphics)
{
    Size content = m_content.GetSize();
    float cw = content.width;
    float x = static_cast<float>(static_cast<int>(m_displayWidth / 2 - cw / 2));
    float y = static_cast<float>(static_cast<int>(m_displayHeight / 2 - content.height / 2));
    // The controls stand CONTENT_TOP_GAP low: the face is that much taller,
    // so the lowest of them stays clear of the bottom border.
    float ch = content.height + CONTENT_TOP_GAP;
    float mL = m_leftMargin;
    float mT = m_topMargin;
    float mR = m_rightMargin;
    float mB = m_bottomMargin;

    graphics->Translate(Vec3(x - mL, y - mT, 0));
    DrawPiece(graphics, m_theme->GetThemeImage(TOP_LEFT_IMAGE), 0, 0);
    TilePiece(graphics, m_theme->GetThemeImage(TOP_IMAGE), mL, 0, cw, mT);
    DrawPiece(graphics, m_theme->GetThemeImage(TOP_RIGHT_IMAGE), mL + cw, 0);
    TilePiece(graphics, m_theme->GetThemeImage(LEFT_IMAGE), 0, mT, mL, ch);
    TilePiece(graphics, m_theme->GetThemeImage(MIDDLE_IMAGE), mL, mT, cw, ch);
    TilePiece(graphics, m_theme->GetThemeImage(RIGHT_IMAGE), mL + cw, mT, mR, ch);
    DrawPiece(graphics, m_theme->GetThemeImage(BOTTOM_LEFT_IMAGE), 0, mT + ch);
    TilePiece(graphics, m_theme->GetThemeImage(BOTTOM_IMAGE), mL, mT + ch, cw, mB);
    DrawPiece(graphics, m_theme->GetThemeImage(BOTTOM_RIGHT_IMAGE), mL + cw, mT + ch);

    // A white copy one pixel down and right lifts the black title off the frame.
    int halfTitle = m_titleFont->GetStringWidth(m_title) / 2;
    graphics->PushTransform();
    graphics->Translate(Vec3(mL + cw / 2 - static_cast<float>(halfTitle), TITLE_TOP, 0));
    graphics->DrawString(m_title, m_titleFont.Get(), Color::White, Vec3(-1, -1, 0));
    graphics->DrawString(m_title, m_titleFont.Get(), Color::Black, Vec3::Origin);
    graphics->PopTransform();

    graphics->Translate(Vec3(-m_content.left, -m_content.top, 0));
    graphics->Translate(Vec3(mL, mT + CONTENT_TOP_GAP, 0));
    GWPanel::OnDraw(application, graphics);
    return false;
}

int GWDialog::AcceleratorOf(KeyCode key)
{
    if (key == KEY_RETURN) {
        return ACCELERATOR_RETURN;
    }
    if (key == KEY_ESCAPE) {
        return ACCELERATOR_ESCAPE;
    }
    return -1;
}

bool GWDialog::OnKeyReleased(Application* application, KeyCode key, char, KeyModifier)
{
    int slot = AcceleratorOf(key);
    if (slot >= 0 && m_accelerators[slot] != nullptr) {
        // Held here: the click's handlers may replace the slot or drop the dialog.
        RefPtr<GWControl> control = m_accelerators[slot];
        control->Click(application, MOUSE_LEFT);
    }
    return true;
}

bool GWDialog::OnMouseMoved(Application* application, int x, int y, int dx, int dy)
{
    int localX = static_cast<int>(static_cast<float>(x) - m_offset.x);
    int localY = static_cast<int>(static_cast<float>(y) - m_offset.y);
    return GWPanel::OnMouseMoved(application, localX, localY, dx, dy);
}
