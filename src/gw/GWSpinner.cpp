/*
 * Keeps an integer within bounds and steps it when a click on one of its two arrows is released.
 * SetBounds sizes the control and sets the two rectangles in which the arrows answer. MouseMoved
 * tests the pointer against them and sets an arrow's state to 1, MousePressed raises 1 to 2, and
 * MouseReleased steps only from 2, so the three must come in that order. Draw reads the same
 * states to choose the arrow images.
 */
#include "gw/GWSpinner.h"

#include <algorithm>

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/ImageMeasure.h"
#include "util/Color.h"
#include "util/SString.h"

namespace {

const char* const SPINNER_FONT_FACE = "VeraBd.ttf";
const int SPINNER_FONT_SIZE = 14;

// The field's ends (the right one mirrored), its stretched middle, and the
// arrows with their looks under the pointer.
const int EDGE_IMAGE = 253;
const int MIDDLE_IMAGE = 254;
const int UP_IMAGE = 255;
const int UP_OVER_IMAGE = 256;
const int DOWN_IMAGE = 257;
const int DOWN_OVER_IMAGE = 258;

// The spinner lays itself out in whole pixels.
int PixelWidthOf(Image* image)
{
    return static_cast<int>(WidthOf(image));
}

int PixelHeightOf(Image* image)
{
    return static_cast<int>(HeightOf(image));
}

// All four edges count as inside, so a point on the line shared by the two arrows is in both
// rectangles; MouseMoved asks the up arrow first, which therefore gets it.
bool Holds(const Rect& rect, int x, int y)
{
    float px = static_cast<float>(x);
    float py = static_cast<float>(y);
    return px >= rect.left && px <= rect.right && py >= rect.top && py <= rect.bottom;
}

}  // namespace

GWSpinner::GWSpinner(Theme* theme, Graphics* graphics, int value, int minimum, int maximum)
    : m_theme(theme), m_value(value)
{
    // The font must exist before SetBounds, which measures the maximum's text with it. SetBounds
    // also corrects the starting value: 12 with bounds 1 to 10 becomes 10.
    m_font.Own(graphics->CreateFont(SPINNER_FONT_FACE, SPINNER_FONT_SIZE));
    SetBounds(minimum, maximum);
}

GWSpinner::~GWSpinner() = default;

Image* GWSpinner::GetThemeImage(int name) const
{
    return m_theme != nullptr ? m_theme->GetThemeImage(name) : nullptr;
}

void GWSpinner::SetBounds(int minimum, int maximum)
{
    m_maximum = maximum;
    m_minimum = minimum;

    Image* up = GetThemeImage(UP_IMAGE);
    Image* down = GetThemeImage(DOWN_IMAGE);
    int textWidth = m_font ? m_font->GetStringWidth(SString(maximum)) : 0;
    // The 21 covers the gaps that Draw leaves: 3 right of the arrow, 6 between arrow and text, and
    // 12 left of the text. An arrow 13 wide and a text 27 wide need 61.
    int neededWidth = PixelWidthOf(up) + textWidth + 21;
    int neededHeight = PixelHeightOf(GetThemeImage(MIDDLE_IMAGE));
    int width = std::max(static_cast<int>(GetSize().width), neededWidth);
    int height = std::max(static_cast<int>(GetSize().height), neededHeight);
    SetSize(Size(static_cast<float>(width), static_cast<float>(height)));

    float middle = static_cast<float>(neededHeight / 2);
    // With a width of 61 and an arrow 13 wide the arrows start at 45. The up arrow ends at the
    // middle line, where the down arrow begins.
    float left = static_cast<float>(width - 3 - PixelWidthOf(up));
    m_upRect = Rect(left, middle - HeightOf(up), left + WidthOf(up), middle);
    m_downRect =
        Rect(left, middle, left + WidthOf(down), middle + HeightOf(down));

    // With bounds such as 5 and 3 no value can satisfy both, so there is nothing to bring the
    // value to. SetValue then refuses every value.
    if (minimum > maximum) {
        return;
    }
    if (m_value < minimum) {
        m_value = minimum;
        Changed();
    }
    if (m_value > maximum) {
        m_value = maximum;
        Changed();
    }
}

void GWSpinner::SetValue(int value)
{
    if (value < m_minimum || value > m_maximum) {
        return;
    }
    m_value = value;
    Changed();
}

// The arrows light up on moves; only changes reach the handlers.
void GWSpinner::MouseOver(Application*) {}

