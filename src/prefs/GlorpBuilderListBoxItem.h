#pragma once

// One row of the "Game" page's piece-set list: the eight pieces of one set
// of the settings store, drawn from its sheet once the page's load has it,
// with a red frame under the mouse and a blue veil while it is the
// selected row. A row whose sheet failed to load stays empty but for these.

#include "asset/AssetGroup.h"
#include "gw/GWListBoxItem.h"
#include "util/RefPtr.h"

class GlorpSet;
class Image;
class PrefGlorpItem;

class GlorpBuilderListBoxItem final : public GWListBoxItem {
public:
    static constexpr float WIDTH = 414;
    static constexpr float HEIGHT = 40;

    GlorpBuilderListBoxItem(GWListBox* listBox, Application* application, PrefGlorpItem* entry);

    // Adds the entry's sheet to `group`.
    void LoadImage(AssetGroup* group);

    PrefGlorpItem* GetEntry() const { return m_entry.Get(); }
    // The sheet could not be read: the row shows no pieces and its set is
    // never played with; it can still be selected, to be removed.
    void SetFailed() { m_failed = true; }
    bool HasFailed() const { return m_failed; }

    // GWListBoxItem
    void OnDraw(Application* application, Graphics* graphics) override;

protected:
    ~GlorpBuilderListBoxItem() override;

private:
    // Nothing while the sheet is not there.
    void DrawNonBuilderGlorps(Graphics* graphics);

    RefPtr<PrefGlorpItem> m_entry;  // counted: "Remove Set" drops it from the store first
    int m_handle = 0;
    Image* m_image = nullptr;  // the page's group keeps it loaded while the row is shown
    RefPtr<GlorpSet> m_glorpSet;
    Application* m_application;  // outlives every window
    bool m_failed = false;
};
