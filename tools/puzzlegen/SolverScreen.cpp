/*
 * Answers the four particle effect requests with an empty RefPtr, so a level played in memory
 * spawns none; whatever asks for one must accept null.
 */
#include "SolverScreen.h"

#include "board/ParticleEffect.h"

RefPtr<ParticleEffect> SolverScreen::CreateClearPuff(const Vec3&, Random*)
{
    return RefPtr<ParticleEffect>();
}

RefPtr<ParticleEffect> SolverScreen::CreateRockBurst(const Vec3&, Random*)
{
    return RefPtr<ParticleEffect>();
}

RefPtr<ParticleEffect> SolverScreen::CreateRockSmoke(const Vec3&, Random*)
{
    return RefPtr<ParticleEffect>();
}

RefPtr<ParticleEffect> SolverScreen::CreateFirework(const Vec3&, const Color&, Random*)
{
    return RefPtr<ParticleEffect>();
}
