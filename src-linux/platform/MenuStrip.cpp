/*
 * Turns mouse and key events into two pieces of state, the index of the open menu and a list
 * holding the highlighted entry of each shown drop-down, and draws the strip from them.
 * HandleEvent is the way in: it passes events to HandleMotion, HandleButton or HandleKey, which
 * change the state through Open, Close, SetHighlight and MoveHighlight, while Choose runs a
 * command or steps into a nested menu. Titles and panels are not kept but measured again for each
 * hit test and each drawing, so the two agree. No menu can open until Install has been given a
 * bar.
 */
#include "platform/MenuStrip.h"

#include <algorithm>

#include <SDL.h>

#include "app/Application.h"
#include "app/MenuHandler.h"
#include "graphics/FitText.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "util/Color.h"
#include "util/Verify.h"

namespace {

const float TITLE_MARGIN = 6;   // before the first title
const float TITLE_PADDING = 9;  // each side of a title's text
const float PANEL_PADDING = 3;  // above the first and below the last entry
const float ITEM_HEIGHT = 22;
const float SEPARATOR_HEIGHT = 9;
const float ITEM_PADDING = 14;  // each side of an item's text
const float ARROW_ROOM = 18;    // for the '>' of a nested menu
const float MIN_PANEL_WIDTH = 120;

const Color STRIP_COLOR(0.92f, 0.92f, 0.92f, 1.0f);
const Color STRIP_LINE_COLOR(0.70f, 0.70f, 0.70f, 1.0f);
const Color PANEL_COLOR(0.98f, 0.98f, 0.98f, 1.0f);
const Color BORDER_COLOR(0.55f, 0.55f, 0.55f, 1.0f);
const Color HIGHLIGHT_COLOR(0.23f, 0.44f, 0.78f, 1.0f);
const Color TEXT_COLOR(0.0f, 0.0f, 0.0f, 1.0f);
const Color HIGHLIGHT_TEXT_COLOR(1.0f, 1.0f, 1.0f, 1.0f);
const Color DISABLED_TEXT_COLOR(0.58f, 0.58f, 0.58f, 1.0f);

// The right and bottom edges lie outside, so neighbours that touch never both claim a pixel: with
// titles at 6..54 and 54..112, x = 54 hits only the second.
bool Contains(const Rect& r, int x, int y)
{
    float px = static_cast<float>(x);
    float py = static_cast<float>(y);
    return px >= r.left && px < r.right && py >= r.top && py < r.bottom;
}

// Anchors place a rectangle's corner on the origin: (x, y) is reached with
// the anchor (-x, -y).
Vec3 At(float x, float y)
{
    return Vec3(-x, -y, 0);
}

void DrawBox(Graphics* graphics, const Color& color, const Rect& r)
{
    graphics->DrawRect(color, At(r.left, r.top), r.GetSize());
}

// Text placed in a row so that every text of the font shares one baseline.
void DrawRowText(Graphics* graphics, Font* font, const SString& text, const Color& color, float x,
                 const Rect& row)
{
    if (text.IsEmpty()) {
        return;
    }
    static const SString reference("Xg");
    float lineHeight = static_cast<float>(font->GetStringHeight(reference));
    // Centring uses the height of the reference text, not of this one, and the shift then makes up
    // for a text whose own baseline differs. The halved gap is cut to a whole pixel: a row of 22
    // with a line height of 15 starts the text 3 below the row's top.
    float baselineShift =
        static_cast<float>(font->GetStringBaseline(reference) - font->GetStringBaseline(text));
    float y = row.top + static_cast<float>(static_cast<int>((row.bottom - row.top - lineHeight) / 2)) + baselineShift;
    graphics->DrawString(text, font, color, At(x, y));
}

}  // namespace

MenuStrip::MenuStrip() = default;

MenuStrip::~MenuStrip() = default;

