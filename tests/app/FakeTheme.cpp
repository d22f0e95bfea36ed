/*
 * Serves images from a map keyed by asset number. The Add methods fill fixed number ranges with
 * named fakes through SetImage, and GetThemeImage looks them up while the loaded flag is set.
 */
#include "app/FakeTheme.h"

#include <string>

FakeTheme::FakeTheme() = default;

FakeTheme::~FakeTheme() = default;

void FakeTheme::SetImage(ThemeAssetName name, Image* image)
{
    if (image != nullptr) {
        m_images[name] = image;
    } else {
        // Erasing keeps null references out of the map.
        m_images.erase(name);
    }
}

void FakeTheme::AddButtonImages()
{
    const char* const names[] = {"btn_end", "btn_middle", "btn_end_ro", "btn_middle_ro", "btn_end_dwn",
                                 "btn_middle_dwn"};
    for (int i = 0; i < 6; ++i) {
        bool endCap = i % 2 == 0;
        // The temporary reference lasts until SetImage has stored its own. Even i are caps, so 249
        // is btn_end_ro and 250 btn_middle_ro.
        SetImage(247 + i, MakeRef<FakeImage>(names[i], endCap ? BUTTON_CAP_WIDTH : BUTTON_MIDDLE_WIDTH,
                                             BUTTON_HEIGHT).Get());
    }
}

void FakeTheme::AddDialogImages()
{
    const char* const rows[3] = {"top", "mid", "bot"};
    const char* const columns[3] = {"left", "mid", "right"};
    const int widths[3] = {DIALOG_LEFT, 32, DIALOG_RIGHT};
    const int heights[3] = {DIALOG_TOP, 32, DIALOG_BOTTOM};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The centre piece is plain "dialog_mid", not "dialog_midmid".
            std::string name = std::string("dialog_") + rows[row] + (row == 1 && column == 1 ? "" : columns[column]);
            // Numbers run row by row: row 2, column 1 is 276 + 6 + 1 = 283, "dialog_botmid".
            SetImage(276 + 3 * row + column, MakeRef<FakeImage>(name, widths[column], heights[row]).Get());
        }
    }
}

void FakeTheme::AddFieldImages()
{
    SetImage(253, MakeRef<FakeImage>("spin_edge", FIELD_EDGE_WIDTH, FIELD_HEIGHT).Get());
    SetImage(254, MakeRef<FakeImage>("spin_middle", FIELD_MIDDLE_WIDTH, FIELD_HEIGHT).Get());
    const char* const arrows[] = {"spin_up", "spin_up_ro", "spin_down", "spin_down_ro"};
    for (int i = 0; i < 4; ++i) {
        SetImage(255 + i, MakeRef<FakeImage>(arrows[i], SPIN_ARROW, SPIN_ARROW).Get());
    }
    // Numbers 259 and 260 are skipped, so this method leaves them without an image.
    SetImage(261, MakeRef<FakeImage>("field_edge", FIELD_EDGE_WIDTH, FIELD_HEIGHT).Get());
    SetImage(262, MakeRef<FakeImage>("field_middle", FIELD_MIDDLE_WIDTH, FIELD_HEIGHT).Get());
}

Image* FakeTheme::GetThemeImage(ThemeAssetName name)
{
    auto found = m_images.find(name);
    // Unloading only hides the images; setting the flag again brings them back. The pointer is
    // borrowed from the map's reference.
    return m_loaded && found != m_images.end() ? found->second.Get() : nullptr;
}
