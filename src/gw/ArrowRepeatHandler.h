#pragma once

// Repeats a held arrow: one step on every frame of the main loop, except
// on frames whose time since the press is an exact multiple of 500 ms, with
// no delay before the first; every frame repaints. Added on the press and
// removed on the release.

#include "app/UpdateHandler.h"

class ArrowRepeatHandler : public UpdateHandler {
public:
    void OnUpdate(Application* application, unsigned int elapsed) final;

protected:
    ArrowRepeatHandler() = default;
    ~ArrowRepeatHandler() override = default;

    virtual void Step(Application* application) = 0;
};
