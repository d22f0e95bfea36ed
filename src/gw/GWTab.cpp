/*
 * Shows and hides a page's controls together and, on a click, asks the tab group to switch to this
 * page if it is not the shown one.
 */
#include "gw/GWTab.h"

#include "app/Application.h"
#include "gw/GWPanel.h"
#include "gw/TabGroup.h"

GWTab::GWTab() = default;

GWTab::~GWTab()
{
    if (m_tabGroup != nullptr) {
        m_tabGroup->RemoveTab(this);
    }
}

void GWTab::Add(GWControl* control)
{
    m_controls.insert(m_controls.begin(), RefPtr<GWControl>(control));
    control->SetVisible(false);
    m_panel->AddControl(control);
}

void GWTab::ShowControls(bool visible)
{
    std::vector<RefPtr<GWControl>> controls = m_controls;  // a Changed may add to the page
    for (const RefPtr<GWControl>& control : controls) {
        control->SetVisible(visible);
        control->Changed();
    }
}

void GWTab::EnableTab()
{
    ShowControls(true);
    m_enabled = true;
    Changed();
}

void GWTab::DisableTab()
{
    ShowControls(false);
    m_enabled = false;
    Changed();
}

void GWTab::Click(Application* application, MouseButton button)
{
    // The click's handlers may release the last other reference to the tab, and its members are
    // still read after them.
    RefPtr<GWTab> keep(this);
    GWControl::Click(application, button);
    if (!m_enabled && m_tabGroup != nullptr) {
        m_tabGroup->EnableTab(this);
        application->Repaint();
    }
}

void GWTab::Draw(Application*, Graphics*) {}
