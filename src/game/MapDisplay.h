#pragma once

// The journey's map between levels: the road travelled so far revealed
// segment by segment over the map, the newest segment glowing and blinking.
// It is draw, input and update handler at once and takes all input while
// shown; a key or button release (not the wheel's), or ten seconds, closes
// it and goes on to the next level, exactly once.
//
//   RefPtr<MapDisplay> map = MakeRef<MapDisplay>(levelsDone / 3, screen, mapImage, lines, glow);
//   map->Show(application);   // the stacks hold it until it closes

#include "app/DrawHandler.h"
#include "app/InputHandler.h"
#include "app/UpdateHandler.h"
#include "util/Rect.h"
#include "util/RefPtr.h"

class GameplayScreen;
class Image;

class MapDisplay final : public DrawHandler, public InputHandler, public UpdateHandler {
public:
    static constexpr int SEGMENT_COUNT = 5;
    // Where each segment of the road lies on the map, in its pixels.
    static const Rect LINE_CLIP_REGIONS[SEGMENT_COUNT];

    // `segments` from 1 to SEGMENT_COUNT; the screen outlives the display's
    // time on the stacks. Null images are left out.
    MapDisplay(int segments, GameplayScreen* screen, Image* map, Image* lines, Image* glow);

    // Pushes it as draw, input and update handler.
    void Show(Application* application);
    // Takes it off every stack and, the first time, goes on to the next level.
    void Remove(Application* application);
    // Takes it off every stack without going on: the game has gone.
    void Dismiss(Application* application);
    bool IsShown() const { return m_shown; }

    bool OnDraw(Application* application, Graphics* graphics) override;
    bool OnKeyPressed(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnKeyReleased(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnMousePressed(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseReleased(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseMoved(Application* application, int x, int y, int dx, int dy) override;
    void OnUpdate(Application* application, unsigned int elapsed) override;

private:
    ~MapDisplay() override;

    // Whether the newest segment glows at this time.
    bool IsGlowVisible() const;

    GameplayScreen* m_screen;
    unsigned int m_elapsed = 0;
    int m_segments;
    RefPtr<Image> m_mapImage;
    RefPtr<Image> m_linesImage;
    RefPtr<Image> m_glowImage;
    bool m_shown = false;
};
