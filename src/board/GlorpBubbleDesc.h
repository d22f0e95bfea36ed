#pragma once

// A bubble that carries the next piece: it waits at its home on top of the
// elevator, slides left to the cannon after a launch, and a new one rises
// from below to take its place. Its position is an offset from its home in
// playfield units (y down).

#include "util/RefPtr.h"
#include "util/Vec3.h"

class Application;
class GameModel;
class GlorpBubbleMover;
class GlorpBubbleStarter;

class GlorpBubbleDesc {
public:
    // Made below its home, StartY() units down. The application outlives it.
    GlorpBubbleDesc(GameModel* model, Application* application);
    // Stops its handlers, which point back at it.
    ~GlorpBubbleDesc();
    GlorpBubbleDesc(const GlorpBubbleDesc&) = delete;
    GlorpBubbleDesc& operator=(const GlorpBubbleDesc&) = delete;

    // How far below the cannon's level the elevator reaches: the playfield's
    // bottom plus a margin.
    static float GetLoadingDepth(GameModel* model);

    // Rises from where it is to its home.
    void StartStarterMotion();
    // Slides from its home to the cannon.
    void StartCannonMotion();
    // At the cannon: the slide stops.
    void DestroyBubble();

    bool IsAtCannon() const { return m_atCannon; }
    const Vec3& GetPosition() const { return m_position; }
    void SetPosition(const Vec3& position) { m_position = position; }
    int GetStartY() const { return m_startY; }

private:
    Vec3 m_position;
    Application* m_application;
    RefPtr<GlorpBubbleMover> m_mover;
    RefPtr<GlorpBubbleStarter> m_starter;
    bool m_atCannon = false;
    int m_startY;
};
