/*
 * Drives the "General" page through the whole settings window and reads the outcome back from the
 * store. A test puts a value in the store, opens the window, looks at or clicks the page's
 * controls, and closes with OK or Cancel. The value has to be stored before the window opens,
 * because the controls are set from it then. Clicks change a working copy that reaches the store
 * only through OK, so a stored value is checked after closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gw/GWCheckbox.h"
#include "gw/GWLabel.h"
#include "gw/GWRadioBox.h"
#include "gw/GWTab.h"
#include "gw/GWWindow.h"
#include "gw/TabGroup.h"
#include "prefs/GeneralPref.h"
#include "prefs/PrefsFixture.h"

namespace {

class GeneralPrefTest : public ::testing::Test, public PrefsFixture {
protected:
    GeneralPref* page() { return window()->GetGeneralPref(); }
    // Relies on "General" being the first tab of the group.
    GWTab* tab() { return window()->GetTabGroup()->GetTabs()[0]; }
    // The page's check box at this height (the four are 40 apart from 200).
    GWCheckbox* BoxAt(float y)
    {
        // Boxes are told apart by height alone. The exact comparison of floats works because the
        // positions are whole numbers; a height without a box gives null.
        for (const RefPtr<GWControl>& control : tab()->GetControls()) {
            GWCheckbox* box = dynamic_cast<GWCheckbox*>(control.Get());
            if (box != nullptr && box->GetPosition().y == y) {
                return box;
            }
        }
        return nullptr;
    }
    // Gives -1 when no radio is checked. Two checked ones are reported with EXPECT, since a fatal
    // ASSERT cannot be used in a function that returns a value.
    int CheckedMagic()
    {
        int checked = -1;
        for (int i = 0; i < GeneralPref::MAGIC_CHOICES; ++i) {
            if (page()->GetMagicRadio(i)->IsChecked()) {
                EXPECT_EQ(checked, -1) << "two magic radios checked";
                checked = i;
            }
        }
        return checked;
    }
    int CheckedSubmit()
    {
        int checked = -1;
        for (int i = 0; i < GeneralPref::SUBMIT_CHOICES; ++i) {
            if (page()->GetSubmitRadio(i)->IsChecked()) {
                checked = i;
            }
        }
        return checked;
    }
    // The cheese icons that show, by the y of their radio.
    std::vector<float> CheeseShown()
    {
        std::vector<float> shown;
        for (const RefPtr<GWControl>& control : tab()->GetControls()) {
            // The icons are known by their type only, so another visible GWWindow on this page
            // would be counted as cheese.
            if (dynamic_cast<GWWindow*>(control.Get()) != nullptr && control->IsVisible()) {
                shown.push_back(control->GetPosition().y);
            }
        }
        return shown;
    }
};

TEST_F(GeneralPrefTest, MagicRadioFollowsTheStoredFrequencyAndAnUnknownOneIsKeptAtOk)
{
    const struct {
        int stored;
        int checked;
    } cases[] = {{0, 0}, {25, 1}, {100, 2}, {500, 3}, {2000, 4}, {7, 0}, {-25, 0}};
    for (const auto& c : cases) {
        // 7 and -25 belong to no radio. The first radio shows checked for them, yet OK must leave
        // 7 or -25 in the store, because opening the page alone changes no value.
        SetStored(PREF_MAGIC_FREQUENCY, c.stored);
        store.Show();
        EXPECT_EQ(CheckedMagic(), c.checked) << c.stored;
        PressOk();
        EXPECT_EQ(store.GetPreferenceVar(PREF_MAGIC_FREQUENCY), c.stored);
    }
}

TEST_F(GeneralPrefTest, ClickingAMagicRadioWritesItsValue)
{
    const int values[] = {0, 25, 100, 500, 2000};
    for (int i = 0; i < GeneralPref::MAGIC_CHOICES; ++i) {
        store.Show();
        Click(page()->GetMagicRadio(i));
        EXPECT_EQ(CheckedMagic(), i);
        PressOk();
        EXPECT_EQ(store.GetPreferenceVar(PREF_MAGIC_FREQUENCY), values[i]);
    }
    // The radio already checked writes its value again.
    SetStored(PREF_MAGIC_FREQUENCY, 7);
    store.Show();
    // The stored 7 already shows as radio 0, so this click moves no mark but still has to turn 7
    // into 0.
    Click(page()->GetMagicRadio(0));
    PressOk();
    EXPECT_EQ(store.GetPreferenceVar(PREF_MAGIC_FREQUENCY), 0);
}

TEST_F(GeneralPrefTest, SubmissionRadioShowsAskFirstOutsideZeroToTwoAndKeepsTheStoredValue)
{
    const struct {
        int stored;
        int checked;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {-1, 1}};
    for (const auto& c : cases) {
        // 3 and -1 lie outside the three choices and show radio 1, but OK must not turn them into
        // 1.
        SetStored(PREF_SCORE_SUBMISSION, c.stored);
        store.Show();
        EXPECT_EQ(CheckedSubmit(), c.checked) << c.stored;
        PressOk();
        EXPECT_EQ(store.GetPreferenceVar(PREF_SCORE_SUBMISSION), c.stored);
    }
    // The loop left -1 in the store, so the 2 found below can only come from the click.
    store.Show();
    Click(page()->GetSubmitRadio(2));
    PressOk();
    EXPECT_EQ(store.GetPreferenceVar(PREF_SCORE_SUBMISSION), 2);
}

// Any value but 0 is on, as everything that acts on the settings reads them.
TEST_F(GeneralPrefTest, CheckBoxesShowTheStoredSettingsCheckedForAnyValueButZero)
{
    const struct {
        float y;
        int setting;
    } boxes[] = {
        {200, PREF_PROFILE_WARNING},
        {240, PREF_CHEESY_WARNING},
        {280, PREF_GEAR_LINKS},
        {320, PREF_PLEASE_SOUND},
    };
    for (const auto& b : boxes) {
        for (int stored : {0, 1, 2}) {
            SetStored(b.setting, stored);
            store.Show();
            ASSERT_NE(BoxAt(b.y), nullptr) << b.y;
            EXPECT_EQ(BoxAt(b.y)->IsChecked(), stored != 0) << b.setting << " at " << stored;
            // Closes without applying. Left open, the window would only be brought forward by the
            // next Show and would not take up the new stored value.
            store.Hide();
        }
    }
}

TEST_F(GeneralPrefTest, ClickingABoxWritesItsNewStateAndTwiceGivesBackTheStoredOne)
{
    store.Show();
    ASSERT_TRUE(BoxAt(200)->IsVisible());
    Click(BoxAt(200));
    EXPECT_TRUE(BoxAt(200)->IsChecked());
    PressOk();
    EXPECT_EQ(store.GetPreferenceVar(PREF_PROFILE_WARNING), 1);

    store.Show();
    // Stored as 1, so the click unchecks it in the working copy and Cancel drops that change.
    Click(BoxAt(280));
    PressCancel();
    EXPECT_EQ(store.GetPreferenceVar(PREF_GEAR_LINKS), 1);

    store.Show();
    Click(BoxAt(320));
    // From 0 to 1 and back to 0.
    Click(BoxAt(320));
    PressOk();
    EXPECT_EQ(store.GetPreferenceVar(PREF_PLEASE_SOUND), 0);
}

TEST_F(GeneralPrefTest, CheeseIconsMarkTheCheesyChoiceWhileThePageIsInFront)
{
    const struct {
        int stored;
        std::vector<float> shown;
    } cases[] = {{0, {}}, {25, {}}, {100, {260}}, {500, {290}}, {2000, {320}}};
    // The icons sit beside the last three radios, 30 apart: 100 shows the one at 260, 500 the one
    // at 290, 2000 the one at 320. 0 and 25 show none.
    for (const auto& c : cases) {
        SetStored(PREF_MAGIC_FREQUENCY, c.stored);
        store.Show();
        EXPECT_EQ(CheeseShown(), c.shown) << c.stored;
        store.Hide();
    }

    SetStored(PREF_MAGIC_FREQUENCY, 500);
    store.Show();
    // The window is still open, so this only switches pages. The icon goes with its page and comes
    // back with it, as 500 is still the choice.
    store.Show(PREFERENCE_TAB_SOUND);
    EXPECT_TRUE(CheeseShown().empty());
    store.Show(PREFERENCE_TAB_GENERAL);
    EXPECT_EQ(CheeseShown(), std::vector<float>{290});
    Click(page()->GetMagicRadio(1));
    EXPECT_TRUE(CheeseShown().empty());
    Click(page()->GetMagicRadio(4));
    EXPECT_EQ(CheeseShown(), std::vector<float>{320});
    Draw();
    std::vector<DrawRecord> cheese = graphics.DrawsOf(theme->GetThemeImage(CHEESE_ICON_IMAGE));
    ASSERT_EQ(cheese.size(), 1u);
    // 50 to the left of the radios, which stand at 550.
    EXPECT_EQ(cheese[0].screen.left, 500);
}

TEST_F(GeneralPrefTest, PageShowsItsCaptionsWhereTheyBelong)
{
    store.Show();
    // For the centred caption, 23 * 7 = 161 is halved to 80 in whole numbers, so it starts at 280.
    ExpectTextsAt({
        {"Magic Glorp Frequency", 445, 165},
        {"Never (0%)", 583, 207},
        {"Ridiculous (20%)", 583, 327},
        // ("Never Send" 70 wide + 650) / 2 - 23 characters of 7 / 2.
        {"Online Score Submission", 360 - 80, 375},
        {"Always Send", 133, 417},
        {"Ask First ", 333, 417},
        {"Never Send", 533, 417},
    });
    EXPECT_EQ(graphics.FindText("Magic Glorp Frequency")->color, Color::Yellow);
    EXPECT_EQ(page()->GetSubmitRadio(1)->GetPosition(), Vec3(300, 410, 0));
    EXPECT_EQ(page()->GetMagicRadio(4)->GetPosition(), Vec3(550, 320, 0));
}

}  // namespace
