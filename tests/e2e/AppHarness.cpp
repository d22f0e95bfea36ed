// A small program on the real application for the window tests: it fills
// the game area white, reports what reaches the input stack on standard
// output, and offers a few commands.
//   keys: o opens a file panel (a cancel opens the next one from the
//   callback, once), s a save panel for .gpz files, c captures the mouse,
//   r releases it.
//   menus: File > Exit, Window > Reset Window Size.

#include <cstdio>

#include "app/AppMenuBar.h"
#include "app/AppMenuItem.h"
#include "app/AppSubMenu.h"
#include "app/FileSelectHandler.h"
#include "app/InputHandler.h"
#include "app/MenuHandler.h"
#include "app/QuitMenuHandler.h"
#include "app/sdl/SDLApplication.h"

#include "HarnessSupport.h"

namespace {

class Panels final : public FileSelectHandler {
public:
    explicit Panels(Application* application) : m_application(application) {}
    void OnFileSelected(SString path) override
    {
        std::printf("selected %s\n", path.GetText());
        std::fflush(stdout);
    }
    void OnFileSelectCancel() override
    {
        ++m_cancels;
        Say("cancel %d", m_cancels);
        if (m_cancels == 1) {
            m_application->ShowFileOpenDialog("Choose Another Harness File", "png|jpg", this);
        }
    }

private:
    Application* m_application;  // outlives the panels it opens
    int m_cancels = 0;
};

class Reporter final : public InputHandler {
public:
    bool OnKeyPressed(Application* application, KeyCode key, char character, KeyModifier) override
    {
        Say("key %d %d", key, character);
        if (character == 'o') {
            RefPtr<Panels> panels = MakeRef<Panels>(application);
            application->ShowFileOpenDialog("Choose a Harness File", "*", panels.Get());
        } else if (character == 's') {
            RefPtr<Panels> panels = MakeRef<Panels>(application);
            application->ShowFileSaveDialog("Save a Harness File", "gpz", panels.Get());
        } else if (character == 'c') {
            application->CaptureMouse(true);
        } else if (character == 'r') {
            application->CaptureMouse(false);
        }
        return true;
    }
    bool OnMousePressed(Application*, MouseButton button, KeyModifier) override
    {
        Say("press %d", button);
        return true;
    }
    bool OnMouseMoved(Application*, int x, int y, int dx, int dy) override
    {
        Say("move %d %d %d %d", x, y, dx, dy);
        return true;
    }
};

class ResetSize final : public MenuHandler {
public:
    void OnMenuSelect(Application* application) override
    {
        application->ResetWindowSize();
        Say("reset");
    }
};

RefPtr<AppMenuItem> AddItem(AppMenuBar* bar, AppSubMenu* menu, const char* text, MenuHandler* handler)
{
    RefPtr<AppMenuItem> item;
    item.Own(bar->CreateMenuItem());
    item->SetText(text);
    item->SetMenuHandler(handler);
    menu->AddMenuItem(item.Get());
    return item;
}

}  // namespace

int main(int argc, char** argv)
{
    SDLApplication application(argc, argv, "Glorp Harness", 800, 600);
    RefPtr<AppMenuBar> bar;
    bar.Own(application.CreateMenuBar());
    RefPtr<AppSubMenu> file;
    file.Own(bar->CreateSubMenu());
    file->SetText("File");
    AddItem(bar.Get(), file.Get(), "Exit", MakeRef<QuitMenuHandler>().Get());
    RefPtr<AppSubMenu> window;
    window.Own(bar->CreateSubMenu());
    window->SetText("Window");
    AddItem(bar.Get(), window.Get(), "Reset Window Size", MakeRef<ResetSize>().Get());
    bar->AddSubMenu(file.Get());
    bar->AddSubMenu(window.Get());
    application.SetMenuBar(bar.Get());

    return RunHarness(&application, MakeRef<Reporter>().Get());
}
