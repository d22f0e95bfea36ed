#pragma once

// One page of a tabbed window: a hot area (subclasses draw the header)
// that shows or hides its page's controls together. Clicking the header of
// a page that is not shown switches its TabGroup to it.

#include <vector>

#include "gw/GWControl.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class GWPanel;
class TabGroup;

class GWTab : public GWControl {
public:
    GWTab();

    // The panel the page's controls go into; set before the first Add.
    void SetPanel(GWPanel* panel) { m_panel = panel; }
    void SetTabGroup(TabGroup* group) { m_tabGroup = group; }
    TabGroup* GetTabGroup() const { return m_tabGroup; }
    // Adds the control to the panel, hidden until the page is next enabled.
    void Add(GWControl* control);
    // Shows (or hides) the page's controls, newest first, each followed by
    // its Changed, then marks the page and announces it through Changed.
    void EnableTab();
    void DisableTab();
    bool IsEnabled() const { return m_enabled; }
    SString GetTabName() const { return m_name; }
    const std::vector<RefPtr<GWControl>>& GetControls() const { return m_controls; }

    // GWControl: the handlers hear the click first; a page not shown then
    // becomes the shown one.
    void Click(Application* application, MouseButton button) override;
    // The plain tab is an invisible hot area.
    void Draw(Application* application, Graphics* graphics) override;

protected:
    // Leaves the group, which may outlive the tab.
    ~GWTab() override;

    void SetTabName(SString name) { m_name = name; }

private:
    void ShowControls(bool visible);

    // Newest first; counted, so a page never reaches a control that is gone.
    std::vector<RefPtr<GWControl>> m_controls;
    GWPanel* m_panel = nullptr;  // the window's, alive as long as its tabs
    bool m_enabled = false;
    TabGroup* m_tabGroup = nullptr;  // null once the group is gone
    SString m_name;
};
