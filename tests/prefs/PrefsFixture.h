#pragma once

// The preferences window over a real settings store in a private folder,
// with the game's services, the widget doubles, a recording sound player,
// fake theme images of known sizes for everything the window draws, and a
// real asset loader over the loader test package whose decoder makes test
// images of "png" and "gbd" files (other extensions fail to load).
//
//   PrefsFixture f;
//   f.store.Show();
//   f.Click(f.window()->GetOkButton());
//   f.app.RunUpdates();   // the window applies and closes here

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameState.h"
#include "asset/AssetLoader.h"
#include "asset/GameStateName.h"
#include "asset/TestAssets.h"
#include "gw/GWButton.h"
#include "gw/GWControl.h"
#include "gw/GWTestDoubles.h"
#include "prefs/GamePreferenceServices.h"
#include "prefs/PreferenceWindow.h"
#include "records/Preference.h"
#include "records/PreferenceTestDoubles.h"
#include "records/RecordsTestFiles.h"

// A screen that only has a number, to stand for the current state.
class NamedState final : public GameState {
public:
    NamedState(Application* application, GameStateName name) : GameState(application, name) {}
    AssetGroup* GetAssetGroup() override { return nullptr; }
    void Activate(Application*) override {}
    void Deactivate(Application*) override {}
};

struct PrefsFixture : WidgetFixture {
    // Sizes of the fake images.
    static constexpr int TAB_WIDTH = 110;
    static constexpr int TAB_HEIGHT = 28;
    static constexpr int BOX = 24;

    PrefsFixture()
    {
        const struct {
            ThemeAssetName name;
            const char* image;
            int width;
            int height;
        } images[] = {
            {0, "loading_dark", 200, 40},   {1, "loading_light", 200, 40},
            {7, "cheese", 20, 20},          {49, "corner", 8, 8},         {50, "topedge", 8, 8},
            {51, "sideedge", 8, 8},         {52, "middle", 8, 8},         {53, "prefs_bg", 500, 400},
            {54, "square_hl", BOX, BOX},    {55, "square", BOX, BOX},     {56, "prefs_header", 200, 40},
            {59, "tab_back", TAB_WIDTH, TAB_HEIGHT}, {60, "tab_fore", TAB_WIDTH, TAB_HEIGHT},
            {61, "icon", 64, 64},           {62, "round_hl", BOX, BOX},   {63, "round", BOX, BOX},
            {68, "appearwindow", 430, 150}, {72, "backgroundX", 100, 100},
            {69, "scroll_end", 13, 13},     {70, "scroll_middle", 13, 1}, {71, "scroll_ball", 13, 13},
        };
        for (const auto& image : images) {
            theme->SetImage(image.name, MakeRef<FakeImage>(image.image, image.width, image.height).Get());
        }
        theme->AddDialogImages();
        app.SetResourceFolder(LOADER_RESOURCES "/");
        loader = std::make_unique<AssetLoader>(&app);
        for (const char* extension : {"png", "gbd"}) {
            loader->RegisterFileLoader(extension, decoder.Get());
        }
        app.SetAssetLoader(loader.get());
        app.SetSoundPlayer(&sound);
        app.SetPreference(&store);
        store.SetServices(&services);
    }

    ~PrefsFixture()
    {
        window()->Hide();
        loader->Shutdown();
    }

    PreferenceWindow* window() { return services.GetWindow(); }

    // Finishes what the loading thread has done until `done` holds.
    void FinalizeUntil(const std::function<bool()>& done)
    {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the loader never got there";
            loader->FinalizeAssets();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Moves the pointer to the middle of the control's hit box and clicks there.
    void Click(GWControl* control, MouseButton button = MOUSE_LEFT)
    {
        Vec3 at = control->GetPosition() - control->GetBoundOffset();
        ClickAt(static_cast<int>(at.x + control->GetSize().width / 2),
                static_cast<int>(at.y + control->GetSize().height / 2), button);
    }
    void ClickAt(int x, int y, MouseButton button = MOUSE_LEFT)
    {
        app.GetStacks().DispatchMouseMoved(&app, x, y, 0, 0);
        app.GetStacks().DispatchMousePressed(&app, button, KEYMOD_NONE);
        app.GetStacks().DispatchMouseReleased(&app, button, KEYMOD_NONE);
    }
    void PressOk()
    {
        Click(window()->GetOkButton());
        app.RunUpdates();
    }
    void PressCancel()
    {
        Click(window()->GetCancelButton());
        app.RunUpdates();
    }
    // What the screen shows now.
    void Draw()
    {
        graphics.Clear();
        app.GetStacks().DispatchRepaint(&app, &graphics);
    }
    bool Shows(const char* text)
    {
        Draw();
        return graphics.ShowsText(text);
    }
    // Where texts are drawn on the screen now: each top-left corner.
    struct TextAt {
        const char* text;
        float x;
        float y;
    };
    void ExpectTextsAt(const std::vector<TextAt>& texts)
    {
        Draw();
        for (const TextAt& at : texts) {
            const DrawRecord* drawn = graphics.FindText(at.text);
            ASSERT_NE(drawn, nullptr) << at.text;
            EXPECT_EQ(drawn->screen.left, at.x) << at.text;
            EXPECT_EQ(drawn->screen.top, at.y) << at.text;
        }
    }
    // Makes `value` the stored value of setting `index`, as an earlier OK would.
    void SetStored(int index, int value)
    {
        store.ChangePreferenceVar(index, value);
        store.MoveTemp2StoredPrefs();
    }

    TempFolder folder;
    RefPtr<TestDecoder> decoder = MakeRef<TestDecoder>(ASSET_IMAGE);
    std::unique_ptr<AssetLoader> loader;
    RecordingSoundPlayer sound;
    Preference store{&app, folder.Path()};
    GamePreferenceServices services{&app};
};
