#pragma once

// Builds the preferences window's "Game" page: check boxes for the aimer
// on every level (with its cheese icon), the gong and the danger flash, and
// the list of piece sets, one row per set of the settings store showing
// its eight pieces. A press on a row makes that set the one played with;
// "New Set" and "Edit Set" go to the piece builder, "Remove Set" drops the
// current set and "Import" adds a picture or builder-set file. The list's
// changes act on the store at once and survive Cancel; the boxes wait for OK.

#include "app/FileSelectHandler.h"
#include "gw/GWEventHandler.h"
#include "prefs/PageLoadHandler.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class Application;
class AppearancePrefs;
class Font;
class GameState;
class GlorpBuilderListBoxItem;
class GWCheckbox;
class GWListBox;
class GWPanel;
class GWScrollbar;
class GWTab;
class GWWindow;
class Preference;
class PrefGlorpItem;

inline constexpr const char* GLORP_OPEN_DESC =
    "Glorp Image Files (*.gbd,*.bmp,*.png,*.jpg,*.jpeg,*.gif,*.tif,*.tiff)";
inline constexpr const char* GLORP_SET_OPEN_PATTERN = "*";
inline constexpr const char* IN_GAME_GLORP_MSG =
    "*Changes made to the current glorp set will go into effect next game.*";

// Loads the rows' sheets. A sheet that fails is reported once in the run,
// its rows stay empty, and its set stops being the one played with.
class CustomGlorpAssetHandler final : public PageLoadHandler {
public:
    CustomGlorpAssetHandler(Application* application, AppearancePrefs* page)
        : m_application(application), m_page(page)
    {
    }

    void OnLoadFail(AssetGroup* group, SString path) override;

protected:
    void OnLoaded(AssetGroup* group) override;

private:
    ~CustomGlorpAssetHandler() override = default;

    Application* m_application;  // outlives every window
    AppearancePrefs* m_page;     // used only while attached
};

class AppearancePrefs final : public RefCounter {
public:
    AppearancePrefs();

    // Puts the page's controls on `tab`, hidden, and starts loading the
    // rows' sheets. The font is not used: the page has its own.
    void Initialize(Application* application, GWPanel* panel, GWTab* tab, Font* font);

    // A row for every set of the store, the current one selected; a set
    // whose sheet failed before gets an empty row and is not loaded again.
    void BuildListBox(Preference* store);
    // Appends an unselected row for a set the store has just added.
    void AddToListBox(PrefGlorpItem* entry);
    // Takes the row out of the list and selects the current set's row; a
    // row the list does not have changes nothing.
    void RemovePrefGlorpItem(GlorpBuilderListBoxItem* row);
    // Every row of the path shows nothing from now on; when the selected
    // row was one of them, the current set's row (the default set's, when
    // the failed set was current) takes its place.
    void MarkFailed(const SString& path);

    GWListBox* GetListBox() const { return m_listBox.Get(); }
    GWScrollbar* GetScrollbar() const { return m_scrollbar.Get(); }

private:
    // Unloads the sheets once nothing loads them any more.
    ~AppearancePrefs() override;

    void AppendRow(GlorpBuilderListBoxItem* row);
    void LayOut();
    // Selects the row of the store's current set and tells the store.
    void SelectCurrentRow();

    Application* m_application = nullptr;
    RefPtr<GWListBox> m_listBox;
    RefPtr<GWScrollbar> m_scrollbar;
    RefPtr<CustomGlorpAssetHandler> m_loadHandler;
};

// "New Set": the piece builder with seven basic pieces.
class GlorpBuilderButtonHandler final : public GWEventHandler {
public:
    explicit GlorpBuilderButtonHandler(GameState* state) : m_state(state) {}

    void OnMouseReleased(Application* application, MouseButton button) override;

private:
    ~GlorpBuilderButtonHandler() override = default;

    GameState* m_state;  // the screen beneath the window, which outlives it
};

// "Edit Set": the piece builder over the current set, when it is a builder set.
class EditCustomGlorpSetHandler final : public GWEventHandler {
public:
    explicit EditCustomGlorpSetHandler(GameState* state) : m_state(state) {}

    void OnMouseReleased(Application* application, MouseButton button) override;

private:
    ~EditCustomGlorpSetHandler() override = default;

    GameState* m_state;  // the screen beneath the window, which outlives it
};

// "Remove Set": the store drops the current set, never the default one.
class RemoveGlorpSetHandler final : public GWEventHandler {
public:
    void OnMouseReleased(Application* application, MouseButton button) override;

private:
    ~RemoveGlorpSetHandler() override = default;
};

// The chosen file joins the store's sets, and its row the list, unselected.
class LoadCustomGlorpFileHandler final : public FileSelectHandler {
public:
    explicit LoadCustomGlorpFileHandler(Application* application) : m_application(application) {}

    void OnFileSelected(SString path) override;
    void OnFileSelectCancel() override {}

private:
    ~LoadCustomGlorpFileHandler() override = default;

    Application* m_application;  // outlives every window
};

// "Import": the platform's open panel, offering every file.
class CustomGlorpsImportHandler final : public GWEventHandler {
public:
    explicit CustomGlorpsImportHandler(Application* application);

    void OnMouseReleased(Application* application, MouseButton button) override;

private:
    ~CustomGlorpsImportHandler() override;

    RefPtr<LoadCustomGlorpFileHandler> m_fileHandler;
};

// A press on a row makes its set the current one.
class CustomGlorpOnSelectHandler final : public GWEventHandler {
public:
    CustomGlorpOnSelectHandler(GlorpBuilderListBoxItem* row, PrefGlorpItem* entry) : m_row(row), m_entry(entry) {}

    void OnMousePressed(Application* application, MouseButton button) override;

private:
    ~CustomGlorpOnSelectHandler() override = default;

    GlorpBuilderListBoxItem* m_row;  // holds this handler
    PrefGlorpItem* m_entry;          // the row holds it
};

// Shows the cheese icon exactly while the aimer box is checked and shown.
class AimerCheeseHandler final : public GWEventHandler {
public:
    AimerCheeseHandler(GWCheckbox* box, GWWindow* icon) : m_box(box), m_icon(icon) {}

    void OnChanged() override;

private:
    ~AimerCheeseHandler() override = default;

    GWCheckbox* m_box;  // holds this handler
    GWWindow* m_icon;   // on the same page, freed with it
};
