/*
 * Lays items out in rows and columns, slides them as the scroll fraction changes and draws them
 * clipped to a fixed area. An item has two places: its item position, the full one that layout and
 * scrolling move, and its control position and size, which SetupInputBoxes cuts from it for the
 * mouse. Whatever changes an item position must therefore call SetupInputBoxes afterwards. Columns
 * and spacing belong before the items, because UpdateContentHeight runs only when one is added or
 * removed.
 */
#include "gw/GWListBox.h"

#include <algorithm>

#include "graphics/Graphics.h"
#include "gw/GWListBoxItem.h"
#include "gw/GWPanel.h"
#include "gw/GWScrollbar.h"
#include "util/Rect.h"

GWListBox::GWListBox(Application* application, GWPanel* panel, const Vec3& position, const Size& size)
    : Scrollable(application, position, size), m_clipPosition(position), m_clipSize(size), m_panel(panel)
{
    SetPosition(position);
}

GWListBox::~GWListBox()
{
    for (const RefPtr<GWListBoxItem>& item : m_items) {
        item->SetListBox(nullptr);
    }
}

void GWListBox::AddGWListBoxItem(GWListBoxItem* item)
{
    m_items.push_back(item);
    ++m_itemCount;
    UpdateContentHeight();
    m_panel->AddControl(item);
    item->SetVisible(false);
}

void GWListBox::Remove(GWListBoxItem* item)
{
    // Keeps the item alive past the erase, which may drop the last other reference.
    RefPtr<GWListBoxItem> keep(item);
    auto found = std::find(m_items.begin(), m_items.end(), keep);
    if (found == m_items.end()) {
        return;
    }
    m_items.erase(found);
    --m_itemCount;
    UpdateContentHeight();
    if (m_selected == item) {
        m_selected = nullptr;
    }
    // The panel may still owe the item a release: it must select nothing here.
    item->SetListBox(nullptr);
    m_panel->RemoveControl(item);
}

void GWListBox::UpdateContentHeight()
{
    float height = 0;
    if (!m_items.empty()) {
        int count = static_cast<int>(m_items.size());
        // Five items in one column, 20 high with a row step of 25, give 20 + 4 * 25 = 120; seven
        // in three columns give 20 + 2 * 25 = 70.
        int rows = m_maxColumns > 1 ? count / m_maxColumns : count - 1;
        height = m_items.front()->GetItemSize().height + m_rowSpacing.y * static_cast<float>(rows);
    }
    SetScrollableCurrentHeightLevel(height);
}

void GWListBox::SetUpList()
{
    m_scrollPosition = Vec3();
    if (m_items.empty()) {
        return;
    }
    SetScrollableBegin(Vec3());
    const Vec3& origin = GetPosition();
    int column = 0;
    int row = 0;
    for (const RefPtr<GWListBoxItem>& item : m_items) {
        item->SetVisible(true);
        // With origin (10, 100), three columns and steps of 50 across and 20 down, the fifth item
        // has column 1 and row 1 and lands at (60, 120).
        Vec3 place(origin.x + static_cast<float>(column) * m_columnSpacing.x,
                   origin.y + static_cast<float>(row) * m_rowSpacing.y, 1);
        item->SetPosition(place);
        item->SetItemPosition(place);
        SetupInputBoxes(item.Get());
        ++column;
        if (column >= m_maxColumns) {
            ++row;
            column = 0;
        }
    }
    float firstVisibleHeight = m_items.front()->GetSize().height;
    SetScrollableEnd(Vec3(0, static_cast<float>(row) * firstVisibleHeight + m_rowSpacing.y, 0));
}

void GWListBox::HideList()
{
    for (const RefPtr<GWListBoxItem>& item : m_items) {
        item->SetVisible(false);
    }
}

void GWListBox::SetSelected(GWListBoxItem* item)
{
    // The old mark goes first, so selecting the same item again leaves it marked.
    if (m_selected != nullptr) {
        m_selected->SetSelected(false);
    }
    m_selected = item;
    if (item != nullptr) {
        item->SetSelected(true);
    }
}

