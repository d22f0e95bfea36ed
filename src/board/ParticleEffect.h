#pragma once

// A burst of particles that the game screen makes and draws (puffs, rock
// fragments, smoke, fireworks). It runs as an update handler, unregisters
// itself once its particles are gone and then reports finished.

#include "app/UpdateHandler.h"

class ParticleEffect : public UpdateHandler {
public:
    virtual bool IsFinished() const = 0;

protected:
    ParticleEffect() = default;
    ~ParticleEffect() override = default;
};
