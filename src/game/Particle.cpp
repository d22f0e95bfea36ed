/*
 * Turns a particle's age into a share of its lifetime, samples the path at that share and draws
 * the result. Update stores the sampled values and Draw reads them, so Update has to run first for
 * the path to show.
 */
#include "game/Particle.h"

#include <algorithm>

#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "graphics/Sprite.h"
#include "util/Path.h"

Particle::Particle(Path* path, unsigned int lifetimeMs) : m_lifetime(lifetimeMs), m_path(path) {}

Particle::~Particle() = default;

// The age is absolute, not a step since the last call, so uneven updates do not add up errors.
bool Particle::Update(unsigned int elapsed)
{
    // A lifetime of 0 is over at once.
    float t = m_lifetime > 0 ? float(elapsed) / float(m_lifetime) : 1.0f;
    // An age of 900 ms in a 600 ms life samples the path at 1, not 1.5.
    float clamped = std::min(t, 1.0f);
    m_position = m_path->GetPosition(clamped);
    m_scale = m_path->GetScale(clamped);
    m_rotation = m_path->GetRotation(clamped);
    m_progress = clamped;
    return t >= 1;
}

void Particle::Draw(Application* application, Graphics* graphics)
{
    graphics->PushTransform();
    graphics->Translate(m_position);
    graphics->Rotate(m_rotation);
    graphics->Scale(m_scale);
    DrawImpl(application, graphics);
    graphics->PopTransform();
}

ImageParticle::ImageParticle(Image* image, const Color& color, Path* path, unsigned int lifetimeMs)
    : Particle(path, lifetimeMs), m_image(image), m_color(color)
{
}

void ImageParticle::DrawImpl(Application*, Graphics* graphics)
{
    // The colour's own alpha is replaced, not multiplied: progress 0.25 draws at 0.75.
    Color faded(m_color.r, m_color.g, m_color.b, 1 - m_progress);
    graphics->DrawImage(m_image.Get(), m_image->GetCenter(), Graphics::FLIP_NONE, faded);
}

SpriteParticle::SpriteParticle(Sprite* sprite, Path* path, unsigned int lifetimeMs)
    : Particle(path, lifetimeMs), m_sprite(sprite)
{
}

void SpriteParticle::DrawImpl(Application*, Graphics* graphics)
{
    int frames = m_sprite->GetFrameCount();
    // Progress 1 would give one frame too many: with 3 frames it is held at 2.
    int frame = std::min(int(m_progress * float(frames)), frames - 1);
    graphics->DrawSprite(m_sprite.Get(), frame, m_sprite->GetFrameCenter(), Graphics::FLIP_NONE, Color::White);
}
