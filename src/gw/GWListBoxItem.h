#pragma once

// One entry of a GWListBox. It lives in the list box's panel, which routes
// the mouse to it; the list box moves it, narrows its hit box to the
// visible part and draws it through OnDraw (the panel's Draw shows nothing).

#include "gw/GWControl.h"
#include "util/Color.h"
#include "util/Size.h"
#include "util/Vec3.h"

class Application;
class Graphics;
class GWListBox;

class GWListBoxItem : public GWControl {
public:
    explicit GWListBoxItem(GWListBox* listBox);

    void SetSelected(bool selected) { m_selected = selected; }
    bool IsSelected() const { return m_selected; }
    bool IsHovered() const { return m_hovered; }
    // The whole item, whatever part of it shows.
    const Size& GetItemSize() const { return m_itemSize; }
    // Where the item is laid out (and scrolled to), in the panel's coordinates.
    void SetItemPosition(const Vec3& position) { m_itemPosition = position; }
    const Vec3& GetItemPosition() const { return m_itemPosition; }
    // Fills behind the item while it is hovered or selected.
    void SetOverColor(const Color& color) { m_overColor = color; }
    void SetSelectedColor(const Color& color) { m_selectedColor = color; }
    const Color& GetOverColor() const { return m_overColor; }
    const Color& GetSelectedColor() const { return m_selectedColor; }
    GWListBox* GetListBox() const { return m_listBox; }
    // The list box unlinks its items when they leave it or it goes.
    void SetListBox(GWListBox* listBox) { m_listBox = listBox; }

    // Draws the item with its top-left corner at the origin; only the list
    // box calls it.
    virtual void OnDraw(Application* application, Graphics* graphics) = 0;

    // GWControl
    void MouseOver(Application* application) override;
    void MouseOut(Application* application) override;
    // Any button selects the item (a panel gives its controls no wheel).
    void MouseReleased(Application* application, MouseButton button) override;
    void Draw(Application* application, Graphics* graphics) override;

protected:
    ~GWListBoxItem() override = default;

    // Selects this item in its list, when it still has one, and repaints.
    void SelectInList(Application* application);
    void SetItemSize(const Size& size) { m_itemSize = size; }

private:
    bool m_selected = false;
    Size m_itemSize;
    Vec3 m_itemPosition;
    Color m_overColor = Color::White;
    Color m_selectedColor = Color::White;
    bool m_hovered = false;
    GWListBox* m_listBox;  // null once the item has left its list or the list is gone
};