void MenuStrip::Install(AppMenuBar* bar)
{
    WindowMenuBar* windowBar = nullptr;
    if (bar != nullptr) {
        windowBar = dynamic_cast<WindowMenuBar*>(bar);
        VERIFY(windowBar != nullptr);
    }
    // m_keysTaken is deliberately not cleared below: a command chosen with Return may install a
    // bar while the key is still down, and its release must still be swallowed.
    m_bar = windowBar;
    m_openMenu = -1;
    m_highlights.clear();
    m_pressTaken = false;
    if (windowBar == nullptr) {
        // Nothing to show: the renderer may be going away too.
        m_font = nullptr;
        m_fontGraphics = nullptr;
    }
}

Font* MenuStrip::GetFont(Graphics* graphics)
{
    if (graphics == nullptr) {
        return nullptr;
    }
    // The font is kept until a different graphics object is passed in. m_fontGraphics serves only
    // for this comparison and is never used to draw.
    if (!m_font || m_fontGraphics != graphics) {
        m_font.Own(graphics->CreateWindowFont("VeraBd.ttf", FONT_PIXELS));
        m_fontGraphics = graphics;
    }
    return m_font.Get();
}

// Titles stand edge to edge in the order of the bar's menus, so an index here is also an index
// into GetMenus(). Texts 30 and 40 wide give bounds 6..54 and 54..112. The list is empty without a
// font or a bar.
std::vector<MenuStrip::Title> MenuStrip::LayOutTitles(Graphics* graphics)
{
    std::vector<Title> titles;
    Font* font = GetFont(graphics);
    if (font == nullptr || !m_bar) {
        return titles;
    }
    float x = TITLE_MARGIN;
    for (const RefPtr<WindowSubMenu>& menu : m_bar->GetMenus()) {
        Title title;
        title.text = menu->GetText();
        float width = static_cast<float>(font->GetStringWidth(title.text)) + 2 * TITLE_PADDING;
        title.bounds = Rect(x, 0, x + width, STRIP_HEIGHT);
        titles.push_back(title);
        x += width;
    }
    return titles;
}

// Follows the highlights down from the open menu: level 0 is that menu, level 1 the nested menu of
// its highlighted entry, and so on. It and HighlightedEntry call each other, which ends because
// each lookup here asks only about levels below the one wanted.
WindowSubMenu* MenuStrip::MenuAt(int level) const
{
    if (!m_bar || m_openMenu < 0 || m_openMenu >= static_cast<int>(m_bar->GetMenus().size())) {
        return nullptr;
    }
    WindowSubMenu* menu = m_bar->GetMenus()[static_cast<size_t>(m_openMenu)].Get();
    for (int i = 0; i < level && menu != nullptr; ++i) {
        const WindowSubMenu::Entry* entry = HighlightedEntry(i);
        menu = entry != nullptr ? entry->subMenu.Get() : nullptr;
    }
    return menu;
}

// Null when the level is not shown, has no highlight, or its index is past the menu's last entry,
// so callers may use a non-null result's index without checking it again.
const WindowSubMenu::Entry* MenuStrip::HighlightedEntry(int level) const
{
    if (level < 0 || level >= static_cast<int>(m_highlights.size()) || m_highlights[static_cast<size_t>(level)] < 0) {
        return nullptr;
    }
    WindowSubMenu* menu = MenuAt(level);
    if (menu == nullptr) {
        return nullptr;
    }
    size_t index = static_cast<size_t>(m_highlights[static_cast<size_t>(level)]);
    return index < menu->GetEntries().size() ? &menu->GetEntries()[index] : nullptr;
}

