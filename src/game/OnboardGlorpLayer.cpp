/*
 * Scans the board row by row and draws the pieces within the layer's range of kinds, with one
 * alpha for the whole layer. The shift for the push is applied without saving the transform, so it
 * is still in force when DrawLayer returns.
 */
#include "game/OnboardGlorpLayer.h"

#include "board/GlorpBoard.h"
#include "game/GlorpSet.h"
#include "graphics/Graphics.h"

OnboardGlorpLayer::OnboardGlorpLayer(GlorpSet* set, signed char minKind, signed char maxKind)
    : m_set(set), m_minKind(minKind), m_maxKind(maxKind)
{
}

OnboardGlorpLayer::~OnboardGlorpLayer() = default;

void OnboardGlorpLayer::DrawLayer(Application*, Graphics* graphics, GlorpBoard* board, const BoardMetrics*)
{
    const float cell = static_cast<float>(GlorpBoard::CELL_SIZE);
    if (board->GetPushLevel() > 0) {
        graphics->Translate(Vec3(0, static_cast<float>(board->GetPushLevel()) * cell, 0));
    }
    for (int row = 0; row < board->GetOccupiableRowCount(); ++row) {
        // x advances on skipped cells too, so an empty cell leaves its gap.
        float x = board->IsRowOffset(row) ? cell / 2 : 0;
        for (int col = 0; col < board->GetColCount(); ++col, x += cell) {
            const OnboardGlorpDesc* desc = board->GetGlorpAt(row, col);
            signed char kind = desc->glorp.kind;
            if (kind == GLORP_NONE || desc->marker != 0 || kind < m_minKind || kind > m_maxKind) {
                continue;
            }
            // This argument is a hotspot, hence the minus signs: a hotspot two cells up draws the
            // piece two cells down.
            m_set->DrawGlorp(graphics, Vec3(-x, -static_cast<float>(row) * cell, 0), kind, desc->glorp.state,
                             m_alpha);
        }
    }
}
