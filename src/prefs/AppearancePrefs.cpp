/*
 * Builds the preference page on which glorp sets are listed, chosen, imported, edited and removed,
 * along with three checkboxes for stored settings. Initialize has to run first, because the other
 * methods and the destructor use the list box and load handler it makes. The store holds the
 * current set and is told which row is selected; the two can differ when a row's sheet could not
 * be read. Sheets are requested in asset groups, and the load handler answers with a repaint or by
 * marking the rows whose path failed.
 */
#include "prefs/AppearancePrefs.h"

#include <algorithm>

#include "app/Application.h"
#include "app/GameState.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "asset/GameStateName.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWButton.h"
#include "gw/GWCheckbox.h"
#include "gw/GWLabel.h"
#include "gw/GWListBox.h"
#include "gw/GWMessageBox.h"
#include "gw/GWPanel.h"
#include "gw/GWScrollArrow.h"
#include "gw/GWScrollbar.h"
#include "gw/GWTab.h"
#include "gw/GWWindow.h"
#include "gw/ImageMeasure.h"
#include "prefs/GeneralPref.h"
#include "prefs/GlorpBuilderListBoxItem.h"
#include "prefs/OversizedImport.h"
#include "prefs/PreferenceWindow.h"
#include "records/PrefGlorpItem.h"
#include "records/Preference.h"

namespace {

const ThemeAssetName LIST_FRAME_IMAGE = 68;
const char* const CUSTOM_GLORP_TITLE = "Custom Glorp";
const char* const BUILDER_SET_SUFFIX = "gbd";

RefPtr<GWButton> MakeButton(Theme* theme, Font* font, const char* caption, float y)
{
    RefPtr<GWButton> button;
    button.Own(new GWButton(theme, font));
    button->SetText(caption);
    button->SetPosition(Vec3(620, y, 0));
    return button;
}

// Ties one box to one stored setting, where any nonzero value shows as checked. The state is
// filled in before the handler is attached, so showing the stored value cannot reach the handler
// as a change by the player.
RefPtr<GWCheckbox> MakeCheckbox(Application* application, Font* font, const char* caption, int setting, float y)
{
    Preference* store = application->GetPreference();
    Image* square = application->GetTheme()->GetThemeImage(CHECKBOX_UNCHECKED_IMAGE);
    RefPtr<GWCheckbox> box;
    box.Own(new GWCheckbox(font));
    box->SetText(caption);
    box->SetPadding(Vec3(10, 8, 0));
    box->SetSize(Size(WidthOf(square), HeightOf(square)));
    box->SetPosition(Vec3(150, y, 0));
    box->SetChecked(store->GetPreferenceVar(setting) != 0);
    box->AddEventHandler(MakeRef<GeneralCheckboxHandler>(store, setting, box.Get()).Get());
    return box;
}

// The length test comes first, so a path shorter than three characters never gives Substring a
// negative start. "set.gbd" passes and "set.png" does not.
bool IsBuilderSetPath(const SString& path)
{
    unsigned length = path.GetLength();
    return length >= 3 && path.Substring(static_cast<int>(length) - 3) == BUILDER_SET_SUFFIX;
}

}  // namespace

AppearancePrefs::AppearancePrefs() = default;

AppearancePrefs::~AppearancePrefs()
{
    // A load can outlast the page. Once detached, the handler returns before it touches m_page;
    // otherwise a late failure would call MarkFailed on a destroyed page.
    m_loadHandler->Detach();
    m_listBox->DisableScrollWheel();
}

