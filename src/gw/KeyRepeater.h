#pragma once

// Repeats a held key into a text box: nothing for the first 540 ms, then
// once every 40 ms; an update that comes late makes up the missed repeats.

#include "app/InputValues.h"
#include "app/UpdateHandler.h"

class GWTextBox;

class KeyRepeater final : public UpdateHandler {
public:
    KeyRepeater(GWTextBox* box, KeyCode key, char character);

    void OnUpdate(Application* application, unsigned int elapsed) override;

private:
    ~KeyRepeater() override;

    GWTextBox* m_box;      // outlives the repeat: it stops it on losing focus
    unsigned m_mark = 0;   // elapsed - 500 at the last repeat
    KeyCode m_key;
    char m_character;
};
