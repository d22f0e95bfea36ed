/*
 * Emits the particles due by the given time, moves the live ones to their own ages and drops those
 * that have expired. The due count comes from the total time, so a late update catches up on what
 * it missed. A null from the factory still counts as emitted, which lets the effect finish.
 */
#include "game/ParticleSystem.h"

#include <algorithm>

#include "app/Application.h"
#include "game/Particle.h"
#include "game/ParticleFactory.h"
#include "graphics/Graphics.h"

ParticleSystem::ParticleSystem(ParticleFactory* factory, const Vec3& origin, unsigned int count,
                               unsigned int durationMs)
    : m_factory(factory), m_origin(origin), m_count(count), m_duration(durationMs)
{
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::OnUpdate(Application* application, unsigned int elapsed)
{
    // Particle k starts at k * step; an effect of no duration emits them all at once.
    unsigned int due = m_count;
    // For 10 particles over 1000 ms the step is 100: at 250 ms two are due, starting at 0 and 100,
    // so they begin at ages 250 and 150.
    float step = 0;
    if (m_duration > 0 && m_count > 0) {
        due = std::min(unsigned(float(elapsed) / float(m_duration) * float(m_count)), m_count);
        step = float(m_duration) / float(m_count);
    }
    unsigned int before = m_emitted;
    for (unsigned int i = 0; before + i < due; ++i) {
        Particle* particle = m_factory->NewParticle();
        ++m_emitted;
        if (particle != nullptr) {
            RefPtr<Particle> adopted;
            adopted.Own(particle);
            m_particles.push_back(PartRef{adopted, unsigned(step * float(i) + step * float(before))});
        }
    }
    for (auto it = m_particles.begin(); it != m_particles.end();) {
        // Rounding can put a start slightly past the current time; the unsigned difference would
        // then wrap to a huge age and end the particle at once.
        unsigned int age = elapsed > it->startTime ? elapsed - it->startTime : 0;
        if (it->particle->Update(age)) {
            it = m_particles.erase(it);
        } else {
            ++it;
        }
    }
    // An empty list alone is not the end, since it can also occur between two emissions.
    if (m_emitted >= m_count && m_particles.empty()) {
        application->RemoveUpdateHandler(this);
        m_finished = true;
    }
    application->Repaint();
}

void ParticleSystem::Draw(Application* application, Graphics* graphics)
{
    graphics->PushTransform();
    graphics->Translate(m_origin);
    for (const PartRef& part : m_particles) {
        part.particle->Draw(application, graphics);
    }
    graphics->PopTransform();
}
