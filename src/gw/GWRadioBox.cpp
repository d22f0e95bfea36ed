/*
 * Asks the group to choose this box when any button is pressed on it, and draws the theme's image
 * for its state, or nothing when the theme has none.
 */
#include "gw/GWRadioBox.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Graphics.h"
#include "gw/RadioBoxGroup.h"
#include "util/Color.h"

GWRadioBox::GWRadioBox(RadioBoxGroup* group) : m_group(group) {}

void GWRadioBox::MousePressed(Application* application, MouseButton button)
{
    GWControl::MousePressed(application, button);
    // A box already checked, or left without a group, changes nothing and asks for no repaint.
    if (!m_checked && m_group != nullptr) {
        m_group->EnableRadioBox(this);
        application->Repaint();
    }
}

void GWRadioBox::Draw(Application* application, Graphics* graphics)
{
    Image* image = application->GetTheme()->GetThemeImage(m_checked ? RADIO_CHECKED_IMAGE : RADIO_UNCHECKED_IMAGE);
    if (image != nullptr) {
        graphics->DrawImage(image, Vec3::Origin, Graphics::FLIP_NONE, Color::White);
    }
}
