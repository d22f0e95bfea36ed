/*
 * Checks tabbed pages from three sides: the group that switches them, the headers that are clicked
 * on a panel, and the controls that appear and vanish with their page. The fixture puts three
 * headers on one panel and gives each page a logging control, so both visibility and the order of
 * announcements can be read back. Tests switch through the group, by pointer or by name, or by a
 * click sent through the panel. The last two cover a page holding a list with a scrollbar, and a
 * group and its tabs being destroyed in either order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gw/GWListBox.h"
#include "gw/GWTab.h"
#include "gw/ScrollFixture.h"
#include "gw/StringListBoxItem.h"
#include "gw/TabGroup.h"

namespace {

// A header with a name, 80 by 20.
class NamedTab final : public GWTab {
public:
    explicit NamedTab(SString name)
    {
        SetTabName(name);
        SetSize(Size(80, 20));
    }

private:
    // Private, so a tab cannot sit on the stack or be deleted directly: it has to be held through
    // a RefPtr.
    ~NamedTab() override = default;
};

// Three pages "General", "Sound" and "Pieces", their headers at the top,
// each with one control of its own that logs what it hears.
class GWTabTest : public ::testing::Test, public ScrollFixture {
protected:
    GWTabTest()
    {
        const char* names[] = {"General", "Sound", "Pieces"};
        for (int i = 0; i < 3; ++i) {
            RefPtr<NamedTab> tab = MakeRef<NamedTab>(names[i]);
            // Page controls are handed to the tab alone, yet the panel finds them once they are
            // shown, so the tab has to know its panel.
            tab->SetPanel(panel.Get());
            // The three controls share one spot, which works because at most one page is shown at
            // a time.
            RefPtr<TestControl> control =
                MakeRef<TestControl>(&log, std::string(names[i]) + " control", Vec3(100, 100, 0), Size(50, 50));
            // The control logs the mouse calls it gets but not changes, so the "control changed"
            // lines come from this handler under the same name.
            control->AddEventHandler(MakeRef<LoggingHandler>(&log, std::string(names[i]) + " control").Get());
            tab->Add(control.Get());
            tab->AddEventHandler(MakeRef<LoggingHandler>(&log, names[i]).Get());
            // Headers start at x 100, 190 and 280. Being 80 wide, they leave gaps of 10.
            group.AddTab(tab.Get(), Vec3(static_cast<float>(100 + 90 * i), 50, 0));
            // The header itself goes onto the panel separately, or clicks would not reach it.
            panel->AddControl(tab.Get());
            tabs.push_back(tab);
            controls.push_back(control);
        }
    }
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (const RefPtr<TestControl>& control : controls) {
            shown.push_back(control->IsVisible());
        }
        return shown;
    }
    void ClickAt(int x, int y)
    {
        MoveTo(x, y);
        Press(MOUSE_LEFT);
        Release(MOUSE_LEFT);
    }

    // Members are destroyed in reverse order, so the vectors let go of the tabs before the group
    // goes. A tab that something else still holds outlives the group, a case the last test covers.
    TabGroup group;
    std::vector<RefPtr<NamedTab>> tabs;
    std::vector<RefPtr<TestControl>> controls;
};

TEST_F(GWTabTest, PageControlsStayHiddenUntilThePageIsEnabled)
{
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    group.EnableTab(tabs[0].Get());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(tabs[0]->IsEnabled());

    // Added to the shown page, a control waits for the next enable.
    RefPtr<TestControl> late = MakeRef<TestControl>(&log, "late", Vec3(200, 100, 0), Size(50, 50));
    tabs[0]->Add(late.Get());
    EXPECT_FALSE(late->IsVisible());
    // The point lies inside the late control, which spans 200 to 250 and 100 to 150, and outside
    // the fixture's own, so a hidden control is not found by the panel.
    EXPECT_EQ(panel->FindControlAt(210, 110), nullptr);
    // The page is already enabled. Enabling it again is what shows the control added since.
    tabs[0]->EnableTab();
    EXPECT_TRUE(late->IsVisible());
    EXPECT_EQ(panel->FindControlAt(210, 110), late.Get());
    // Newest first.
    EXPECT_EQ(tabs[0]->GetControls().front(), late.Get());
}

TEST_F(GWTabTest, SwitchingAnnouncesEveryPageAfterItsControls)
{
    log.clear();
    // The chosen page speaks first although it was added second, then the others follow in the
    // order they were added. Pieces was hidden and stays hidden, but announces too.
    group.EnableTab(tabs[1].Get());
    EXPECT_EQ(log, (EventLog{"Sound control changed", "Sound changed", "General control changed", "General changed",
                             "Pieces control changed", "Pieces changed"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(GWTabTest, EnableByNameShowsThatPageOrNone)
{
    group.EnableTab(SString("Pieces"));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(tabs[2]->IsEnabled());
    EXPECT_EQ(tabs[2]->GetTabName(), "Pieces");
    log.clear();
    // No page has this name, so the shown one is hidden and nothing replaces it.
    group.EnableTab(SString("Music"));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(tabs[2]->IsEnabled());
    EXPECT_EQ(log.size(), 6u) << "every page still hears the switch";
}

TEST_F(GWTabTest, ClickingAHeaderSwitchesOnlyToAnotherPage)
{
    group.EnableTab(tabs[0].Get());
    // Taken after the enable, so a repaint asked for by that switch does not blur the comparison.
    int repaints = app.GetRepaintCount();
    ClickAt(110, 55);  // the shown page's header
    // The click line being last means that no change followed it: a click on the shown page's
    // header switches nothing.
    EXPECT_EQ(log.back(), "General click 1");
    EXPECT_EQ(std::count(log.begin(), log.end(), "General changed"), 1) << "only from the first enable";
    EXPECT_EQ(app.GetRepaintCount(), repaints);

    log.clear();
    ClickAt(200, 55);  // "Sound"
    // The pointer still rests on "General" from the first click, hence the "out". The click is
    // logged before the switch it causes.
    EXPECT_EQ(log, (EventLog{"General out", "Sound over", "Sound press 1", "Sound release 1", "Sound click 1",
                             "Sound control changed", "Sound changed", "General control changed",
                             "General changed", "Pieces control changed", "Pieces changed"}));
    EXPECT_GT(app.GetRepaintCount(), repaints);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(GWTabTest, ShowingAPageWithAListLaysItOutAndTakesTheWheel)
{
    RefPtr<GWListBox> list;
    list.Own(new GWListBox(&app, panel.Get(), Vec3(100, 200, 0), Size(200, 100)));
    list->SetSpacingVecRow(Vec3(0, 30, 0));
    RefPtr<GWScrollbar> bar;
    bar.Own(new GWScrollbar(&app));
    bar->SetScrollable(list.Get());
    bar->ChangeScrollbarLengthAndPosition(Vec3(300, 200, 0), Size(13, 100));
    // The list and its scrollbar both belong to the page, but the item belongs to the list and
    // follows the list's visibility.
    tabs[2]->Add(list.Get());
    tabs[2]->Add(bar.Get());
    RefPtr<StringListBoxItem> item;
    item.Own(new StringListBoxItem(list.Get(), "Classic", font.Get(), Color::White, Size(200, 24)));
    list->AddGWListBoxItem(item.Get());

    group.EnableTab(tabs[2].Get());
    EXPECT_TRUE(item->IsVisible());
    EXPECT_EQ(item->GetPosition(), Vec3(100, 200, 1));
    // One handler remains when the page is hidden, as the end of the test shows. The shown list
    // adds the second and has to take it away again, or a hidden list would still get the wheel.
    EXPECT_EQ(InputHandlerCount(), 2u) << "the list's wheel";
    group.EnableTab(tabs[0].Get());
    EXPECT_FALSE(item->IsVisible());
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(InputHandlerCount(), 1u);
}

TEST_F(GWTabTest, GroupAndTabsMayGoInEitherOrder)
{
    {
        TabGroup other;
        RefPtr<NamedTab> lone = MakeRef<NamedTab>("Lone");
        other.AddTab(lone.Get(), Vec3(400, 50, 0));
        RefPtr<NamedTab> keeper = MakeRef<NamedTab>("Keeper");
        other.AddTab(keeper.Get(), Vec3(500, 50, 0));
        // This drops the last reference, so the group does not keep its tabs alive.
        lone = nullptr;  // the tab goes first and leaves its group
        ASSERT_EQ(other.GetTabs().size(), 1u);
        other.EnableTab(SString("Keeper"));
        EXPECT_TRUE(keeper->IsEnabled());
        // Keeps the tab alive past this block, where the group is destroyed.
        tabs.push_back(keeper);
    }
    // The group went first: a click on its tab only runs the handlers.
    RefPtr<NamedTab> orphan = tabs.back();
    tabs.pop_back();
    EXPECT_EQ(orphan->GetTabGroup(), nullptr);
    panel->AddControl(orphan.Get());
    // The tab was left enabled by its group, so without this the final check could not tell
    // whether the click enabled it.
    orphan->DisableTab();
    ClickAt(510, 55);
    EXPECT_FALSE(orphan->IsEnabled());
}

}  // namespace
