/*
 * Draws one of two pictures according to a state that the mouse events set. Entering lights the
 * option, pressing puts back the normal picture but keeps the markers, releasing lights it again
 * and leaving returns it to normal. The size is fixed once, in the constructor, with the same
 * marker gap that Draw uses later.
 */
#include "gw/GWMenuOption.h"

#include <algorithm>

#include "app/Application.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "util/Color.h"

namespace {

// Markers stand this far outside the picture's edges.
const int MARKER_GAP = 10;

}  // namespace

// Both pictures are measured at once, so neither may be null.
GWMenuOption::GWMenuOption(Image* normal, Image* lit, Image* marker)
    : m_normal(normal), m_lit(lit), m_marker(marker)
{
    int width = std::max(normal->GetWidth(), lit->GetWidth());
    int height = std::max(normal->GetHeight(), lit->GetHeight());
    if (marker != nullptr) {
        // Pictures 100 and 120 wide with a marker 16 wide give 120 + 32 + 20 = 172. The height
        // ignores the marker.
        width += 2 * marker->GetWidth() + 2 * MARKER_GAP;
    }
    SetSize(Size(static_cast<float>(width), static_cast<float>(height)));
    SetBoundOffset(Vec3(static_cast<float>(width) / 2, static_cast<float>(height) / 2, 0));
}

GWMenuOption::~GWMenuOption() = default;

void GWMenuOption::MouseOver(Application* application)
{
    GWControl::MouseOver(application);
    if (m_state == NORMAL) {
        m_state = LIT;
        application->Repaint();
    }
}

void GWMenuOption::MouseOut(Application* application)
{
    GWControl::MouseOut(application);
    m_state = NORMAL;
    application->Repaint();
}

void GWMenuOption::MousePressed(Application* application, MouseButton button)
{
    GWControl::MousePressed(application, button);
    m_state = PRESSED;
    application->Repaint();
}

void GWMenuOption::MouseReleased(Application* application, MouseButton button)
{
    GWControl::MouseReleased(application, button);
    m_state = LIT;
    application->Repaint();
}

void GWMenuOption::Draw(Application*, Graphics* graphics)
{
    Image* picture = m_state == LIT ? m_lit.Get() : m_normal.Get();
    Vec3 center = picture->GetCenter();
    graphics->DrawImage(picture, center, Graphics::FLIP_NONE, Color::White);
    if (m_state == NORMAL || m_marker == nullptr) {
        return;
    }
    // A picture centre at x 60 and a marker 16 wide give 60 + 8 + 10 = 78, applied once to the
    // right and once to the left.
    float reach = center.x + static_cast<float>(m_marker->GetWidth() / 2 + MARKER_GAP);
    Vec3 markerCenter = m_marker->GetCenter();
    graphics->DrawImage(m_marker.Get(), markerCenter + Vec3(reach, 0, 0), Graphics::FLIP_NONE, Color::White);
    graphics->DrawImage(m_marker.Get(), markerCenter - Vec3(reach, 0, 0), Graphics::FLIP_NONE, Color::White);
}