void AppearancePrefs::Initialize(Application* application, GWPanel* panel, GWTab* tab, Font*)
{
    m_application = application;
    Theme* theme = application->GetTheme();
    Graphics* graphics = application->GetGraphics();
    RefPtr<Font> titleFont;
    titleFont.Own(graphics->CreateFont(PREFERENCE_FONT, 20));
    RefPtr<Font> textFont;
    textFont.Own(graphics->CreateFont(PREFERENCE_FONT, 14));
    // Has to exist before BuildListBox below, which starts its load through it.
    m_loadHandler = MakeRef<CustomGlorpAssetHandler>(application, this);
    GameState* state = application->GetPreference()->GetGameState();

    RefPtr<GWLabel> title;
    title.Own(new GWLabel(titleFont.Get(), Color::Yellow, "Glorp Sets"));
    title->SetPosition(Vec3(300, 170, 0));
    RefPtr<GWLabel> note;
    // Outside a game the note stays null, and the test before it is added to the tab relies on
    // that.
    if (PreferenceWindow::IsInGame(application)) {
        note.Own(new GWLabel(textFont.Get(), Color::White, IN_GAME_GLORP_MSG));
        note->SetPosition(Vec3(100, 517, 0));
    }

    Image* frameImage = theme->GetThemeImage(LIST_FRAME_IMAGE);
    RefPtr<GWWindow> frame;
    frame.Own(new GWWindow(Vec3(150, 200, 0)));
    frame->SetBackground(frameImage);
    // Drawn, but never hit: clicks go through to the rows.
    frame->SetSize(Size(0, 0));

    m_listBox.Own(new GWListBox(application, panel, Vec3(160, 215, 0), Size(410, 122)));
    m_listBox->SetSpacingVecRow(Vec3(0, 45, 0));
    m_listBox->SetSpacingVecCol(Vec3(0, 0, 0));
    m_listBox->SetMaxColumns(1);

    m_scrollbar.Own(new GWScrollbar(application));
    m_scrollbar->SetScrollable(m_listBox.Get());
    // The bar starts at the frame's y of 200 and takes the height of the frame image, so the two
    // stay level if the image changes.
    m_scrollbar->ChangeScrollbarLengthAndPosition(Vec3(590, 200, 0), Size(13, HeightOf(frameImage)));
    m_scrollbar->SetIncrementAmount(0.01f);

    RefPtr<GWButton> newSet = MakeButton(theme, textFont.Get(), "New Set", 200);
    RefPtr<GWButton> editSet = MakeButton(theme, textFont.Get(), "Edit Set", 235);
    RefPtr<GWButton> removeSet = MakeButton(theme, textFont.Get(), "Remove Set", 270);
    RefPtr<GWButton> import = MakeButton(theme, textFont.Get(), "Import", 305);

    RefPtr<GWCheckbox> aimer =
        MakeCheckbox(application, textFont.Get(), "Use the Aimer for all levels", PREF_AIMER_ALWAYS, 360);
    // Stands at the same height as the aimer's checkbox, 50 to its left, and follows that box
    // through AimerCheeseHandler.
    RefPtr<GWWindow> cheese;
    cheese.Own(new GWWindow(Vec3(100, 360, 0)));
    cheese->SetBackground(theme->GetThemeImage(CHEESE_ICON_IMAGE));
    aimer->AddEventHandler(MakeRef<AimerCheeseHandler>(aimer.Get(), cheese.Get()).Get());
    RefPtr<GWCheckbox> gong = MakeCheckbox(application, textFont.Get(),
                                           "Play the GONG sound when GLORP type is gone", PREF_GONG_SOUND, 400);
    RefPtr<GWCheckbox> danger = MakeCheckbox(application, textFont.Get(),
                                             "Flash the DANGER sign when the Danger Bar is full", PREF_DANGER_FLASH, 440);

    newSet->AddEventHandler(MakeRef<GlorpBuilderButtonHandler>(state).Get());
    editSet->AddEventHandler(MakeRef<EditCustomGlorpSetHandler>(state).Get());
    removeSet->AddEventHandler(MakeRef<RemoveGlorpSetHandler>().Get());
    import->AddEventHandler(MakeRef<CustomGlorpsImportHandler>(application).Get());
    // Fills the list before it joins the tab; the list box, its spacing and the load handler must
    // be ready by now.
    BuildListBox(application->GetPreference());

    tab->Add(title.Get());
    if (note) {
        tab->Add(note.Get());
    }
    tab->Add(m_scrollbar.Get());
    tab->Add(newSet.Get());
    tab->Add(import.Get());
    tab->Add(frame.Get());
    tab->Add(m_listBox.Get());
    // The rows may have been laid out while the list was filled. Hiding them here keeps them from
    // taking clicks until the page is shown.
    m_listBox->HideList();
    tab->Add(aimer.Get());
    tab->Add(cheese.Get());
    tab->Add(gong.Get());
    tab->Add(danger.Get());
    tab->Add(editSet.Get());
    tab->Add(removeSet.Get());
    tab->Add(m_scrollbar->GetGWScrollArrowUp());
    tab->Add(m_scrollbar->GetGWScrollArrowDown());
}

// Makes one row for each set in the store, in the store's order, so the default set is the first
// row; MarkFailed depends on that. The images gather in a single group, which is loaded once after
// the loop.
void AppearancePrefs::BuildListBox(Preference* store)
{
    AssetGroup* group = m_application->GetAssetLoader()->CreateGroup();
    for (const RefPtr<PrefGlorpItem>& entry : store->GetPrefGlorpItemList()) {
        RefPtr<GlorpBuilderListBoxItem> row;
        row.Own(new GlorpBuilderListBoxItem(m_listBox.Get(), m_application, entry.Get()));
        // The player heard of a broken sheet when it first failed.
        if (entry->HasLoadFailed()) {
            row->SetFailed();
        } else {
            row->LoadImage(group);
        }
        // Selects the row of the set in play and tells the store, so the list and the store agree
        // before the player clicks anything.
        if (entry.Get() == store->GetCurrentPrefGlorpItem()) {
            m_listBox->SetSelected(row.Get());
            store->SetAppearanceListBoxItem(row.Get(), entry.Get());
        }
        AppendRow(row.Get());
    }
    m_loadHandler->Load(m_application->GetAssetLoader(), group);
    LayOut();
}

