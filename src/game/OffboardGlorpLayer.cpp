/*
 * Walks the model's loose pieces and draws each at full opacity inside its own pushed transform,
 * so no piece inherits the placement of the one before it.
 */
#include "game/OffboardGlorpLayer.h"

#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "board/OffboardGlorpDesc.h"
#include "game/GlorpSet.h"
#include "graphics/Graphics.h"

OffboardGlorpLayer::OffboardGlorpLayer(GameModel* model, GlorpSet* set) : m_model(model), m_set(set) {}

OffboardGlorpLayer::~OffboardGlorpLayer() = default;

void OffboardGlorpLayer::DrawLayer(Application*, Graphics* graphics, GlorpBoard* board, const BoardMetrics*)
{
    float push = static_cast<float>(board->GetPushLevel() * GlorpBoard::CELL_SIZE);
    for (auto it = m_model->OffboardBegin(); it != m_model->OffboardEnd(); ++it) {
        const OffboardGlorpDesc* desc = it->Get();
        graphics->PushTransform();
        // The push goes in before the piece's own position, scale and rotation, so it stays a
        // plain vertical shift: at push level 2 the piece sits two cells lower.
        if (desc->IsBoardRelative()) {
            graphics->Translate(Vec3(0, push, 0));
        }
        graphics->Translate(desc->GetPosition());
        graphics->Scale(desc->GetScale());
        graphics->Rotate(desc->GetRotation());
        m_set->DrawGlorp(graphics, GLORP_CENTER_HOTSPOT, desc->GetGlorp().kind, desc->GetGlorp().state, 1.0f);
        graphics->PopTransform();
    }
}
