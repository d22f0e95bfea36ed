#pragma once

// Moves one peeking piece each frame; when its run is over, takes it out
// of the collection and itself off the update list.

#include "app/UpdateHandler.h"
#include "mmenu/PeekGlorp.h"
#include "mmenu/PeekGlorpCollection.h"
#include "util/RefPtr.h"

class PeekGlorpAgent : public UpdateHandler {
public:
    PeekGlorpAgent(PeekGlorp* glorp, PeekGlorpCollection* collection) : m_glorp(glorp), m_collection(collection) {}

    void OnUpdate(Application* application, unsigned int elapsed) override;

private:
    ~PeekGlorpAgent() override = default;

    RefPtr<PeekGlorp> m_glorp;
    RefPtr<PeekGlorpCollection> m_collection;
};
