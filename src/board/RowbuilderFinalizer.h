#pragma once

// One of the rowbuilder's travelling pieces. When its time is over it fills
// the span of five cells around the landing cell with the rowbuilder's kind
// (the pieces merge into groups but never clear), then ends the collision.
// All pieces of one shot end in the same update; each fills the same span.

#include "board/CollisionFinalizer.h"
#include "board/Glorp.h"

const int ROWBUILDER_REACH = 2;  // cells filled on each side of the landing cell

class RowbuilderFinalizer : public CollisionFinalizer {
public:
    RowbuilderFinalizer(GameModel* model, OffboardGlorpDesc* desc, int row, int col, const Glorp& glorp);

    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~RowbuilderFinalizer() override;

private:
    Glorp m_glorp;  // the kind that fills the row
};
