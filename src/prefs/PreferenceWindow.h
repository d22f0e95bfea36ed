#pragma once

// The preferences window over the settings store: five tab pages
// ("General", "Game", "Sound", "Background", "Puzzle") and "OK" and
// "Cancel", built from the store at every showing and freed at every
// hiding. The pages edit the store's working settings; OK applies them and
// writes the settings file, Cancel drops them, both on the update after
// the click. The game's PreferenceServices owns the one window and reaches
// it through Preference::Show and Hide.

#include <memory>

#include "gw/GWEventHandler.h"
#include "gw/ScreenVeil.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class AppearancePrefs;
class Application;
class BackgroundPrefs;
class Font;
class GeneralPref;
class GWButton;
class GWPanel;
class GWPreferenceTab;
class PreferenceController;
class PreferenceView;
class PuzzlePref;
class SoundPref;
class TabGroup;

// The note of the pages whose changes wait for the next game.
inline constexpr const char* IN_GAME_PREF_MSG = "*Changes here will go into effect next game.*";

class PreferenceWindow {
public:
    explicit PreferenceWindow(Application* application);
    // Hides a window still shown.
    ~PreferenceWindow();
    PreferenceWindow(const PreferenceWindow&) = delete;
    PreferenceWindow& operator=(const PreferenceWindow&) = delete;

    // Builds the window over the stored settings and shows it on "General";
    // nothing while it is shown.
    void Show();
    // Shows it if need be, then brings the named page to the front.
    void Show(const SString& tab);
    // Takes the window off the screen and frees it; applies nothing.
    void Hide();
    bool IsShown() const { return m_shown; }
    // OK or Cancel: the window closes on the next update pass.
    void StartHiding();

    // While shown, the pages the store reaches into; null while hidden.
    AppearancePrefs* GetAppearancePrefs() const { return m_appearancePrefs.Get(); }
    BackgroundPrefs* GetBackgroundPrefs() const { return m_backgroundPrefs.Get(); }
    PuzzlePref* GetPuzzlePref() const { return m_puzzlePref.Get(); }
    SoundPref* GetSoundPref() const { return m_soundPref.Get(); }
    GeneralPref* GetGeneralPref() const { return m_generalPref.Get(); }
    GWPanel* GetPanel() const { return m_panel.Get(); }
    TabGroup* GetTabGroup() const { return m_tabGroup.get(); }
    GWButton* GetOkButton() const { return m_okButton.Get(); }
    GWButton* GetCancelButton() const { return m_cancelButton.Get(); }
    Application* GetApplication() const { return m_application; }

    // Whether the store's current screen is a game.
    static bool IsInGame(Application* application);

private:
    void GeneratePreferencePanel();
    void CreateTabGroup();
    void DestroyPanel();

    Application* m_application;  // outlives the window
    RefPtr<PreferenceView> m_view;
    // Beneath the window, which leaves only a margin of the screen showing.
    RefPtr<ScreenVeil> m_veil = MakeRef<ScreenVeil>();
    RefPtr<GWPanel> m_panel;
    RefPtr<GWPreferenceTab> m_generalTab;
    RefPtr<GWPreferenceTab> m_gameTab;
    RefPtr<GWPreferenceTab> m_soundTab;
    RefPtr<GWPreferenceTab> m_backgroundTab;
    RefPtr<GWPreferenceTab> m_puzzleTab;
    RefPtr<AppearancePrefs> m_appearancePrefs;
    RefPtr<BackgroundPrefs> m_backgroundPrefs;
    RefPtr<GeneralPref> m_generalPref;
    RefPtr<SoundPref> m_soundPref;
    RefPtr<PuzzlePref> m_puzzlePref;
    // The captions of the tabs and the buttons; made at the first showing.
    RefPtr<Font> m_windowFont;
    bool m_shown = false;
    std::unique_ptr<TabGroup> m_tabGroup;
    RefPtr<GWButton> m_okButton;
    RefPtr<GWButton> m_cancelButton;
    // Made once, registered only while closing.
    RefPtr<PreferenceController> m_controller;
};

// OK: the controller applies the working settings before it closes.
class OKPreferenceHandler final : public GWEventHandler {
public:
    explicit OKPreferenceHandler(PreferenceWindow* window) : m_window(window) {}

    void OnClick(Application* application, MouseButton button) override;

private:
    ~OKPreferenceHandler() override = default;

    PreferenceWindow* m_window;  // the button goes with the window's panel
};

class CancelPreferenceHandler final : public GWEventHandler {
public:
    explicit CancelPreferenceHandler(PreferenceWindow* window) : m_window(window) {}

    void OnClick(Application* application, MouseButton button) override;

private:
    ~CancelPreferenceHandler() override = default;

    PreferenceWindow* m_window;  // the button goes with the window's panel
};
