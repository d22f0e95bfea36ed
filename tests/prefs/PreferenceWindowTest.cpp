/*
 * Exercises the settings window as a whole: how it sits on the app's handler stacks, switches
 * pages, closes and draws itself. Opening it makes a working copy of the stored settings, and
 * ChangePreferenceVar edits that copy. A click on OK or Cancel is only noted, and the next update
 * of the app acts on it. OK then moves the copy into the store, writes the file and sends changed
 * sound settings to the player, while Cancel and Hide drop the copy. The tests therefore read the
 * store, the file, the recorded sound calls and the stack sizes after closing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/InkFont.h"
#include "gw/GWButton.h"
#include "gw/GWCheckbox.h"
#include "gw/GWPanel.h"
#include "gw/GWTab.h"
#include "gw/ScreenVeil.h"
#include "gw/TabGroup.h"
#include "prefs/GeneralPref.h"
#include "prefs/PrefsFixture.h"
#include "records/GlorpProfile.h"
#include "records/ProfileManager.h"

namespace {

class PreferenceWindowTest : public ::testing::Test, public PrefsFixture {
protected:
    // Compares the exact name and gives null when no page has it.
    GWTab* Tab(const char* name)
    {
        for (GWTab* tab : window()->GetTabGroup()->GetTabs()) {
            if (tab->GetTabName() == name) {
                return tab;
            }
        }
        return nullptr;
    }
    // The names of the pages in front, and whether each page's controls
    // show exactly when its page is in front.
    std::vector<std::string> PagesInFront()
    {
        std::vector<std::string> names;
        for (GWTab* tab : window()->GetTabGroup()->GetTabs()) {
            if (tab->IsEnabled()) {
                names.push_back(tab->GetTabName().GetText());
            }
            for (const RefPtr<GWControl>& control : tab->GetControls()) {
                // The cheese icons follow their radios, not only the page.
                if (control->IsVisible() && !tab->IsEnabled()) {
                    // Reported without ending the walk, so the names still come back. Only a
                    // control showing behind counts; a hidden one on the page in front is let
                    // pass, as the icons of radios not chosen are.
                    ADD_FAILURE() << "a control of " << tab->GetTabName().GetText() << " shows behind";
                }
            }
        }
        return names;
    }
    // Three while the window shows (panel, chrome, veil), one for a message box on its own, none
    // when everything is closed.
    size_t StackSize() { return app.GetStacks().GetDrawHandlers().size(); }
};

TEST_F(PreferenceWindowTest, ShowOpensOnGeneralOverTheScreenAndShowingAgainDoesNothing)
{
    int repaints = app.GetRepaintCount();
    store.Show();
    ASSERT_TRUE(window()->IsShown());
    EXPECT_EQ(PagesInFront(), std::vector<std::string>{"General"});
    EXPECT_GT(app.GetRepaintCount(), repaints);
    // The panel in front of the chrome, on both stacks; beneath the chrome
    // the veil that hides the screen under the window.
    ASSERT_EQ(StackSize(), 3u);
    EXPECT_EQ(app.GetStacks().GetDrawHandlers().front().Get(), static_cast<DrawHandler*>(window()->GetPanel()));
    EXPECT_NE(dynamic_cast<ScreenVeil*>(app.GetStacks().GetDrawHandlers().back().Get()), nullptr);
    // Panel and chrome only: the veil draws but takes no input.
    EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), 2u);
    EXPECT_TRUE(window()->GetPanel()->IsExclusive());

    store.Show();
    EXPECT_EQ(StackSize(), 3u);
    EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), 2u);
}

TEST_F(PreferenceWindowTest, ShowWithATabOpensOnItAndWhileShownOnlySwitchesKeepingTheEdits)
{
    // The names are matched with their case: "sound" and "Nothing" fit no page, and the window
    // then opens with none in front.
    const struct {
        const char* tab;
        std::vector<std::string> inFront;
    } cases[] = {
        {"Sound", {"Sound"}}, {"Puzzle", {"Puzzle"}}, {"Game", {"Game"}}, {"Background", {"Background"}},
        {"General", {"General"}}, {"sound", {}}, {"Nothing", {}},
    };
    for (const auto& c : cases) {
        store.Show(c.tab);
        EXPECT_EQ(PagesInFront(), c.inFront) << c.tab;
        // Each round needs a closed window, since Show on an open one only switches pages.
        store.Hide();
        EXPECT_EQ(StackSize(), 0u);
        // The puzzle list's wheel goes with it.
        EXPECT_TRUE(app.GetStacks().GetInputHandlers().empty()) << c.tab;
    }

    store.Show();
    store.ChangePreferenceVar(PREF_DANGER_FLASH, 0);
    GWPanel* panel = window()->GetPanel();
    store.Show(PREFERENCE_TAB_PUZZLE);
    // The same panel as before means that the window was not built anew. A rebuild would have made
    // a new working copy and lost the edit, which the OK below proves is still there.
    EXPECT_EQ(window()->GetPanel(), panel);
    EXPECT_EQ(PagesInFront(), std::vector<std::string>{"Puzzle"});
    EXPECT_EQ(StackSize(), 3u);
    PressOk();
    EXPECT_EQ(store.GetPreferenceVar(PREF_DANGER_FLASH), 0);
}

TEST_F(PreferenceWindowTest, ClickingAHeaderBringsItsPageToTheFront)
{
    store.Show();
    Click(Tab("Sound"));
    EXPECT_EQ(PagesInFront(), std::vector<std::string>{"Sound"});
    Click(Tab("Background"));
    EXPECT_EQ(PagesInFront(), std::vector<std::string>{"Background"});
}

TEST_F(PreferenceWindowTest, OkAppliesOnTheNextUpdateOnceAndWritesTheFile)
{
    store.Show();
    store.ChangePreferenceVar(PREF_MUSIC_VOLUME, 40);
    Click(window()->GetOkButton());
    // A second click before the update must not make the settings apply twice; the single sound
    // call below shows it.
    Click(window()->GetOkButton());
    // Nothing yet: the window still shows and takes input.
    EXPECT_TRUE(window()->IsShown());
    EXPECT_EQ(store.GetPreferenceVar(PREF_MUSIC_VOLUME), 100);
    EXPECT_FALSE(Preference::IsFileThere(folder.File(PREFERENCE_FILE).c_str()));

    app.RunUpdates();
    EXPECT_FALSE(window()->IsShown());
    EXPECT_EQ(StackSize(), 0u);
    EXPECT_TRUE(app.GetStacks().GetInputHandlers().empty());
    EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
    EXPECT_EQ(store.GetPreferenceVar(PREF_MUSIC_VOLUME), 40);
    // The volume is kept in percent and sent as a fraction: 40 becomes 0.4.
    EXPECT_EQ(sound.calls, std::vector<std::string>{"SetMusicVolume 0.4"});
    EXPECT_FALSE(store.DoesNeedSaving());

    // A second store reading the same folder shows that the value reached the file and not just
    // memory.
    Preference reread(&app, folder.Path());
    EXPECT_EQ(reread.GetPreferenceVar(PREF_MUSIC_VOLUME), 40);
    // A further update must find nothing left to do, so the count of sound calls stays at one.
    app.RunUpdates();
    EXPECT_EQ(sound.calls.size(), 1u);
}

TEST_F(PreferenceWindowTest, CancelLeavesTheStoredSettingsAndTheFileAndReopeningShowsThem)
{
    store.Show();
    store.ChangePreferenceVar(PREF_MUSIC_VOLUME, 40);
    store.ChangePreferenceVar(PREF_PROFILE_WARNING, 1);
    PressCancel();
    EXPECT_FALSE(window()->IsShown());
    EXPECT_EQ(store.GetPreferenceVar(PREF_MUSIC_VOLUME), 100);
    EXPECT_EQ(store.GetPreferenceVar(PREF_PROFILE_WARNING), 0);
    EXPECT_TRUE(sound.calls.empty());
    EXPECT_FALSE(Preference::IsFileThere(folder.File(PREFERENCE_FILE).c_str()));

    // Had the cancelled 40 survived in the working copy, this OK would store it and send a volume
    // to the player.
    store.Show();
    PressOk();
    // The working copy came from the stored settings again.
    EXPECT_EQ(store.GetPreferenceVar(PREF_MUSIC_VOLUME), 100);
    EXPECT_TRUE(sound.calls.empty());
    // OK writes the file even when no setting was changed.
    EXPECT_TRUE(Preference::IsFileThere(folder.File(PREFERENCE_FILE).c_str()));
}

TEST_F(PreferenceWindowTest, CancelThenOkBeforeTheUpdateAppliesOnce)
{
    store.Show();
    store.ChangePreferenceVar(PREF_EFFECT_VOLUME, 30);
    Click(window()->GetCancelButton());
    // The later click wins: OK replaces the Cancel that was noted but not yet acted on.
    Click(window()->GetOkButton());
    app.RunUpdates();
    EXPECT_EQ(store.GetPreferenceVar(PREF_EFFECT_VOLUME), 30);
    EXPECT_EQ(sound.calls, std::vector<std::string>{"SetEffectVolume 0.3"});
}

TEST_F(PreferenceWindowTest, OkSendsTheChangedSoundSettingsInOrder)
{
    // The calls come in a fixed order whatever the order of the edits: music switch, effect
    // switch, music volume, effect volume. In the third row the effect volume is edited first and
    // sent last.
    const struct {
        std::vector<std::pair<int, int>> edits;
        std::vector<std::string> calls;
    } cases[] = {
        {{}, {}},
        {{{PREF_MUSIC_VOLUME, 55}}, {"SetMusicVolume 0.55"}},
        {{{PREF_EFFECT_VOLUME, 0}, {PREF_MUSIC_ON, 0}, {PREF_EFFECTS_ON, 0}, {PREF_MUSIC_VOLUME, 10}},
         {"SetMusicEnabled 0", "SetEffectEnabled 0", "SetMusicVolume 0.1", "SetEffectVolume 0"}},
        // Back to what is stored: nothing changed.
        {{{PREF_MUSIC_ON, 1}, {PREF_MUSIC_ON, 0}}, {}},
    };
    // The rounds share one store, so each starts from what the last one saved. The third row
    // stores 0 for the music switch, which is why 1 and then 0 in the fourth counts as no change.
    for (const auto& c : cases) {
        sound.calls.clear();
        store.Show();
        for (const auto& edit : c.edits) {
            store.ChangePreferenceVar(edit.first, edit.second);
        }
        PressOk();
        EXPECT_EQ(sound.calls, c.calls);
    }
}

TEST_F(PreferenceWindowTest, OkWarnsWithTheExactTextsAndStillSavesAndCloses)
{
    const char* cheesy = CHEESY_WARNING_TEXT;
    const char* profile = PROFILE_WARNING_TEXT;
    const char* both = BOTH_WARNINGS_TEXT;
    // The profile text needs both its setting and an active profile. Row four has the setting but
    // no profile and gets the cheesy text alone; row five has nothing left to warn about.
    const struct {
        bool profileWarning;
        bool cheesyWarning;
        bool activeProfile;
        const char* expected;  // null: no box
    } cases[] = {
        {false, true, false, cheesy},
        {true, false, true, profile},
        {true, true, true, both},
        {true, true, false, cheesy},
        {true, false, false, nullptr},
    };
    ProfileManager* profiles = ProfileManager::GetInstance();
    for (const auto& c : cases) {
        // The profile manager is one instance shared by the whole program, so each round starts
        // from an empty one, and it is emptied again after the loop for the tests that follow.
        profiles->ClearProfiles();
        if (c.activeProfile) {
            profiles->AddProfile(new GlorpProfile("Tobb", 2, 0, 0));
            profiles->SetActiveProfileByIndex(0);
        }
        store.Show();
        // The aimer everywhere makes every score cheesy.
        store.ChangePreferenceVar(PREF_AIMER_ALWAYS, 1);
        store.ChangePreferenceVar(PREF_PROFILE_WARNING, c.profileWarning ? 1 : 0);
        store.ChangePreferenceVar(PREF_CHEESY_WARNING, c.cheesyWarning ? 1 : 0);
        // The file of the last round is removed first; otherwise finding one afterwards would not
        // prove that this OK wrote it.
        std::remove(folder.File(PREFERENCE_FILE).c_str());
        PressOk();
        EXPECT_FALSE(window()->IsShown());
        EXPECT_TRUE(Preference::IsFileThere(folder.File(PREFERENCE_FILE).c_str()));
        if (c.expected == nullptr) {
            EXPECT_EQ(StackSize(), 0u);
            continue;
        }
        // The box stays after the window.
        ASSERT_EQ(StackSize(), 1u);
        EXPECT_TRUE(Shows("Warning"));
        EXPECT_TRUE(Shows(c.expected));
        // Return closes the box, so the next round starts with empty stacks.
        app.GetStacks().DispatchKeyReleased(&app, KEY_RETURN, 0, KEYMOD_NONE);
        EXPECT_EQ(StackSize(), 0u);
    }
    profiles->ClearProfiles();
}

TEST_F(PreferenceWindowTest, ClosingStopsTheMusicAndDuringAGameLeavesTheChosenMusicPausedAtItsStart)
{
    NamedState menu(&app, STATE_MAIN_MENU);
    NamedState game(&app, STATE_GAMEPLAY);
    // Only a running game gets its music back, started and paused at once, and this holds for
    // Cancel as well as for OK. In the menu, or with no state set, the stream is just stopped.
    const struct {
        GameState* state;
        bool ok;
        std::vector<std::string> calls;
    } cases[] = {
        {&menu, true, {"StopStream"}},
        {&game, true, {"StopStream", "PlayStream BGM/Rumo's Glide.ogg 1", "PauseStream"}},
        {&game, false, {"StopStream", "PlayStream BGM/Rumo's Glide.ogg 1", "PauseStream"}},
        {nullptr, false, {"StopStream"}},
    };
    // The title chosen now is the one a game goes on with.
    store.IncrementBGMTitle();
    for (const auto& c : cases) {
        store.SetGameState(c.state);
        store.Show();
        // Cleared after opening, so that only the calls made by closing are compared.
        sound.streamCalls.clear();
        if (c.ok) {
            PressOk();
        } else {
            PressCancel();
        }
        EXPECT_EQ(sound.streamCalls, c.calls);
    }
    store.SetGameState(nullptr);
}

TEST_F(PreferenceWindowTest, ButtonsShareTheCancelSizeAndTheChromeCentresTheBackground)
{
    store.Show();
    GWButton* ok = window()->GetOkButton();
    GWButton* cancel = window()->GetCancelButton();
    // "Cancel" in the 12-point window font, between two end caps.
    Size size(6 * 7 + 2 * FakeTheme::BUTTON_CAP_WIDTH, FakeTheme::BUTTON_HEIGHT);
    EXPECT_EQ(ok->GetSize(), size);
    EXPECT_EQ(cancel->GetSize(), size);
    EXPECT_EQ(ok->GetPosition(), Vec3(630, 445, 0));
    EXPECT_EQ(cancel->GetPosition(), Vec3(630, 485, 0));

    Draw();
    // The 500 by 400 background is centred at (150, 100), then drawn from
    // 65 to the left and 22 down, 1.4 times as wide.
    std::vector<DrawRecord> background = graphics.DrawsOf(theme->GetThemeImage(53));
    ASSERT_EQ(background.size(), 1u);
    // 150 - 65 = 85 and 100 + 22 = 122. The width 500 * 1.4 = 700 ends at 785; the height stays
    // 400 and ends at 522.
    EXPECT_EQ(background[0].screen, Rect(85, 122, 785, 522));
    std::vector<DrawRecord> header = graphics.DrawsOf(theme->GetThemeImage(56));
    ASSERT_EQ(header.size(), 1u);
    // Centred on x 400, the middle of the background before it is shifted and widened (150 to
    // 650).
    EXPECT_EQ(header[0].screen, Rect(300, 130, 500, 170));
    std::vector<DrawRecord> icon = graphics.DrawsOf(theme->GetThemeImage(61));
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(icon[0].screen, Rect(640, 130, 704, 194));
}

TEST_F(PreferenceWindowTest, HeadersShowTheFrontImageOnlyForThePageInFrontWithTheirNamesCentred)
{
    // "Background" has a tail the others lack: centring each name's own
    // ink would lift it above the rest.
    RefPtr<InkFont> ink;
    ink.Own(new InkFont());
    // Set before the window opens, so that the headers are laid out with this font's ink.
    graphics.fontMade = ink;
    // "H" has no tail, so its baseline gives the height of a capital, which places every name
    // alike.
    const int capital = ink->GetStringBaseline("H");
    store.Show(PREFERENCE_TAB_SOUND);
    Draw();
    const struct {
        const char* name;
        float x;
        const char* image;
    } cases[] = {
        {"General", 79, "tab_back"}, {"Game", 200, "tab_back"}, {"Sound", 321, "tab_fore"},
        {"Background", 442, "tab_back"}, {"Puzzle", 563, "tab_back"},
    };
    for (const auto& c : cases) {
        const DrawRecord* caption = graphics.FindText(c.name);
        ASSERT_NE(caption, nullptr) << c.name;
        int width = 7 * static_cast<int>(std::string(c.name).size());
        // For "General", 7 characters of 7 make 49, halved to 24 in whole numbers, so the name
        // starts 24 left of the header's middle.
        EXPECT_EQ(caption->screen.left, c.x + TAB_WIDTH / 2 - width / 2) << c.name;
        // Top plus baseline is the line the letters stand on. The expected value does not depend
        // on the name, so the tail of "Background" must not move it.
        EXPECT_EQ(caption->screen.top + static_cast<float>(ink->GetStringBaseline(c.name)),
                  42 + TAB_HEIGHT / 2 - capital / 2 + capital)
            << c.name;
        EXPECT_EQ(caption->color, Color::White);
        bool found = false;
        for (const DrawRecord& draw : graphics.draws) {
            // A header's image is recognised by its corner alone. The found flag keeps a header
            // that was not drawn at all from passing unnoticed.
            if (draw.kind == DrawRecord::IMAGE && draw.screen.left == c.x && draw.screen.top == 42) {
                EXPECT_EQ(draw.ImageName(), c.image) << c.name;
                found = true;
            }
        }
        EXPECT_TRUE(found) << c.name;
    }
}

TEST_F(PreferenceWindowTest, HideClosesWithoutApplyingAndTheStoreWithoutServicesShowsNothing)
{
    store.Show();
    store.ChangePreferenceVar(PREF_GONG_SOUND, 1);
    store.Hide();
    EXPECT_FALSE(window()->IsShown());
    EXPECT_EQ(StackSize(), 0u);
    EXPECT_EQ(store.GetPreferenceVar(PREF_GONG_SOUND), 0);
    // Hiding a window that is already closed is allowed.
    store.Hide();

    store.SetServices(nullptr);
    // Without services the store has no window to open, so both forms of Show must do nothing.
    store.Show();
    store.Show(PREFERENCE_TAB_SOUND);
    EXPECT_EQ(StackSize(), 0u);
    store.SetServices(&services);
}

TEST_F(PreferenceWindowTest, AnUnwritableFileIsToldAndTheSettingsStillApply)
{
    // With its folder gone the file cannot be written. The settings must still change in memory,
    // and the player is told by a box.
    std::filesystem::remove_all(folder.File(""));
    store.Show();
    store.ChangePreferenceVar(PREF_GONG_SOUND, 1);
    PressOk();
    EXPECT_FALSE(window()->IsShown());
    EXPECT_EQ(store.GetPreferenceVar(PREF_GONG_SOUND), 1);
    // The window has left the stack, so the one handler is the message box.
    ASSERT_EQ(StackSize(), 1u);
    EXPECT_TRUE(Shows("Settings not saved"));
    app.GetStacks().DispatchKeyReleased(&app, KEY_RETURN, 0, KEYMOD_NONE);
    EXPECT_EQ(StackSize(), 0u);
}

}  // namespace
