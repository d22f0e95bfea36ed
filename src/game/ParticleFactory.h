#pragma once

// Makes the particles of one kind of effect, each on a path of its own.
// The randoms belong to the game model and outlive its effects, which the
// model takes off the update list when it goes.

#include "util/Color.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"

class Image;
class Particle;
class Random;
class Sprite;
class Theme;

class ParticleFactory : public RefCounter {
public:
    // A new particle whose first reference the caller adopts, or null.
    virtual Particle* NewParticle() = 0;

protected:
    ParticleFactory() = default;
    ~ParticleFactory() override = default;
};

// Sparks thrown up in every direction, up to `radius` out, falling back
// along an arc while they fade.
class FireworkFactory final : public ParticleFactory {
public:
    FireworkFactory(Image* image, const Color& color, float radius, Random* random);
    Particle* NewParticle() override;

private:
    RefPtr<Image> m_image;
    Color m_color;
    float m_radius;
    Random* m_random;
};

// Puffs growing outward in rings of six directions, each ring bluer than
// the one before.
class ClearPuffFactory final : public ParticleFactory {
public:
    ClearPuffFactory(Image* image, float radius, Random* random);
    Particle* NewParticle() override;

private:
    RefPtr<Image> m_image;
    Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_radius;
    // Counted rather than summed: a sum of sixths of a turn need not reach
    // a whole turn exactly.
    unsigned int m_emitted = 0;
};

// Smoke drifting 70 units outward while its two frames play.
class RockSmokeFactory final : public ParticleFactory {
public:
    RockSmokeFactory(Theme* theme, Random* random);
    Particle* NewParticle() override;

private:
    RefPtr<Sprite> m_sprite;
    Random* m_random;
};

// Stone fragments thrown up and falling outward while their three frames play.
class RockExplodeFactory final : public ParticleFactory {
public:
    RockExplodeFactory(Theme* theme, Random* random);
    Particle* NewParticle() override;

private:
    RefPtr<Sprite> m_sprite;
    Random* m_random;
};
