/*
 * Draws one square of the background grid, the thumbnail first and the cross over it while the
 * item is switched off.
 */
#include "prefs/BackgroundListBoxItem.h"

#include "graphics/Graphics.h"
#include "graphics/Image.h"

BackgroundListBoxItem::BackgroundListBoxItem(GWListBox* listBox, Image* thumbnail, SString path, bool enabled)
    : GWListBoxItem(listBox), m_thumbnail(thumbnail), m_path(path), m_enabled(enabled)
{
    GWControl::SetSize(Size(SIDE, SIDE));
    SetItemSize(Size(SIDE, SIDE));
}

BackgroundListBoxItem::~BackgroundListBoxItem() = default;

void BackgroundListBoxItem::OnDraw(Application*, Graphics* graphics)
{
    if (m_thumbnail != nullptr) {
        graphics->DrawImage(m_thumbnail, Vec3::Origin, Size(SIDE, SIDE), Graphics::FLIP_NONE, Color::White);
    }
    // The cross arrives through SetXImage after construction; until then a switched-off item shows
    // its thumbnail alone.
    if (!m_enabled && m_xImage != nullptr) {
        graphics->DrawImage(m_xImage, Vec3::Origin, Graphics::FLIP_NONE, Color::White);
    }
}
