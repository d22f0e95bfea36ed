/*
 * Keeps one flag that picks the box image at drawing time, and places the caption from that
 * image's width. SetChecked and Click both end in Changed, so handlers hear of either.
 */
#include "gw/GWCheckbox.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/Baseline.h"
#include "util/Color.h"

GWCheckbox::GWCheckbox(Font* font) : m_font(font) {}

GWCheckbox::~GWCheckbox() = default;

void GWCheckbox::SetChecked(bool checked)
{
    m_checked = checked;
    Changed();
}

void GWCheckbox::Click(Application* application, MouseButton button)
{
    // A handler that calls SetChecked from its OnClick has its value flipped by the next
    // statement.
    GWControl::Click(application, button);
    m_checked = !m_checked;
    Changed();
    application->Repaint();
}

void GWCheckbox::Draw(Application* application, Graphics* graphics)
{
    Image* image = application->GetTheme()->GetThemeImage(m_checked ? CHECKBOX_CHECKED_IMAGE
                                                                     : CHECKBOX_UNCHECKED_IMAGE);
    // Without the box image the caption is left out too, since its place depends on the image's
    // width.
    if (image == nullptr) {
        return;
    }
    graphics->PushTransform();
    graphics->DrawImage(image, Vec3::Origin, Graphics::FLIP_NONE, Color::White);
    // The padding places the top of the font's capitals, so that every
    // caption stands on one baseline whatever its letters.
    Vec3 caption(static_cast<float>(image->GetWidth()) + m_padding.x,
                 m_padding.y + static_cast<float>(DropBelowCapitals(m_font.Get(), m_text)), 0);
    // Negated because DrawString takes the point that lands on the origin: a caption meant for
    // (30, 4) passes (-30, -4).
    graphics->DrawString(m_text, m_font.Get(), Color::White, -caption);
    graphics->PopTransform();
}