std::vector<MenuStrip::Panel> MenuStrip::LayOutPanels(Graphics* graphics)
{
    std::vector<Panel> panels;
    std::vector<Title> titles = LayOutTitles(graphics);
    if (m_openMenu < 0 || m_openMenu >= static_cast<int>(titles.size())) {
        return panels;
    }
    // At least one title was laid out, so the font exists and needs no null check here.
    Font* font = GetFont(graphics);
    Size window = graphics->GetWindowSize();
    float x = titles[static_cast<size_t>(m_openMenu)].bounds.left;
    float y = STRIP_HEIGHT;
    for (int level = 0;; ++level) {
        WindowSubMenu* menu = MenuAt(level);
        if (menu == nullptr) {
            break;
        }
        panels.push_back(LayOutPanel(font, menu, x, y, window));
        // This reference is good only until the next push_back, which may move the panels, so the
        // next position is worked out within the same pass.
        const Panel& panel = panels.back();
        // A highlighted nested menu opens beside its entry.
        const WindowSubMenu::Entry* entry = HighlightedEntry(level);
        if (entry == nullptr || !entry->subMenu) {
            break;
        }
        // HighlightedEntry has already shown the index to be in range, and the panel holds one
        // rectangle per entry.
        const Rect& row = panel.entries[static_cast<size_t>(m_highlights[static_cast<size_t>(level)])];
        x = row.right - 1;
        // Taking off the padding puts the cascade's first entry level with the row that opened it,
        // unless LayOutPanel has to move the panel to fit.
        y = row.top - PANEL_PADDING;
    }
    return panels;
}

MenuStrip::Panel MenuStrip::LayOutPanel(Font* font, WindowSubMenu* menu, float x, float y, const Size& window)
{
    Panel panel;
    panel.menu = menu;
    const std::vector<WindowSubMenu::Entry>& entries = menu->GetEntries();
    // A first pass measures the menu as a single column; whether it must be moved up or split is
    // decided from that height.
    float textWidth = 0;
    bool nested = false;
    float height = 0;
    for (const WindowSubMenu::Entry& entry : entries) {
        textWidth = std::max(textWidth, static_cast<float>(font->GetStringWidth(entry.GetText())));
        nested = nested || entry.subMenu;
        height += entry.IsSeparator() ? SEPARATOR_HEIGHT : ITEM_HEIGHT;
    }
    // Up into the window when it fits below the strip; else from the strip
    // down, in as many columns as it takes (one entry each at least).
    float room = window.height - STRIP_HEIGHT - 2 * PANEL_PADDING;
    // In a window 600 high, a panel at y = 500 with 200 of entries would end at 706, so it moves
    // up to 394. One with 700 of entries would need a negative y and starts at the strip's bottom
    // edge instead.
    if (y + 2 * PANEL_PADDING + height > window.height) {
        y = std::max(static_cast<float>(STRIP_HEIGHT), window.height - 2 * PANEL_PADDING - height);
    }
    std::vector<int> columnOf;
    std::vector<float> topOf;
    int columns = 1;
    float columnHeight = 0;
    float tallest = 0;
    for (const WindowSubMenu::Entry& entry : entries) {
        float rowHeight = entry.IsSeparator() ? SEPARATOR_HEIGHT : ITEM_HEIGHT;
        // The first test keeps a column from staying empty when even one row exceeds the room.
        // With 570 of room, 25 items of 22 fill 550 and the 26th opens a new column.
        if (columnHeight > 0 && columnHeight + rowHeight > room) {
            ++columns;
            columnHeight = 0;
        }
        columnOf.push_back(columns - 1);
        topOf.push_back(columnHeight);
        columnHeight += rowHeight;
        tallest = std::max(tallest, columnHeight);
    }

    // One nested entry reserves arrow room in every column, so all texts are cut to the same
    // width.
    float arrow = nested ? ARROW_ROOM : 0;
    float columnWidth = textWidth + 2 * ITEM_PADDING + arrow;
    float width = std::max(MIN_PANEL_WIDTH, columnWidth * static_cast<float>(columns));
    // No wider than the window: the columns share it and the texts are cut.
    width = std::min(width, window.width);
    // Column edges fall on whole pixels, and the last column takes what the rounding leaves: 500
    // shared by three gives 166, 166 and 168.
    columnWidth = static_cast<float>(static_cast<int>(width / static_cast<float>(columns)));
    // Keep the panel inside the window when it can be.
    if (x + width > window.width) {
        // A panel pushed left like this can cover the one it opened from, which is why hit tests
        // try the deepest panel first.
        x = std::max(0.0f, window.width - width);
    }
    panel.bounds = Rect(x, y, x + width, y + tallest + 2 * PANEL_PADDING);
    for (size_t e = 0; e < entries.size(); ++e) {
        float rowHeight = entries[e].IsSeparator() ? SEPARATOR_HEIGHT : ITEM_HEIGHT;
        float left = x + columnWidth * static_cast<float>(columnOf[e]);
        float right = columnOf[e] == columns - 1 ? x + width : left + columnWidth;
        float top = y + PANEL_PADDING + topOf[e];
        // Rows stay one pixel inside their column at each side, so a highlight does not paint over
        // the panel's border.
        panel.entries.emplace_back(left + 1, top, right - 1, top + rowHeight);
        panel.texts.push_back(FitText(font, entries[e].GetText(), right - left - 2 * ITEM_PADDING - arrow));
    }
    return panel;
}