void GWSpinner::MouseOut(Application* application)
{
    // Leaving also forgets a press, so a release after coming back does not step.
    m_upState = 0;
    m_downState = 0;
    application->Repaint();
}

void GWSpinner::MouseMoved(Application* application, int x, int y)
{
    // Clearing both first keeps at most one arrow lit. It also turns a held arrow's 2 back into 1
    // or 0, which cancels the pending step.
    m_upState = 0;
    m_downState = 0;
    if (Holds(m_upRect, x, y)) {
        m_upState = 1;
    } else if (Holds(m_downRect, x, y)) {
        m_downState = 1;
    }
    application->Repaint();
}

void GWSpinner::MousePressed(Application* application, MouseButton)
{
    // An arrow that no move has lit stays at 0, so the press does nothing to it. Any button
    // counts.
    if (m_upState == 1) {
        m_upState = 2;
    } else if (m_downState == 1) {
        m_downState = 2;
    }
    application->Repaint();
}

void GWSpinner::MouseReleased(Application* application, MouseButton)
{
    // Compared with the bounds rather than by adding one, so a bound at
    // the end of the int range cannot overflow.
    if (m_upState == 2) {
        // Back to 1 rather than 0, since the pointer is still there: the next click works without
        // a move. With bounds 1 to 10, a value of 9 steps to 10 and is announced; another click
        // leaves 10 and announces nothing.
        m_upState = 1;
        if (m_value >= m_minimum && m_value < m_maximum) {
            ++m_value;
            Changed();
        }
    }
    if (m_downState == 2) {
        m_downState = 1;
        if (m_value > m_minimum && m_value <= m_maximum) {
            --m_value;
            Changed();
        }
    }
    application->Repaint();
}

void GWSpinner::Draw(Application*, Graphics* graphics)
{
    Image* edge = GetThemeImage(EDGE_IMAGE);
    Image* middle = GetThemeImage(MIDDLE_IMAGE);
    // Only state 1 uses the lit image, so a pressed arrow shows its normal look until the release.
    Image* up = GetThemeImage(m_upState == 1 ? UP_OVER_IMAGE : UP_IMAGE);
    Image* down = GetThemeImage(m_downState == 1 ? DOWN_OVER_IMAGE : DOWN_IMAGE);
    int width = static_cast<int>(GetSize().width);
    int height = static_cast<int>(GetSize().height);
    int middleY = height / 2;
    int edgeWidth = PixelWidthOf(edge);

    if (edge != nullptr) {
        graphics->DrawImage(edge, Vec3::Origin, Graphics::FLIP_NONE, Color::White);
    }
    // Without room between the ends the stretched width would be zero or negative. A width of 61
    // with ends 6 wide leaves 49.
    if (middle != nullptr && width > 2 * edgeWidth) {
        graphics->DrawImage(middle, Vec3(static_cast<float>(-edgeWidth), 0, 0),
                            Size(static_cast<float>(width - 2 * edgeWidth), HeightOf(middle)),
                            Graphics::FLIP_NONE, Color::White);
    }
    if (edge != nullptr) {
        graphics->DrawImage(edge, Vec3(static_cast<float>(-(width - edgeWidth)), 0, 0), Graphics::FLIP_HORIZONTAL,
                            Color::White);
    }
    int arrowX = width - 3 - PixelWidthOf(up);
    if (up != nullptr) {
        graphics->DrawImage(up, Vec3(static_cast<float>(-arrowX), static_cast<float>(-(middleY - PixelHeightOf(up))), 0),
                            Graphics::FLIP_NONE, Color::White);
    }
    if (down != nullptr) {
        graphics->DrawImage(down, Vec3(static_cast<float>(-arrowX), static_cast<float>(-middleY), 0),
                            Graphics::FLIP_NONE, Color::White);
    }
    if (m_font) {
        // The number is right-aligned, ending 6 pixels before the arrows: with arrowX 45 and a
        // text 18 wide it runs from 21 to 39. Vertically it is centred on the middle line.
        SString text(m_value);
        int textWidth = m_font->GetStringWidth(text);
        int textHeight = m_font->GetStringHeight(text);
        graphics->DrawString(text, m_font.Get(), Color::Black,
                             Vec3(static_cast<float>(-(arrowX - 6 - textWidth)),
                                  static_cast<float>(-(middleY - textHeight / 2)), 0));
    }
}
