/*
 * Draws text in m_currentColor, which the pointer's entering and leaving switch between the plain
 * and the hover colour. Changing the text or the font measures again, so the control's size
 * follows what is drawn. Without a font the label has no size and draws nothing.
 */
#include "gw/GWLabel.h"

#include "app/Application.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "util/Verify.h"

namespace {

// Colour's own == leaves alpha out; a hover colour counts as unset only
// when all four components match.
bool SameColor(const Color& a, const Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

GWLabel::GWLabel() = default;

GWLabel::GWLabel(Font* font, const Color& color, SString text)
    : m_font(font), m_text(text), m_color(color), m_hoverColor(color), m_currentColor(color)
{
    VERIFY(font != nullptr);
    SizeToText();
}

GWLabel::~GWLabel() = default;

void GWLabel::SizeToText()
{
    if (m_font) {
        // A block of lines as it is drawn, not one long line.
        SetSize(Graphics::MeasureString(m_font.Get(), m_text));
    } else {
        SetSize(Size());
    }
}

void GWLabel::SetText(SString text)
{
    m_text = text;
    SizeToText();
}

void GWLabel::SetFont(Font* font)
{
    m_font = font;
    // An empty text skips the measuring here, unlike in SetText.
    if (m_text.IsEmpty()) {
        SetSize(Size());
    } else {
        SizeToText();
    }
}

void GWLabel::SetColor(const Color& color)
{
    // Compared before m_color changes, or the old colour would be lost. White with a white hover
    // set to red turns both red; a yellow hover stays yellow.
    if (SameColor(m_hoverColor, m_color)) {
        m_hoverColor = color;
    }
    m_color = color;
    m_currentColor = color;
}

void GWLabel::SetHoverColor(const Color& color)
{
    m_hoverColor = color;
}

void GWLabel::MouseOver(Application* application)
{
    m_currentColor = m_hoverColor;
    application->Repaint();
}

void GWLabel::MouseOut(Application* application)
{
    m_currentColor = m_color;
    application->Repaint();
}

void GWLabel::Draw(Application*, Graphics* graphics)
{
    if (m_font) {
        graphics->DrawString(m_text, m_font.Get(), m_currentColor, Vec3::Origin);
    }
}
