// A small program on the real application for the widget window test: a
// white screen with a panel of themed push buttons from the package and,
// below them, the bar images of each look drawn as plain images for the
// test to compare the buttons' pixels with. It reports "ready" once the
// buttons are shown, and every event a button's handler hears as
// "<event> <caption>" on standard output.
//   "Ok" at (100, 100), "Cancel" at (300, 100); the references in rows:
//   end caps at y 300 and middles at y 400, normal at x 100, rollover at
//   x 150, down at x 200.

#include <cstdio>

#include "HarnessSupport.h"
#include "app/sdl/SDLApplication.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWButton.h"
#include "gw/GWEventHandler.h"
#include "gw/GWImage.h"
#include "gw/GWPanel.h"
#include "util/Color.h"

namespace {

class Reporter final : public GWEventHandler {
public:
    explicit Reporter(const char* caption) : m_caption(caption) {}
    void OnMouseOver(Application*) override { Say("over"); }
    void OnMouseOut(Application*) override { Say("out"); }
    void OnMousePressed(Application*, MouseButton) override { Say("press"); }
    void OnMouseReleased(Application*, MouseButton) override { Say("release"); }
    void OnClick(Application*, MouseButton) override { Say("click"); }

private:
    void Say(const char* event)
    {
        std::printf("%s %s\n", event, m_caption);
        std::fflush(stdout);
    }

    const char* m_caption;  // a literal
};

void AddButton(GWPanel* panel, Theme* theme, Font* font, const char* caption, Vec3 position)
{
    RefPtr<GWButton> button;
    button.Own(new GWButton(theme, font));
    button->SetText(caption);
    button->SetPosition(position);
    button->AddEventHandler(MakeRef<Reporter>(caption).Get());
    panel->AddControl(button.Get());
}

void AddReference(GWPanel* panel, Image* image, Vec3 position)
{
    RefPtr<GWImage> reference;
    reference.Own(new GWImage(image));
    reference->SetPosition(position);
    panel->AddControl(reference.Get());
}

}  // namespace

int main(int argc, char** argv)
{
    SDLApplication application(argc, argv, "Glorp Widgets", 800, 600);
    Theme* theme = application.GetTheme();
    // The main menu's group holds the bar images.
    AssetGroup* group = theme->GetAssetGroup(STATE_MAIN_MENU);
    application.GetAssetLoader()->LoadGroup(group, nullptr);
    application.GetAssetLoader()->WaitForLoad(group);

    RefPtr<Font> font;
    font.Own(application.GetGraphics()->CreateFont("VeraBd.ttf", 14));
    RefPtr<GWPanel> panel;
    panel.Own(new GWPanel());
    AddButton(panel.Get(), theme, font.Get(), "Ok", Vec3(100, 100, 0));
    AddButton(panel.Get(), theme, font.Get(), "Cancel", Vec3(300, 100, 0));
    for (int look = 0; look < 3; ++look) {
        float x = 100.0f + 50.0f * static_cast<float>(look);
        AddReference(panel.Get(), theme->GetThemeImage(247 + 2 * look), Vec3(x, 300, 0));
        AddReference(panel.Get(), theme->GetThemeImage(248 + 2 * look), Vec3(x, 400, 0));
    }

    application.PushDrawHandler(MakeRef<WhiteScreen>().Get());
    application.PushDrawHandler(panel.Get());
    application.PushInputHandler(panel.Get());
    std::printf("ready\n");
    std::fflush(stdout);
    application.Run();
    return 0;
}
