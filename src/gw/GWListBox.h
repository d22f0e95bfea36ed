#pragma once

// A scrollable list or grid of selectable items in a fixed area of a panel.
// The items are controls of the same panel, so the panel routes the mouse
// to them; the list box lays them out, moves them when scrolled, narrows
// their hit boxes to the visible part of its area, draws them clipped to
// it and keeps one selected. Its own hit box stays empty.

#include <vector>

#include "gw/GWControl.h"
#include "gw/Scrollable.h"
#include "util/RefPtr.h"

class Application;
class GWListBoxItem;
class GWPanel;

class GWListBox : public GWControl, public Scrollable {
public:
    // The visible area is `size` at `position`, in the panel's coordinates.
    GWListBox(Application* application, GWPanel* panel, const Vec3& position, const Size& size);

    // Only the y of the row step and the x of the column step are used.
    void SetSpacingVecRow(const Vec3& spacing) { m_rowSpacing = spacing; }
    void SetSpacingVecCol(const Vec3& spacing) { m_columnSpacing = spacing; }
    // Items per row; 0 and 1 both give one column.
    void SetMaxColumns(int columns) { m_maxColumns = columns; }
    void SetMaxRowsSeen(int rows) { m_maxRowsSeen = rows; }
    int GetMaxRowsSeen() const { return m_maxRowsSeen; }

    // Adds the item to the panel, hidden until the next SetUpList.
    void AddGWListBoxItem(GWListBoxItem* item);
    // Takes the item out of the list and the panel. A removed selected item
    // is no longer selected; the caller chooses another.
    void Remove(GWListBoxItem* item);
    // Lays every item out from the top and shows it.
    void SetUpList();
    void HideList();

    // Moves the selected mark to `item` (null clears it); no repaint.
    void SetSelected(GWListBoxItem* item);
    GWListBoxItem* GetSelected() const { return m_selected; }
    // Selects the first item, when there is one.
    void SelectFirstListBoxItem();
    // The item's hit box becomes the part of it inside the area's height.
    void SetupInputBoxes(GWListBoxItem* item);

    const std::vector<RefPtr<GWListBoxItem>>& GetItems() const { return m_items; }
    int GetItemCount() const { return m_itemCount; }

    // GWControl. Changed follows the list box's visibility: shown, it lays
    // the list out from the top and takes the wheel; hidden, it hides the
    // items and lets the wheel go. It tells no event handler.
    void Changed() override;
    void Draw(Application* application, Graphics* graphics) override;

    // Scrollable
    void ViewNewScrollLocation(float fraction) override;
    Vec3 GetScrollPosition() override { return m_scrollPosition; }
    // A step is a fifth of the first item's height.
    void ScrollScrollable(int direction) override;
    void ResetScrollable() override;

protected:
    // Leaves the items in the panel, owning nothing: a click on one selects nothing.
    ~GWListBox() override;

private:
    // From the items there are, by the rule the list grows by: the first
    // item's height, then one row step per further item, or per completed
    // row in a grid.
    void UpdateContentHeight();

    // Counted, so that the list can unlink its items whatever goes first.
    std::vector<RefPtr<GWListBoxItem>> m_items;
    Vec3 m_clipPosition;
    Size m_clipSize;
    Vec3 m_rowSpacing;
    Vec3 m_columnSpacing;
    Vec3 m_scrollPosition;
    int m_itemCount = 0;
    int m_maxColumns = 0;
    GWListBoxItem* m_selected = nullptr;  // one of m_items, cleared when it is removed
    GWPanel* m_panel;                     // holds the list box and its items
    int m_maxRowsSeen = 0;
};
