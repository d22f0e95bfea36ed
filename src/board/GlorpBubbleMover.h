#pragma once

// Slides the bubble from its home, 64 units left of the playfield's right
// edge, to the cannon's centre; on arrival the cannon may be made ready.

#include "app/UpdateHandler.h"
#include "util/RefPtr.h"
#include "util/TravelPath.h"

class GameModel;
class GlorpBubbleDesc;

class GlorpBubbleMover : public UpdateHandler {
public:
    // Builds the slide once.
    GlorpBubbleMover(GlorpBubbleDesc* bubble, GameModel* model);

    void OnUpdate(Application* application, unsigned int elapsed) override;

    const TravelPath* GetPath() const { return m_path.Get(); }

protected:
    ~GlorpBubbleMover() override;

private:
    GlorpBubbleDesc* m_bubble;
    RefPtr<TravelPath> m_path;
    GameModel* m_model;
};
