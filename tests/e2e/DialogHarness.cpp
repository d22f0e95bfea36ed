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

// Where the box puts its buttons: a row centred under the message, both
// 12 pixels inside the frame's face, the whole centred on the screen 3
// pixels low (the message's top line has a capital, so it starts at 0).
void SayButtonCentres(Application* application)
{
    Graphics* graphics = application->GetGraphics();
    RefPtr<Font> font;
    font.Own(graphics->CreateFont("VeraBd.ttf", 12));
    Image* cap = application->GetTheme()->GetThemeImage(247);
    int yes = font->GetStringWidth("Yes") + 2 * cap->GetWidth();
    int no = font->GetStringWidth("No") + 2 * cap->GetWidth();
    int rowWidth = yes + 5 + no;
    int width = std::max(rowWidth, font->GetStringWidth(MESSAGE));
    float rowTop = static_cast<float>(font->GetStringHeight("Hg") + 12);
    float buttonHeight = static_cast<float>(cap->GetHeight());
    float left = -12;
    float top = -12;
    float right = static_cast<float>(width) + 12;
    float bottom = rowTop + buttonHeight + 12;
    float offsetX = 400 - (right - left) / 2 - left;
    float offsetY = 300 - (bottom - top) / 2 - top + 3;
    float rowLeft = offsetX + static_cast<float>((width - rowWidth) / 2);
    float rowY = offsetY + rowTop + buttonHeight / 2;
    Say("box %d %d %d %d", static_cast<int>(rowLeft + static_cast<float>(yes) / 2), static_cast<int>(rowY),
        static_cast<int>(rowLeft + static_cast<float>(yes + 5) + static_cast<float>(no) / 2), static_cast<int>(rowY));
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
