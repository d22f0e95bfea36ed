#pragma once

// A theme whose images the test hands in by number; a number without an
// image, or every number while the theme is set unloaded, gives null, as a
// real theme does while the group holding the image is not loaded.
//
//   RefPtr<FakeTheme> theme = MakeRef<FakeTheme>();
//   theme->AddButtonImages();          // 247..252, the push button's bar
//   app.SetTheme(theme.Get());
//   theme->SetLoaded(false);           // every GetThemeImage now null

#include <map>

#include "app/FakeImage.h"
#include "asset/Theme.h"
#include "util/RefPtr.h"

class FakeTheme final : public Theme {
public:
    FakeTheme();

    // Holds a reference; null forgets the number.
    void SetImage(ThemeAssetName name, Image* image);
    // The six images of the push button's bar: end caps "btn_end",
    // "btn_end_ro", "btn_end_dwn" of BUTTON_CAP_WIDTH by BUTTON_HEIGHT and
    // middles "btn_middle", "btn_middle_ro", "btn_middle_dwn" of
    // BUTTON_MIDDLE_WIDTH by BUTTON_HEIGHT.
    void AddButtonImages();
    // The nine pieces of the dialog frame, 276..284, named after their files
    // ("dialog_topleft" .. "dialog_botright"): the left column
    // DIALOG_LEFT wide, the right one DIALOG_RIGHT, the top row DIALOG_TOP
    // high, the bottom one DIALOG_BOTTOM; the middle is 32 by 32.
    void AddDialogImages();
    // The spinner's field ends "spin_edge" and middle "spin_middle"
    // (253, 254), its arrows "spin_up", "spin_up_ro", "spin_down",
    // "spin_down_ro" (255..258), and the text box's ends and middle
    // "field_edge", "field_middle" (261, 262), as big as the game's: ends
    // FIELD_EDGE_WIDTH, middles FIELD_MIDDLE_WIDTH, all FIELD_HEIGHT high;
    // arrows SPIN_ARROW by SPIN_ARROW.
    void AddFieldImages();
    void SetLoaded(bool loaded) { m_loaded = loaded; }
    // A group of the test's for a state (the theme deletes it), so that
    // GotoState can switch into the state.
    using Theme::SetAssetGroup;

    Image* GetThemeImage(ThemeAssetName name) override;
    Sound* GetThemeSound(ThemeAssetName) override { return nullptr; }
    Color GetButtonTextColor() const override { return Color::Black; }

    static constexpr int BUTTON_CAP_WIDTH = 9;
    static constexpr int BUTTON_MIDDLE_WIDTH = 4;
    static constexpr int BUTTON_HEIGHT = 24;
    static constexpr int DIALOG_LEFT = 12;
    static constexpr int DIALOG_TOP = 36;
    static constexpr int DIALOG_RIGHT = 14;
    static constexpr int DIALOG_BOTTOM = 10;
    static constexpr int FIELD_EDGE_WIDTH = 6;
    static constexpr int FIELD_MIDDLE_WIDTH = 8;
    static constexpr int FIELD_HEIGHT = 36;
    static constexpr int SPIN_ARROW = 16;

private:
    ~FakeTheme() override;

    std::map<ThemeAssetName, RefPtr<Image>> m_images;
    bool m_loaded = true;
};
