// A small program on the real application for the text box window test: a
// white screen with one focused text box from the game screen's theme
// images. It reports "ready" once the box is shown, and the whole text as
// "text <contents>" after every change, on standard output.
//   The box is at (100, 100), 300 wide.

#include <cstdio>

#include "HarnessSupport.h"
#include "app/sdl/SDLApplication.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWEventHandler.h"
#include "gw/GWPanel.h"
#include "gw/GWTextBox.h"
#include "util/Color.h"

namespace {

class TextReporter final : public GWEventHandler {
public:
    explicit TextReporter(GWTextBox* box) : m_box(box) {}
    void OnChanged() override
    {
        std::printf("text %s\n", m_box->GetText().GetText());
        std::fflush(stdout);
    }

private:
    GWTextBox* m_box;  // holds this handler
};

}  // namespace

int main(int argc, char** argv)
{
    SDLApplication application(argc, argv, "Glorp Text Box", 800, 600);
    Theme* theme = application.GetTheme();
    // The game screen's group holds the text field's images.
    AssetGroup* group = theme->GetAssetGroup(STATE_GAMEPLAY);
    application.GetAssetLoader()->LoadGroup(group, nullptr);
    application.GetAssetLoader()->WaitForLoad(group);

    RefPtr<Font> font;
    font.Own(application.GetGraphics()->CreateFont("VeraBd.ttf", 14));
    RefPtr<GWTextBox> box = MakeRef<GWTextBox>(theme, font.Get());
    box->SetPosition(Vec3(100, 100, 0));
    box->SetSize(Size(300, 0));
    box->AddEventHandler(MakeRef<TextReporter>(box.Get()).Get());
    RefPtr<GWPanel> panel = MakeRef<GWPanel>();
    panel->AddControl(box.Get());

    application.PushDrawHandler(MakeRef<WhiteScreen>().Get());
    application.PushDrawHandler(panel.Get());
    application.PushInputHandler(panel.Get());
    box->Focus(&application);
    std::printf("ready\n");
    std::fflush(stdout);
    application.Run();
    box->LostFocus(&application);
    return 0;
}
