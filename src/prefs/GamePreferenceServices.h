#pragma once

// The settings store's way to the screens around it (PreferenceServices):
// its messages become the toolkit's message boxes. The preferences window,
// its rows and the main menu are not part of the game yet, so until they
// are, the store finds no rows and has no menu to tell.

#include "records/PreferenceServices.h"

class Application;

class GamePreferenceServices final : public PreferenceServices {
public:
    explicit GamePreferenceServices(Application* application) : m_application(application) {}

    // One "Ok" button, returning at once; the box closes itself.
    void ShowMessageBox(const SString& title, const SString& message) override;

    void AddToListBox(PrefGlorpItem*) override {}
    void RemovePrefGlorpItem(GlorpBuilderListBoxItem*) override {}
    StringListBoxItem* AddToPuzzleListBox(const SString&) override { return nullptr; }
    StringListBoxItem* GetSelectedPuzzleSet() override { return nullptr; }
    SString GetMusicName() override { return SString::blank; }
    int GetStateName(GameState*) override { return -1; }
    void ShowGlorpGear(MainMenuState*) override {}
    void HideGlorpGear(MainMenuState*) override {}
    void UpdateMusicTitle(MainMenuState*) override {}

private:
    Application* m_application;  // outlives the store
};
