#include "gw/StringListBoxItem.h"

#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/Baseline.h"

StringListBoxItem::StringListBoxItem(GWListBox* listBox, SString text, Font* font, const Color& color,
                                     const Size& size)
    : GWListBoxItem(listBox), m_text(text), m_font(font), m_textColor(color)
{
    SetItemSize(size);
    SetSize(size);
}

StringListBoxItem::~StringListBoxItem() = default;

void StringListBoxItem::MouseReleased(Application* application, MouseButton button)
{
    if (button == MOUSE_LEFT) {
        SelectInList(application);
    }
}

void StringListBoxItem::OnDraw(Application*, Graphics* graphics)
{
    const Size& size = GetItemSize();
    float fillRaise = size.height / 2 - static_cast<float>(m_font->GetStringHeight("H") / 2);
    if (IsSelected()) {
        graphics->DrawRect(GetSelectedColor(), Vec3(0, fillRaise, 0), size);
    } else if (IsHovered()) {
        graphics->DrawRect(GetOverColor(), Vec3(0, fillRaise, 0), size);
    }
    // A string is drawn from the top of its own ink, and "warm up" has less
    // of it above the baseline than "Classic": every row puts its baseline
    // where a capital's is, so the rows of a list read evenly.
    int drop = DropBelowCapitals(m_font.Get(), m_text);
    graphics->DrawString(m_text, m_font.Get(), m_textColor, Vec3(0, static_cast<float>(-drop), 0));
}
