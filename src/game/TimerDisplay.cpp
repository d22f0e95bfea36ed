#include "game/TimerDisplay.h"

#include "app/Application.h"
#include "app/PlayTimer.h"
#include "game/GameFont.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "util/Color.h"

namespace {

const int FONT_SIZE = 12;
const unsigned RED_BELOW_MS = 60000;

}  // namespace

TimerDisplay::TimerDisplay(Graphics* graphics)
{
    m_font.Own(graphics->CreateFont(FONT_FACE, FONT_SIZE));
}

TimerDisplay::~TimerDisplay() = default;

void TimerDisplay::OnUpdate(Application* application, unsigned int elapsed)
{
    if (m_nextRepaint < elapsed) {
        application->Repaint();
        m_nextRepaint = elapsed + 1000;
    }
}

bool TimerDisplay::OnDraw(Application*, Graphics* graphics)
{
    PlayTimer* timer = PlayTimer::GetInstance();
    if (timer == nullptr || !timer->IsSet()) {
        return false;
    }
    SString text = timer->GetTimeLeftFormatted();
    float w = static_cast<float>(m_font->GetStringWidth(text));
    float h = static_cast<float>(m_font->GetStringHeight(text));
    const Color& color = timer->GetTimeLeft() < RED_BELOW_MS ? Color::Red : Color::Yellow;
    graphics->DrawRect(Color::Black, Vec3(), Size(w + 4, h + 4));
    graphics->PushTransform();
    graphics->Translate(Vec3(2, 2, 0));
    graphics->DrawString(text, m_font.Get(), color, Vec3());
    graphics->PopTransform();
    return false;
}
