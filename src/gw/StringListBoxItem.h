#pragma once

// A list box entry showing one line of text.

#include "gw/GWListBoxItem.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class Font;

class StringListBoxItem : public GWListBoxItem {
public:
    // `size` is both the item's size and its first hit box.
    StringListBoxItem(GWListBox* listBox, SString text, Font* font, const Color& color, const Size& size);

    SString GetString() const { return m_text; }

    // Only the left button selects, and the release tells no event handler.
    void MouseReleased(Application* application, MouseButton button) override;
    // The fill (selected over hovered) is centred on the middle of the text
    // line; the text stands on the font's baseline, whatever its letters.
    void OnDraw(Application* application, Graphics* graphics) override;

protected:
    ~StringListBoxItem() override;

private:
    SString m_text;
    RefPtr<Font> m_font;  // counted: the screen that made it may drop it first
    Color m_textColor;
};
