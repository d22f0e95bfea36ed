/*
 * Fills the background grid from the settings store and writes the player's changes straight back.
 * Initialize builds the controls and starts one load for the stored backgrounds; when it
 * completes, PrefBackgroundLoadHandler drops the failed ones and calls back into the page to add
 * the items and lay them out. An import goes from the button through the open panel and the size
 * check to a second load handler, which adds to the store first and to the grid only while the
 * page is attached. Both load handlers point to the page without counting it, so the destructor
 * cuts them off.
 */
#include "prefs/BackgroundPrefs.h"

#include <algorithm>

#include "app/Application.h"
#include "app/LoadingScreen.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "asset/Theme.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWButton.h"
#include "gw/GWImageFrame.h"
#include "gw/GWLabel.h"
#include "gw/GWListBox.h"
#include "gw/GWMessageBox.h"
#include "gw/GWPanel.h"
#include "gw/GWScrollArrow.h"
#include "gw/GWScrollbar.h"
#include "gw/GWTab.h"
#include "gw/ImageFrame.h"
#include "prefs/BackgroundListBoxItem.h"
#include "prefs/OversizedImport.h"
#include "prefs/PreferenceWindow.h"
#include "records/ImageInfoPref.h"
#include "records/Preference.h"

namespace {

const ThemeAssetName X_OVERLAY_IMAGE = 72;
const char* const LOADING_FAILED_TITLE = "Loading failed.";

}  // namespace

BackgroundPrefs::BackgroundPrefs() = default;

BackgroundPrefs::~BackgroundPrefs()
{
    // Close is used here instead of a bare Detach because this handler may have its loading screen
    // on the application, where it would stay after the page had gone.
    m_thumbnailHandler->Close();
    m_importHandler->Detach();
}

void BackgroundPrefs::Initialize(Application* application, GWPanel* panel, GWTab* tab, Font* font)
{
    Theme* theme = application->GetTheme();
    Graphics* graphics = application->GetGraphics();
    // Theme art of the two screens that show the window: there already.
    m_xImage = theme->GetThemeImage(X_OVERLAY_IMAGE);

    // Made before the button, since the file handler behind the button takes a counted reference
    // to it. That reference can outlast the page, which is why the destructor detaches the
    // handler.
    m_importHandler = MakeRef<LoadedImportedBackgroundHandler>(application, this);
    RefPtr<GWButton> import;
    import.Own(new GWButton(theme, font));
    import->SetText("Import");
    import->SetPosition(Vec3(655, 380, 0));
    import->AddEventHandler(MakeRef<ImportBackgroundHandler>(application, m_importHandler.Get()).Get());

    ImageFrame frame;
    frame.SetImages(theme->GetThemeImage(49), theme->GetThemeImage(50), theme->GetThemeImage(51),
                    theme->GetThemeImage(52));
    RefPtr<GWImageFrame> gridFrame;
    gridFrame.Own(new GWImageFrame(frame, Rect(176, 149, 606, 488)));

    m_listBox.Own(new GWListBox(application, panel, Vec3(177, 150, 0), Size(435, 340)));
    // Steps of 110 leave a gap of 10 between items of side 100. Four columns span 3 * 110 + 100 =
    // 430 of the list's 435, three rows 2 * 110 + 100 = 320 of its 340; a change to one of these
    // numbers needs the others checked.
    m_listBox->SetMaxColumns(4);
    m_listBox->SetMaxRowsSeen(3);
    m_listBox->SetSpacingVecCol(Vec3(110, 0, 0));
    m_listBox->SetSpacingVecRow(Vec3(0, 110, 0));

    RefPtr<Font> statusFont;
    statusFont.Own(graphics->CreateFont(PREFERENCE_FONT, 16));
    RefPtr<GWLabel> status;
    status.Own(new GWLabel(statusFont.Get(), Color::White, SString::blank));
    status->SetPosition(Vec3(300, 300, 0));

    // Stays null outside a game, hence the test before it is added to the tab.
    RefPtr<GWLabel> note;
    if (PreferenceWindow::IsInGame(application)) {
        RefPtr<Font> noteFont;
        noteFont.Own(graphics->CreateFont(PREFERENCE_FONT, 14));
        note.Own(new GWLabel(noteFont.Get(), Color::White, IN_GAME_PREF_MSG));
        note->SetPosition(Vec3(200, 510, 0));
    }

    RefPtr<GWScrollbar> bar;
    bar.Own(new GWScrollbar(application));
    bar->SetScrollable(m_listBox.Get());
    bar->ChangeScrollbarLengthAndPosition(Vec3(630, 185, 0), Size(13, 250));
    bar->SetIncrementAmount(0.01f);

    m_thumbnailHandler = MakeRef<PrefBackgroundLoadHandler>(application, this, tab, status.Get());
    AssetGroup* group = application->GetAssetLoader()->CreateGroup();
    // Prepare has to come before Load: it puts the files into the group and keeps the handles by
    // which OnLoaded fetches the images.
    m_thumbnailHandler->Prepare(group);
    m_thumbnailHandler->Load(application->GetAssetLoader(), group);

    tab->Add(import.Get());
    tab->Add(m_listBox.Get());
    if (note) {
        tab->Add(note.Get());
    }
    tab->Add(bar.Get());
    tab->Add(bar->GetGWScrollArrowDown());
    tab->Add(bar->GetGWScrollArrowUp());
    tab->Add(gridFrame.Get());
    tab->Add(status.Get());
    panel->AddControl(tab);
}

