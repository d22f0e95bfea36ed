#pragma once

// Builds the preferences window's "Puzzle" page: the puzzle sets Puzzle mode
// can play, one row per set with the chosen one highlighted, and "Browse"
// to add a set file. The rows stand for the store's working list: OK stores
// the list and the set of the selected row, Cancel forgets both.

#include "app/FileSelectHandler.h"
#include "gw/GWEventHandler.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class Application;
class Font;
class GWListBox;
class GWPanel;
class GWTab;
class StringListBoxItem;

inline constexpr const char* PUZZLE_SET_FILE_DESC = "Puzzle Set";
inline constexpr const char* PUZZLE_SET_EXT = "gpz";

class PuzzlePref final : public RefCounter {
public:
    PuzzlePref();

    // Puts the page's controls on `tab`, hidden, with a row for every
    // stored set, then adds the tab's header to `panel`.
    void Initialize(Application* application, GWPanel* panel, GWTab* tab);

    // Appends a row showing `name` and returns it.
    StringListBoxItem* AddToPuzzleListBox(const SString& name);
    // The selected row, or null.
    StringListBoxItem* GetSelectedPuzzleSet() const;
    GWListBox* GetListBox() const { return m_listBox.Get(); }

private:
    ~PuzzlePref() override;

    RefPtr<GWListBox> m_listBox;
    RefPtr<Font> m_rowFont;
};

class PuzzleFileSelectHandler final : public FileSelectHandler {
public:
    explicit PuzzleFileSelectHandler(Application* application) : m_application(application) {}

    // The chosen file joins the list unopened and unselected, also when it
    // is listed already.
    void OnFileSelected(SString path) override;
    void OnFileSelectCancel() override {}

private:
    ~PuzzleFileSelectHandler() override = default;

    Application* m_application;  // outlives every window
};

// "Browse": the platform's open panel for a puzzle-set file.
class OpenPuzzleSetHandler final : public GWEventHandler {
public:
    explicit OpenPuzzleSetHandler(Application* application);

    void OnMouseReleased(Application* application, MouseButton button) override;

private:
    ~OpenPuzzleSetHandler() override;

    RefPtr<PuzzleFileSelectHandler> m_fileHandler;
};
