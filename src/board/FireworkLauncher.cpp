/*
 * Works out at each update how many bursts should have gone off by now and launches the
 * difference. Each burst takes its place, colour and sound from the effect random, so fireworks
 * leave the game random untouched.
 */
#include "board/FireworkLauncher.h"

#include <algorithm>
#include <cstdint>

#include "app/Application.h"
#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GlorpBoard.h"
#include "board/ParticleEffect.h"
#include "util/Color.h"
#include "util/Random.h"

FireworkLauncher::FireworkLauncher(GameModel* model, int count, unsigned int durationMs)
    : m_model(model), m_count(count), m_duration(durationMs)
{
}

FireworkLauncher::~FireworkLauncher() = default;

void FireworkLauncher::OnUpdate(Application* application, unsigned int elapsed)
{
    GameplayScreen* screen = m_model->GetScreen();
    if (!screen->HasThemeSound(SOUND_FIREWORKS_1) || !screen->HasThemeSound(SOUND_FIREWORKS_2)) {
        application->RemoveUpdateHandler(this);
        return;
    }
    // In whole numbers, so that a step lands exactly on its moment.
    int due = m_count;
    if (m_duration > 0) {
        // With 5 bursts over 3000 ms, 600 ms gives 1 and 1250 ms gives 2. The product is 64 bits
        // wide so that it cannot overflow, and the cap stops a late update from launching extra
        // bursts.
        due = int(std::min<uint64_t>(uint64_t(elapsed) * uint64_t(m_count) / m_duration, uint64_t(m_count)));
    }
    while (m_launched < due) {
        Launch(application);
    }
    if (elapsed > m_duration) {
        application->RemoveUpdateHandler(this);
    }
}

void FireworkLauncher::Launch(Application* application)
{
    GlorpBoard* board = m_model->GetBoard();
    Random* random = m_model->GetEffectRandom();
    float width = float(board->GetWidth());
    float x = random->GetFloat() * width;
    // Subtracting the push level turns a playfield height into board units.
    float y = random->GetFloat() * float(board->GetHeight()) - float(board->GetPushLevel() * GlorpBoard::CELL_SIZE);
    // A light colour.
    float red = random->GetFloat() * 0.5f + 0.5f;
    float green = random->GetFloat() * 0.5f + 0.5f;
    float blue = random->GetFloat() * 0.5f + 0.5f;
    RefPtr<ParticleEffect> firework =
        m_model->GetScreen()->CreateFirework(Vec3(x, y, 0), Color(red, green, blue, 1.0f), random);
    if (firework) {
        m_model->AddParticleSystem(firework.Get());
        application->AddUpdateHandler(firework.Get());
    }
    int sound = random->GetFloat() < 0.5f ? SOUND_FIREWORKS_1 : SOUND_FIREWORKS_2;
    // Maps x from 0..width to a pan of -1..1: three quarters across gives 0.5.
    m_model->PlaySound(sound, Vec3(2 * x / width - 1, 0, 0));
    // Counted even when no effect was created; otherwise the loop in OnUpdate would not end.
    ++m_launched;
}