// Adds a row for one more set without moving the selection. The row gets a group of its own, so
// the sheets of the other rows are not requested again.
void AppearancePrefs::AddToListBox(PrefGlorpItem* entry)
{
    RefPtr<GlorpBuilderListBoxItem> row;
    row.Own(new GlorpBuilderListBoxItem(m_listBox.Get(), m_application, entry));
    AssetGroup* group = m_application->GetAssetLoader()->CreateGroup();
    row->LoadImage(group);
    m_loadHandler->Load(m_application->GetAssetLoader(), group);
    AppendRow(row.Get());
    LayOut();
}

// Both ways of adding a row end here, so no row enters the list without the handler that makes it
// selectable.
void AppearancePrefs::AppendRow(GlorpBuilderListBoxItem* row)
{
    row->AddEventHandler(MakeRef<CustomGlorpOnSelectHandler>(row, row->GetEntry()).Get());
    m_listBox->AddGWListBoxItem(row);
}

void AppearancePrefs::RemovePrefGlorpItem(GlorpBuilderListBoxItem* row)
{
    // A row that is not in this list is ignored, and the selection and scrollbar stay as they are.
    const auto& items = m_listBox->GetItems();
    if (std::find(items.begin(), items.end(), row) == items.end()) {
        return;
    }
    // Keeps the row alive until the selection has moved off it, whatever references Remove gives
    // up.
    RefPtr<GlorpBuilderListBoxItem> held(row);
    m_listBox->Remove(row);
    // Reads the current set from the store, which must have settled on a remaining set by now; if
    // no row matches, the selection is not moved.
    SelectCurrentRow();
    LayOut();
    m_scrollbar->ResetScrollBar();
}

// Marks each row that shows the failed path, since the match is by path and not by entry. The
// first row is passed over even if its path matches, because the default set must stay playable.
void AppearancePrefs::MarkFailed(const SString& path)
{
    bool selectedFailed = false;
    for (const RefPtr<GWListBoxItem>& item : m_listBox->GetItems()) {
        GlorpBuilderListBoxItem* row = static_cast<GlorpBuilderListBoxItem*>(item.Get());
        if (row->GetEntry()->GetCustomGlorpPath() == path && item != m_listBox->GetItems().front()) {
            row->SetFailed();
            selectedFailed = selectedFailed || row->IsSelected();
        }
    }
    // Chosen before its sheet failed: the set played with is the default
    // again, and so is the selection.
    if (selectedFailed) {
        SelectCurrentRow();
    }
    m_application->Repaint();
}

// Brings the selection back to the set in play and tells the store. Entries are compared by
// pointer, so of two sets with equal paths only the current one matches.
void AppearancePrefs::SelectCurrentRow()
{
    Preference* store = m_application->GetPreference();
    for (const RefPtr<GWListBoxItem>& item : m_listBox->GetItems()) {
        GlorpBuilderListBoxItem* row = static_cast<GlorpBuilderListBoxItem*>(item.Get());
        if (row->GetEntry() == store->GetCurrentPrefGlorpItem()) {
            m_listBox->SetSelected(row);
            store->SetAppearanceListBoxItem(row, row->GetEntry());
            return;
        }
    }
}

void AppearancePrefs::LayOut()
{
    // Laying out shows the rows; on a page behind another they would take
    // its clicks unseen. Showing the page lays the list out.
    if (m_listBox->IsVisible()) {
        m_listBox->SetUpList();
    }
}

void CustomGlorpAssetHandler::OnLoaded(AssetGroup*)
{
    if (IsAttached()) {
        m_application->Repaint();
    }
}

