/*
 * Applies the board's push once for the whole group, then lets the model's particle systems draw
 * themselves inside that transform.
 */
#include "game/ParticleLayer.h"

#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "game/ParticleSystem.h"
#include "graphics/Graphics.h"

ParticleLayer::ParticleLayer(GameModel* model) : m_model(model) {}

ParticleLayer::~ParticleLayer() = default;

void ParticleLayer::DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board, const BoardMetrics*)
{
    graphics->PushTransform();
    graphics->Translate(Vec3(0, float(board->GetPushLevel() * GlorpBoard::CELL_SIZE), 0));
    for (auto it = m_model->ParticleBegin(); it != m_model->ParticleEnd(); ++it) {
        // An effect of another type makes the cast yield null and is passed over.
        if (auto* system = dynamic_cast<ParticleSystem*>(it->Get())) {
            system->Draw(application, graphics);
        }
    }
    graphics->PopTransform();
}
