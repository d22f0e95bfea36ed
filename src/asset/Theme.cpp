/*
 * Adds each table row to its screen's group and keeps the handle, by which the getters later ask
 * the loader for the image or sound. The main constructor blocks until group 0 is loaded.
 */
#include "asset/Theme.h"

#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "util/Verify.h"

const char* const THEME_ROOT = "Themes/";

Theme::Theme(AssetLoader* loader, SString name) : m_loader(loader)
{
    for (AssetGroup*& group : m_groups) {
        group = loader->CreateGroup();
    }
    SString base = THEME_ROOT + name;
    for (const ThemeMapping* row = ThemeMappings; row->name != THEME_ASSET_END; ++row) {
        // A name listed in several groups overwrites its earlier handle, so the loader has to give
        // one path the same handle each time.
        m_handles[row->name] = m_groups[row->group]->Add(base + row->path, AssetGroup::PACKAGE_MEMBER);
    }
    loader->LoadGroup(m_groups[STATE_THEME], nullptr);
    loader->WaitForLoad(m_groups[STATE_THEME]);
}

Theme::Theme() = default;

Theme::~Theme()
{
    for (AssetGroup* group : m_groups) {
        delete group;
    }
}

void Theme::SetAssetGroup(int state, AssetGroup* group)
{
    // The slot must be empty, since replacing a group here would leak it.
    VERIFY(state >= 0 && state < GROUP_COUNT && m_groups[state] == nullptr);
    m_groups[state] = group;
}

AssetGroup* Theme::GetAssetGroup(int state)
{
    VERIFY(state >= 0 && state < GROUP_COUNT && m_groups[state] != nullptr);
    return m_groups[state];
}

int Theme::GetHandle(ThemeAssetName name) const
{
    // Without a loader this yields 0, which keeps the getters from using the null m_loader.
    return m_loader != nullptr && name >= 0 && name < THEME_ASSET_END ? m_handles[name] : 0;
}

Image* Theme::GetThemeImage(ThemeAssetName name)
{
    int handle = GetHandle(name);
    return handle != 0 ? m_loader->GetImage(handle) : nullptr;
}

Sound* Theme::GetThemeSound(ThemeAssetName name)
{
    int handle = GetHandle(name);
    return handle != 0 ? m_loader->GetSound(handle) : nullptr;
}

Color Theme::GetButtonTextColor() const
{
    return Color::Black;
}