void MenuStrip::Open(Application* application, int menu, bool highlightFirst)
{
    m_openMenu = menu;
    // One level is shown, with nothing highlighted yet. This has to come before MoveHighlight,
    // which starts from the value stored here.
    m_highlights.assign(1, -1);
    if (highlightFirst) {
        MoveHighlight(0, 1);
    }
    application->Repaint();
}

void MenuStrip::Close(Application* application)
{
    // HandleEvent calls this for each event that gets past its first check while the mouse is
    // captured, so a repaint is requested only if a menu was really open.
    if (m_openMenu >= 0) {
        application->Repaint();
    }
    m_openMenu = -1;
    m_highlights.clear();
}

void MenuStrip::SetHighlight(int level, int index)
{
    // Shrinking the list is what closes deeper cascades. From {2, 0, 3}, highlighting entry 4 at
    // level 0 leaves {4}, or {4, -1} when entry 4 has a nested menu, whose cascade then shows
    // without a highlight.
    m_highlights.resize(static_cast<size_t>(level) + 1);
    m_highlights[static_cast<size_t>(level)] = index;
    // The lookup reads m_highlights, so the new index must be stored first.
    const WindowSubMenu::Entry* entry = HighlightedEntry(level);
    if (entry != nullptr && entry->subMenu) {
        m_highlights.push_back(-1);
    }
}

// A cascade that is shown but has no highlight does not count: {2, -1} gives 0, so keys still act
// on the parent, while {2, 1} gives 1.
int MenuStrip::ActiveLevel() const
{
    for (int level = static_cast<int>(m_highlights.size()) - 1; level > 0; --level) {
        if (m_highlights[static_cast<size_t>(level)] >= 0) {
            return level;
        }
    }
    return 0;
}

void MenuStrip::MoveHighlight(int level, int direction)
{
    WindowSubMenu* menu = MenuAt(level);
    if (menu == nullptr || menu->GetEntries().empty()) {
        return;
    }
    int count = static_cast<int>(menu->GetEntries().size());
    int index = level < static_cast<int>(m_highlights.size()) ? m_highlights[static_cast<size_t>(level)] : -1;
    // At most one full round is made, so a menu with nothing choosable ends the loop and keeps its
    // highlight as it was.
    for (int step = 0; step < count; ++step) {
        if (index < 0) {
            index = direction > 0 ? 0 : count - 1;
        } else {
            // Adding count keeps the remainder from going negative: going up from entry 0 of 3
            // gives (0 - 1 + 3) % 3 = 2.
            index = (index + direction + count) % count;
        }
        if (menu->GetEntries()[static_cast<size_t>(index)].IsChoosable()) {
            SetHighlight(level, index);
            return;
        }
    }
}

