#pragma once

// A line or block of text (lines split at '\n') that can take another
// colour while the pointer is over it. It sizes itself to its text in its
// font. Moving over it tells no handler; clicks do.

#include "gw/GWControl.h"
#include "util/Color.h"
#include "util/SString.h"

class Font;

class GWLabel : public GWControl {
public:
    // No font and no text, white; drawn only once it has a font.
    GWLabel();
    // The font must not be null.
    GWLabel(Font* font, const Color& color, SString text);

    // Both size the label to the font's measure of the text; without a
    // font, and for SetFont also with an empty text, the size is (0, 0).
    void SetText(SString text);
    void SetFont(Font* font);
    SString GetText() const { return m_text; }
    // A hover colour that was never set apart (equal to the old colour)
    // follows the new colour. Shows at once, also under the pointer.
    void SetColor(const Color& color);
    // Shows from the next MouseOver.
    void SetHoverColor(const Color& color);
    const Color& GetColor() const { return m_color; }
    const Color& GetHoverColor() const { return m_hoverColor; }

    // Change the colour and repaint; no handler hears them.
    void MouseOver(Application* application) override;
    void MouseOut(Application* application) override;
    void Draw(Application* application, Graphics* graphics) override;

protected:
    ~GWLabel() override;

private:
    void SizeToText();

    RefPtr<Font> m_font;
    SString m_text;
    Color m_color = Color::White;
    Color m_hoverColor = Color::White;
    Color m_currentColor = Color::White;  // m_color or m_hoverColor
};
