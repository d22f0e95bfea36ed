#pragma once

// Asks for a repaint at a fixed interval, so that pictures that change
// without an event (the aiming line's colour) keep moving.

#include "app/UpdateHandler.h"

class AutoRedraw : public UpdateHandler {
public:
    explicit AutoRedraw(unsigned intervalMs) : m_interval(intervalMs) {}

    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~AutoRedraw() override = default;

private:
    unsigned m_lastRepaint = 0;
    unsigned m_interval;
};
