#include "gw/TextBoxFocusHandler.h"

#include "app/Application.h"
#include "gw/GWTextBox.h"
#include "gw/KeyRepeater.h"
#include "util/Platform.h"

namespace {

const KeyCode KEY_V = 118;
// Ctrl+V is the Linux habit; Meta+V is kept for keyboards that send Meta.
const KeyModifier PASTE_MODIFIERS = KEYMOD_META | KEYMOD_LCTRL | KEYMOD_RCTRL;

bool IsPaste(KeyCode key, KeyModifier modifiers)
{
    return key == KEY_V && (modifiers & PASTE_MODIFIERS) != 0;
}

}  // namespace

TextBoxFocusHandler::TextBoxFocusHandler(GWTextBox* box) : m_box(box) {}

TextBoxFocusHandler::~TextBoxFocusHandler() = default;

void TextBoxFocusHandler::StopRepeat(Application* application)
{
    if (m_repeater) {
        application->RemoveUpdateHandler(m_repeater.Get());
        m_repeater = nullptr;
    }
}

bool TextBoxFocusHandler::OnKeyPressed(Application* application, KeyCode key, char character,
                                       KeyModifier modifiers)
{
    // The modifier may be let go before the key, so whether this is a
    // paste is decided on the press and acted on at the release.
    m_pastePressed = IsPaste(key, modifiers);
    if (key == KEY_ESCAPE || key == KEY_RETURN || m_pastePressed) {
        return true;
    }
    Keystroke(application, m_box, key, character);
    StopRepeat(application);
    m_repeater = MakeRef<KeyRepeater>(m_box, key, character);
    application->AddUpdateHandler(m_repeater.Get());
    return true;
}

bool TextBoxFocusHandler::OnKeyReleased(Application* application, KeyCode key, char, KeyModifier)
{
    if (key == KEY_RETURN || key == KEY_ESCAPE) {
        // The release goes on to the dialog's Return and Escape controls.
        if (!m_box->KeepsFocus()) {
            m_box->LostFocus(application);
        }
        return false;
    }
    if (key == KEY_V && m_pastePressed) {
        m_pastePressed = false;
        m_box->Paste(application, GetPasteString());
    }
    StopRepeat(application);
    return true;
}

bool TextBoxFocusHandler::OnMousePressed(Application* application, MouseButton, KeyModifier)
{
    if (!m_box->KeepsFocus() && !m_box->HoldsPoint(m_x, m_y)) {
        m_box->LostFocus(application);
    }
    return false;
}

bool TextBoxFocusHandler::OnMouseReleased(Application*, MouseButton, KeyModifier)
{
    return false;
}

bool TextBoxFocusHandler::OnMouseMoved(Application*, int x, int y, int, int)
{
    m_x = x;
    m_y = y;
    return false;
}
