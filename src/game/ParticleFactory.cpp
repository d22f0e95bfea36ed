/*
 * Makes a particle by picking a direction, laying a path along it and handing that path to a new
 * particle with a fixed lifetime. Three factories take the direction from the shared random, while
 * the puff factory derives it from its own count, so its rings come out the same for each effect.
 * The random is used angle first, then distance where there is one; changing that order changes
 * the numbers later callers get.
 */
#include "game/ParticleFactory.h"

#include <cmath>

#include "game/GameImages.h"
#include "game/Particle.h"
#include "graphics/Image.h"
#include "graphics/Sprite.h"
#include "util/BCurvePath.h"
#include "util/MathConstants.h"
#include "util/Random.h"
#include "util/TweenPath.h"

namespace {

const unsigned int FIREWORK_LIFETIME_MS = 600;
const unsigned int PUFF_LIFETIME_MS = 500;
const unsigned int SMOKE_LIFETIME_MS = 1200;
const unsigned int FRAGMENT_LIFETIME_MS = 800;
const unsigned int PUFF_DIRECTIONS = 6;
const float PUFF_RING_FADE = 0.1f;
const float PUFF_START_SCALE = 0.3f;
const float SMOKE_DRIFT = 70;
const float FRAGMENT_REACH = 200;

float RandomAngle(Random* random)
{
    return random->GetFloat() * 2 * PI;
}

// An arc that rises by `distance` on its way out to `end`.
RefPtr<Path> ThrowPath(float angle, float distance)
{
    // y grows downward, so subtracting the distance bends the curve upward: a throw of 100 to the
    // right gives the points (50, -100) and (100, 0).
    Vec3 end(std::cos(angle) * distance, std::sin(angle) * distance, 0);
    return MakeRef<BCurvePath>(Vec3(end.x * 0.5f, end.y - distance, 0), end);
}

RefPtr<Sprite> ThemeSprite(Theme* theme, ThemeAssetName name, int frames)
{
    return MakeRef<Sprite>(GetGameImage(theme, name), frames, 1, frames);
}

}  // namespace

FireworkFactory::FireworkFactory(Image* image, const Color& color, float radius, Random* random)
    : m_image(image), m_color(color), m_radius(radius), m_random(random)
{
}

Particle* FireworkFactory::NewParticle()
{
    float angle = RandomAngle(m_random);
    RefPtr<Path> path = ThrowPath(angle, m_random->GetFloat() * m_radius);
    // The local reference to the path ends on return; the particle holds its own.
    return new ImageParticle(m_image.Get(), m_color, path.Get(), FIREWORK_LIFETIME_MS);
}

ClearPuffFactory::ClearPuffFactory(Image* image, float radius, Random*) : m_image(image), m_radius(radius) {}

Particle* ClearPuffFactory::NewParticle()
{
    // Puff 0 goes right, puff 1 a sixth of a turn further, and puff 6 right again.
    float angle = float(m_emitted % PUFF_DIRECTIONS) * 2 * PI / float(PUFF_DIRECTIONS);
    RefPtr<TweenPath> path = MakeRef<TweenPath>();
    path->AddKeyframe(Vec3(), Vec3(PUFF_START_SCALE, PUFF_START_SCALE, 1), 0, 1);
    path->AddKeyframe(Vec3(std::cos(angle) * m_radius, std::sin(angle) * m_radius, 0), Vec3(1, 1, 1), 0, 1);
    Particle* puff = new ImageParticle(m_image.Get(), m_color, path.Get(), PUFF_LIFETIME_MS);
    ++m_emitted;
    // Tested after counting, so the first ring keeps full white; puff 6, the seventh, is the first
    // with red and green at 0.9 while blue stays at 1.
    if (m_emitted % PUFF_DIRECTIONS == 0) {
        m_color.r -= PUFF_RING_FADE;
        m_color.g -= PUFF_RING_FADE;
    }
    return puff;
}

RockSmokeFactory::RockSmokeFactory(Theme* theme, Random* random)
    : m_sprite(ThemeSprite(theme, IMAGE_PART_SMOKE, 2)), m_random(random)
{
}

Particle* RockSmokeFactory::NewParticle()
{
    float angle = RandomAngle(m_random);
    Vec3 drift(std::cos(angle) * SMOKE_DRIFT, std::sin(angle) * SMOKE_DRIFT, 0);
    // With both points the same the curve has no bend, and the smoke leaves in a straight line.
    RefPtr<Path> path = MakeRef<BCurvePath>(drift, drift);
    return new SpriteParticle(m_sprite.Get(), path.Get(), SMOKE_LIFETIME_MS);
}

RockExplodeFactory::RockExplodeFactory(Theme* theme, Random* random)
    : m_sprite(ThemeSprite(theme, IMAGE_PART_ROCKS, 3)), m_random(random)
{
}

Particle* RockExplodeFactory::NewParticle()
{
    float angle = RandomAngle(m_random);
    RefPtr<Path> path = ThrowPath(angle, m_random->GetFloat() * FRAGMENT_REACH);
    return new SpriteParticle(m_sprite.Get(), path.Get(), FRAGMENT_LIFETIME_MS);
}
