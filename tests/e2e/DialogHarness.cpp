// A small program on the real application for the message-box window test:
// a white screen with the main menu's art loaded, reporting on standard
// output what reaches the input stack below any dialog.
//   key m shows a Yes/No message box through GWMessageBox::Show and prints
//   "box <yes x> <yes y> <no x> <no y>": the buttons' centres in logical
//   pixels, measured with the same font and button art the box uses; the
//   answer is printed as "yes" or "no".

#include <algorithm>

#include "app/InputHandler.h"
#include "app/sdl/SDLApplication.h"
#include "asset/AssetLoader.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/GWEventHandler.h"
#include "gw/GWMessageBox.h"

#include "HarnessSupport.h"

namespace {

const char* const TITLE = "Question";
const char* const MESSAGE = "Go on with the game?";

class Answer final : public GWEventHandler {
public:
    explicit Answer(const char* text) : m_text(text) {}
    void OnClick(Application*, MouseButton) override { Say(m_text); }

private:
    const char* m_text;
};

// Where the box puts its buttons: a row under the message, the message
// centred over it, the whole centred on the screen 3 pixels low.
void SayButtonCentres(Application* application)
{
    Graphics* graphics = application->GetGraphics();
    RefPtr<Font> font;
    font.Own(graphics->CreateFont("VeraBd.ttf", 12));
    RefPtr<Font> titleFont;
    titleFont.Own(graphics->CreateFont("VeraBd.ttf", 14));
    Image* cap = application->GetTheme()->GetThemeImage(247);
    float yes = static_cast<float>(font->GetStringWidth("Yes") + 2 * cap->GetWidth());
    float no = static_cast<float>(font->GetStringWidth("No") + 2 * cap->GetWidth());
    float buttonHeight = static_cast<float>(cap->GetHeight());
    float messageWidth = static_cast<float>(font->GetStringWidth(MESSAGE));
    float messageHeight = static_cast<float>(font->GetStringHeight(MESSAGE));
    float rowEnd = yes + 5 + no;
    float messageLeft = static_cast<float>(static_cast<int>(rowEnd + 5) / 2) - messageWidth / 2;
    float left = std::min(0.0f, messageLeft);
    float right = std::max(rowEnd, messageLeft + messageWidth);
    right = std::max(right, left + static_cast<float>(titleFont->GetStringWidth(TITLE)));
    float top = 5;
    float bottom = messageHeight + 10 + buttonHeight;
    float offsetX = 400 - (right - left) / 2 - left;
    float offsetY = 300 - (bottom - top) / 2 - top + 3;
    float rowY = offsetY + messageHeight + 10 + buttonHeight / 2;
    Say("box %d %d %d %d", static_cast<int>(offsetX + yes / 2), static_cast<int>(rowY),
        static_cast<int>(offsetX + yes + 5 + no / 2), static_cast<int>(rowY));
}

class Reporter final : public InputHandler {
public:
    bool OnKeyPressed(Application* application, KeyCode key, char character, KeyModifier) override
    {
        Say("key %d", key);
        if (character == 'm') {
            GWMessageBox::Show(application, TITLE, MESSAGE, GWMessageBox::OK_BUTTON | GWMessageBox::CANCEL_BUTTON |
                               GWMessageBox::YES_NO, MakeRef<Answer>("yes").Get(), MakeRef<Answer>("no").Get());
            SayButtonCentres(application);
        }
        return true;
    }
    bool OnMousePressed(Application*, MouseButton button, KeyModifier) override
    {
        Say("press %d", button);
        return true;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    SDLApplication application(argc, argv, "Glorp Dialog Harness", 800, 600);
    AssetGroup* art = application.GetTheme()->GetAssetGroup(STATE_MAIN_MENU);
    application.GetAssetLoader()->LoadGroup(art, nullptr);
    application.GetAssetLoader()->WaitForLoad(art);
    return RunHarness(&application, MakeRef<Reporter>().Get());
}
