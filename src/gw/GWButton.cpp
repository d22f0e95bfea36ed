/*
 * Draws a caption over a bar of three theme image pieces and keeps one look, m_state, that the
 * mouse notifications change. SetText fixes the size from the font and the normal end cap; Draw
 * later picks the images by m_state and centres the caption within that size. The over, out, press
 * and release notifications go to the base class first and then through ChangeState, which holds a
 * disabled button at the normal look.
 */
#include "gw/GWButton.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/Baseline.h"
#include "gw/ImageMeasure.h"
#include "util/Color.h"

namespace {

// The bar's theme images: end cap 247 + 2 * state, middle 248 + 2 * state.
const int END_CAP_IMAGE = 247;
const int MIDDLE_IMAGE = 248;
// How much of its colour a disabled button's caption keeps.
const float DISABLED_CAPTION_ALPHA = 0.35f;

}  // namespace

GWButton::GWButton(Theme* theme, Font* font) : m_font(font), m_theme(theme) {}

GWButton::~GWButton() = default;

Image* GWButton::GetThemeImage(int name) const
{
    return m_theme != nullptr ? m_theme->GetThemeImage(name) : nullptr;
}

void GWButton::SetText(SString text)
{
    m_text = text;
    Image* endCap = GetThemeImage(END_CAP_IMAGE);
    float captionWidth = m_font ? static_cast<float>(m_font->GetStringWidth(text)) : 0.0f;
    // A caption 60 wide between end caps of 12 gives a width of 84. While the end cap is not
    // loaded the height comes out as 0, and Contains then finds no point inside the button.
    SetSize(Size(captionWidth + 2.0f * WidthOf(endCap), HeightOf(endCap)));
}

void GWButton::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    // Only disabling touches the look; once enabled again, the button stays normal until the next
    // mouse notification.
    if (!enabled) {
        m_state = STATE_NORMAL;
    }
}

void GWButton::ChangeState(Application* application, int state)
{
    m_state = m_enabled ? state : STATE_NORMAL;
    application->Repaint();
}

void GWButton::MouseOver(Application* application)
{
    GWControl::MouseOver(application);
    ChangeState(application, m_state == STATE_NORMAL ? STATE_ROLLOVER : m_state);
}

void GWButton::MouseOut(Application* application)
{
    GWControl::MouseOut(application);
    ChangeState(application, STATE_NORMAL);
}

void GWButton::MousePressed(Application* application, MouseButton button)
{
    GWControl::MousePressed(application, button);
    ChangeState(application, STATE_DOWN);
}

void GWButton::MouseReleased(Application* application, MouseButton button)
{
    GWControl::MouseReleased(application, button);
    ChangeState(application, STATE_ROLLOVER);
}

void GWButton::Click(Application* application, MouseButton button)
{
    // Stops the click before the base class walks the handlers. Presses and releases are still
    // passed on to them when disabled.
    if (m_enabled) {
        GWControl::Click(application, button);
    }
}

void GWButton::Draw(Application*, Graphics* graphics)
{
    Image* endCap = GetThemeImage(END_CAP_IMAGE + 2 * m_state);
    // The rollover look takes images 249 and 250, the down look 251 and 252.
    Image* middle = GetThemeImage(MIDDLE_IMAGE + 2 * m_state);
    float width = GetSize().width;
    float height = GetSize().height;
    float capWidth = WidthOf(endCap);
    if (endCap != nullptr) {
        graphics->DrawImage(endCap, Vec3::Origin, Graphics::FLIP_NONE, Color::White);
    }
    // A bar no wider than its two caps has no gap to fill, and the tiled width would be zero or
    // negative.
    if (middle != nullptr && width > 2.0f * capWidth) {
        // The vector is the image point that lands on the control's origin, so a shift to the
        // right is negative: at width 84 with caps of 12, the middle starts at 12 and the right
        // cap at 72.
        graphics->DrawImageTiled(middle, Vec3(-capWidth, 0, 0), Size(width - 2.0f * capWidth, height),
                                 Graphics::FLIP_NONE);
    }
    if (endCap != nullptr) {
        graphics->DrawImage(endCap, Vec3(-(width - capWidth), 0, 0), Graphics::FLIP_HORIZONTAL, Color::White);
    }
    if (m_font && !m_text.IsEmpty()) {
        // Across, half the caption's width is a whole pixel and the corner
        // is truncated toward zero. Down, the font's capitals are centred
        // rather than the caption's own ink, so that "Play" and "Cancel"
        // side by side stand on one baseline.
        int halfWidth = m_font->GetStringWidth(m_text) / 2;
        int x = static_cast<int>(width / 2.0f - static_cast<float>(halfWidth));
        int y = CentredCaptionTop(m_font.Get(), m_text, height);
        Color color = m_theme != nullptr ? m_theme->GetButtonTextColor() : Color::Black;
        if (!m_enabled) {
            color.a *= DISABLED_CAPTION_ALPHA;
        }
        graphics->DrawString(m_text, m_font.Get(), color,
                             Vec3(-static_cast<float>(x), -static_cast<float>(y), 0));
    }
}
