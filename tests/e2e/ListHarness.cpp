// A small program on the real application for the list window test: a list
// of 30 text items ("Item 0" to "Item 29", 24 high, in a 300 by 240 area at
// (100, 100)) with its scroll bar at (400, 100), over a white screen. It
// reports on standard output:
//   "over Item N"      the pointer came over an item
//   "selected Item N"  a click selected it
//   "view Y ball B"    a frame drew the first item at y = Y and the ball at
//                      B (bar-local), when either changed

#include <cstdio>
#include <memory>

#include "HarnessSupport.h"
#include "app/sdl/SDLApplication.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWEventHandler.h"
#include "gw/GWListBox.h"
#include "gw/GWPanel.h"
#include "gw/GWScrollArrow.h"
#include "gw/GWScrollbar.h"
#include "gw/StringListBoxItem.h"
#include "util/Color.h"

namespace {

class ItemReporter final : public GWEventHandler {
public:
    ItemReporter(GWListBox* list, StringListBoxItem* item) : m_list(list), m_item(item) {}
    void OnMouseOver(Application*) override
    {
        std::printf("over %s\n", m_item->GetString().GetText());
        std::fflush(stdout);
    }
    void OnClick(Application*, MouseButton) override
    {
        StringListBoxItem* selected = static_cast<StringListBoxItem*>(m_list->GetSelected());
        std::printf("selected %s\n", selected != nullptr ? selected->GetString().GetText() : "none");
        std::fflush(stdout);
    }

private:
    GWListBox* m_list;          // both live as long as the program
    StringListBoxItem* m_item;
};

// Drawn before the panel (it is newer), to report where the list stands.
class ViewReporter final : public DrawHandler {
public:
    ViewReporter(GWListBox* list, GWScrollbar* bar) : m_list(list), m_bar(bar) {}
    bool OnDraw(Application*, Graphics*) override
    {
        int view = static_cast<int>(m_list->GetItems().front()->GetItemPosition().y);
        int ball = static_cast<int>(m_bar->GetScrollBall()->GetPosition().y);
        if (view != m_view || ball != m_ball) {
            m_view = view;
            m_ball = ball;
            std::printf("view %d ball %d\n", view, ball);
            std::fflush(stdout);
        }
        return false;
    }

private:
    GWListBox* m_list;  // both live as long as the program
    GWScrollbar* m_bar;
    int m_view = 0;
    int m_ball = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    SDLApplication application(argc, argv, "Glorp List Harness", 800, 600);
    // The theme finds its images by path, so a group of just the scroll
    // bar's three loads quicker than the main menu's whole group.
    std::unique_ptr<AssetGroup> group(application.GetAssetLoader()->CreateGroup());
    const char* files[] = {"scrollbar_end.png", "scrollbar_middle.png", "scroll_ball.png"};
    for (const char* file : files) {
        group->Add(SString(THEME_ROOT) + "default/Images/" + file, AssetGroup::PACKAGE_MEMBER);
    }
    application.GetAssetLoader()->LoadGroup(group.get(), nullptr);
    application.GetAssetLoader()->WaitForLoad(group.get());

    RefPtr<Font> font;
    font.Own(application.GetGraphics()->CreateFont("VeraBd.ttf", 14));
    RefPtr<GWPanel> panel = MakeRef<GWPanel>();
    RefPtr<GWListBox> list;
    list.Own(new GWListBox(&application, panel.Get(), Vec3(100, 100, 0), Size(300, 240)));
    list->SetSpacingVecRow(Vec3(0, 24, 0));
    panel->AddControl(list.Get());
    RefPtr<GWScrollbar> bar;
    bar.Own(new GWScrollbar(&application));
    bar->SetScrollable(list.Get());
    bar->ChangeScrollbarLengthAndPosition(Vec3(400, 100, 0), Size(13, 240));
    panel->AddControl(bar.Get());
    panel->AddControl(bar->GetGWScrollArrowUp());
    panel->AddControl(bar->GetGWScrollArrowDown());
    for (int i = 0; i < 30; ++i) {
        RefPtr<StringListBoxItem> item;
        item.Own(new StringListBoxItem(list.Get(), SString("Item ", SString(i)), font.Get(), Color::Black,
                                       Size(300, 24)));
        item->SetOverColor(Color(0.8f, 0.8f, 0.8f, 1.0f));
        item->SetSelectedColor(Color(0.5f, 0.6f, 1.0f, 1.0f));
        item->AddEventHandler(MakeRef<ItemReporter>(list.Get(), item.Get()).Get());
        list->AddGWListBoxItem(item.Get());
    }

    application.PushDrawHandler(MakeRef<WhiteScreen>().Get());
    application.PushDrawHandler(panel.Get());
    application.PushInputHandler(panel.Get());
    list->Changed();  // shown: laid out from the top, with the wheel
    application.PushDrawHandler(MakeRef<ViewReporter>(list.Get(), bar.Get()).Get());
    std::printf("ready\n");
    std::fflush(stdout);
    application.Run();
    // The list's wheel and the panel go before the list and its bar, and
    // all of them before the images.
    application.ClearHandlers();
    panel = nullptr;
    list = nullptr;
    bar = nullptr;
    group.reset();
    return 0;
}
