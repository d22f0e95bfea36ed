#pragma once

// Builds the preferences window's "Background" page: a grid of thumbnails,
// one per background of the settings store, crossed out where play leaves
// the background out. A left press switches a background on or off;
// "Import" adds a picture chosen in the open panel, switched on. Both act
// on the store at once and survive Cancel. The thumbnails load on the
// loading thread each time the window is built; while they load and the
// page is in front, the loading bar shows and the page reads "Please wait...".

#include <vector>

#include "app/FileSelectHandler.h"
#include "gw/GWEventHandler.h"
#include "prefs/PageLoadHandler.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class Application;
class BackgroundListBoxItem;
class BackgroundPrefs;
class Font;
class GWLabel;
class GWListBox;
class GWPanel;
class GWTab;
class Image;
class ImageInfoPref;
class LoadingScreen;

inline constexpr const char* BG_OPEN_DESC = "Background Image (*.bmp,*.png,*.jpg,*.jpeg,*.gif,*.tif,*.tiff)";
inline constexpr const char* BG_OPEN_PATTERN = "*";
inline constexpr const char* PLEASE_WAIT_TEXT = "Please wait...";

// The thumbnails of every background, loaded once per building of the
// window. A background whose image fails is dropped from the store
// without a word.
class PrefBackgroundLoadHandler final : public PageLoadHandler {
public:
    PrefBackgroundLoadHandler(Application* application, BackgroundPrefs* page, GWTab* tab, GWLabel* status);

    // Adds every background of the store to `group`, to be loaded with this.
    void Prepare(AssetGroup* group);
    // The page is going: the loading bar goes with it.
    void Close();

    void OnLoadProgress(AssetGroup* group, int index) override;
    void OnLoadFail(AssetGroup* group, SString path) override;

protected:
    void OnLoaded(AssetGroup* group) override;

private:
    ~PrefBackgroundLoadHandler() override;

    void ShowLoadingScreen(bool shown);
    void DropScreenParts();

    struct Thumbnail {
        RefPtr<ImageInfoPref> entry;
        int handle;
    };

    Application* m_application;  // outlives every window
    BackgroundPrefs* m_page;     // these three only while attached
    GWTab* m_tab;
    GWLabel* m_status;
    std::vector<Thumbnail> m_thumbnails;
    // Paths that failed, to leave the store once the load has completed.
    std::vector<SString> m_failed;
    RefPtr<LoadingScreen> m_loadingScreen;
    bool m_loadingShown = false;
    bool m_tabInFront;
};

// An imported picture: once loaded it joins the store's backgrounds,
// switched on, and the grid while the page is there. One that fails is
// reported and adds nothing.
class LoadedImportedBackgroundHandler final : public PageLoadHandler {
public:
    LoadedImportedBackgroundHandler(Application* application, BackgroundPrefs* page)
        : m_application(application), m_page(page)
    {
    }

    void OnLoadFail(AssetGroup* group, SString path) override;

protected:
    void OnLoaded(AssetGroup* group) override;

private:
    ~LoadedImportedBackgroundHandler() override = default;

    Application* m_application;  // outlives every window
    BackgroundPrefs* m_page;     // used only while attached
};

class BackgroundPrefs final : public RefCounter {
public:
    BackgroundPrefs();

    // Puts the page's controls on `tab`, hidden, adds the tab to `panel`
    // and starts loading the thumbnails. `font` is the "Import" button's.
    void Initialize(Application* application, GWPanel* panel, GWTab* tab, Font* font);

    // A grid item for the store's entry, with its switch.
    void AddBackground(ImageInfoPref* entry, Image* thumbnail);
    // Lays the grid out when it is shown; showing the page lays it out otherwise.
    void LayOut();

    GWListBox* GetBgListBox() const { return m_listBox.Get(); }
    Image* GetXImage() const { return m_xImage; }

private:
    // Lets go of the loads: what still loads is freed when it completes.
    ~BackgroundPrefs() override;

    RefPtr<GWListBox> m_listBox;
    Image* m_xImage = nullptr;  // the theme's
    RefPtr<PrefBackgroundLoadHandler> m_thumbnailHandler;
    RefPtr<LoadedImportedBackgroundHandler> m_importHandler;
};

// A left press switches the background on or off, in the store at once.
class BackgroundChoiceHandler final : public GWEventHandler {
public:
    BackgroundChoiceHandler(BackgroundListBoxItem* item, ImageInfoPref* entry);

    void OnMousePressed(Application* application, MouseButton button) override;

private:
    ~BackgroundChoiceHandler() override;

    BackgroundListBoxItem* m_item;  // holds this handler
    RefPtr<ImageInfoPref> m_entry;  // counted: the store may drop it first
};

// The chosen picture is loaded, and joins the backgrounds once it has.
class LoadedBGImportFileHandler final : public FileSelectHandler {
public:
    LoadedBGImportFileHandler(Application* application, LoadedImportedBackgroundHandler* loadHandler);

    void OnFileSelected(SString path) override;
    void OnFileSelectCancel() override {}

private:
    ~LoadedBGImportFileHandler() override;

    Application* m_application;  // outlives every window
    RefPtr<LoadedImportedBackgroundHandler> m_loadHandler;
};

// "Import": the platform's open panel, offering every file.
class ImportBackgroundHandler final : public GWEventHandler {
public:
    ImportBackgroundHandler(Application* application, LoadedImportedBackgroundHandler* loadHandler);

    void OnMouseReleased(Application* application, MouseButton button) override;

private:
    ~ImportBackgroundHandler() override;

    RefPtr<LoadedBGImportFileHandler> m_fileHandler;
};
