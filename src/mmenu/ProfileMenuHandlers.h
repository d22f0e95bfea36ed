#pragma once

// The main menu's Player items: "None" leaves no profile active; one item
// per profile, by its place in the profile manager's list, makes that one
// active at once.

#include "app/MenuHandler.h"
#include "records/ProfileManager.h"

class NoProfileMenuHandler : public MenuHandler {
public:
    void OnMenuSelect(Application*) override { ProfileManager::GetInstance()->SetActiveProfile(nullptr); }
};

class SetProfileMenuHandler : public MenuHandler {
public:
    explicit SetProfileMenuHandler(int index) : m_index(index) {}

    // A place no longer in the list leaves no profile active.
    void OnMenuSelect(Application*) override { ProfileManager::GetInstance()->SetActiveProfileByIndex(m_index); }

private:
    int m_index;
};
