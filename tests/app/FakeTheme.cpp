#include "app/FakeTheme.h"

FakeTheme::FakeTheme() = default;

FakeTheme::~FakeTheme() = default;

void FakeTheme::SetImage(ThemeAssetName name, Image* image)
{
    if (image != nullptr) {
        m_images[name] = image;
    } else {
        m_images.erase(name);
    }
}

void FakeTheme::AddButtonImages()
{
    const char* const names[] = {"btn_end", "btn_middle", "btn_end_ro", "btn_middle_ro", "btn_end_dwn",
                                 "btn_middle_dwn"};
    for (int i = 0; i < 6; ++i) {
        bool endCap = i % 2 == 0;
        SetImage(247 + i, MakeRef<FakeImage>(names[i], endCap ? BUTTON_CAP_WIDTH : BUTTON_MIDDLE_WIDTH,
                                             BUTTON_HEIGHT).Get());
    }
}

Image* FakeTheme::GetThemeImage(ThemeAssetName name)
{
    auto found = m_images.find(name);
    return m_loaded && found != m_images.end() ? found->second.Get() : nullptr;
}
