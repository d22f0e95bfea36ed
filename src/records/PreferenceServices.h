#pragma once

// What the settings store asks of the screens around it: the widget
// toolkit's message box, the preferences window with the rows of its "Game"
// and "Puzzle" tabs and the "Sound" tab's music label, the current state's
// name and the main menu. The game hands the store one implementation; each call
// stands for the toolkit, window or menu operation named beside it.

#include "util/SString.h"

class GameState;
class GlorpBuilderListBoxItem;
class MainMenuState;
class PrefGlorpItem;
class StringListBoxItem;

class PreferenceServices {
public:
    virtual ~PreferenceServices() = default;

    // GWMessageBox::Show(application, title, message, 1, null, null): a box
    // with one OK button and no handlers, returning at once.
    virtual void ShowMessageBox(const SString& title, const SString& message) = 0;

    // Preference::Show(), Show(tab) and Hide: the preferences window.
    virtual void ShowWindow() = 0;
    virtual void ShowWindow(const SString& tab) = 0;
    virtual void HideWindow() = 0;

    // AppearancePrefs::AddToListBox: a "Game" tab row for the piece set.
    virtual void AddToListBox(PrefGlorpItem* item) = 0;
    // AppearancePrefs::RemovePrefGlorpItem: drops that row.
    virtual void RemovePrefGlorpItem(GlorpBuilderListBoxItem* row) = 0;

    // PuzzlePref::AddToPuzzleListBox: a "Puzzle" tab row showing `name`.
    virtual StringListBoxItem* AddToPuzzleListBox(const SString& name) = 0;
    // PuzzlePref::GetSelectedPuzzleSet: the selected row, or null.
    virtual StringListBoxItem* GetSelectedPuzzleSet() = 0;

    // SoundPref::GetMusicName: the title the "Sound" tab shows.
    virtual SString GetMusicName() = 0;

    // GameState::GetName: the state's GameStateName.
    virtual int GetStateName(GameState* state) = 0;

    // MainMenuState::ShowGlorpGear, HideGlorpGear and UpdateMusicTitle.
    virtual void ShowGlorpGear(MainMenuState* menu) = 0;
    virtual void HideGlorpGear(MainMenuState* menu) = 0;
    virtual void UpdateMusicTitle(MainMenuState* menu) = 0;
};
