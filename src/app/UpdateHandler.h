#pragma once

// Advances an animation or a timed step once per frame while registered and
// active. State is computed from the time since registration, not from the
// time between frames.

#include "util/RefCounter.h"

class Application;

class UpdateHandler : public virtual RefCounter {
public:
    // The application activates a handler once per registration.
    void Activate() { ++m_activations; }
    void Deactivate() { --m_activations; }
    bool IsActive() const { return m_activations > 0; }

    // `elapsed`: milliseconds since the handler was added to the update list.
    virtual void OnUpdate(Application* application, unsigned int elapsed) = 0;

protected:
    UpdateHandler() = default;
    ~UpdateHandler() override = default;

private:
    int m_activations = 0;
};
