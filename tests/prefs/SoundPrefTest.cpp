/*
 * Tests the sound page of the preferences window, where row 0 is music and row 1 is sound effects.
 * Sliders and On/Off boxes change working values that reach the store and the sound player at OK,
 * while the track title goes into the store on each click. The recording player keeps setting
 * changes in calls and test playback in streamCalls. Both keep growing, so a test clears them
 * before the step whose calls it wants to count.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gw/GWButton.h"
#include "gw/GWLabel.h"
#include "gw/GWRadioBox.h"
#include "gw/GWSlider.h"
#include "gw/GWTab.h"
#include "gw/TabGroup.h"
#include "prefs/PrefsFixture.h"
#include "prefs/SoundPref.h"

namespace {

class SoundPrefTest : public ::testing::Test, public PrefsFixture {
protected:
    SoundPref* page() { return window()->GetSoundPref(); }
    std::string Percent(int row) { return page()->GetPercentLabel(row)->GetText().GetText(); }
    GWButton* Button(const char* caption)
    {
        for (const RefPtr<GWControl>& control : SoundTab()->GetControls()) {
            GWButton* button = dynamic_cast<GWButton*>(control.Get());
            if (button != nullptr && button->GetText() == caption) {
                return button;
            }
        }
        return nullptr;
    }
    GWTab* SoundTab();
    // Moves the row's slider to `fraction` as a drag does.
    void Slide(int row, float fraction)
    {
        GWSlider* slider = page()->GetSlider(row);
        // The value goes in before Changed(), so that the page finds the new fraction when it is
        // told of the change.
        slider->SetPercentage(fraction);
        slider->Changed();
    }
};

GWTab* SoundPrefTest::SoundTab()
{
    // Finds the tab by name, so the order of the pages doesn't matter. Button() relies on there
    // being a match.
    for (GWTab* tab : window()->GetTabGroup()->GetTabs()) {
        if (tab->GetTabName() == PREFERENCE_TAB_SOUND) {
            return tab;
        }
    }
    return nullptr;
}

TEST_F(SoundPrefTest, PercentagesShowTheStoredVolumesAndShowingThePageChangesNone)
{
    store.Show(PREFERENCE_TAB_SOUND);
    EXPECT_EQ(Percent(0), "100%");
    EXPECT_EQ(Percent(1), "100%");
    EXPECT_FLOAT_EQ(page()->GetSlider(0)->GetPercentage(), 1.0f);
    PressCancel();

    // Volumes whose hundredth is just under itself in floats.
    for (int volume : {53, 59, 0, 1, 99}) {
        // For 53, 0.53f * 100 comes out near 52.999996 in floats, so plain truncation would show
        // 52%, and an OK that wrote it back would lower the stored volume by one.
        SetStored(PREF_MUSIC_VOLUME, volume);
        SetStored(PREF_EFFECT_VOLUME, volume);
        store.Show(PREFERENCE_TAB_SOUND);
        store.Show(PREFERENCE_TAB_GENERAL);
        store.Show(PREFERENCE_TAB_SOUND);
        std::string text = std::to_string(volume) + "%";
        EXPECT_EQ(Percent(0), text);
        EXPECT_EQ(Percent(1), text);
        // Cleared after SetStored and Show, so that just the calls made by OK are left. Volumes
        // that didn't change must send none.
        sound.calls.clear();
        PressOk();
        EXPECT_EQ(store.GetPreferenceVar(PREF_MUSIC_VOLUME), volume);
        EXPECT_EQ(store.GetPreferenceVar(PREF_EFFECT_VOLUME), volume);
        // The streamed sound.calls[0] is evaluated only when the check fails, and then the vector
        // isn't empty.
        EXPECT_TRUE(sound.calls.empty()) << sound.calls[0];
    }
}

TEST_F(SoundPrefTest, SlidersWriteTruncatedPercentagesToTheWorkingVolumes)
{
    // The fraction times 100 is cut, not rounded: 0.999 gives 99 where rounding would give 100,
    // and 0.505 gives 50 from 50.5. The fractions 0 and 1 must reach the ends of the range
    // exactly.
    const struct {
        int row;
        float fraction;
        const char* shown;
        int setting;
        int stored;
    } cases[] = {
        {0, 0.0f, "0%", PREF_MUSIC_VOLUME, 0},
        {1, 0.999f, "99%", PREF_EFFECT_VOLUME, 99},
        {0, 0.505f, "50%", PREF_MUSIC_VOLUME, 50},
        {1, 1.0f, "100%", PREF_EFFECT_VOLUME, 100},
    };
    for (const auto& c : cases) {
        store.Show(PREFERENCE_TAB_SOUND);
        Slide(c.row, c.fraction);
        EXPECT_EQ(Percent(c.row), c.shown);
        // The player hears of it only at OK.
        EXPECT_TRUE(sound.calls.empty());
        PressOk();
        sound.calls.clear();
        EXPECT_EQ(store.GetPreferenceVar(c.setting), c.stored);
    }
}

TEST_F(SoundPrefTest, OnAndOffWriteTheWorkingSettingAndCancelDropsIt)
{
    store.Show(PREFERENCE_TAB_SOUND);
    EXPECT_TRUE(page()->GetOnBox(0)->IsChecked());
    Click(page()->GetOffBox(0));
    EXPECT_TRUE(page()->GetOffBox(0)->IsChecked());
    EXPECT_FALSE(page()->GetOnBox(0)->IsChecked());
    PressCancel();
    EXPECT_EQ(store.GetPreferenceVar(PREF_MUSIC_ON), 1);
    store.Show(PREFERENCE_TAB_SOUND);
    EXPECT_TRUE(page()->GetOnBox(0)->IsChecked());

    Click(page()->GetOffBox(1));
    PressOk();
    EXPECT_EQ(store.GetPreferenceVar(PREF_EFFECTS_ON), 0);
    // Only the setting that changed is sent: the music switch is still 1 and makes no call.
    EXPECT_EQ(sound.calls, std::vector<std::string>{"SetEffectEnabled 0"});

    // Any stored value but 0 shows "On", as the music plays for it.
    SetStored(PREF_MUSIC_ON, 2);
    store.Show(PREFERENCE_TAB_SOUND);
    EXPECT_TRUE(page()->GetOnBox(0)->IsChecked());
    // The effects are still off from the OK above, so this shows that each row follows its own
    // setting.
    EXPECT_TRUE(page()->GetOnBox(1)->IsChecked() == false);
    Click(page()->GetOffBox(0));
    PressOk();
    EXPECT_EQ(store.GetPreferenceVar(PREF_MUSIC_ON), 0);
}

TEST_F(SoundPrefTest, TheTitleCyclesThroughTheSevenAndOkStoresTheOneShown)
{
    const char* titles[] = {"Rumo's Glide",   "Tobb's City Diner", "Kelvanta's Catch of the day", "Brundy Pyramids",
                            "Lirra Breeze",   "Quorbed Forest",    "Random"};
    store.Show(PREFERENCE_TAB_SOUND);
    GWLabel* title = page()->GetMusicLabel();
    EXPECT_EQ(title->GetText(), "Random");
    // The label starts at "Random" and the seventh click is back at it, so the titles form a ring.
    // The two clicks after the loop then lead to the first title and on to the second.
    for (const char* expected : titles) {
        Click(title);
        EXPECT_EQ(title->GetText(), expected);
        EXPECT_EQ(store.GetSelectedBGMTitle(), expected);
    }
    Click(title);
    Click(title);
    // The title changes at once and stays after Cancel.
    PressCancel();
    EXPECT_EQ(store.GetSelectedBGMTitle(), "Tobb's City Diner");
    store.Show(PREFERENCE_TAB_SOUND);
    EXPECT_EQ(page()->GetMusicLabel()->GetText(), "Tobb's City Diner");
    PressOk();
    Preference reread(&app, folder.Path());
    EXPECT_EQ(reread.GetSelectedBGMTitle(), "Tobb's City Diner");
}

TEST_F(SoundPrefTest, TestMusicPlaysTheTitleOnceStopSilencesItAndLeavingThePageStopsIt)
{
    store.Show(PREFERENCE_TAB_SOUND);
    ASSERT_NE(Button("Test Music"), nullptr);
    ASSERT_NE(Button("Stop"), nullptr);
    EXPECT_EQ(Button("Test Music")->GetPosition(), Vec3(500, 270, 0));
    EXPECT_EQ(Button("Stop")->GetPosition(), Vec3(630, 270, 0));

    // "Random" plays one of the six tracks, once.
    Click(Button("Test Music"));
    ASSERT_EQ(sound.streamCalls.size(), 1u);
    std::set<std::string> tracks;
    // The pick is random, so the set holds the call expected for each title from 1 on, and the
    // recorded call must be one of them.
    for (int row = 1; row < BGM_TITLE_COUNT; ++row) {
        tracks.insert("PlayStream " + std::string(Preference::GetSelectedBGMPath(Preference::GetBGMTitle(row)).GetText()) +
                      " 0");
    }
    EXPECT_EQ(tracks.count(sound.streamCalls[0]), 1u) << sound.streamCalls[0];

    Click(page()->GetMusicLabel());
    sound.streamCalls.clear();
    Click(Button("Test Music"));
    Click(Button("Stop"));
    store.Show(PREFERENCE_TAB_GENERAL);
    // The first StopStream comes from the button and the second from leaving the page, which stops
    // the stream even after Stop was pressed. The click on the label moved the title from "Random"
    // to the first track, so the path is known.
    EXPECT_EQ(sound.streamCalls,
              (std::vector<std::string>{"PlayStream BGM/Rumo's Glide.ogg 0", "StopStream", "StopStream"}));

    // Coming to the page stops nothing.
    sound.streamCalls.clear();
    store.Show(PREFERENCE_TAB_SOUND);
    EXPECT_TRUE(sound.streamCalls.empty());
}

TEST_F(SoundPrefTest, RowsAreLaidOutAroundTheirTitles)
{
    store.Show(PREFERENCE_TAB_SOUND);
    // Centred: 400 - 5 characters of 7 / 2, and 400 - 13 * 7 / 2.
    ExpectTextsAt({{"Music", 400 - 17, 150}, {"Sound Effects", 400 - 45, 350}, {"Random", 150, 280}});
    // Parts keep fixed distances from their row's title: the boxes lie 45 below it, the slider and
    // percentage 50. So row 1, titled at 350, has them at 395 and 400, and row 0, titled at 150,
    // has its Off box at 195.
    EXPECT_EQ(page()->GetSlider(1)->GetPosition(), Vec3(300, 400, 0));
    EXPECT_EQ(page()->GetOnBox(1)->GetPosition(), Vec3(150, 395, 0));
    EXPECT_EQ(page()->GetOffBox(0)->GetPosition(), Vec3(200, 195, 0));
    EXPECT_EQ(page()->GetPercentLabel(1)->GetPosition(), Vec3(550, 400, 0));
}

}  // namespace
