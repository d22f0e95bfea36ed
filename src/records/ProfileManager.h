#pragma once

// All player profiles of the run and the one active profile, into which
// finished games are counted. The manager owns the profiles.

#include <memory>
#include <vector>

class GlorpProfile;

class ProfileManager {
public:
    // The program's manager. Other instances serve only tests.
    static ProfileManager* GetInstance();

    ProfileManager();
    ~ProfileManager();
    ProfileManager(const ProfileManager&) = delete;
    ProfileManager& operator=(const ProfileManager&) = delete;

    // Null when no profile is active.
    GlorpProfile* GetActiveProfile() const { return m_activeProfile; }
    void SetActiveProfile(GlorpProfile* profile);
    // The profile at `index`, or none when the index is outside the list.
    void SetActiveProfileByIndex(int index);

    // Null when the index is outside the list.
    GlorpProfile* GetProfileByIndex(int index) const;
    int GetProfileCount() const { return int(m_profiles.size()); }

    // Appends the profile and takes ownership of it.
    void AddProfile(GlorpProfile* profile);
    // Deletes every profile; none is active afterwards.
    void ClearProfiles();
    // Appends the eight built-in profiles, none of them made active.
    void InitDefaultProfiles();

private:
    GlorpProfile* m_activeProfile;
    std::vector<std::unique_ptr<GlorpProfile> > m_profiles;
};
