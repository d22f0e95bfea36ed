/*
 * Keeps a shot path obtained from the model and draws it segment by segment. Two things refresh
 * the path: the board listener calls RecalcAim, and DrawLayer does so when the cannon's angle
 * differs from the one last used. SetModel moves the listener along with the model.
 */
#include "game/AimerLayer.h"

#include <limits>

#include "app/Application.h"
#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "graphics/Graphics.h"
#include "util/VecPath.h"

const Color AimerLayer::COLOR_CYCLE[2] = {Color(1.0f, 0.0f, 0.0f, 0.5f), Color(1.0f, 1.0f, 0.0f, 0.5f)};

void AimerLayerBoardUpdater::OnBoardChanged(GlorpBoard*, float)
{
    m_layer->RecalcAim();
}

// The largest float serves as an angle the cannon does not have, so the first draw computes a
// path.
AimerLayer::AimerLayer(GameModel* model) : m_lastAngle(std::numeric_limits<float>::max())
{
    m_updater = MakeRef<AimerLayerBoardUpdater>(this);
    SetModel(model);
}

AimerLayer::~AimerLayer()
{
    // The updater holds a plain pointer to this layer, so it must leave the board before the layer
    // is gone.
    if (m_model != nullptr) {
        m_model->GetBoard()->RemoveBoardChangedHandler(m_updater.Get());
    }
}

void AimerLayer::SetModel(GameModel* model)
{
    if (m_model != nullptr) {
        m_model->GetBoard()->RemoveBoardChangedHandler(m_updater.Get());
    }
    m_model = model;
    if (m_model != nullptr) {
        m_model->GetBoard()->AddBoardChangedHandler(m_updater.Get());
    }
}

void AimerLayer::RecalcAim()
{
    m_lastAngle = m_model->GetCannonAngle();
    m_path = m_model->FindShotPath(m_model->GetCannonCenter(), m_lastAngle, std::numeric_limits<float>::max(),
                                   nullptr);
}

Color AimerLayer::GetColorForTime(unsigned ms)
{
    const int count = 2;
    // At 1500 ms f is 1.5: i is 1, j wraps to 0, and the result is half yellow, half red. The
    // modulo keeps f below 2, so i stays within the table.
    float f = static_cast<float>(ms % COLOR_CYCLE_MS) / static_cast<float>(COLOR_CYCLE_MS) * count;
    int i = static_cast<int>(f);
    int j = i == count - 1 ? 0 : i + 1;
    float fraction = f - static_cast<float>(i);
    return COLOR_CYCLE[i] * (1 - fraction) + COLOR_CYCLE[j] * fraction;
}

void AimerLayer::DrawLayer(Application* application, Graphics* graphics, GlorpBoard*, const BoardMetrics*)
{
    if (m_model->GetCannonAngle() != m_lastAngle) {
        RecalcAim();
    }
    Color color = GetColorForTime(application->GetCurrentTime());
    graphics->Translate(m_model->GetCannonCenter());
    if (!m_path) {
        return;
    }
    for (auto it = m_path->Begin(); it != m_path->End(); ++it) {
        graphics->DrawVector(it->vector, Vec3(), color, AIMER_LINE_WIDTH);
        // Each vector is relative to the end of the one before, so the origin moves along the
        // path.
        graphics->Translate(it->vector);
    }
}
