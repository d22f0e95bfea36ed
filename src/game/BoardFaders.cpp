/*
 * Timed fades that change the colours and alpha of board layers and ask for a repaint on each
 * update. On the way into a level, BackgroundFader blends in the new image and then starts
 * DarkenFader, which dims the background, shows the pieces and begins the game. BrightenFader
 * takes the dimming away again. Each removes itself when its time is up.
 */
#include "game/BoardFaders.h"

#include <algorithm>

#include "app/Application.h"
#include "game/BoardView.h"
#include "game/GameplayState.h"
#include "game/ImageBackgroundLayer.h"
#include "game/OnboardGlorpLayer.h"
#include "game/SolidBackgroundLayer.h"
#include "graphics/Image.h"
#include "util/Color.h"

namespace {

const float DIMMER_ALPHA = 0.5f;

float Ratio(unsigned int elapsed, unsigned int duration)
{
    // Updates can arrive late: 1200 ms into a 1000 ms fade gives 1, not 1.2, so the last update
    // draws the exact end value.
    return std::min(static_cast<float>(elapsed) / static_cast<float>(duration), 1.0f);
}

// The cast is unchecked, so the slot must hold a layer of the type asked for.
template <class Layer>
Layer* SlotLayer(BoardView* view, unsigned slot)
{
    return static_cast<Layer*>(view->GetLayer(slot));
}

SolidBackgroundLayer* Dimmer(BoardView* view) { return SlotLayer<SolidBackgroundLayer>(view, SLOT_DIMMER); }

ImageBackgroundLayer* Incoming(BoardView* view)
{
    return SlotLayer<ImageBackgroundLayer>(view, SLOT_INCOMING_BACKGROUND);
}

}  // namespace

void DarkenFader::OnUpdate(Application* application, unsigned int elapsed)
{
    float r = Ratio(elapsed, DURATION);
    Dimmer(m_boardView)->SetColor(Color(0.0f, 0.0f, 0.0f, DIMMER_ALPHA * r));
    SlotLayer<OnboardGlorpLayer>(m_boardView, SLOT_ONBOARD_GLORPS)->SetAlpha(r);
    application->Repaint();
    if (elapsed > DURATION) {
        m_state->BeginGame();
        application->RemoveUpdateHandler(this);
    }
}

void BrightenFader::OnUpdate(Application* application, unsigned int elapsed)
{
    float r = Ratio(elapsed, DURATION);
    // The reverse of DarkenFader's dimming: alpha is 0.5 at the start, 0.25 halfway and 0 at the
    // end.
    Dimmer(m_boardView)->SetColor(Color(0.0f, 0.0f, 0.0f, DIMMER_ALPHA - DIMMER_ALPHA * r));
    application->Repaint();
    if (m_finished || elapsed > DURATION) {
        // When m_finished cuts the fade short, alpha is still above 0, so it is cleared here.
        Dimmer(m_boardView)->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
        application->RemoveUpdateHandler(this);
    }
}

BackgroundFader::BackgroundFader(GameplayState* state, BoardView* boardView, Image* image)
    : m_state(state), m_boardView(boardView), m_image(image)
{
    Incoming(boardView)->SetImage(image);
    // Fully transparent from the start, so the new image does not flash up before the first
    // update.
    Incoming(boardView)->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
}

BackgroundFader::~BackgroundFader() = default;

void BackgroundFader::OnUpdate(Application* application, unsigned int elapsed)
{
    Incoming(m_boardView)->SetColor(Color(1.0f, 1.0f, 1.0f, Ratio(elapsed, DURATION)));
    application->Repaint();
    if (elapsed > DURATION) {
        // The incoming layer is opaque by now, so passing its image to the background slot and
        // then emptying it frees the slot for the next fade.
        SlotLayer<ImageBackgroundLayer>(m_boardView, SLOT_BACKGROUND)->SetImage(m_image.Get());
        Incoming(m_boardView)->SetImage(nullptr);
        RefPtr<DarkenFader> darken;
        darken.Own(new DarkenFader(m_state, m_boardView));
        m_state->StartTimedHandler(darken.Get());
        application->RemoveUpdateHandler(this);
    }
}
