#include "board/GlorpMover.h"

#include "app/Application.h"
#include "board/OffboardGlorpDesc.h"

GlorpMover::GlorpMover(GameModel* model, OffboardGlorpDesc* desc) : m_model(model), m_desc(desc)
{
}

GlorpMover::~GlorpMover() = default;

bool GlorpMover::Move(unsigned int elapsed)
{
    int duration = m_desc->GetDuration();
    // A piece without duration is at its end at once.
    float t = duration > 0 ? float(elapsed) / float(duration) : 1.0f;
    Path* path = m_desc->GetPath();
    Vec3 position = m_desc->GetStart() + path->GetPosition(t);
    Vec3 displacement = position - m_desc->GetPosition();
    // Two updates at the same time move nothing; the last real direction
    // stays, so neither bounces nor a recomputed course lose it.
    if (displacement != Vec3::Origin) {
        m_desc->SetDirection(displacement);
    }
    m_desc->SetPosition(position);
    m_desc->SetScale(path->GetScale(t));
    m_desc->SetRotation(path->GetRotation(t));
    return duration <= 0 || elapsed > unsigned(duration);
}

void GlorpMover::Finish(Application* application)
{
    m_done = true;
    application->RemoveUpdateHandler(this);
}

void GlorpMover::OnUpdate(Application* application, unsigned int elapsed)
{
    if (Move(elapsed)) {
        Finish(application);
    }
    application->Repaint();
}

void GlorpMover::Detach(Application* application)
{
    m_model = nullptr;
    Finish(application);
}