void MenuStrip::Choose(Application* application, int level)
{
    const WindowSubMenu::Entry* entry = HighlightedEntry(level);
    if (entry == nullptr || !entry->IsChoosable()) {
        return;
    }
    if (entry->subMenu) {
        // Into the nested menu, at its first entry.
        SetHighlight(level + 1, -1);
        // The level was just reset to -1, so the search begins at entry 0 even if the pointer had
        // highlighted another entry there.
        MoveHighlight(level + 1, 1);
        application->Repaint();
        return;
    }
    // The command may install another bar, which drops this one: hold what
    // is needed until it returns.
    RefPtr<WindowMenuItem> item = entry->item;
    RefPtr<MenuHandler> handler = item->GetMenuHandler();
    // Closing comes before the handler runs, and no menu state is touched after it, so whatever
    // bar the handler installs stays as Install left it.
    Close(application);
    if (handler) {
        handler->OnMenuSelect(application);
    }
}

void MenuStrip::HandleKey(Application* application, int key)
{
    int level = ActiveLevel();
    // HandleEvent calls this only with a bar installed and a menu open. The wrapping below needs
    // that, since it would divide by zero for a bar without menus.
    int menus = static_cast<int>(m_bar->GetMenus().size());
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_LEFT:
        // Inside a cascade both keys step back one level: {2, 1} becomes {2, -1}, so the cascade
        // stays in view but the parent is active again. Only at the outermost level does Escape
        // close the menu and Left go to the neighbour.
        if (level > 0) {
            SetHighlight(level, -1);
        } else if (key == SDLK_ESCAPE) {
            Close(application);
        } else {
            // Adding menus - 1 steps back without going below zero: from menu 0 of 4 it gives 3.
            Open(application, (m_openMenu + menus - 1) % menus, true);
        }
        break;
    case SDLK_RIGHT: {
        const WindowSubMenu::Entry* entry = HighlightedEntry(level);
        if (entry != nullptr && entry->subMenu) {
            Choose(application, level);
        } else {
            Open(application, (m_openMenu + 1) % menus, true);
        }
        break;
    }
    case SDLK_UP:
        MoveHighlight(level, -1);
        break;
    case SDLK_DOWN:
        MoveHighlight(level, 1);
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        Choose(application, level);
        break;
    default:
        break;
    }
    // SetHighlight and MoveHighlight do not ask for a repaint themselves. If the menu was closed,
    // Close has already asked.
    if (m_openMenu >= 0) {
        application->Repaint();
    }
}

void MenuStrip::HandleMotion(Application* application, int x, int y)
{
    Graphics* graphics = application->GetGraphics();
    std::vector<Title> titles = LayOutTitles(graphics);
    for (size_t i = 0; i < titles.size(); ++i) {
        if (Contains(titles[i].bounds, x, y)) {
            // Moving about within the open menu's own title must not reopen it, as that would drop
            // its highlights and cascades.
            if (static_cast<int>(i) != m_openMenu) {
                Open(application, static_cast<int>(i), false);
            }
            return;
        }
    }
    std::vector<Panel> panels = LayOutPanels(graphics);
    // Deepest first, because cascades are drawn over their parents and the topmost panel has to
    // win where they overlap. A pointer outside all panels leaves the highlights alone.
    for (size_t level = panels.size(); level-- > 0;) {
        const Panel& panel = panels[level];
        if (!Contains(panel.bounds, x, y)) {
            continue;
        }
        int index = -1;
        for (size_t e = 0; e < panel.entries.size(); ++e) {
            if (Contains(panel.entries[e], x, y) && panel.menu->GetEntries()[e].IsChoosable()) {
                index = static_cast<int>(e);
            }
        }
        int l = static_cast<int>(level);
        int current = level < m_highlights.size() ? m_highlights[level] : -1;
        // Resting on the same entry changes nothing, so its cascade keeps its own highlights. Over
        // a separator or a disabled entry the index is -1, which clears the highlight and closes
        // deeper cascades.
        if (index != current || (index < 0 && static_cast<int>(m_highlights.size()) > l + 1)) {
            SetHighlight(l, index);
            application->Repaint();
        }
        return;
    }
}

