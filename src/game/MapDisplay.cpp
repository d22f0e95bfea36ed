/*
 * Shows a map over the game with the segments reached so far and then moves the game on to the
 * next level. Show puts the object on the draw, input and update lists; a released key or mouse
 * button, or the timeout in OnUpdate, leads to Remove, which takes it off all three and calls
 * AdvanceLevel. The time stored by OnUpdate drives the blinking that OnDraw shows.
 */
#include "game/MapDisplay.h"

#include <algorithm>

#include "app/Application.h"
#include "board/GameplayScreen.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "util/Color.h"

// In pixels of the map image, from its top left corner, in the order in which the segments appear.
const Rect MapDisplay::LINE_CLIP_REGIONS[SEGMENT_COUNT] = {
    Rect(58, 156, 175, 264), Rect(200, 85, 330, 155),  Rect(345, 100, 386, 215),
    Rect(315, 240, 392, 315), Rect(245, 325, 390, 392),
};

namespace {

const unsigned int CLOSE_AFTER_MS = 10000;
// The glow blinks each second, then stays on.
const unsigned int GLOW_STEADY_AFTER_MS = 7000;
const unsigned int BLINK_MS = 1000;

}  // namespace

MapDisplay::MapDisplay(int segments, GameplayScreen* screen, Image* map, Image* lines, Image* glow)
    : m_screen(screen), m_segments(std::clamp(segments, 1, SEGMENT_COUNT)), m_mapImage(map), m_linesImage(lines),
      m_glowImage(glow)
{
}

MapDisplay::~MapDisplay() = default;

void MapDisplay::Show(Application* application)
{
    if (m_shown) {
        return;
    }
    m_shown = true;
    application->PushDrawHandler(this);
    application->PushInputHandler(this);
    application->AddUpdateHandler(this);
    application->Repaint();
}

void MapDisplay::Dismiss(Application* application)
{
    if (!m_shown) {
        return;
    }
    m_shown = false;
    // The stacks may hold the last references: keep this alive to the end.
    RefPtr<MapDisplay> self(this);
    application->RemoveDrawHandler(this);
    application->RemoveInputHandler(this);
    application->RemoveUpdateHandler(this);
    application->Repaint();
}

void MapDisplay::Remove(Application* application)
{
    // Several events can ask for the end, but only the first finds the map shown, so the level
    // advances once.
    if (!m_shown) {
        return;
    }
    // The reference inside Dismiss ends when it returns, and m_screen is still read after that.
    RefPtr<MapDisplay> self(this);
    Dismiss(application);
    m_screen->AdvanceLevel();
}

bool MapDisplay::IsGlowVisible() const
{
    // At 2500 ms the quotient is 2 and the glow is hidden; at 3500 ms it is 3 and the glow shows.
    return m_elapsed > GLOW_STEADY_AFTER_MS || (m_elapsed / BLINK_MS) % 2 == 1;
}

bool MapDisplay::OnDraw(Application*, Graphics* graphics)
{
    if (!m_mapImage) {
        return false;
    }
    Vec3 origin(float(graphics->GetDisplayWidth() / 2 - m_mapImage->GetWidth() / 2),
                float(graphics->GetDisplayHeight() / 2 - m_mapImage->GetHeight() / 2), 0);
    graphics->PushTransform();
    graphics->Translate(origin);
    graphics->DrawImage(m_mapImage.Get(), Vec3(), Graphics::FLIP_NONE, Color::White);
    bool glow = IsGlowVisible();
    for (int i = 0; i < m_segments; ++i) {
        const Rect& region = LINE_CLIP_REGIONS[i];
        // The clip takes display coordinates and ignores the translation, so the origin is added
        // by hand. The line image holds all segments, and the clip lets through just the current
        // one.
        graphics->SetClip(Rect(region.left + origin.x, region.top + origin.y, region.right + origin.x,
                               region.bottom + origin.y));
        // The newest segment glows beneath its line.
        if (i == m_segments - 1 && glow && m_glowImage) {
            graphics->DrawImage(m_glowImage.Get(), Vec3(), Graphics::FLIP_NONE, Color::White);
        }
        if (m_linesImage) {
            graphics->DrawImage(m_linesImage.Get(), Vec3(), Graphics::FLIP_NONE, Color::White);
        }
    }
    graphics->ClearClip();
    graphics->PopTransform();
    return false;
}

bool MapDisplay::OnKeyPressed(Application*, KeyCode, char, KeyModifier)
{
    // Presses are swallowed so that they do not reach the game below; the release closes the map.
    return true;
}

bool MapDisplay::OnKeyReleased(Application* application, KeyCode, char, KeyModifier)
{
    Remove(application);
    return true;
}

bool MapDisplay::OnMousePressed(Application*, MouseButton, KeyModifier)
{
    return true;
}

// A wheel tick is no click: the map stays.
bool MapDisplay::OnMouseReleased(Application* application, MouseButton button, KeyModifier)
{
    if (!IsWheelButton(button)) {
        Remove(application);
    }
    return true;
}

bool MapDisplay::OnMouseMoved(Application*, int, int, int, int)
{
    return true;
}

void MapDisplay::OnUpdate(Application* application, unsigned int elapsed)
{
    // Stored before the repaint, because IsGlowVisible reads it while drawing.
    m_elapsed = elapsed;
    if (elapsed > CLOSE_AFTER_MS) {
        Remove(application);
    } else {
        // The glow blinks without any other change to the screen.
        application->Repaint();
    }
}
