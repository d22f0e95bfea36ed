/*
 * Draws a page's header in the preferences window: the front or back art, depending on whether the
 * tab is enabled, with the tab's name centred on it. Hover changes go to the base class first and
 * then ask for a repaint.
 */
#include "prefs/GWPreferenceTab.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/Baseline.h"

GWPreferenceTab::GWPreferenceTab(SString name) { SetTabName(name); }

GWPreferenceTab::~GWPreferenceTab() = default;

void GWPreferenceTab::SetFont(Font* font) { m_font = font; }

void GWPreferenceTab::MouseOver(Application* application)
{
    GWControl::MouseOver(application);
    application->Repaint();
}

void GWPreferenceTab::MouseOut(Application* application)
{
    GWControl::MouseOut(application);
    application->Repaint();
}

void GWPreferenceTab::Draw(Application* application, Graphics* graphics)
{
    Image* image = application->GetTheme()->GetThemeImage(IsEnabled() ? TAB_FRONT_IMAGE : TAB_BACK_IMAGE);
    // Leaves before the first PushTransform, so pushes and pops stay paired; without a font even
    // the art is not drawn.
    if (image == nullptr || m_font.Get() == nullptr) {
        return;
    }
    graphics->PushTransform();
    graphics->DrawImage(image, Vec3(0, 0, -1), Graphics::FLIP_NONE, Color::White);
    graphics->PushTransform();
    SString name = GetTabName();
    // Integer halves, as the header art was laid out; the font's capitals
    // are centred, so that "Background" and its tail stand on the other
    // headers' baseline.
    int x = image->GetWidth() / 2 - m_font->GetStringWidth(name) / 2;
    int y = CentredCaptionTop(m_font.Get(), name, static_cast<float>(image->GetHeight()));
    graphics->Translate(Vec3(static_cast<float>(x), static_cast<float>(y), 0));
    graphics->DrawString(name, m_font.Get(), m_color, Vec3::Origin);
    graphics->PopTransform();
    graphics->PopTransform();
}
