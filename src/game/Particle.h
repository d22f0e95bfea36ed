#pragma once

// One particle of an effect: it follows its motion path over its lifetime
// (position, scale and rotation relative to its system's origin) and draws
// itself there.

#include "util/Color.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/Vec3.h"

class Application;
class Graphics;
class Image;
class Path;
class Sprite;

class Particle : public RefCounter {
public:
    // Moves the particle to `elapsed` ms of its life; true once the
    // lifetime is over.
    bool Update(unsigned int elapsed);
    void Draw(Application* application, Graphics* graphics);

    float GetProgress() const { return m_progress; }
    const Vec3& GetPosition() const { return m_position; }

protected:
    Particle(Path* path, unsigned int lifetimeMs);
    ~Particle() override;

    // Draws the particle centred on the origin.
    virtual void DrawImpl(Application* application, Graphics* graphics) = 0;

    float m_progress = 0;  // elapsed share of the lifetime, 0 to 1

private:
    Vec3 m_position;
    Vec3 m_scale{1, 1, 1};
    float m_rotation = 0;
    unsigned int m_lifetime;
    RefPtr<Path> m_path;
};

// An image in a colour that fades out over the particle's life.
class ImageParticle final : public Particle {
public:
    ImageParticle(Image* image, const Color& color, Path* path, unsigned int lifetimeMs);

protected:
    void DrawImpl(Application* application, Graphics* graphics) override;

private:
    RefPtr<Image> m_image;
    Color m_color;
};

// A sprite whose frames play once over the particle's life.
class SpriteParticle final : public Particle {
public:
    SpriteParticle(Sprite* sprite, Path* path, unsigned int lifetimeMs);

protected:
    void DrawImpl(Application* application, Graphics* graphics) override;

private:
    RefPtr<Sprite> m_sprite;
};
