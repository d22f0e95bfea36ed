#pragma once

// The settings store's way to the screens around it (PreferenceServices):
// its messages become the toolkit's message boxes, Show and Hide the
// preferences window, whose "Puzzle" rows and "Sound" title it reads, and
// the main menu hears about the gear button and the music title.

#include "prefs/PreferenceWindow.h"
#include "records/PreferenceServices.h"

class Application;

class GamePreferenceServices final : public PreferenceServices {
public:
    explicit GamePreferenceServices(Application* application) : m_application(application), m_window(application) {}

    PreferenceWindow* GetWindow() { return &m_window; }

    // One "Ok" button, returning at once; the box closes itself.
    void ShowMessageBox(const SString& title, const SString& message) override;

    void ShowWindow() override { m_window.Show(); }
    void ShowWindow(const SString& tab) override { m_window.Show(tab); }
    void HideWindow() override { m_window.Hide(); }

    // Nothing while the window is hidden: the next showing lists every set.
    void AddToListBox(PrefGlorpItem* item) override;
    void RemovePrefGlorpItem(GlorpBuilderListBoxItem* row) override;
    // No row while the window is hidden.
    StringListBoxItem* AddToPuzzleListBox(const SString& name) override;
    StringListBoxItem* GetSelectedPuzzleSet() override;
    // Blank while the window is hidden: the store keeps its title.
    SString GetMusicName() override;
    int GetStateName(GameState* state) override;
    void ShowGlorpGear(MainMenuState* menu) override;
    void HideGlorpGear(MainMenuState* menu) override;
    void UpdateMusicTitle(MainMenuState* menu) override;

private:
    Application* m_application;  // outlives the store
    PreferenceWindow m_window;
};
