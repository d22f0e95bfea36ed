#pragma once

// A burst of particles from one factory around an origin in board units:
// `count` particles emitted evenly over `durationMs`, each living out its
// own lifetime. Its clock is the update list's (milliseconds since it was
// added); it leaves the list once the last particle has expired.

#include <list>

#include "board/ParticleEffect.h"
#include "util/RefPtr.h"
#include "util/Vec3.h"

class Graphics;
class Particle;
class ParticleFactory;

class ParticleSystem final : public ParticleEffect {
public:
    ParticleSystem(ParticleFactory* factory, const Vec3& origin, unsigned int count, unsigned int durationMs);

    void OnUpdate(Application* application, unsigned int elapsed) override;
    void Draw(Application* application, Graphics* graphics);
    bool IsFinished() const override { return m_finished; }

    // The live particles, in emission order.
    size_t GetParticleCount() const { return m_particles.size(); }
    unsigned int GetEmittedCount() const { return m_emitted; }

private:
    ~ParticleSystem() override;

    struct PartRef {
        RefPtr<Particle> particle;
        unsigned int startTime;  // on the system's clock, ms
    };

    RefPtr<ParticleFactory> m_factory;
    std::list<PartRef> m_particles;
    Vec3 m_origin;
    unsigned int m_count;
    unsigned int m_duration;
    unsigned int m_emitted = 0;
    bool m_finished = false;
};
