/*
 * Runs a visit to the builder in two stages. Preload makes a new controller and, when a set is
 * being edited, tries to read that set from its file. Activate then builds and shows the screen
 * and attaches the menu and the quit handler. A failed read travels between the two in
 * m_unreadSet, which Activate shows once the screen is up. Deactivate hides the screen but keeps
 * the controller until the next Preload replaces it.
 */
#include "builder/screen/GlorpBuilderState.h"

#include <cerrno>

#include "app/Application.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "asset/FileAssetIO.h"
#include "builder/BuilderSetFile.h"
#include "builder/CustomGlorpSet.h"
#include "builder/screen/GlorpBuilder.h"
#include "builder/screen/GlorpBuilderAppMenu.h"
#include "builder/screen/LeaveGlorpBuilder.h"
#include "gw/GWMessageBox.h"
#include "records/PrefGlorpItem.h"
#include "records/Preference.h"
#include "util/DataFile.h"

namespace {

// A set to edit that could not be read: the player hears of it before
// seven basic pieces stand in its place, which a save under the same name
// would write over the file.
SString UnreadSetMessage(const SString& path, const SString& reason)
{
    return "The set in " + path + " could not be read (" + reason +
           "). The builder starts with seven basic pieces instead.";
}

}  // namespace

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
    // Drops a message from an earlier Preload that was not followed by Activate.
    m_unreadSet = SString();
    Preference* preference = application->GetPreference();
    const bool editing = preference != nullptr && preference->IsEditingCustomGlorpSet();
    m_builder->SetIsEditing(editing);
    if (!editing) {
        return;
    }
    const PrefGlorpItem* entry = preference->GetCurrentPrefGlorpItem();
    // An entry with a relative path is not opened: the builder is already marked as editing, but
    // gets no set, and no message is prepared.
    if (entry == nullptr || entry->IsRelativePath()) {
        return;
    }
    const SString path = entry->GetCustomGlorpPath();
    FileError error;
    FILE* file = OpenDataFile(path, &error);
    if (file == nullptr) {
        // When the open fails without setting an error, ENOENT stands in, so the message still has
        // a reason to give in its brackets.
        m_unreadSet = UnreadSetMessage(path, (error.IsSet() ? error : FileError::FromErrno(ENOENT)).Describe());
        return;
    }
    RefPtr<FileAssetIO> stream;
    stream.Own(new FileAssetIO(file));  // closes the file when released
    RefPtr<CustomGlorpSet> set;
    set.Own(ReadBuilderSet(stream.Get()));
    if (!set) {
        m_unreadSet = UnreadSetMessage(path, "not a builder set file");
        return;
    }
    m_builder->SetCustomGlorpSet(set.Get());
}

void GlorpBuilderState::Activate(Application* application)
{
    // Covers an Activate with no Preload before it; such a builder gets neither a set nor an
    // editing mark here.
    if (!m_builder) {
        m_builder = MakeRef<GlorpBuilder>(application);
    }
    m_builder->InitializeBuilder();
    m_builder->Show();
    RefPtr<GlorpBuilderAppMenu> menu = MakeRef<GlorpBuilderAppMenu>(application, this, m_builder.Get());
    application->SetMenuBar(menu->GetMenuBar());
    // The local reference to the menu ends with this function, so the menu is handed to the
    // builder.
    m_builder->SetGlorpBuilderAppMenu(menu.Get());
    application->SetQuitRequestHandler(MakeRef<BuilderQuitHandler>(m_builder.Get()).Get());
    if (!m_unreadSet.IsEmpty()) {
        GWMessageBox::Show(application, GLORP_BUILDER_TITLE, m_unreadSet, GWMessageBox::OK_BUTTON, nullptr, nullptr);
        // Cleared once shown, so that another Activate without a new Preload does not repeat it.
        m_unreadSet = SString();
    }
}

void GlorpBuilderState::Deactivate(Application* application)
{
    // The handler was made for this builder, so it is taken off as the screen goes; otherwise
    // later quit requests would still reach it.
    application->SetQuitRequestHandler(nullptr);
    if (m_builder) {
        m_builder->Hide();
    }
}
