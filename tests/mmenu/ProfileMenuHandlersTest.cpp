/*
 * Selects profile menu items by index and checks that the active profile of the shared
 * ProfileManager has changed by the time the call returns, with the default profiles set up before
 * each test and cleared after it.
 */
#include <gtest/gtest.h>

#include "mmenu/ProfileMenuHandlers.h"
#include "util/RefPtr.h"

namespace {

class ProfileMenuHandlersTest : public ::testing::Test {
protected:
    ProfileMenuHandlersTest() { manager->InitDefaultProfiles(); }
    ~ProfileMenuHandlersTest() override { manager->ClearProfiles(); }

    ProfileManager* manager = ProfileManager::GetInstance();
};

TEST_F(ProfileMenuHandlersTest, ProfileItemsChooseTheActiveProfileAtOnce)
{
    ASSERT_GE(manager->GetProfileCount(), 3);
    MakeRef<SetProfileMenuHandler>(2)->OnMenuSelect(nullptr);
    EXPECT_EQ(manager->GetActiveProfile(), manager->GetProfileByIndex(2));
    MakeRef<SetProfileMenuHandler>(0)->OnMenuSelect(nullptr);
    EXPECT_EQ(manager->GetActiveProfile(), manager->GetProfileByIndex(0));
    MakeRef<NoProfileMenuHandler>()->OnMenuSelect(nullptr);
    EXPECT_EQ(manager->GetActiveProfile(), nullptr);

    // Profile 1 is made active first, so the null below must come from the index one past the last
    // and not from the earlier no-profile step.
    MakeRef<SetProfileMenuHandler>(1)->OnMenuSelect(nullptr);
    MakeRef<SetProfileMenuHandler>(manager->GetProfileCount())->OnMenuSelect(nullptr);
    EXPECT_EQ(manager->GetActiveProfile(), nullptr);
}

}  // namespace
