/*
 * Holds the cell that the mouse handler last reported and draws a marker there as one layer of the
 * board view.
 */
#pragma once

// Marks the board cell under the pointer.

#include "board/BoardSpace.h"
#include "game/BoardViewLayer.h"

class EditCursorLayer : public BoardViewLayer {
public:
    EditCursorLayer() = default;

    void SetHighlightSpace(const BoardSpace& space) { m_highlight = space; }
    const BoardSpace& GetHighlightSpace() const { return m_highlight; }
    void DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                   const BoardMetrics* metrics) override;

protected:
    ~EditCursorLayer() override = default;

private:
    // Invalid until a cell is set, so no marker shows before that.
    BoardSpace m_highlight = BoardSpace::Invalid;
};
