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

void TimerDisplay::OnUpdate(Application* application, unsigned int)
{
    // A still screen stays still: only a change of the corner's text (about
    // once a second while a limit is set, and when it is set or cleared)
    // asks for a frame.
    if (ShownText() != m_shown) {
        application->Repaint();
    }
}

SString TimerDisplay::ShownText() const
{
    PlayTimer* timer = PlayTimer::GetInstance();
    return timer != nullptr && timer->IsSet() ? timer->GetTimeLeftFormatted() : SString::blank;
}

bool TimerDisplay::OnDraw(Application*, Graphics* graphics)
{
    SString text = ShownText();
    m_shown = text;
    if (text.IsEmpty()) {
        return false;
    }
    PlayTimer* timer = PlayTimer::GetInstance();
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