// Runs in three stages: the store gives up a current set that failed, the entries are marked, and
// then the page marks its rows. Only the first stage happens when the page is gone; the entries
// stay unmarked, so a page built later requests the sheet again.
void CustomGlorpAssetHandler::OnLoadFail(AssetGroup*, SString path)
{
    // A set whose sheet cannot be read is never the one played with; the
    // default set is always the first.
    Preference* store = m_application->GetPreference();
    PrefGlorpItem* current = store->GetCurrentPrefGlorpItem();
    PrefGlorpItem* first = store->GetPrefGlorpItemList().front().Get();
    // Has to come before MarkFailed, which reselects whatever the store calls current; in the
    // other order the failed row would be selected again.
    if (current != first && current->GetCustomGlorpPath() == path) {
        store->SetCurrentPrefGlorpItem(first);
    }
    // Unseen while the page is gone: the next showing tells it.
    if (!IsAttached()) {
        return;
    }
    // Becomes true only when an entry is marked for the first time. Two entries with the same path
    // thus give one message box, and a repeated failure of that path gives none.
    bool untold = false;
    for (const RefPtr<PrefGlorpItem>& entry : store->GetPrefGlorpItemList()) {
        if (entry.Get() != first && entry->GetCustomGlorpPath() == path && !entry->HasLoadFailed()) {
            entry->SetLoadFailed();
            untold = true;
        }
    }
    m_page->MarkFailed(path);
    if (untold) {
        GWMessageBox::Show(m_application, "Loading failed.", "Invalid custom glorp image", GWMessageBox::OK_BUTTON,
                           nullptr, nullptr);
    }
}

// Both flags are set before the state changes, so code run by the change already finds them. The
// edit flag is what differs from the start made by EditCustomGlorpSetHandler.
void GlorpBuilderButtonHandler::OnMouseReleased(Application* application, MouseButton)
{
    Preference* store = application->GetPreference();
    store->SetEditCustomGlorpSet(false);
    store->SetGlorpBuilderRunning(true);
    if (m_state != nullptr) {
        m_state->GotoState(STATE_PIECE_BUILDER, nullptr);
    }
}

void EditCustomGlorpSetHandler::OnMouseReleased(Application* application, MouseButton)
{
    Preference* store = application->GetPreference();
    // The builder edits the current set; a selected row that could not be
    // read is never current.
    PrefGlorpItem* selected = store->GetSelectedPrefGlorpItem();
    // Refuses in two cases: the selected row is not the set in play, or its file is not a builder
    // set, such as an imported "set.png". No flag has been touched yet, so a refusal leaves the
    // store as it was.
    if (selected != store->GetCurrentPrefGlorpItem() || !IsBuilderSetPath(selected->GetCustomGlorpPath())) {
        GWMessageBox::Show(application, CUSTOM_GLORP_TITLE, "You cannot edit this glorp set", GWMessageBox::OK_BUTTON,
                           nullptr, nullptr);
        return;
    }
    store->SetGlorpBuilderRunning(true);
    store->SetEditCustomGlorpSet(true);
    if (m_state != nullptr) {
        m_state->GotoState(STATE_PIECE_BUILDER, nullptr);
    }
}

void RemoveGlorpSetHandler::OnMouseReleased(Application* application, MouseButton)
{
    // No row is passed; the store has been told of the selection through SetAppearanceListBoxItem.
    application->GetPreference()->RemovePrefGlorpItem();
}

void LoadCustomGlorpFileHandler::OnFileSelected(SString path)
{
    Preference* store = m_application->GetPreference();
    // A set already listed keeps its one row.
    if (store->FindGlorpSet(path) == nullptr && !RefuseOversizedImport(m_application, path)) {
        // The set enters the store first, and the entry that gives is then handed on for the list.
        store->AddToListAppearPref(store->AddGlorpSet(path, false));
    }
    m_application->Repaint();
}

CustomGlorpsImportHandler::CustomGlorpsImportHandler(Application* application)
{
    // Made once and held, so each opening of the dialog uses the same handler, which lives at
    // least as long as this one.
    m_fileHandler = MakeRef<LoadCustomGlorpFileHandler>(application);
}

CustomGlorpsImportHandler::~CustomGlorpsImportHandler() = default;

void CustomGlorpsImportHandler::OnMouseReleased(Application* application, MouseButton)
{
    application->ShowFileOpenDialog(GLORP_OPEN_DESC, GLORP_SET_OPEN_PATTERN, m_fileHandler.Get());
}

void CustomGlorpOnSelectHandler::OnMousePressed(Application* application, MouseButton)
{
    // A row without pieces is selected for "Remove Set" only, never played.
    Preference* store = application->GetPreference();
    if (!m_row->HasFailed()) {
        store->SetCurrentPrefGlorpItem(m_entry);
    }
    // Runs for failed rows too. After such a click the selected and the current set differ, which
    // is the difference the edit handler tests for.
    store->SetAppearanceListBoxItem(m_row, m_entry);
    application->Repaint();
}

// Being checked is not enough: without the visibility test the icon could show while its checkbox
// is hidden.
void AimerCheeseHandler::OnChanged()
{
    m_icon->SetVisible(m_box->IsChecked() && m_box->IsVisible());
}
