#include "builder/screen/GlorpBuilderState.h"

#include "app/Application.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "asset/FileAssetIO.h"
#include "builder/BuilderSetFile.h"
#include "builder/CustomGlorpSet.h"
#include "builder/screen/GlorpBuilder.h"
#include "builder/screen/GlorpBuilderAppMenu.h"
#include "records/PrefGlorpItem.h"
#include "records/Preference.h"
#include "util/DataFile.h"

GlorpBuilderState::GlorpBuilderState(Application* application)
    : GameState(application, STATE_PIECE_BUILDER), m_assetGroup(application->GetAssetLoader()->CreateGroup())
{
}

GlorpBuilderState::~GlorpBuilderState() = default;

GlorpBuilder* GlorpBuilderState::GetBuilder() const
{
    return m_builder.Get();
}

void GlorpBuilderState::Preload(Application* application, GameStateArgs*)
{
    m_builder = MakeRef<GlorpBuilder>(application);
    Preference* preference = application->GetPreference();
    const bool editing = preference != nullptr && preference->IsEditingCustomGlorpSet();
    m_builder->SetIsEditing(editing);
    if (!editing) {
        return;
    }
    const PrefGlorpItem* entry = preference->GetCurrentPrefGlorpItem();
    if (entry == nullptr || entry->IsRelativePath()) {
        return;
    }
    FileError error;
    FILE* file = OpenDataFile(entry->GetCustomGlorpPath(), &error);
    if (file == nullptr) {
        return;
    }
    RefPtr<FileAssetIO> stream;
    stream.Own(new FileAssetIO(file));  // closes the file when released
    RefPtr<CustomGlorpSet> set;
    set.Own(ReadBuilderSet(stream.Get()));
    m_builder->SetCustomGlorpSet(set.Get());
}

void GlorpBuilderState::Activate(Application* application)
{
    if (Preference* preference = application->GetPreference()) {
        preference->Hide();
    }
    if (!m_builder) {
        m_builder = MakeRef<GlorpBuilder>(application);
    }
    m_builder->InitializeBuilder();
    m_builder->Show();
    RefPtr<GlorpBuilderAppMenu> menu = MakeRef<GlorpBuilderAppMenu>(application, this, m_builder.Get());
    application->SetMenuBar(menu->GetMenuBar());
    m_builder->SetGlorpBuilderAppMenu(menu.Get());
}

void GlorpBuilderState::Deactivate(Application*)
{
    if (m_builder) {
        m_builder->Hide();
    }
}
