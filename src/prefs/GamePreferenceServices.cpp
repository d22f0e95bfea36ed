/*
 * Forwards the settings store's requests to the screen that can carry them out. Calls about lists
 * and the music title ask the window for the page concerned and go on only when that getter
 * returns one; otherwise they do nothing, or answer with null or a blank string. The menu calls go
 * straight to the menu they are given.
 */
#include "prefs/GamePreferenceServices.h"

#include "app/GameState.h"
#include "gw/GWMessageBox.h"
#include "mmenu/MainMenuState.h"
#include "prefs/AppearancePrefs.h"
#include "prefs/PuzzlePref.h"
#include "prefs/SoundPref.h"

void GamePreferenceServices::ShowMessageBox(const SString& title, const SString& message)
{
    GWMessageBox::Show(m_application, title, message, GWMessageBox::OK_BUTTON, nullptr, nullptr);
}

void GamePreferenceServices::AddToListBox(PrefGlorpItem* item)
{
    if (AppearancePrefs* page = m_window.GetAppearancePrefs()) {
        page->AddToListBox(item);
    }
}

void GamePreferenceServices::RemovePrefGlorpItem(GlorpBuilderListBoxItem* row)
{
    if (AppearancePrefs* page = m_window.GetAppearancePrefs()) {
        page->RemovePrefGlorpItem(row);
    }
}

StringListBoxItem* GamePreferenceServices::AddToPuzzleListBox(const SString& name)
{
    PuzzlePref* page = m_window.GetPuzzlePref();
    return page != nullptr ? page->AddToPuzzleListBox(name) : nullptr;
}

StringListBoxItem* GamePreferenceServices::GetSelectedPuzzleSet()
{
    PuzzlePref* page = m_window.GetPuzzlePref();
    return page != nullptr ? page->GetSelectedPuzzleSet() : nullptr;
}

SString GamePreferenceServices::GetMusicName()
{
    SoundPref* page = m_window.GetSoundPref();
    return page != nullptr ? page->GetMusicName() : SString::blank;
}

// A null state answers -1, so the caller needs no check of its own.
int GamePreferenceServices::GetStateName(GameState* state) { return state != nullptr ? state->GetStateName() : -1; }

// The menu must not be null: the menu calls use their argument directly.
void GamePreferenceServices::ShowGlorpGear(MainMenuState* menu)
{
    menu->ShowGlorpGear();
}

void GamePreferenceServices::HideGlorpGear(MainMenuState* menu)
{
    menu->HideGlorpGear();
}

void GamePreferenceServices::UpdateMusicTitle(MainMenuState* menu)
{
    menu->UpdateMusicTitle();
}
