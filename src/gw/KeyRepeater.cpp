#include "gw/KeyRepeater.h"

#include "gw/GWTextBox.h"

namespace {

const unsigned REPEAT_DELAY = 500;
const unsigned REPEAT_PERIOD = 40;

}  // namespace

KeyRepeater::KeyRepeater(GWTextBox* box, KeyCode key, char character)
    : m_box(box), m_key(key), m_character(character)
{
}

KeyRepeater::~KeyRepeater() = default;

void KeyRepeater::OnUpdate(Application* application, unsigned int elapsed)
{
    // Also keeps the unsigned subtraction below from wrapping.
    if (elapsed < REPEAT_DELAY) {
        return;
    }
    // Dividing both times separately keeps repeats on a fixed 40 ms grid: at elapsed 700 with a
    // mark of 40, 200 / 40 - 40 / 40 gives 4 keystrokes.
    unsigned repeats = (elapsed - REPEAT_DELAY) / REPEAT_PERIOD - m_mark / REPEAT_PERIOD;
    for (unsigned i = 0; i < repeats; ++i) {
        Keystroke(application, m_box, m_key, m_character);
    }
    if (repeats > 0) {
        m_mark = elapsed - REPEAT_DELAY;
    }
}
