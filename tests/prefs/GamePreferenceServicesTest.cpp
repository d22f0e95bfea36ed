/*
 * Follows a message from the settings store, through the services object set on it, to a message
 * box on the app's handler stacks, which the Return key takes away again.
 */
#include "prefs/GamePreferenceServices.h"

#include <gtest/gtest.h>

#include "gw/GWTestDoubles.h"
#include "records/Preference.h"
#include "records/PreferenceTestDoubles.h"
#include "records/RecordsTestFiles.h"

namespace {

TEST(GamePreferenceServicesTest, TheStoresMessagesBecomeMessageBoxesClosedByTheirOkButton)
{
    TempFolder folder;
    WidgetFixture widgets;
    widgets.theme->AddDialogImages();
    RecordingSoundPlayer sound;
    widgets.app.SetSoundPlayer(&sound);
    GamePreferenceServices services(&widgets.app);
    // Locals are destroyed in reverse order, so the store goes before the services and the app it
    // was given.
    Preference store(&widgets.app, folder.Path());
    store.SetServices(&services);

    // The default piece set cannot go: the store says so.
    store.RemovePrefGlorpItem();
    HandlerStacks& stacks = widgets.app.GetStacks();
    ASSERT_EQ(stacks.GetDrawHandlers().size(), 1u);
    stacks.DispatchRepaint(&widgets.app, &widgets.graphics);
    EXPECT_NE(widgets.graphics.FindText("Custom Glorp"), nullptr);
    EXPECT_NE(widgets.graphics.FindText("You cannot remove the default glorp set.  "), nullptr);
    EXPECT_NE(widgets.graphics.FindText("Ok"), nullptr);
    EXPECT_EQ(widgets.graphics.FindText("Cancel"), nullptr);

    stacks.DispatchKeyReleased(&widgets.app, KEY_RETURN, 0, KEYMOD_NONE);
    EXPECT_TRUE(stacks.GetDrawHandlers().empty());
    // Checked as well as the drawing, since a box no longer drawn could still be taking keys.
    EXPECT_TRUE(stacks.GetInputHandlers().empty());
}

}  // namespace
