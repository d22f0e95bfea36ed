/*
 * Switches pages by enabling and disabling tabs held as plain pointers, so a tab must be removed
 * before it is destroyed.
 */
#include "gw/TabGroup.h"

#include <algorithm>

#include "gw/GWTab.h"

TabGroup::~TabGroup()
{
    for (GWTab* tab : m_tabs) {
        tab->SetTabGroup(nullptr);
    }
}

void TabGroup::AddTab(GWTab* tab, const Vec3& position)
{
    tab->SetPosition(position);
    tab->SetTabGroup(this);
    m_tabs.push_back(tab);
}

void TabGroup::RemoveTab(GWTab* tab)
{
    // Removes every entry for the tab; one that is not listed changes nothing.
    m_tabs.erase(std::remove(m_tabs.begin(), m_tabs.end(), tab), m_tabs.end());
}

void TabGroup::EnableTab(GWTab* tab)
{
    tab->EnableTab();
    // A copy keeps the loop valid if disabling a tab alters the list.
    std::vector<GWTab*> tabs = m_tabs;
    for (GWTab* other : tabs) {
        if (other != tab) {
            other->DisableTab();
        }
    }
}

void TabGroup::EnableTab(SString name)
{
    std::vector<GWTab*> tabs = m_tabs;
    for (GWTab* tab : tabs) {
        if (tab->GetTabName() == name) {
            tab->EnableTab();
        } else {
            tab->DisableTab();
        }
    }
}
