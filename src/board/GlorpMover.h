#pragma once

// Moves an off-board piece along its path by the time since it was
// registered, over the piece's duration, and unregisters once that time is
// over.

#include "app/UpdateHandler.h"
#include "util/RefPtr.h"

class Application;
class GameModel;
class OffboardGlorpDesc;

class GlorpMover : public UpdateHandler {
public:
    // The model registers the mover and, should it be destroyed first,
    // detaches it (see Detach), so the plain pointer never dangles.
    GlorpMover(GameModel* model, OffboardGlorpDesc* desc);

    void OnUpdate(Application* application, unsigned int elapsed) override;

    // Stops the mover for good without finishing its work: it leaves the
    // application (and the board) and forgets the model.
    virtual void Detach(Application* application);
    // True once the mover has unregistered for good.
    bool IsDone() const { return m_done; }
    OffboardGlorpDesc* GetDescriptor() const { return m_desc.Get(); }

protected:
    ~GlorpMover() override;

    // Puts the piece where the path says at this time; true when the time is over.
    bool Move(unsigned int elapsed);
    // Leaves the application's update list for good.
    void Finish(Application* application);

    GameModel* m_model;
    RefPtr<OffboardGlorpDesc> m_desc;
    bool m_done = false;
};
