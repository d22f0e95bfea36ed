/*
 * Edits and draws a single line of text held in m_text, with m_caret as the index where the next
 * character goes, from 0 up to the text's length. Focus puts a key handler on the application's
 * input stack and LostFocus takes it off; m_focusApplication is set exactly between the two and so
 * doubles as the focus flag. Keystroke maps one key to one editing call, and the edits that alter
 * the text announce it through Changed.
 */
#include "gw/GWTextBox.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/ImageMeasure.h"
#include "gw/TextBoxFocusHandler.h"
#include "util/Color.h"
#include "util/Rect.h"

namespace {

// The field's ends (the right one mirrored) and its tiled middle.
const ThemeAssetName EDGE_IMAGE = 261;
const ThemeAssetName MIDDLE_IMAGE = 262;

// The text's left edge and its baseline, and the margin kept on the right.
const Vec3 TEXT_OFFSET(15, 25, 0);
const float TEXT_RIGHT_MARGIN = 15;
// The caret is a flat bar under the text, 10 wide and 2 high, not an upright line.
const Size CURSOR_SIZE(10, 2);

const KeyCode KEY_BACKSPACE = 8;
const KeyCode KEY_DELETE = 127;

bool IsPrintable(char character)
{
    // Bytes above 126 fail whether char is signed or not, so multibyte characters cannot be typed
    // or pasted, and one byte stays one caret step.
    return character >= 32 && character <= 126;
}

}  // namespace

GWTextBox::GWTextBox(Theme* theme, Font* font)
    : m_theme(theme), m_font(font), m_focusHandler(MakeRef<TextBoxFocusHandler>(this))
{
}

GWTextBox::~GWTextBox()
{
    // A box that goes away focused must not leave its handler swallowing
    // every key on the input stack.
    if (m_focusApplication != nullptr) {
        LostFocus(m_focusApplication);
    }
}

void GWTextBox::SetSize(const Size& size)
{
    Image* middle = m_theme != nullptr ? m_theme->GetThemeImage(MIDDLE_IMAGE) : nullptr;
    // The caller's height is ignored: the field is as high as its middle image.
    GWControl::SetSize(Size(size.width, HeightOf(middle)));
}

void GWTextBox::Click(Application* application, MouseButton button)
{
    Focus(application);
    GWControl::Click(application, button);
}

void GWTextBox::Focus(Application* application)
{
    // A second click must not push the handler again, since LostFocus removes it once.
    if (m_focusApplication != nullptr) {
        return;
    }
    application->PushInputHandler(m_focusHandler.Get());
    m_focusApplication = application;
    application->Repaint();
}

void GWTextBox::LostFocus(Application* application)
{
    if (m_focusApplication == nullptr) {
        return;
    }
    // The repeat is stopped along with the focus, so that a key still held does not go on editing
    // the box.
    m_focusHandler->StopRepeat(application);
    application->RemoveInputHandler(m_focusHandler.Get());
    m_focusApplication = nullptr;
    application->Repaint();
}

void GWTextBox::SetText(SString text)
{
    // The text is taken as it is, without the printable check or the length limit, and neither
    // Changed nor a repaint follows.
    m_text.assign(text.GetText(), text.GetLength());
    m_caret = static_cast<unsigned>(m_text.size());
}

void GWTextBox::AddCharacter(Application* application, char character)
{
    if (!IsPrintable(character) || m_text.size() >= m_maxLength) {
        return;
    }
    // With "ac" and the caret at 1, adding b gives "abc" and the caret 2. Changed comes last, so
    // its handlers see text and caret in agreement.
    m_text.insert(m_caret, 1, character);
    ++m_caret;
    application->Repaint();
    Changed();
}

void GWTextBox::DeleteCharacter(Application* application)
{
    // The check also keeps the unsigned caret from wrapping below 0. With "abc" and the caret at
    // 2, b goes and the caret becomes 1.
    if (m_caret > 0) {
        m_text.erase(m_caret - 1, 1);
        --m_caret;
        Changed();
    }
    application->Repaint();
}

void GWTextBox::ForwardDeleteCharacter(Application* application)
{
    if (m_caret < m_text.size()) {
        m_text.erase(m_caret, 1);
        Changed();
    }
    application->Repaint();
}

void GWTextBox::MoveCursorLeft(Application* application)
{
    if (m_caret > 0) {
        --m_caret;
    }
    application->Repaint();
}

void GWTextBox::MoveCursorRight(Application* application)
{
    if (m_caret < m_text.size()) {
        ++m_caret;
    }
    application->Repaint();
}

