/*
 * Draws a panel and, over it, a bar lit in proportion to the assets counted so far.
 * IncrementLoadProgress raises the count and asks for a repaint, and OnDraw then turns the count
 * into a width through GetProgress.
 */
#include "app/LoadingScreen.h"

#include <algorithm>

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "util/Color.h"

namespace {

const ThemeAssetName LOADING_PANEL = 0;  // "/Images/loading_dark.png"
const ThemeAssetName LOADING_BAR = 1;    // "/Images/loading_light.png"

}  // namespace

LoadingScreen::LoadingScreen(Application* application, int steps)
    : m_application(application),
      m_panel(application->GetTheme()->GetThemeImage(LOADING_PANEL)),
      m_bar(application->GetTheme()->GetThemeImage(LOADING_BAR)),
      m_steps(steps)
{
}

void LoadingScreen::IncrementLoadProgress()
{
    ++m_done;
    m_application->Repaint();
}

float LoadingScreen::GetProgress() const
{
    // Also keeps the division below from having a zero divisor when there is a single step.
    if (m_steps <= 1) {
        return 1.0f;
    }
    // The last step can arrive a frame before the switch completes.
    return std::min(1.0f, static_cast<float>(m_done) / static_cast<float>(m_steps - 1));
}

bool LoadingScreen::OnDraw(Application*, Graphics* graphics)
{
    // Art that failed to load leaves nothing to draw; the switch goes on.
    if (m_panel == nullptr || m_bar == nullptr) {
        return false;
    }
    float width = static_cast<float>(m_panel->GetWidth());
    float height = static_cast<float>(m_panel->GetHeight());
    Vec3 corner(width, height, 0);
    graphics->PushTransform();
    // Moves the origin to the display's bottom-right corner; passing the image size as the anchor
    // then puts the panel's own bottom-right corner there.
    graphics->Translate(Vec3(static_cast<float>(graphics->GetDisplayWidth()),
                             static_cast<float>(graphics->GetDisplayHeight()), 0));
    graphics->DrawImage(m_panel, corner, Graphics::FLIP_NONE, Color::White);
    if (m_steps > 1) {
        graphics->DrawPartialImage(m_bar, corner, Rect(0, 0, GetProgress(), 1), Graphics::FLIP_NONE, Color::White);
    } else {
        graphics->DrawImage(m_bar, corner, Graphics::FLIP_NONE, Color::White);
    }
    graphics->PopTransform();
    // False lets the older draw handlers, the old screen among them, be drawn too.
    return false;
}