bool MenuStrip::HandleButton(Application* application, int x, int y, bool pressed)
{
    Graphics* graphics = application->GetGraphics();
    std::vector<Title> titles = LayOutTitles(graphics);
    int title = -1;
    for (size_t i = 0; i < titles.size(); ++i) {
        if (Contains(titles[i].bounds, x, y)) {
            title = static_cast<int>(i);
        }
    }
    // Hits are worked out before any state changes, so they refer to the panels as they stood when
    // the button event came in.
    std::vector<Panel> panels = LayOutPanels(graphics);
    int panelLevel = -1;
    int entry = -1;
    for (size_t level = panels.size(); level-- > 0 && panelLevel < 0;) {
        if (Contains(panels[level].bounds, x, y)) {
            panelLevel = static_cast<int>(level);
            for (size_t e = 0; e < panels[level].entries.size(); ++e) {
                if (Contains(panels[level].entries[e], x, y)) {
                    entry = static_cast<int>(e);
                }
            }
        }
    }
    bool inStrip = y >= 0 && y < STRIP_HEIGHT;

    // A press opens or closes menus but never runs an entry; that waits for the release. One can
    // therefore press a title, drag to an entry and let go there.
    if (pressed) {
        bool taken = true;
        if (title >= 0) {
            if (title == m_openMenu) {
                Close(application);
            } else {
                Open(application, title, false);
            }
        } else if (m_openMenu >= 0) {
            // A press outside the open menus closes them and goes no further.
            if (panelLevel < 0) {
                Close(application);
            }
        } else {
            taken = inStrip;
        }
        m_pressTaken = taken;
        return taken;
    }

    // Worked out before Choose, which closes the menu and would make m_openMenu give the wrong
    // answer.
    bool taken = m_pressTaken || inStrip || m_openMenu >= 0;
    m_pressTaken = false;
    if (m_openMenu >= 0 && panelLevel >= 0 && entry >= 0 &&
        panels[static_cast<size_t>(panelLevel)].menu->GetEntries()[static_cast<size_t>(entry)].IsChoosable()) {
        // The release may land on an entry that no motion event has highlighted, and Choose acts
        // on the highlight, so it is set first.
        SetHighlight(panelLevel, entry);
        Choose(application, panelLevel);
    }
    return taken;
}

bool MenuStrip::HandleEvent(Application* application, const SDL_Event& event, bool captured)
{
    // This precedes the capture and bar checks, so the release of a taken key is swallowed even if
    // its command captured the mouse or removed the bar.
    if (event.type == SDL_KEYUP) {
        auto taken = std::find(m_keysTaken.begin(), m_keysTaken.end(), event.key.keysym.sym);
        if (taken != m_keysTaken.end()) {
            m_keysTaken.erase(taken);
            return true;
        }
    }
    if (captured) {
        // During play the pointer cannot reach the bar, and neither can keys.
        Close(application);
        m_pressTaken = false;
        return false;
    }
    if (!m_bar) {
        return false;
    }
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (m_openMenu < 0) {
            return false;
        }
        HandleMotion(application, event.motion.x, event.motion.y);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
        // The wheel arrives as button events. It neither chooses nor closes anything, but is kept
        // from the handlers while a menu is open or the pointer is above the strip's lower edge.
        if (event.button.button == SDL_BUTTON_WHEELUP || event.button.button == SDL_BUTTON_WHEELDOWN) {
            return m_openMenu >= 0 || event.button.y < STRIP_HEIGHT;
        }
        return HandleButton(application, event.button.x, event.button.y, pressed);
    }
    case SDL_KEYDOWN:
        if (event.key.keysym.sym != SDLK_F10 && m_openMenu < 0) {
            return false;
        }
        // A held key repeats its press and is released once.
        if (std::find(m_keysTaken.begin(), m_keysTaken.end(), event.key.keysym.sym) == m_keysTaken.end()) {
            m_keysTaken.push_back(event.key.keysym.sym);
        }
        // The key is noted before it is acted on, as the command it runs may replace the bar. F10
        // toggles the menus and counts as used even when the bar has none.
        if (event.key.keysym.sym != SDLK_F10) {
            HandleKey(application, event.key.keysym.sym);
        } else if (m_openMenu >= 0) {
            Close(application);
        } else if (!m_bar->GetMenus().empty()) {
            Open(application, 0, true);
        }
        return true;
    case SDL_KEYUP:
        // Reached for a key whose press was not taken, such as one held since before the menu
        // opened.
        return m_openMenu >= 0;
    default:
        return false;
    }
}

