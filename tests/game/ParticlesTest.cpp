// Particle effects: emission over time, each particle's life, frames and
// colours, the systems leaving the update list, and the layer that draws
// a model's effects with the board's push.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "game/GameViewsFixture.h"
#include "game/Particle.h"
#include "game/ParticleFactory.h"
#include "game/ParticleLayer.h"
#include "game/ParticleSystem.h"
#include "util/Random.h"

namespace {

class ParticlesTest : public GameViewsFixture {
protected:
    // Twenty-four puffs over 200 ms, so one falls due every 8.33 ms, and each travels 64 units
    // from the origin.
    RefPtr<ParticleSystem> ClearPuff(const Vec3& origin)
    {
        RefPtr<ClearPuffFactory> factory = MakeRef<ClearPuffFactory>(ThemeImage(275), 64.0f, &random);
        return MakeRef<ParticleSystem>(factory.Get(), origin, 24, 200);
    }

    // Adopts a factory's new particle.
    static RefPtr<Particle> Next(ParticleFactory* factory)
    {
        RefPtr<Particle> particle;
        particle.Own(factory->NewParticle());
        return particle;
    }

    // Compares addresses in the application's own list, so a test can tell that a system was
    // really taken off and does not just report itself finished.
    bool IsRegistered(UpdateHandler* handler)
    {
        for (const HandlerStacks::UpdateEntry& entry : app.GetStacks().GetUpdateHandlers()) {
            if (entry.handler.Get() == handler) {
                return true;
            }
        }
        return false;
    }

