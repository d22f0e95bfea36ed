/*
 * Builds the window's panel and pages anew at each showing and drops them at each hiding, while
 * the font, the veil and the controller stay. Show fills the panel before it pushes the handlers,
 * and Hide removes the handlers before it drops what they point to. OK and Cancel do not hide
 * anything themselves: they put the controller on the update list, and its next pass saves if OK
 * has set the store's flag and then calls Hide.
 */
#include "prefs/PreferenceWindow.h"

#include "app/Application.h"
#include "app/GameState.h"
#include "asset/GameStateName.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWButton.h"
#include "gw/GWPanel.h"
#include "gw/ImageMeasure.h"
#include "gw/TabGroup.h"
#include "prefs/AppearancePrefs.h"
#include "prefs/BackgroundPrefs.h"
#include "prefs/GeneralPref.h"
#include "prefs/GWPreferenceTab.h"
#include "prefs/PreferenceController.h"
#include "prefs/PreferenceView.h"
#include "prefs/PuzzlePref.h"
#include "prefs/SoundPref.h"
#include "records/Preference.h"

PreferenceWindow::PreferenceWindow(Application* application) : m_application(application)
{
    m_controller = MakeRef<PreferenceController>(this);
}

PreferenceWindow::~PreferenceWindow()
{
    // Hiding comes first, while the controller is still there. The controller is counted and can
    // outlive this window, as when a pass holds it, so Detach clears its pointer back before it
    // leaves the update list.
    Hide();
    m_controller->Detach();
    m_application->RemoveUpdateHandler(m_controller.Get());
}

bool PreferenceWindow::IsInGame(Application* application)
{
    GameState* state = application->GetPreference()->GetGameState();
    return state != nullptr && state->GetStateName() == STATE_GAMEPLAY;
}

void PreferenceWindow::Show()
{
    if (m_shown) {
        return;
    }
    m_shown = true;
    // This makes m_view and m_panel, so it has to run before they are pushed.
    GeneratePreferencePanel();
    // The pushes go from back to front: the veil, the chrome, then the panel with the controls.
    // The panel follows the view on the input list too.
    m_application->PushDrawHandler(m_veil.Get());
    m_application->PushDrawHandler(m_view.Get());
    m_application->PushInputHandler(m_view.Get());
    m_application->PushDrawHandler(m_panel.Get());
    m_application->PushInputHandler(m_panel.Get());
    m_application->Repaint();
}

void PreferenceWindow::Show(const SString& tab)
{
    // When the window is already shown this returns at once and just the tab changes, so working
    // settings not yet confirmed are kept.
    Show();
    m_tabGroup->EnableTab(tab);
    m_application->Repaint();
}

void PreferenceWindow::Hide()
{
    if (!m_shown) {
        return;
    }
    m_shown = false;
    m_application->RemoveDrawHandler(m_view.Get());
    m_application->RemoveInputHandler(m_view.Get());
    m_application->RemoveDrawHandler(m_panel.Get());
    m_application->RemoveInputHandler(m_panel.Get());
    m_application->RemoveDrawHandler(m_veil.Get());
    DestroyPanel();
    m_application->Repaint();
}

// The click that leads here is still running in a button of the panel. Hiding at once would drop
// the panel and its buttons during their own click, so it waits for an update pass.
void PreferenceWindow::StartHiding() { m_application->AddUpdateHandler(m_controller.Get()); }