void GWTextBox::Paste(Application* application, SString text)
{
    const char* bytes = text.GetText();
    for (unsigned i = 0; i < text.GetLength() && m_text.size() < m_maxLength; ++i) {
        // Unprintable bytes are skipped without ending the paste, and each accepted character is
        // announced by itself. With a limit of 5 and "abc" in the box, pasting "123" adds only 1
        // and 2.
        AddCharacter(application, bytes[i]);
    }
}

bool GWTextBox::HoldsPoint(int x, int y) const
{
    // The point is in the frame that GetPosition uses, not relative to the box, and the edges
    // count as inside.
    float left = GetPosition().x - GetBoundOffset().x;
    float top = GetPosition().y - GetBoundOffset().y;
    float px = static_cast<float>(x);
    float py = static_cast<float>(y);
    return px >= left && px <= left + GetSize().width && py >= top && py <= top + GetSize().height;
}

void GWTextBox::Draw(Application*, Graphics* graphics)
{
    Image* edge = m_theme != nullptr ? m_theme->GetThemeImage(EDGE_IMAGE) : nullptr;
    Image* middle = m_theme != nullptr ? m_theme->GetThemeImage(MIDDLE_IMAGE) : nullptr;
    int width = static_cast<int>(GetSize().width);
    float edgeWidth = WidthOf(edge);
    if (edge != nullptr) {
        graphics->DrawImage(edge, Vec3::Origin, Graphics::FLIP_NONE, Color::White);
        graphics->DrawImage(edge, Vec3(-(GetSize().width - edgeWidth), 0, 0), Graphics::FLIP_HORIZONTAL,
                            Color::White);
    }
    if (middle != nullptr && static_cast<float>(width) > 2 * edgeWidth) {
        graphics->DrawImageTiled(middle, Vec3(-edgeWidth, 0, 0),
                                 Size(static_cast<float>(width) - 2 * edgeWidth, HeightOf(middle)),
                                 Graphics::FLIP_NONE);
    }
    if (!m_font) {
        return;
    }

    SString text = GetText();
    float baseline = static_cast<float>(m_font->GetStringBaseline(text));
    float textHeight = static_cast<float>(m_font->GetStringHeight(text));
    // This puts the baseline at y 25 for any font: a baseline 12 below the text's top gives a top
    // of 13.
    float top = TEXT_OFFSET.y - baseline;
    // Set before the shift below, so the text slides while the visible window stays put. The extra
    // height at the bottom leaves room for the caret bar.
    graphics->SetClipTransformed(Rect(TEXT_OFFSET.x, top, GetSize().width - TEXT_RIGHT_MARGIN,
                                      top + textHeight + 3 + CURSOR_SIZE.height));

    // Keep the caret bar inside the field once the text before it is wider.
    float caretX = static_cast<float>(m_font->GetStringWidth(SString(m_text.data(), m_caret)));
    float room = (GetSize().width - TEXT_RIGHT_MARGIN) - TEXT_OFFSET.x;
    // In a box 200 wide the room is 170. With 190 pixels of text before the caret the shift is 170
    // - 200 = -30, and the bar ends exactly at the right margin.
    float shift = caretX + CURSOR_SIZE.width > room ? room - (caretX + CURSOR_SIZE.width) : 0;

    graphics->PushTransform();
    graphics->Translate(Vec3(shift, 0, 0));
    graphics->DrawString(text, m_font.Get(), Color::Black, Vec3(-TEXT_OFFSET.x, -top, 0));
    if (IsFocused()) {
        graphics->DrawRect(Color::Black, Vec3(-(TEXT_OFFSET.x + caretX), -(TEXT_OFFSET.y + 3), 0), CURSOR_SIZE);
    }
    graphics->PopTransform();
    // Without this the text's clip would stay in force for whatever is drawn next.
    graphics->ClearClip();
}

void Keystroke(Application* application, GWTextBox* box, KeyCode key, char character)
{
    switch (key) {
    case KEY_DELETE:
        box->ForwardDeleteCharacter(application);
        break;
    case KEY_BACKSPACE:
        box->DeleteCharacter(application);
        break;
    case KEY_RIGHT:
        box->MoveCursorRight(application);
        break;
    case KEY_LEFT:
        box->MoveCursorLeft(application);
        break;
    default:
        // A zero character means the key carries no text, so it leaves the box unchanged.
        if (character != 0) {
            box->AddCharacter(application, character);
        }
        break;
    }
}
