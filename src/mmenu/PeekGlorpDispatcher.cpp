#include "mmenu/PeekGlorpDispatcher.h"

#include "app/Application.h"
#include "mmenu/PeekGlorpAgent.h"
#include "mmenu/PeekGlorp.h"
#include "util/MathConstants.h"
#include "util/TweenPath.h"

namespace {

// A pose in the logo window's unscaled coordinates, and the share of the
// run spent moving into it from the one before.
struct Keyframe {
    float x;
    float y;
    float rotation;
    float weight;
};

RefPtr<Path> MakePath(const Keyframe (&keyframes)[4])
{
    RefPtr<TweenPath> path = MakeRef<TweenPath>();
    for (const Keyframe& key : keyframes) {
        path->AddKeyframe(Vec3(key.x, key.y, 0), Vec3(1, 1, 1), key.rotation, key.weight);
    }
    return RefPtr<Path>(path.Get());
}

}  // namespace

PeekGlorpDispatcher::PeekGlorpDispatcher(PeekGlorpCollection* collection) : m_collection(collection)
{
    // In from the left, turning a quarter, and back out.
    m_schedule.push_back({1000, Glorp(3, GLORP_STATE_PLAIN),
                          MakePath({{-64, 190, -PI / 4, 1}, {40, 190, PI / 4, 1}, {40, 190, PI / 4, 2},
                                    {-64, 190, -PI / 4, 1}}),
                          2000});
    // Up from below and back down.
    m_schedule.push_back({8000, Glorp(1, GLORP_STATE_PLAIN),
                          MakePath({{250, 250, 0, 1}, {250, 190, 0, 1}, {250, 190, 0, 2}, {250, 250, 0, 1}}), 2500});
    // A dip in from the top right.
    m_schedule.push_back({3000, Glorp(2, GLORP_STATE_1),
                          MakePath({{560, -50, -PI / 4, 1}, {580, 30, -3 * PI / 4, 1}, {580, 30, -3 * PI / 4, 1},
                                    {560, -50, -PI / 4, 1}}),
                          2000});
    // Down from the top, then away to the left.
    m_schedule.push_back({15000, Glorp(4, GLORP_STATE_2),
                          MakePath({{300, -40, PI / 8, 1}, {300, 100, 0, 1}, {300, 100, 0, 3}, {-40, 100, -PI / 4, 2}}),
                          5000});
}

void PeekGlorpDispatcher::OnUpdate(Application* application, unsigned int elapsed)
{
    const unsigned now = elapsed % CYCLE_LENGTH;
    for (const PeekSchedule& entry : m_schedule) {
        if (m_last < entry.start && entry.start <= now) {
            RefPtr<PeekGlorp> glorp = MakeRef<PeekGlorp>(entry.glorp, entry.path.Get(), entry.duration);
            m_collection->Add(glorp.Get());
            application->AddUpdateHandler(MakeRef<PeekGlorpAgent>(glorp.Get(), m_collection.Get()).Get());
            application->Repaint();  // its first pose may show already
        }
    }
    m_last = now;
}