void GWListBox::SelectFirstListBoxItem()
{
    if (!m_items.empty()) {
        SetSelected(m_items.front().Get());
    }
}

void GWListBox::SetupInputBoxes(GWListBoxItem* item)
{
    const Vec3& place = item->GetItemPosition();
    const Size& size = item->GetItemSize();
    float top = m_clipPosition.y;
    float bottom = top + m_clipSize.height;
    // For an area from 100 to 300, an item 30 high at 90 gets a box at 100, 20 high; one at 290
    // keeps its place and gets 10.
    if (place.y < top) {
        item->SetPosition(Vec3(place.x, top, 1));
        item->SetSize(Size(size.width, place.y + size.height - top));
    } else if (place.y + size.height < bottom) {
        item->SetPosition(place);
        item->SetSize(size);
    } else {
        item->SetPosition(place);
        item->SetSize(Size(size.width, bottom - place.y));
    }
}

void GWListBox::Changed()
{
    if (!IsVisible()) {
        DisableScrollWheel();
        HideList();
        return;
    }
    if (GetScrollBar() != nullptr) {
        EnableScrollWheel();
        GetScrollBar()->ResetScrollBar();
    }
    // Laid out last, so the view starts at the top whatever the scroll bar's reset did.
    SetUpList();
}

void GWListBox::Draw(Application* application, Graphics* graphics)
{
    graphics->SetClipTransformed(Rect(0, 0, m_clipSize.width, m_clipSize.height));
    const Vec3& origin = GetPosition();
    for (const RefPtr<GWListBoxItem>& item : m_items) {
        // Drawn from the full place, not the cut hit box, so the clip trims a partly scrolled item
        // instead of shifting it.
        const Vec3& place = item->GetItemPosition();
        const Size& size = item->GetItemSize();
        graphics->PushTransform();
        graphics->Translate(Vec3(place.x - origin.x, place.y - origin.y, 0.5f));
        bool touchesArea = m_clipPosition.x <= place.x + size.width &&
                           place.x <= m_clipPosition.x + m_clipSize.width &&
                           m_clipPosition.y <= place.y + size.height &&
                           place.y <= m_clipPosition.y + m_clipSize.height;
        if (item->IsVisible() && touchesArea) {
            item->OnDraw(application, graphics);
        }
        graphics->PopTransform();
    }
    graphics->ClearClip();
}

void GWListBox::ViewNewScrollLocation(float fraction)
{
    if (m_items.empty()) {
        return;
    }
    float f = std::min(std::max(fraction, 0.0f), 1.0f);
    float range = GetScrollableEnd().y - GetScrollableBegin().y;
    float height = GetScrollableCurrentHeightLevel();
    // An empty range has shown nothing but its first view.
    float shown = range != 0 ? m_scrollPosition.y / range : 0.0f;
    // Going from 0.25 to 0.5 of a height of 120 gives 60 - 30 = 30, and the items move up by 30. A
    // smaller fraction gives a negative delta and moves them down.
    int delta = static_cast<int>(f * height - shown * height);
    m_scrollPosition.y = f * range;
    if (f == 0) {
        // Back at the top exactly, whatever the truncations on the way.
        delta = static_cast<int>(m_items.front()->GetItemPosition().y - GetPosition().y);
    }
    for (const RefPtr<GWListBoxItem>& item : m_items) {
        Vec3 place = item->GetItemPosition();
        place.y -= static_cast<float>(delta);
        item->SetItemPosition(place);
        SetupInputBoxes(item.Get());
    }
}

void GWListBox::ScrollScrollable(int direction)
{
    if (!m_items.empty()) {
        // The step is cut to a whole number: a first item 24 high gives 4 for direction 1, and one
        // less than 5 high gives 0.
        SetScrollDeltaAmount(
            static_cast<int>(static_cast<float>(direction) * (m_items.front()->GetItemSize().height * 0.2f)));
    }
}

void GWListBox::ResetScrollable()
{
    m_scrollPosition = Vec3();
    m_itemCount = 0;
    // Zero lays out as one column, so a grid must set its columns again before SetUpList.
    m_maxColumns = 0;
    m_maxRowsSeen = 0;
}
