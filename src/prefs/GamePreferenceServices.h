#pragma once

// The settings store's way to the screens around it (PreferenceServices):
// its messages become the toolkit's message boxes, Show and Hide the
// preferences window, whose "Puzzle" rows and "Sound" title it reads. The
// "Game" page's rows and the main menu are not part of the game yet, so
// until they are, the store finds none of those and has no menu to tell.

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

    void AddToListBox(PrefGlorpItem*) override {}
    void RemovePrefGlorpItem(GlorpBuilderListBoxItem*) override {}
    // No row while the window is hidden.
    StringListBoxItem* AddToPuzzleListBox(const SString& name) override;
    StringListBoxItem* GetSelectedPuzzleSet() override;
    // Blank while the window is hidden: the store keeps its title.
    SString GetMusicName() override;
    int GetStateName(GameState* state) override;
    void ShowGlorpGear(MainMenuState*) override {}
    void HideGlorpGear(MainMenuState*) override {}
    void UpdateMusicTitle(MainMenuState*) override {}

private:
    Application* m_application;  // outlives the store
    PreferenceWindow m_window;
};