void PreferenceWindow::GeneratePreferencePanel()
{
    Preference* store = m_application->GetPreference();
    // The working settings and puzzle sets start again from the stored ones.
    store->PreparePreferencePanel();
    // Made at the first showing and kept for later ones, as DestroyPanel leaves it alone.
    if (m_windowFont.Get() == nullptr) {
        m_windowFont.Own(m_application->GetGraphics()->CreateFont(PREFERENCE_FONT, 12));
    }

    RefPtr<CancelPreferenceHandler> cancelHandler = MakeRef<CancelPreferenceHandler>(this);
    m_appearancePrefs = MakeRef<AppearancePrefs>();
    m_soundPref = MakeRef<SoundPref>();
    m_backgroundPrefs = MakeRef<BackgroundPrefs>();
    m_puzzlePref = MakeRef<PuzzlePref>();
    m_panel = MakeRef<GWPanel>();
    m_view = MakeRef<PreferenceView>();
    m_okButton.Own(new GWButton(m_application->GetTheme(), m_windowFont.Get()));
    m_cancelButton.Own(new GWButton(m_application->GetTheme(), m_windowFont.Get()));
    m_generalPref = MakeRef<GeneralPref>();
    // Nothing beneath the window reacts while it is shown.
    m_panel->SetExclusive(true);

    m_okButton->SetText("OK");
    m_cancelButton->SetText("Cancel");
    m_okButton->AddEventHandler(MakeRef<OKPreferenceHandler>(this).Get());
    // Both take the longer caption's size.
    m_okButton->SetSize(m_cancelButton->GetSize());
    m_okButton->SetPosition(Vec3(630, 445, 0));
    m_cancelButton->SetPosition(Vec3(630, 485, 0));
    m_cancelButton->AddEventHandler(cancelHandler.Get());
    m_panel->AddControl(m_okButton.Get());
    m_panel->AddControl(m_cancelButton.Get());

    // The pages below put their controls on these tabs, so the tabs must exist first. The panel
    // must exist even earlier, because each tab is given it.
    CreateTabGroup();

    m_generalPref->Initialize(m_application, m_panel.Get(), m_generalTab.Get());
    // General is the page in front when Show is called without a tab name.
    m_tabGroup->EnableTab(m_generalTab.Get());
    m_panel->AddControl(m_generalTab.Get());

    m_appearancePrefs->Initialize(m_application, m_panel.Get(), m_gameTab.Get(), m_windowFont.Get());
    m_backgroundPrefs->Initialize(m_application, m_panel.Get(), m_backgroundTab.Get(), m_windowFont.Get());
    m_puzzlePref->Initialize(m_application, m_panel.Get(), m_puzzleTab.Get());
    m_soundPref->Initialize(m_application, m_panel.Get(), m_soundTab.Get());
}

void PreferenceWindow::CreateTabGroup()
{
    m_tabGroup.reset(new TabGroup());
    const char* names[] = {PREFERENCE_TAB_GENERAL, PREFERENCE_TAB_APPEARANCE, PREFERENCE_TAB_SOUND,
                           PREFERENCE_TAB_BACKGROUND, PREFERENCE_TAB_PUZZLE};
    // Pointers to the fields, in the same order as the names, so that the loop fills the fields
    // themselves. A new tab needs an entry in both lists and a higher loop count.
    RefPtr<GWPreferenceTab>* tabs[] = {&m_generalTab, &m_gameTab, &m_soundTab, &m_backgroundTab, &m_puzzleTab};
    Image* header = m_application->GetTheme()->GetThemeImage(TAB_FRONT_IMAGE);
    for (int i = 0; i < 5; ++i) {
        RefPtr<GWPreferenceTab>& tab = *tabs[i];
        tab.Own(new GWPreferenceTab(names[i]));
        tab->SetFont(m_windowFont.Get());
        tab->SetColor(Color::White);
        tab->SetSize(Size(WidthOf(header), HeightOf(header)));
        tab->SetPanel(m_panel.Get());
        // The tabs stand 121 apart, at x 79, 200, 321, 442 and 563.
        m_tabGroup->AddTab(tab.Get(), Vec3(79.0f + 121.0f * static_cast<float>(i), 42, -1));
    }
    m_panel->AddControl(m_gameTab.Get());
}

void PreferenceWindow::DestroyPanel()
{
    // Each assignment gives up this window's reference; an object goes when its last holder lets
    // go.
    m_panel = nullptr;
    m_cancelButton = nullptr;
    m_okButton = nullptr;
    m_view = nullptr;
    m_generalTab = nullptr;
    m_puzzleTab = nullptr;
    m_backgroundTab = nullptr;
    m_gameTab = nullptr;
    m_soundTab = nullptr;
    m_tabGroup.reset();
    m_generalPref = nullptr;
    m_appearancePrefs = nullptr;
    m_backgroundPrefs = nullptr;
    m_puzzlePref = nullptr;
    m_soundPref = nullptr;
}

void OKPreferenceHandler::OnClick(Application* application, MouseButton)
{
    // The flag must be set before the controller's pass, which applies and saves the working
    // settings only when it finds it.
    application->GetPreference()->SetNeedSaving(true);
    m_window->StartHiding();
}

// The flag is left alone, so the pass saves nothing on its account. The next showing starts the
// working settings again from the stored ones.
void CancelPreferenceHandler::OnClick(Application*, MouseButton) { m_window->StartHiding(); }
