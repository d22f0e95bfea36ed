#pragma once

// The tabs of one window, keeping exactly the chosen page shown. Owned by
// the window beside its tabs; neither owns the other.

#include <vector>

#include "util/SString.h"
#include "util/Vec3.h"

class GWTab;

class TabGroup {
public:
    TabGroup() = default;
    TabGroup(const TabGroup&) = delete;
    TabGroup& operator=(const TabGroup&) = delete;
    // The tabs may outlive the group in their panel: they forget it.
    ~TabGroup();

    // Places the tab and makes it one of the group; the caller adds the tab
    // to its panel.
    void AddTab(GWTab* tab, const Vec3& position);
    // Takes a tab that goes out of the group.
    void RemoveTab(GWTab* tab);
    // Enables the tab, then disables every other one in the order added.
    void EnableTab(GWTab* tab);
    // Enables every tab of that name and disables every other one, in the
    // order added; an unknown name hides every page.
    void EnableTab(SString name);
    const std::vector<GWTab*>& GetTabs() const { return m_tabs; }

private:
    std::vector<GWTab*> m_tabs;  // each tab leaves the group as it goes
};
