/*
 * Owns a bubble's two motions and starts each by registering it with the application. The starter
 * brings the offset to 0. The mover then works sideways from there and calls back to end the
 * slide.
 */
#include "board/GlorpBubbleDesc.h"

#include "app/Application.h"
#include "board/GameModel.h"
#include "board/GlorpBubbleMover.h"
#include "board/GlorpBubbleStarter.h"

const int LOADING_MARGIN = 50;

float GlorpBubbleDesc::GetLoadingDepth(GameModel* model)
{
    // For a height of 600 and a cannon at y 500 this gives 150, so such a bubble starts 300 down.
    return float(int(model->GetPlayfieldSize().height)) - model->GetCannonCenter().y + LOADING_MARGIN;
}

GlorpBubbleDesc::GlorpBubbleDesc(GameModel* model, Application* application)
    : m_application(application), m_startY(int(2 * GetLoadingDepth(model)))
{
    m_mover = MakeRef<GlorpBubbleMover>(this, model);
    m_starter = MakeRef<GlorpBubbleStarter>(this);
    m_position = Vec3(0, float(m_startY), 0);
}

GlorpBubbleDesc::~GlorpBubbleDesc()
{
    m_application->RemoveUpdateHandler(m_mover.Get());
    m_application->RemoveUpdateHandler(m_starter.Get());
}

void GlorpBubbleDesc::StartStarterMotion()
{
    m_starter->SetUpStarterPath();
    // Taken out first, so that a rise still registered is not added twice.
    m_application->RemoveUpdateHandler(m_starter.Get());
    m_application->AddUpdateHandler(m_starter.Get());
}

void GlorpBubbleDesc::StartCannonMotion()
{
    m_application->RemoveUpdateHandler(m_mover.Get());
    m_application->AddUpdateHandler(m_mover.Get());
}

void GlorpBubbleDesc::DestroyBubble()
{
    m_application->RemoveUpdateHandler(m_mover.Get());
    m_atCannon = true;
}
