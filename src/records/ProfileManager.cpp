/*
 * Owns the run's profiles through a vector of unique pointers, with the active one marked by a
 * plain pointer that owns nothing.
 */
#include "records/ProfileManager.h"

#include "records/GlorpProfile.h"

ProfileManager* ProfileManager::GetInstance() {
    static ProfileManager instance;
    return &instance;
}

ProfileManager::ProfileManager() : m_activeProfile(nullptr) {}

ProfileManager::~ProfileManager() = default;

// Stores the pointer without checking that it is in the list; WriteGlorpProfiles saves -1 for one
// it does not find there.
void ProfileManager::SetActiveProfile(GlorpProfile* profile) {
    m_activeProfile = profile;
}

void ProfileManager::SetActiveProfileByIndex(int index) {
    m_activeProfile = GetProfileByIndex(index);
}

GlorpProfile* ProfileManager::GetProfileByIndex(int index) const {
    if (index < 0 || index >= GetProfileCount())
        return nullptr;
    return m_profiles[index].get();
}

void ProfileManager::AddProfile(GlorpProfile* profile) {
    m_profiles.emplace_back(profile);
}

void ProfileManager::ClearProfiles() {
    // Reset first, since clearing the vector deletes the profile this may point to.
    m_activeProfile = nullptr;
    m_profiles.clear();
}

void ProfileManager::InitDefaultProfiles() {
    static const struct {
        const char* name;
        char avatar;
    } BUILT_IN[] = {
        {"Tobb", 3}, {"Quorb", 6}, {"Kelvanta", 7}, {"Rumo", 5},
        {"Lirra", 1}, {"Wixlena", 2}, {"Brund", 4}, {"Grimbone", 8},
    };
    for (const auto& profile : BUILT_IN)
        AddProfile(new GlorpProfile(profile.name, profile.avatar, 0, 0));
}
