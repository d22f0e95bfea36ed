#pragma once

// Told after a batch of board changes. `amount` is the number of rows added
// at the top since the last notification (0 for any other change).

#include "util/RefCounter.h"

class GlorpBoard;

class BoardChangedHandler : public virtual RefCounter {
public:
    virtual void OnBoardChanged(GlorpBoard* board, float amount) = 0;

protected:
    BoardChangedHandler() = default;
    ~BoardChangedHandler() override = default;
};
