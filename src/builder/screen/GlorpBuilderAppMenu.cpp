/*
 * Builds the one-menu bar of the builder screen. BuildAppMenu runs from the constructor, so
 * GetMenuBar has a bar to give as soon as the object exists. Each item carries its own handler:
 * the save item leads through GBSaveAppHandler to ShowBuilderSaveDialog with a file handler made
 * here, and the exit item leads to QuitMenuHandler.
 */
#include "builder/screen/GlorpBuilderAppMenu.h"

#include "app/AppMenuBar.h"
#include "app/AppMenuItem.h"
#include "app/AppSubMenu.h"
#include "app/Application.h"
#include "app/MenuHandler.h"
#include "app/QuitMenuHandler.h"
#include "builder/screen/CustomGlorpSetFileHandler.h"

namespace {

class GBSaveAppHandler final : public MenuHandler {
public:
    explicit GBSaveAppHandler(CustomGlorpSetFileHandler* handler) : m_handler(handler) {}
    void OnMenuSelect(Application* application) override { ShowBuilderSaveDialog(application, m_handler.Get()); }

private:
    ~GBSaveAppHandler() override = default;
    RefPtr<CustomGlorpSetFileHandler> m_handler;
};

RefPtr<AppMenuItem> MakeItem(AppMenuBar* bar, const char* text, MenuHandler* handler)
{
    RefPtr<AppMenuItem> item;
    item.Own(bar->CreateMenuItem());
    item->SetText(text);
    item->SetMenuHandler(handler);
    return item;
}

}  // namespace

GlorpBuilderAppMenu::GlorpBuilderAppMenu(Application* application, GlorpBuilderState* state, GlorpBuilder* builder)
    : m_state(state), m_builder(builder)
{
    BuildAppMenu(application);
}

GlorpBuilderAppMenu::~GlorpBuilderAppMenu() = default;

void GlorpBuilderAppMenu::BuildAppMenu(Application* application)
{
    m_bar.Own(application->CreateMenuBar());
    RefPtr<AppSubMenu> file;
    file.Own(m_bar->CreateSubMenu());
    file->SetText(S_BUILDER_FILE_MENU_TEXT);
    RefPtr<CustomGlorpSetFileHandler> saver = MakeRef<CustomGlorpSetFileHandler>(m_builder, application);
    // The reference MakeRef returns ends with this statement, so the item has to keep its own
    // reference to the handler. The handler in turn holds saver, which is only a local here.
    RefPtr<AppMenuItem> save = MakeItem(m_bar.Get(), S_BUILDER_SAVE_TEXT, MakeRef<GBSaveAppHandler>(saver.Get()).Get());
    RefPtr<AppMenuItem> exit = MakeItem(m_bar.Get(), S_BUILDER_EXIT_TEXT, MakeRef<QuitMenuHandler>().Get());
    file->AddMenuItem(save.Get());
    file->AddMenuItem(exit.Get());
    m_bar->AddSubMenu(file.Get());
}
