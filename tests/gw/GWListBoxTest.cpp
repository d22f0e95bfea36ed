/*
 * Checks GWListBox with its items and its scrollbar: content height, layout in rows and columns,
 * scrolling, hit areas, selection and what is left after removal. Items are added to the list, and
 * laying it out with SetUpList or Changed places them and makes them visible; after that the panel
 * finds them under the pointer and draws them. Scrolling moves the items by a fraction of the
 * content height, whether it comes from a direct call, the wheel or the bar. The tests read
 * positions back from the items and the scroll ball, and drawing from the graphics double.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InkFont.h"
#include "gw/GWListBox.h"
#include "gw/GWScrollArrow.h"
#include "gw/ScrollFixture.h"
#include "gw/StringListBoxItem.h"

namespace {

const Color OVER(0.0f, 0.0f, 1.0f, 1.0f);
const Color SELECTED(1.0f, 0.0f, 0.0f, 1.0f);

// An item of the base kind, drawn as a rectangle of its size.
class BoxItem final : public GWListBoxItem {
public:
    BoxItem(GWListBox* listBox, const Size& size) : GWListBoxItem(listBox)
    {
        // Two sizes are kept: the item size is that of the whole item, while the size is the part
        // that shows, which the list cuts down when the item lies partly outside its area. Both
        // start out whole.
        SetItemSize(size);
        SetSize(size);
    }
    void OnDraw(Application*, Graphics* graphics) override
    {
        graphics->DrawRect(Color::White, Vec3::Origin, GetItemSize());
    }

private:
    // Private, so an item cannot be put on the stack or deleted directly; it goes when its last
    // reference does.
    ~BoxItem() override = default;
};

// A list box at (100, 100) showing 200 by 122, as the piece-set list:
// rows 45 apart.
class GWListBoxTest : public ::testing::Test, public ScrollFixture {
protected:
    GWListBoxTest()
    {
        list.Own(new GWListBox(&app, panel.Get(), Vec3(100, 100, 0), Size(200, 122)));
        list->SetSpacingVecRow(Vec3(0, 45, 0));
        panel->AddControl(list.Get());
    }

    // Text items "Item 0", "Item 1"... of 200 by `height`.
    std::vector<RefPtr<StringListBoxItem>> AddItems(int count, float height = 40)
    {
        std::vector<RefPtr<StringListBoxItem>> items;
        for (int i = 0; i < count; ++i) {
            RefPtr<StringListBoxItem> item;
            item.Own(new StringListBoxItem(list.Get(), SString("Item ", SString(i)), font.Get(), Color::White,
                                           Size(200, height)));
            item->SetOverColor(OVER);
            item->SetSelectedColor(SELECTED);
            list->AddGWListBoxItem(item.Get());
            items.push_back(item);
        }
        return items;
    }
    // A bar beside the list, 122 high, with its arrows in the panel.
    RefPtr<GWScrollbar> AttachBar()
    {
        RefPtr<GWScrollbar> bar;
        bar.Own(new GWScrollbar(&app));
        bar->SetScrollable(list.Get());
        bar->ChangeScrollbarLengthAndPosition(Vec3(300, 100, 0), Size(13, 122));
        panel->AddControl(bar.Get());
        panel->AddControl(bar->GetGWScrollArrowUp());
        panel->AddControl(bar->GetGWScrollArrowDown());
        return bar;
    }
    void Click(int x, int y, MouseButton button = MOUSE_LEFT)
    {
        // The press carries no position; it goes to the control the last move found.
        MoveTo(x, y);
        Press(button);
        Release(button);
    }

    // Members of this class are destroyed before those of its base, so this reference goes while
    // the fixture's application and panel still exist.
    RefPtr<GWListBox> list;
};

// In one column every item after the first adds a row step: 40, 85, 130. In four columns the step
// is added when an item fills a row, so the fourth brings 100 to 210 and the eighth 210 to 320.
// Zero columns count as one.
TEST_F(GWListBoxTest, ContentGrowsByARowStepPerItemOrPerCompletedRow)
{
    struct Case {
        int columns;
        float itemHeight;
        float spacing;
        std::vector<float> heights;  // after each added item
    };
    const Case cases[] = {
        {0, 40, 45, {40, 85, 130}},
        {1, 40, 45, {40, 85, 130}},
        {1, 24, 24, {24, 48, 72}},
        {4, 100, 110, {100, 100, 100, 210, 210, 210, 210, 320}},
    };
    for (const Case& c : cases) {
        RefPtr<GWListBox> box;
        box.Own(new GWListBox(&app, panel.Get(), Vec3(100, 100, 0), Size(440, 220)));
        box->SetMaxColumns(c.columns);
        box->SetSpacingVecRow(Vec3(0, c.spacing, 0));
        for (size_t i = 0; i < c.heights.size(); ++i) {
            RefPtr<BoxItem> item;
            item.Own(new BoxItem(box.Get(), Size(100, c.itemHeight)));
            box->AddGWListBoxItem(item.Get());
            EXPECT_EQ(box->GetScrollableCurrentHeightLevel(), c.heights[i])
                << c.columns << " columns, after item " << i + 1;
            EXPECT_FALSE(item->IsVisible()) << "hidden until laid out";
        }
    }
}

// The height must equal what the remaining items would have given if they alone had been added.
// Three items left in four columns fill no row, so it falls back to the height of one item, 100.
TEST_F(GWListBoxTest, RemovingRecountsTheContentFromWhatIsLeft)
{
    struct Case {
        int columns;
        int count;
        int removed;
        float height;
    };
    const Case cases[] = {
        {1, 3, 1, 85},   // 40 + 45
        {1, 3, 3, 0},    // nothing left: no content
        {4, 8, 1, 210},  // seven in four columns: one full row
        {4, 8, 5, 100},
    };
    for (const Case& c : cases) {
        RefPtr<GWListBox> box;
        box.Own(new GWListBox(&app, panel.Get(), Vec3(100, 100, 0), Size(440, 220)));
        box->SetMaxColumns(c.columns);
        box->SetSpacingVecRow(Vec3(0, c.columns > 1 ? 110.0f : 45.0f, 0));
        std::vector<RefPtr<BoxItem>> items;
        for (int i = 0; i < c.count; ++i) {
            items.push_back(MakeRef<BoxItem>(box.Get(), Size(100, c.columns > 1 ? 100.0f : 40.0f)));
            box->AddGWListBoxItem(items.back().Get());
        }
        for (int i = 0; i < c.removed; ++i) {
            box->Remove(items[static_cast<size_t>(i)].Get());
        }
        EXPECT_EQ(box->GetScrollableCurrentHeightLevel(), c.height) << c.columns << " columns, " << c.removed
                                                                     << " of " << c.count << " removed";
        // The list of items and the item count are read separately, and both have to follow a
        // removal.
        EXPECT_EQ(box->GetItems().size(), static_cast<size_t>(c.count - c.removed));
        EXPECT_EQ(box->GetItemCount(), c.count - c.removed);
    }
}

// The test holds its own reference, so the removed item lives on and can be asked about its list.
// A stale pointer to the list or an entry left in the panel would let a later click select an item
// that is gone.
TEST_F(GWListBoxTest, RemovedItemLeavesTheListThePanelAndTheSelection)
{
    std::vector<RefPtr<StringListBoxItem>> items = AddItems(2);
    list->SetUpList();
    // The selected item is the one removed, so the list also has to drop its selection.
    list->SetSelected(items[1].Get());
    list->Remove(items[1].Get());
    EXPECT_EQ(list->GetSelected(), nullptr);
    EXPECT_EQ(items[1]->GetListBox(), nullptr);
    EXPECT_EQ(panel->FindControlAt(150, 150), nullptr) << "no longer in the panel";
    // A click where it was selects nothing, and the first item still works.
    Click(150, 150);
    EXPECT_EQ(list->GetSelected(), nullptr);
    Click(150, 110);
    EXPECT_EQ(list->GetSelected(), items[0].Get());

    // Removing an item that is not in the list changes nothing.
    list->Remove(items[1].Get());
    EXPECT_EQ(list->GetItemCount(), 1);
    list->Remove(items[0].Get());
    // The list is empty now, so there is no first item and the selection stays null.
    list->SelectFirstListBoxItem();
    EXPECT_EQ(list->GetSelected(), nullptr);
}

// 40 / 5 = 8, while 24 / 5 = 4.8 becomes 4. The sign follows the direction. The step comes from
// the first item, so an empty list has none to give.
TEST_F(GWListBoxTest, ScrollStepIsAFifthOfTheFirstItemTruncated)
{
    struct Case {
        float height;
        int direction;
        int delta;
    };
    const Case cases[] = {{40, -1, -8}, {40, +1, 8}, {24, +1, 4}, {24, -1, -4}};
    for (const Case& c : cases) {
        RefPtr<GWListBox> box;
        box.Own(new GWListBox(&app, panel.Get(), Vec3(100, 100, 0), Size(200, 122)));
        box->ScrollScrollable(c.direction);
        EXPECT_EQ(box->GetScrollDeltaAmount(), 0) << "an empty list takes no step";
        // The temporary reference ends with this statement; the item stays alive because the list
        // holds one.
        box->AddGWListBoxItem(MakeRef<BoxItem>(box.Get(), Size(200, c.height)).Get());
        box->ScrollScrollable(c.direction);
        EXPECT_EQ(box->GetScrollDeltaAmount(), c.delta) << c.height << " high, direction " << c.direction;
    }
}

TEST_F(GWListBoxTest, GridLaysItemsOutInRowsOfItsColumns)
{
    RefPtr<GWListBox> grid;
    grid.Own(new GWListBox(&app, panel.Get(), Vec3(50, 80, 0), Size(440, 330)));
    grid->SetMaxColumns(4);
    grid->SetSpacingVecRow(Vec3(0, 110, 0));
    grid->SetSpacingVecCol(Vec3(110, 0, 0));
    std::vector<RefPtr<BoxItem>> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(MakeRef<BoxItem>(grid.Get(), Size(100, 100)));
        grid->AddGWListBoxItem(items.back().Get());
    }
    grid->SetUpList();
    // Column steps of 110 from x = 50 give 160, 270 and 380. The fifth item wraps to x = 50, one
    // row step lower at 80 + 110 = 190.
    const Vec3 places[] = {{50, 80, 1}, {160, 80, 1}, {270, 80, 1}, {380, 80, 1}, {50, 190, 1}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->GetItemPosition(), places[i]) << "item " << i + 1;
        EXPECT_EQ(items[i]->GetPosition(), places[i]) << "item " << i + 1;
        EXPECT_EQ(items[i]->GetSize(), Size(100, 100));
        EXPECT_TRUE(items[i]->IsVisible());
    }
    EXPECT_EQ(grid->GetScrollableBegin(), Vec3());
    // One full row: the first item's height plus one row step.
    EXPECT_EQ(grid->GetScrollableEnd(), Vec3(0, 210, 0));
    // The second item starts at x = 160, so (165, 85) is just inside its corner. It is found
    // through the panel, which shows that laying out the grid also makes its items hittable.
    EXPECT_EQ(panel->FindControlAt(165, 85), items[1].Get());
}

// The bar compares the content with the 122 the list shows. Two items make 40 + 45 = 85, and the
// arrow does nothing; a third makes 130, and one shift moves the ball by a step of 8, from 18 to
// 26.
TEST_F(GWListBoxTest, BarActsOnceTheItemsOutgrowTheArea)
{
    RefPtr<GWScrollbar> bar = AttachBar();
    std::vector<RefPtr<StringListBoxItem>> items = AddItems(2);
    list->Changed();
    bar->GetGWScrollArrowDown()->ShiftScrollable(&app, 1);
    EXPECT_EQ(bar->GetScrollBall()->GetPosition().y, 18) << "85 fits in 122";
    AddItems(1);
    // The new item has to be laid out and the bar brought up to date before the arrow is tried
    // again.
    list->Changed();
    bar->GetGWScrollArrowDown()->ShiftScrollable(&app, 1);
    EXPECT_EQ(bar->GetScrollBall()->GetPosition().y, 26) << "130 does not";
    EXPECT_LT(items[0]->GetItemPosition().y, 100);
}

TEST_F(GWListBoxTest, PartlyVisibleItemsAreHitOnlyWhereTheyShowAndHiddenOnesNotAtAll)
{
    std::vector<RefPtr<StringListBoxItem>> items = AddItems(6);
    list->SetUpList();
    // 6 items give a content of 265: this moves them up by 20.
    list->ViewNewScrollLocation(20.5f / 265);
    ASSERT_EQ(items[0]->GetItemPosition().y, 80);

    // Half of the first item is above the area: only its lower half is hit.
    EXPECT_EQ(items[0]->GetPosition(), Vec3(100, 100, 1));
    EXPECT_EQ(items[0]->GetSize(), Size(200, 20));
    EXPECT_EQ(panel->FindControlAt(150, 99), nullptr);
    EXPECT_EQ(panel->FindControlAt(150, 100), items[0].Get());
    EXPECT_EQ(panel->FindControlAt(150, 119), items[0].Get());
    // The fourth (at 215) shows its top 7 pixels down to the area's bottom at 222.
    EXPECT_EQ(items[3]->GetSize(), Size(200, 7));
    EXPECT_EQ(panel->FindControlAt(150, 221), items[3].Get());
    // The lower edge is exclusive: the area runs from 100 up to but not including 222.
    EXPECT_EQ(panel->FindControlAt(150, 222), nullptr);
    // The fifth and sixth are wholly below: never hit, never drawn.
    EXPECT_LE(items[4]->GetSize().height, 0);
    EXPECT_LE(items[5]->GetSize().height, 0);

    panel->OnDraw(&app, &graphics);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(graphics.FindText(SString("Item ", SString(i))), nullptr) << "item " << i;
    }
    EXPECT_EQ(graphics.FindText("Item 4"), nullptr);
    EXPECT_EQ(graphics.FindText("Item 5"), nullptr);
    const DrawRecord* first = graphics.FindText("Item 0");
    EXPECT_EQ(first->screen.top, 80) << "drawn where it lies, the clip cutting it";
    EXPECT_TRUE(first->clipped);
    EXPECT_EQ(first->clip, Rect(0, 0, 200, 122));
    // The clip is lifted again, once for the whole list, so that controls drawn after it are not
    // cut.
    EXPECT_EQ(graphics.CallsStartingWith("ClearClip").size(), 1u);
}

// Each move is cut to whole pixels, so adding up moves from one view to the next could leave the
// items a pixel off. After several uneven fractions, going back to 0 must still give exactly 100
// and 145.
TEST_F(GWListBoxTest, FractionZeroPutsTheFirstItemBackAtTheTopExactly)
{
    std::vector<RefPtr<StringListBoxItem>> items = AddItems(6);
    list->SetUpList();
    const float fractions[] = {0.33f, 0.71f, 0.05f, 0.5f};
    for (float fraction : fractions) {
        list->ViewNewScrollLocation(fraction);
    }
    EXPECT_NE(items[0]->GetItemPosition().y, 100);
    list->ViewNewScrollLocation(0);
    EXPECT_EQ(items[0]->GetItemPosition().y, 100);
    EXPECT_EQ(items[1]->GetItemPosition().y, 145);
    EXPECT_EQ(items[0]->GetSize(), Size(200, 40));
    EXPECT_EQ(list->GetScrollPosition(), Vec3());
}

// Two lengths are in play. The items move by the fraction of the content, 0.5 * 130 = 65, which
// takes the first from 100 to 35. The scroll position is the fraction of the range, 0.5 * 165 =
// 82.5.
TEST_F(GWListBoxTest, ScrollMovesItemsByTheFractionOfTheContent)
{
    std::vector<RefPtr<StringListBoxItem>> items = AddItems(3);
    list->SetUpList();
    // Range: 3 rows of 40 plus 45; content 130.
    EXPECT_EQ(list->GetScrollableEnd().y, 165);
    list->ViewNewScrollLocation(0.5f);
    EXPECT_EQ(items[0]->GetItemPosition().y, 35);
    EXPECT_EQ(list->GetScrollPosition(), Vec3(0, 82.5f, 0));
    list->ViewNewScrollLocation(2.0f);  // limited to the last view
    // The fraction 2 counts as 1, which moves the first item up by the whole content: 100 - 130 =
    // -30.
    EXPECT_EQ(items[0]->GetItemPosition().y, -30);
}

TEST_F(GWListBoxTest, ScrollWithoutARangeOrItemsIsHarmless)
{
    list->ViewNewScrollLocation(0.5f);  // no items
    std::vector<RefPtr<StringListBoxItem>> items = AddItems(2);
    // Never laid out: begin and end are both 0.
    list->ViewNewScrollLocation(0.5f);
    // An item that was never laid out still lies at 0, not at the list's 100, and 42.5 is cut to
    // 42.
    EXPECT_EQ(items[0]->GetItemPosition().y, -42) << "moved by half of the content of 85";
}

// The two kinds of item differ here: the base kind is selected by the left, right and middle
// buttons, the text kind by the left alone. Selecting and hearing are separate, since a right
// click on a text item still reaches its handlers.
TEST_F(GWListBoxTest, ButtonsThatSelectAnItem)
{
    struct Case {
        bool textItem;
        MouseButton button;
        bool selects;
    };
    const Case cases[] = {
        {false, MOUSE_LEFT, true},       {false, MOUSE_RIGHT, true},       {false, MOUSE_MIDDLE, true},
        {false, MOUSE_WHEEL_UP, false},  {false, MOUSE_WHEEL_DOWN, false}, {true, MOUSE_LEFT, true},
        {true, MOUSE_RIGHT, false},      {true, MOUSE_MIDDLE, false},      {true, MOUSE_WHEEL_DOWN, false},
    };
    for (const Case& c : cases) {
        RefPtr<GWListBoxItem> item;
        if (c.textItem) {
            item.Own(new StringListBoxItem(list.Get(), "text", font.Get(), Color::White, Size(200, 40)));
        } else {
            item.Own(new BoxItem(list.Get(), Size(200, 40)));
        }
        item->AddEventHandler(MakeRef<LoggingHandler>(&log, "item").Get());
        list->AddGWListBoxItem(item.Get());
        list->SetUpList();
        list->SetSelected(nullptr);
        MoveTo(150, 110);
        // Removes what the previous case left, including the destruction of its handler, which
        // went with its item.
        log.clear();
        int repaints = app.GetRepaintCount();
        Press(c.button);
        Release(c.button);
        std::string what = std::string(c.textItem ? "text item" : "item") + ", button " + std::to_string(c.button);
        EXPECT_EQ(list->GetSelected() == item.Get(), c.selects) << what;
        EXPECT_EQ(item->IsSelected(), c.selects) << what;
        if (c.selects) {
            EXPECT_GT(app.GetRepaintCount(), repaints) << what;
        }
        // The base item tells its handlers of the release; the text item
        // never does. Both click, but the wheel reaches neither.
        std::string button = std::to_string(c.button);
        EventLog heard;
        if (!IsWheelButton(c.button)) {
            heard = !c.textItem ? EventLog{"item press " + button, "item release " + button, "item click " + button}
                                : EventLog{"item press " + button, "item click " + button};
        }
        EXPECT_EQ(log, heard) << what;
        // Takes the pointer off the item before it is removed, so the panel does not go on
        // treating it as the control under the pointer.
        MoveTo(0, 0);
        list->Remove(item.Get());
    }
}

// At most one item carries the mark: choosing another one has to clear it from the last, whether
// by a click or by SelectFirstListBoxItem.
TEST_F(GWListBoxTest, SelectionMovesItsMark)
{
    std::vector<RefPtr<StringListBoxItem>> items = AddItems(3);
    list->SetUpList();
    Click(150, 150);
    EXPECT_EQ(list->GetSelected(), items[1].Get());
    Click(150, 200);
    EXPECT_EQ(list->GetSelected(), items[2].Get());
    EXPECT_FALSE(items[1]->IsSelected());
    list->SelectFirstListBoxItem();
    EXPECT_EQ(list->GetSelected(), items[0].Get());
    EXPECT_TRUE(items[0]->IsSelected());
    EXPECT_FALSE(items[2]->IsSelected());
}

// An item draws at most one fill. When it is both selected and under the pointer the selected
// colour wins, so the first drawing has a single rectangle and the second has two, one for each
// item concerned.
TEST_F(GWListBoxTest, SelectedFillShowsOverTheHoverFill)
{
    std::vector<RefPtr<StringListBoxItem>> items = AddItems(3, 24);
    list->SetUpList();
    list->SetSelected(items[0].Get());
    MoveTo(150, 110);  // over the selected item
    panel->OnDraw(&app, &graphics);
    std::vector<DrawRecord> fills;
    for (const DrawRecord& draw : graphics.draws) {
        if (draw.kind == DrawRecord::RECT) {
            fills.push_back(draw);
        }
    }
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].color, SELECTED);
    // Centred on the text line: 24 / 2 - 13 / 2 = 6 above the item's top.
    EXPECT_EQ(fills[0].screen, Rect(100, 94, 300, 118));

    graphics.Clear();
    MoveTo(150, 150);  // over the second, which is not selected
    panel->OnDraw(&app, &graphics);
    fills.clear();
    for (const DrawRecord& draw : graphics.draws) {
        if (draw.kind == DrawRecord::RECT) {
            fills.push_back(draw);
        }
    }
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].color, SELECTED);
    EXPECT_EQ(fills[1].color, OVER);
    // The second row starts at 100 + 45 = 145, and the fill again 6 higher, at 139.
    EXPECT_EQ(fills[1].screen, Rect(100, 139, 300, 163));

    const DrawRecord* text = graphics.FindText("Item 2");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->screen.left, 100);
    // The text starts at the item's own top, 100 + 2 * 45 = 190, while the fill is shifted up
    // round it.
    EXPECT_EQ(text->screen.top, 190);
    EXPECT_EQ(text->color, Color::White);
}

// Each string is asked for its own baseline, so the tops of the texts may differ from row to row.
// What has to be constant is top plus baseline, 12 below the row's top: 112, 157 and 202.
TEST_F(GWListBoxTest, RowsPutTheirTextOnOneBaselineWhateverItsLetters)
{
    RefPtr<InkFont> inkFont;
    inkFont.Own(new InkFont());
    const char* const names[] = {"Classic", "warm up", "one shot"};
    for (const char* name : names) {
        RefPtr<StringListBoxItem> item;
        item.Own(new StringListBoxItem(list.Get(), name, inkFont.Get(), Color::White, Size(200, 26)));
        list->AddGWListBoxItem(item.Get());
    }
    list->SetUpList();
    panel->OnDraw(&app, &graphics);
    for (size_t row = 0; row < 3; ++row) {
        const DrawRecord* text = graphics.FindText(names[row]);
        ASSERT_NE(text, nullptr) << names[row];
        float baseline = text->screen.top + static_cast<float>(inkFont->GetStringBaseline(names[row]));
        EXPECT_EQ(baseline, 100 + 45 * static_cast<float>(row) + 12) << names[row];
    }
}

TEST_F(GWListBoxTest, ShowingLaysOutFromTheTopAndTakesTheWheel)
{
    RefPtr<GWScrollbar> bar = AttachBar();
    std::vector<RefPtr<StringListBoxItem>> items = AddItems(6);
    list->Changed();
    list->Changed();  // shown twice: still one wheel handler
    // The fixture has one input handler of its own, and the list adds one for the wheel. A second
    // wheel handler would make each tick scroll twice.
    EXPECT_EQ(InputHandlerCount(), 2u);
    EXPECT_TRUE(items[5]->IsVisible());

    // A wheel tick over the list: two steps of -8, the ball 16 lower, and
    // the items up by 16 / 91 of the content of 265.
    MoveTo(150, 150);
    Tick(MOUSE_WHEEL_DOWN);
    EXPECT_EQ(bar->GetScrollBall()->GetPosition().y, 34);
    EXPECT_EQ(items[0]->GetItemPosition().y, 100 - 46);
    // Over the bar the wheel does not scroll the list.
    MoveTo(305, 150);
    Tick(MOUSE_WHEEL_DOWN);
    EXPECT_EQ(bar->GetScrollBall()->GetPosition().y, 34);

    // Shown again: from the top, with the ball at the top.
    list->Changed();
    EXPECT_EQ(items[0]->GetItemPosition().y, 100);
    EXPECT_EQ(bar->GetScrollBall()->GetPosition().y, 18);

    // Hiding takes effect through Changed, which then hides the items and gives up the wheel
    // handler instead of laying the list out.
    list->SetVisible(false);
    list->Changed();
    EXPECT_EQ(InputHandlerCount(), 1u);
    for (const RefPtr<StringListBoxItem>& item : items) {
        EXPECT_FALSE(item->IsVisible());
    }
    EXPECT_EQ(panel->FindControlAt(150, 110), nullptr);
}

TEST_F(GWListBoxTest, DraggingTheBallScrollsTheItemsUnderThePointer)
{
    RefPtr<GWScrollbar> bar = AttachBar();
    std::vector<RefPtr<StringListBoxItem>> items = AddItems(6);
    list->Changed();
    // The ball's position is relative to the bar: 18 below the bar's top at 100 is 118 on the
    // screen.
    MoveTo(305, 118);  // the ball
    Press(MOUSE_LEFT);
    MoveTo(305, 163);  // to the bottom of its range (91)
    Release(MOUSE_LEFT);
    EXPECT_EQ(bar->GetScrollBall()->GetPosition().y, 63);
    // 45 / 91 of 265 moves the items up by 131: the fourth item lies at 104.
    EXPECT_EQ(items[3]->GetItemPosition().y, 104);
    Click(150, 110);
    EXPECT_EQ(list->GetSelected(), items[3].Get());
}

// The bar and the items outlive the list, held by the panel and by this test. They must not keep
// the list alive, and they must learn that it has gone, since both would otherwise call into it
// later.
TEST_F(GWListBoxTest, ListGoneFirstLeavesItsItemsInert)
{
    RefPtr<GWScrollbar> bar = AttachBar();
    std::vector<RefPtr<StringListBoxItem>> items = AddItems(3);
    list->Changed();
    ASSERT_EQ(InputHandlerCount(), 2u);
    // The panel and the fixture each hold a reference, and the list is destroyed only once both
    // are dropped.
    panel->RemoveControl(list.Get());
    list = nullptr;
    EXPECT_EQ(InputHandlerCount(), 1u) << "the wheel went with its list";
    EXPECT_EQ(bar->GetScrollable(), nullptr);
    EXPECT_EQ(items[0]->GetListBox(), nullptr);
    Click(150, 110);
    EXPECT_FALSE(items[0]->IsSelected());
    MoveTo(150, 150);
    Tick(MOUSE_WHEEL_DOWN);
    // Nothing is compared after the last two calls; they have to return without a list to scroll.
    bar->GetGWScrollArrowDown()->ShiftScrollable(&app, 1);
}

// The list is scrolled halfway first, so that the scroll position has something to lose. The row
// limit of 4 goes back to 0 along with the item count.
TEST_F(GWListBoxTest, ResetForgetsTheViewAndTheCounts)
{
    list->SetMaxColumns(3);
    list->SetMaxRowsSeen(4);
    AddItems(3);
    list->SetUpList();
    list->ViewNewScrollLocation(0.5f);
    list->ResetScrollable();
    EXPECT_EQ(list->GetScrollPosition(), Vec3());
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->GetMaxRowsSeen(), 0);
}

}  // namespace
