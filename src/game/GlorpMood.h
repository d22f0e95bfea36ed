#pragma once

// Keeps the pieces on the board alive: every 0.1 to 0.7 s it gives a few
// random cells a random expression.

#include "app/UpdateHandler.h"
#include "util/Random.h"

class GlorpBoard;

class GlorpMood : public UpdateHandler {
public:
    static constexpr unsigned SWITCH_TIMEOUT = 700;  // ms

    // The game seeds it with the application's clock.
    GlorpMood(GlorpBoard* board, unsigned seed);

    void SetBoard(GlorpBoard* board) { m_board = board; }

    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~GlorpMood() override = default;

private:
    GlorpBoard* m_board;  // not owned
    unsigned m_lastChange = 0;
    Random m_random;
};