void BackgroundPrefs::AddBackground(ImageInfoPref* entry, Image* thumbnail)
{
    RefPtr<BackgroundListBoxItem> item;
    // The item starts with the entry's stored switch. Afterwards BackgroundChoiceHandler changes
    // both together, so the cross keeps matching the store.
    item.Own(new BackgroundListBoxItem(m_listBox.Get(), thumbnail, entry->GetPath(), entry->IsEnabled()));
    item->AddEventHandler(MakeRef<BackgroundChoiceHandler>(item.Get(), entry).Get());
    item->SetXImage(m_xImage);
    m_listBox->AddGWListBoxItem(item.Get());
}

void BackgroundPrefs::LayOut()
{
    // Laid out, the items show; on a page behind another they would take
    // its clicks unseen.
    if (m_listBox->IsVisible()) {
        m_listBox->SetUpList();
    }
}

PrefBackgroundLoadHandler::PrefBackgroundLoadHandler(Application* application, BackgroundPrefs* page, GWTab* tab,
                                                     GWLabel* status)
    : m_application(application), m_page(page), m_tab(tab), m_status(status), m_tabInFront(tab->IsEnabled())
{
}

PrefBackgroundLoadHandler::~PrefBackgroundLoadHandler() = default;

void PrefBackgroundLoadHandler::Prepare(AssetGroup* group)
{
    for (const RefPtr<ImageInfoPref>& entry : m_application->GetPreference()->GetImageInfoPrefs()) {
        // An imported background is read from its path on disk, the others from the package. The
        // handle is stored beside its entry, so erasing a failed one later does not shift the
        // pairing of the rest.
        int handle = group->Add(entry->GetPath(),
                                entry->IsImported() ? AssetGroup::DISK_FILE : AssetGroup::PACKAGE_MEMBER);
        m_thumbnails.push_back({entry, handle});
    }
    m_loadingScreen = MakeRef<LoadingScreen>(m_application, static_cast<int>(m_thumbnails.size()));
}

void PrefBackgroundLoadHandler::Close()
{
    // The screen must come down before DropScreenParts clears the pointer needed to remove it.
    // After a completed load this call does nothing, as the screen is already marked as not shown.
    ShowLoadingScreen(false);
    DropScreenParts();
    Detach();
}

void PrefBackgroundLoadHandler::DropScreenParts()
{
    // The loading thread may hold this handler last; what it keeps of the
    // screen goes here, on the main thread.
    m_loadingScreen = nullptr;
    m_thumbnails.clear();
}

void PrefBackgroundLoadHandler::ShowLoadingScreen(bool shown)
{
    // Keeps pushes and removals paired: asking twice for the same state neither stacks the screen
    // nor removes it again.
    if (shown == m_loadingShown) {
        return;
    }
    m_loadingShown = shown;
    if (shown) {
        // Over the window, which still shows beneath it; it takes no input.
        m_application->PushDrawHandler(m_loadingScreen.Get());
    } else {
        m_application->RemoveDrawHandler(m_loadingScreen.Get());
    }
    m_application->Repaint();
}

void PrefBackgroundLoadHandler::OnLoadProgress(AssetGroup*, int)
{
    // Once detached, the tab and the label may be gone, so neither may be touched.
    if (!IsAttached()) {
        return;
    }
    // Acts only when the tab has changed sides since the last step. With m_tabInFront false and
    // the tab now enabled, the screen goes up and the waiting text is set; when the player leaves
    // the page, the next step takes the screen down, while the text stays until OnLoaded blanks
    // it.
    if (m_tab->IsEnabled() != m_tabInFront) {
        m_tabInFront = m_tab->IsEnabled();
        ShowLoadingScreen(m_tabInFront);
        if (m_tabInFront) {
            m_status->SetText(PLEASE_WAIT_TEXT);
        }
    }
    if (m_loadingScreen) {
        m_loadingScreen->IncrementLoadProgress();
    }
}

void PrefBackgroundLoadHandler::OnLoadFail(AssetGroup*, SString path)
{
    // The group is still being walked: it is left as it is until it has loaded.
    m_failed.push_back(path);
}

