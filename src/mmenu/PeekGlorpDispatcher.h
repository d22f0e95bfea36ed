#pragma once

// Replays the peeking schedule of the main menu's logo window: four pieces
// start at fixed times of every 30-second cycle, counted from the moment
// the dispatcher was added to the update list. Each start puts a piece in
// the collection and an agent that moves it on the update list.

#include <vector>

#include "app/UpdateHandler.h"
#include "board/Glorp.h"
#include "mmenu/PeekGlorpCollection.h"
#include "util/Path.h"
#include "util/RefPtr.h"

class PeekGlorpDispatcher : public UpdateHandler {
public:
    struct PeekSchedule {
        unsigned start;  // ms into the cycle
        Glorp glorp;
        RefPtr<Path> path;
        unsigned duration;  // ms
    };

    static const unsigned CYCLE_LENGTH = 30000;

    explicit PeekGlorpDispatcher(PeekGlorpCollection* collection);

    // Starts every entry whose start lies after the last update's cycle
    // time and at or before this one's, in schedule order; a cycle that
    // wrapped since starts nothing.
    void OnUpdate(Application* application, unsigned int elapsed) override;

    const std::vector<PeekSchedule>& GetSchedule() const { return m_schedule; }

private:
    ~PeekGlorpDispatcher() override = default;

    RefPtr<PeekGlorpCollection> m_collection;
    unsigned m_last = 0;
    std::vector<PeekSchedule> m_schedule;
};