    // The seed is fixed and every test gets a fresh fixture, so a test draws the same numbers
    // whichever tests ran before it.
    Random random{11};
};

TEST_F(ParticlesTest, ClearPuffEmitsEvenlyAndAdvancesEachParticleFromItsOwnStart)
{
    RefPtr<ParticleSystem> puff = ClearPuff(Vec3(100, 50, 0));
    app.AddUpdateHandler(puff.Get());
    app.AdvanceTime(100);
    app.RunUpdates();
    // Half of the 200 ms has passed, so 24 * 100 / 200 = 12 puffs are out, numbers 0 to 11. Number
    // 12, due at exactly 100 ms, is not out yet.
    EXPECT_EQ(puff->GetEmittedCount(), 12u);
    ASSERT_EQ(puff->GetParticleCount(), 12u);

    graphics.Clear();
    puff->Draw(&app, &graphics);
    ASSERT_EQ(graphics.draws.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(testing::Message() << "particle " << k);
        // A puff ages from its own due time, cut to whole milliseconds, and not from the update
        // that emitted it. Puff 11 is due at 91.67 and starts at 91, so it is 9 ms old with alpha
        // 1 - 9 / 500 = 0.982, while puff 0 is down to 0.8.
        unsigned start = unsigned(k * 200 / 24.0f);
        EXPECT_NEAR(graphics.draws[k].color.a, 1 - (100 - start) / 500.0f, 1e-5f);
    }
    // The first puff heads right from the origin.
    Vec3 first = graphics.draws[0].transform * Vec3(0, 0, 0);
    EXPECT_GT(first.x, 100);
    EXPECT_NEAR(first.y, 50, 1e-3f);
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

TEST_F(ParticlesTest, SystemLeavesTheUpdateListOnceItsLastParticleHasExpired)
{
    RefPtr<ParticleSystem> puff = ClearPuff(Vec3());
    app.AddUpdateHandler(puff.Get());
    app.AdvanceTime(200);
    app.RunUpdates();
    EXPECT_EQ(puff->GetEmittedCount(), 24u);
    // The last puff starts at 191 ms and lives 500.
    app.AdvanceTime(490);
    // At 690 ms in all, the last puff is 499 ms old. The one before it started at 183 and expired
    // at 683, so exactly one is left.
    app.RunUpdates();
    EXPECT_FALSE(puff->IsFinished());
    EXPECT_EQ(puff->GetParticleCount(), 1u);
    // Counted just before the last puff expires: the update that empties the system must still ask
    // for a repaint, or the puff's last picture would stay on the screen.
    int repaints = app.GetRepaintCount();
    app.AdvanceTime(1);
    app.RunUpdates();
    EXPECT_TRUE(puff->IsFinished());
    EXPECT_EQ(puff->GetParticleCount(), 0u);
    EXPECT_FALSE(IsRegistered(puff.Get()));
    EXPECT_GT(app.GetRepaintCount(), repaints);
}

// No time passes before either update. A system of 0 particles must finish at once rather than
// wait out its 200 ms, and one with a duration of 0 must emit all 6 together, with no interval to
// divide by.
TEST_F(ParticlesTest, SystemsWithoutParticlesOrDurationEndCleanly)
{
    RefPtr<ParticleSystem> empty =
        MakeRef<ParticleSystem>(MakeRef<ClearPuffFactory>(ThemeImage(275), 64.0f, &random).Get(), Vec3(), 0, 200);
    app.AddUpdateHandler(empty.Get());
    app.RunUpdates();
    EXPECT_TRUE(empty->IsFinished());

    RefPtr<ParticleSystem> instant =
        MakeRef<ParticleSystem>(MakeRef<ClearPuffFactory>(ThemeImage(275), 64.0f, &random).Get(), Vec3(), 6, 0);
    app.AddUpdateHandler(instant.Get());
    app.RunUpdates();
    EXPECT_EQ(instant->GetEmittedCount(), 6u);
    EXPECT_EQ(instant->GetParticleCount(), 6u);
}

TEST_F(ParticlesTest, ClearPuffsComeInRingsOfSixEachBluerThanTheLast)
{
    RefPtr<ClearPuffFactory> factory = MakeRef<ClearPuffFactory>(ThemeImage(275), 64.0f, &random);
    for (int k = 0; k < 24; ++k) {
        SCOPED_TRACE(testing::Message() << "puff " << k);
        // The factory counts its puffs, so one factory has to serve the whole loop. Puff 13 is the
        // second of the third ring: 13 % 6 = 1 sends it off at 60 degrees, and 13 / 6 = 2 dims its
        // red and green to 0.8.
        RefPtr<Particle> puff = Next(factory.Get());
        EXPECT_FALSE(puff->Update(499));
        EXPECT_TRUE(puff->Update(500));
        // At the end of its path: 64 units out in its ring's direction, full size.
        float angle = float(k % 6) * 3.14159f / 3;
        EXPECT_TRUE(NearPoint(puff->GetPosition(), Vec3(std::cos(angle) * 64, std::sin(angle) * 64, 0)));
        // Update takes the particle's age, not a time step, so passing 0 puts an expired puff back
        // at its start.
        puff->Update(0);
        graphics.Clear();
        puff->Draw(&app, &graphics);
        ASSERT_EQ(graphics.draws.size(), 1u);
        float fade = 1.0f - 0.1f * float(k / 6);
        EXPECT_NEAR(graphics.draws[0].color.r, fade, 1e-5f);
        EXPECT_NEAR(graphics.draws[0].color.g, fade, 1e-5f);
        EXPECT_FLOAT_EQ(graphics.draws[0].color.b, 1);
        // Starts at three tenths of its size, centred.
        EXPECT_TRUE(NearRect(graphics.draws[0].screen, Rect(-4.8f, -4.8f, 4.8f, 4.8f)));
    }
}

TEST_F(ParticlesTest, EachEffectLivesItsOwnTimeAndReachesItsDistance)
{
    RefPtr<FireworkFactory> firework =
        MakeRef<FireworkFactory>(ThemeImage(274), Color(1.0f, 0.5f, 0.5f, 1.0f), 300.0f, &random);
    RefPtr<ClearPuffFactory> puff = MakeRef<ClearPuffFactory>(ThemeImage(275), 64.0f, &random);
    RefPtr<RockSmokeFactory> smoke = MakeRef<RockSmokeFactory>(theme.Get(), &random);
    RefPtr<RockExplodeFactory> rocks = MakeRef<RockExplodeFactory>(theme.Get(), &random);
    struct Case {
        const char* name;
        ParticleFactory* factory;
        unsigned lifetime;
        float minReach, maxReach;  // how far from the origin it ends
    };
    const Case cases[] = {
        {"firework", firework.Get(), 600, 0, 300},
        {"puff", puff.Get(), 500, 64, 64},
        {"smoke", smoke.Get(), 1200, 70, 70},
        {"rocks", rocks.Get(), 800, 0, 200},
    };
    for (const Case& c : cases) {
        // Fireworks and rocks may end at any distance up to their maximum, so one particle would
        // prove little. Puffs and smoke have equal bounds and must end at that distance each time.
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(testing::Message() << c.name << " " << i);
            RefPtr<Particle> particle = Next(c.factory);
            ASSERT_TRUE(particle);
            EXPECT_FALSE(particle->Update(c.lifetime - 1));
            EXPECT_TRUE(particle->Update(c.lifetime));
            EXPECT_FLOAT_EQ(particle->GetProgress(), 1);
            Vec3 end = particle->GetPosition();
            float reach = std::sqrt(end.x * end.x + end.y * end.y);
            EXPECT_GE(reach, c.minReach - 0.01f);
            EXPECT_LE(reach, c.maxReach + 0.01f);
        }
    }
}

TEST_F(ParticlesTest, SpriteParticlesPlayTheirFramesAndImageParticlesFade)
{
    RefPtr<RockExplodeFactory> rocks = MakeRef<RockExplodeFactory>(theme.Get(), &random);
    RefPtr<Particle> fragment = Next(rocks.Get());
    struct Case {
        unsigned elapsed;  // of 800 ms
        int frame;
    };
    // Three frames share the 800 ms evenly, and the ages sit on both sides of each change: 266 * 3
    // / 800 = 0.9975 is still frame 0, and 267 * 3 / 800 = 1.001 is frame 1.
    const Case frames[] = {{0, 0}, {266, 0}, {267, 1}, {533, 1}, {534, 2}, {799, 2}};
    for (const Case& c : frames) {
        SCOPED_TRACE(testing::Message() << c.elapsed << " ms");
        fragment->Update(c.elapsed);
        graphics.Clear();
        fragment->Draw(&app, &graphics);
        ASSERT_EQ(graphics.draws.size(), 1u);
        EXPECT_EQ(graphics.draws[0].frame, c.frame);
        // Untinted and centred on the particle.
        EXPECT_FLOAT_EQ(graphics.draws[0].color.a, 1);
        EXPECT_TRUE(NearPoint(graphics.draws[0].anchor, Vec3(16, 16, 0)));
    }

    // The colour's own alpha plays no part.
    RefPtr<FireworkFactory> sparks =
        MakeRef<FireworkFactory>(ThemeImage(274), Color(0.2f, 0.4f, 0.6f, 0.1f), 300.0f, &random);
    RefPtr<Particle> spark = Next(sparks.Get());
    // A quarter of the spark's 600 ms has gone, so alpha is 1 - 150 / 600 = 0.75. Had the colour's
    // 0.1 been multiplied in, it would be 0.075.
    spark->Update(150);
    graphics.Clear();
    spark->Draw(&app, &graphics);
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_FLOAT_EQ(graphics.draws[0].color.a, 0.75f);
    EXPECT_FLOAT_EQ(graphics.draws[0].color.g, 0.4f);
}

TEST_F(ParticlesTest, LayerDrawsTheModelsEffectsWithThePushAndDropsFinishedOnes)
{
    MakeModel(8, 10);
    RefPtr<ParticleLayer> layer = MakeRef<ParticleLayer>(model.get());
    RefPtr<ParticleSystem> running = ClearPuff(Vec3(100, 100, 0));
    RefPtr<ParticleSystem> ending = ClearPuff(Vec3(300, 300, 0));
    model->AddParticleSystem(running.Get());
    model->AddParticleSystem(ending.Get());
    app.AddUpdateHandler(running.Get());
    app.AdvanceTime(10);
    app.RunUpdates();
    // Updated by hand and never registered, so it can finish while the other effect is only 10 ms
    // old. An age of 1000 ms is well past 691, when its last puff expires.
    ending->OnUpdate(&app, 1000);
    ASSERT_TRUE(ending->IsFinished());

    // The first running puff heads straight right from y = 100, so only the push can move y: 100
    // at level 0, 164 at level 1. A draw from the finished effect would show up near y = 300 and
    // fail the check.
    for (int push : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "push level " << push);
        model->GetBoard()->SetPushLevel(push);
        DrawLayer(layer.Get());
        ASSERT_FALSE(graphics.draws.empty());
        for (const DrawRecord& draw : graphics.draws) {
            Vec3 at = draw.transform * Vec3(0, 0, 0);
            EXPECT_NEAR(at.y, 100 + 64.0f * push, 1e-3f);
        }
        EXPECT_EQ(graphics.GetPushDepth(), 0u);
    }
    EXPECT_EQ(std::distance(model->ParticleBegin(), model->ParticleEnd()), 1);

    // A model that goes takes its running effects off the update list.
    model.reset();
    // The test's own reference keeps the system alive after the model is gone, so its address can
    // still be looked up.
    EXPECT_FALSE(IsRegistered(running.Get()));
}

}  // namespace