void PrefBackgroundLoadHandler::OnLoaded(AssetGroup*)
{
    // Failed paths leave the store before the attachment test, so this happens even when the
    // window closed during the load. The thumbnails are then already cleared and the search finds
    // nothing. With the page still there, five entries and one failure leave four items to add.
    Preference* store = m_application->GetPreference();
    for (const SString& path : m_failed) {
        store->RemoveBackgroundPath(path);
        auto failed = std::find_if(m_thumbnails.begin(), m_thumbnails.end(),
                                   [&path](const Thumbnail& thumbnail) { return thumbnail.entry->GetPath() == path; });
        if (failed != m_thumbnails.end()) {
            m_thumbnails.erase(failed);
        }
    }
    m_failed.clear();
    if (!IsAttached()) {
        return;
    }
    ShowLoadingScreen(false);
    AssetLoader* loader = m_application->GetAssetLoader();
    for (const Thumbnail& thumbnail : m_thumbnails) {
        m_page->AddBackground(thumbnail.entry.Get(), loader->GetImage(thumbnail.handle));
    }
    // One layout after the loop serves all the new items.
    m_page->LayOut();
    m_status->SetText(SString::blank);
    DropScreenParts();
}

void LoadedImportedBackgroundHandler::OnLoadFail(AssetGroup*, SString)
{
    GWMessageBox::Show(m_application, LOADING_FAILED_TITLE, "Failed loading background image.  ",
                       GWMessageBox::OK_BUTTON, nullptr, nullptr);
}

void LoadedImportedBackgroundHandler::OnLoaded(AssetGroup* group)
{
    // OnFileSelected puts a single file into the group, so the first entry is the import.
    const AssetGroup::AssetEntry& loaded = *group->GetBegin();
    if (!loaded.asset) {
        return;  // reported already
    }
    // Kept also when the window has closed meanwhile: the import was the
    // player's own doing.
    RefPtr<ImageInfoPref> entry;
    entry.Own(new ImageInfoPref(loaded.path, true, true));
    m_application->GetPreference()->AddImageInfoPref(entry.Get());
    // The store has the entry by now; a closed page only misses the grid item, which the next
    // building of the window makes from the store.
    if (IsAttached()) {
        m_page->AddBackground(entry.Get(), m_application->GetAssetLoader()->GetImage(loaded.handle));
        m_page->LayOut();
    }
}

BackgroundChoiceHandler::BackgroundChoiceHandler(BackgroundListBoxItem* item, ImageInfoPref* entry)
    : m_item(item), m_entry(entry)
{
}

BackgroundChoiceHandler::~BackgroundChoiceHandler() = default;

void BackgroundChoiceHandler::OnMousePressed(Application* application, MouseButton button)
{
    if (button != MOUSE_LEFT) {
        return;
    }
    // The new state is taken from the item and written to both. An item that is on gives false, so
    // the entry is switched off and the repaint draws the cross; no reload or new layout is
    // needed.
    bool enabled = !m_item->IsEnabled();
    m_entry->SetEnabled(enabled);
    m_item->SetEnabled(enabled);
    application->Repaint();
}

LoadedBGImportFileHandler::LoadedBGImportFileHandler(Application* application,
                                                     LoadedImportedBackgroundHandler* loadHandler)
    : m_application(application), m_loadHandler(loadHandler)
{
}

LoadedBGImportFileHandler::~LoadedBGImportFileHandler() = default;

void LoadedBGImportFileHandler::OnFileSelected(SString path)
{
    // Checked before a group exists, so a refused file leaves nothing to undo.
    if (RefuseOversizedImport(m_application, path)) {
        return;
    }
    AssetLoader* loader = m_application->GetAssetLoader();
    // Each import gets a group of its own, though the load handler is shared; OnLoaded relies on
    // this when it reads just the first entry.
    AssetGroup* group = loader->CreateGroup();
    group->Add(path, AssetGroup::DISK_FILE);
    m_loadHandler->Load(loader, group);
}

ImportBackgroundHandler::ImportBackgroundHandler(Application* application,
                                                 LoadedImportedBackgroundHandler* loadHandler)
{
    // Made once and used again for every press of the button.
    m_fileHandler = MakeRef<LoadedBGImportFileHandler>(application, loadHandler);
}

ImportBackgroundHandler::~ImportBackgroundHandler() = default;

void ImportBackgroundHandler::OnMouseReleased(Application* application, MouseButton)
{
    // Nothing is loaded here: the choice comes back through the file handler's OnFileSelected, and
    // a cancel changes nothing.
    application->ShowFileOpenDialog(BG_OPEN_DESC, BG_OPEN_PATTERN, m_fileHandler.Get());
}