void MenuStrip::Draw(Graphics* graphics)
{
    Font* font = GetFont(graphics);
    if (font == nullptr) {
        return;
    }
    graphics->PushTransform();
    graphics->TransformIdentity();
    graphics->BeginWindowOverlay();

    float windowWidth = graphics->GetWindowSize().width;
    // The fill stops one pixel short of the strip's height, leaving the last row to the dividing
    // line.
    DrawBox(graphics, STRIP_COLOR, Rect(0, 0, windowWidth, STRIP_HEIGHT - 1));
    DrawBox(graphics, STRIP_LINE_COLOR, Rect(0, STRIP_HEIGHT - 1, windowWidth, STRIP_HEIGHT));
    std::vector<Title> titles = LayOutTitles(graphics);
    for (size_t i = 0; i < titles.size(); ++i) {
        bool open = static_cast<int>(i) == m_openMenu;
        if (open) {
            DrawBox(graphics, HIGHLIGHT_COLOR, titles[i].bounds);
        }
        DrawRowText(graphics, font, titles[i].text, open ? HIGHLIGHT_TEXT_COLOR : TEXT_COLOR,
                    titles[i].bounds.left + TITLE_PADDING, titles[i].bounds);
    }

    std::vector<Panel> panels = LayOutPanels(graphics);
    // Outermost first, so each cascade covers its parent, the reverse of the order in which hits
    // are tested.
    for (size_t level = 0; level < panels.size(); ++level) {
        const Panel& panel = panels[level];
        // The border is a full box in the border colour with a second one, a pixel smaller on each
        // side, laid over it.
        DrawBox(graphics, BORDER_COLOR, panel.bounds);
        DrawBox(graphics, PANEL_COLOR,
                Rect(panel.bounds.left + 1, panel.bounds.top + 1, panel.bounds.right - 1, panel.bounds.bottom - 1));
        int highlighted = level < m_highlights.size() ? m_highlights[level] : -1;
        for (size_t e = 0; e < panel.entries.size(); ++e) {
            const WindowSubMenu::Entry& entry = panel.menu->GetEntries()[e];
            const Rect& row = panel.entries[e];
            if (entry.IsSeparator()) {
                float middle = static_cast<float>(static_cast<int>((row.top + row.bottom) / 2));
                DrawBox(graphics, STRIP_LINE_COLOR, Rect(row.left + 6, middle, row.right - 6, middle + 1));
                continue;
            }
            bool lit = static_cast<int>(e) == highlighted;
            if (lit) {
                DrawBox(graphics, HIGHLIGHT_COLOR, row);
            }
            const Color& color = !entry.IsChoosable() ? DISABLED_TEXT_COLOR : lit ? HIGHLIGHT_TEXT_COLOR : TEXT_COLOR;
            // The row already starts one pixel inside its column, so the - 1 leaves exactly
            // ITEM_PADDING before the text, as LayOutPanel assumed when fitting it.
            DrawRowText(graphics, font, panel.texts[e], color, row.left + ITEM_PADDING - 1, row);
            if (entry.subMenu) {
                DrawRowText(graphics, font, ">", color, row.right - ARROW_ROOM + 4, row);
            }
        }
    }

    graphics->EndWindowOverlay();
    graphics->PopTransform();
}
