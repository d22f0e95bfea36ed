#pragma once

// A piece builder over the fake application: a theme with every image of
// the builder's screen (part images one 64- or 128-pixel frame wide, four
// rows high for eyes, eyebrows and mouths), the push button's and the dialog's
// images, recording graphics and a settings store in a temporary folder.

#include <string>

#include <gtest/gtest.h>

#include "app/FakeApplication.h"
#include "app/FakeImage.h"
#include "app/FakeTheme.h"
#include "app/RecordingGraphics.h"
#include "builder/BuilderMappings.h"
#include "builder/CustomGlorp.h"
#include "builder/CustomGlorpPart.h"
#include "builder/CustomGlorpSet.h"
#include "builder/CustomSavingGlorp.h"
#include "builder/screen/GlorpBuilder.h"
#include "builder/screen/LeaveGlorpBuilder.h"
#include "gw/GWControl.h"
#include "gw/GWPanel.h"
#include "records/Preference.h"
#include "records/RecordsTestFiles.h"

namespace fixture {

inline constexpr int ITEM_BUTTON_WIDTH = 64;
inline constexpr int ITEM_BUTTON_HEIGHT = 48;

class BuilderScreenTest : public ::testing::Test {
public:
    BuilderScreenTest()
    {
        theme = MakeRef<FakeTheme>();
        theme->AddButtonImages();
        theme->AddDialogImages();
        for (int name = 76; name <= 97; ++name) {
            const bool item = name == 82;
            AddImage(name, "builder" + std::to_string(name), item ? ITEM_BUTTON_WIDTH : 40,
                     item ? ITEM_BUTTON_HEIGHT : 40);
        }
        AddImage(239, "glass", 50, 50);
        for (const BuilderMapping& mapping : BuilderMappings) {
            const bool large = mapping.name >= BUILDER_HAIR_LARGE ||
                               (mapping.name >= BUILDER_FACE_LARGE && mapping.name < BUILDER_HAIR_SMALL);
            const int frame = large ? 128 : 64;
            AddImage(mapping.themeImage, "part" + std::to_string(mapping.name), frame,
                     Builder::GetExpressionRows(mapping.feature) * frame);
        }
        app.SetTheme(theme.Get());
        app.SetGraphics(&graphics);
        preference = new Preference(&app, folder.Path());
        app.SetPreference(preference);
        builder = MakeRef<GlorpBuilder>(&app);
    }
    ~BuilderScreenTest() override
    {
        if (builder) {
            builder->Hide();
        }
        builder = nullptr;
        app.GetStacks().Clear();
        app.SetPreference(nullptr);
        delete preference;
    }

    void AddImage(int name, const std::string& label, int width, int height)
    {
        theme->SetImage(name, MakeRef<FakeImage>(label, width, height).Get());
    }
    Image* ThemeImage(int name) { return theme->GetThemeImage(name); }
    Image* PartImage(BuilderAssetName name) { return ThemeImage(BuilderMappings[size_t(name)].themeImage); }

    // Builds and shows the screen.
    void Start()
    {
        builder->InitializeBuilder();
        builder->Show();
    }

    // The newest control whose box holds the point.
    GWControl* ControlAt(int x, int y) { return builder->GetPanel()->FindControlAt(x, y); }

    // The mouse moved to the point, then a press and, unless `hold`, a release there.
    void ClickAt(int x, int y, bool hold = false)
    {
        app.GetStacks().DispatchMouseMoved(&app, x, y, 0, 0);
        app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
        if (!hold) {
            app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
        }
    }
    void Release() { app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE); }

    void Repaint()
    {
        graphics.Clear();
        app.GetStacks().DispatchRepaint(&app, &graphics);
    }
    // Whether the question about leaving unsaved pieces is on the screen.
    bool Asked()
    {
        Repaint();
        return graphics.ShowsText(LEAVE_BUILDER_QUESTION);
    }
    // A click on the button of the shown question with that caption.
    void Answer(const char* caption)
    {
        Repaint();
        const DrawRecord* text = graphics.FindText(caption);
        ASSERT_NE(text, nullptr) << caption;
        ClickAt(int((text->screen.left + text->screen.right) / 2), int((text->screen.top + text->screen.bottom) / 2));
    }
    // A release over the "Preferences" button.
    void ClickPreferences() { ClickAt(400, 570); }

    // Inside the controls of the screen, by their top-left positions.
    static int TabX(Builder::FeatureIndex feature) { return 168 + 95 * int(feature) + 2; }
    void ClickTab(Builder::FeatureIndex feature) { ClickAt(TabX(feature), 107); }
    void ClickPageTurn(bool next) { ClickAt(next ? 477 : 407, 437); }
    void ClickColor(int index) { ClickAt(400 + 50 * index, 184); }
    void ClickItem(int index) { ClickAt(407 + 70 * (index / 4), 237 + 50 * (index % 4)); }
    void ClickSelector(int index) { ClickAt(392 + 50 * index, 502); }

    CustomGlorpPart* CurrentPart(Builder::FeatureIndex feature)
    {
        return builder->GetCurrentCustomGlorp()->GetCustomGlorpPart(feature);
    }
    CustomGlorp* Piece(int index) { return builder->GetCustomGlorpSet()->GetCustomGlorp(index); }

    TempFolder folder;
    FakeApplication app;
    RecordingGraphics graphics;
    RefPtr<FakeTheme> theme;
    Preference* preference = nullptr;
    RefPtr<GlorpBuilder> builder;
};

}  // namespace fixture
