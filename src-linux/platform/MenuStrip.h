#pragma once

// The menu bar drawn inside the window, in a strip of its own above the game
// area: the titles of the installed bar's menus, a drop-down for the open
// one and cascades for nested menus. It sees mouse and keys before the input
// handlers (also while a loading screen swallows input) and stays inert
// while the mouse is captured. F10 opens the first menu from the keyboard.
// Positions are window pixels, measured with a font made for the window.

#include <vector>

#include "platform/WindowMenuBar.h"
#include "util/Rect.h"
#include "util/RefPtr.h"

class Application;
class Font;
class Graphics;
union SDL_Event;

class MenuStrip {
public:
    static constexpr int STRIP_HEIGHT = 24;
    static constexpr int FONT_PIXELS = 13;

    MenuStrip();
    ~MenuStrip();
    MenuStrip(const MenuStrip&) = delete;
    MenuStrip& operator=(const MenuStrip&) = delete;

    // Shows the bar's menus (null for none) and closes any open menu.
    void Install(AppMenuBar* bar);
    WindowMenuBar* GetBar() const { return m_bar.Get(); }

    // True when the bar used the event, which then reaches no handler.
    bool HandleEvent(Application* application, const SDL_Event& event, bool captured);
    void Draw(Graphics* graphics);

    // The open menu's index in the bar, or -1 when all are closed.
    int GetOpenMenu() const { return m_openMenu; }
    // The highlighted entry of each shown drop-down, outermost first (-1 for
    // none); a menu entry that is highlighted shows its cascade next.
    const std::vector<int>& GetHighlights() const { return m_highlights; }

    // Layout, for hit testing and drawing (window pixels).
    struct Title {
        Rect bounds;
        SString text;
    };
    // A drop-down fits in the window: one taller than the window stands in
    // columns side by side, and an entry text too wide for its column is
    // cut short with "...".
    struct Panel {
        WindowSubMenu* menu = nullptr;
        Rect bounds;
        std::vector<Rect> entries;  // one per entry, in order
        std::vector<SString> texts;  // each entry's text as it is drawn
    };
    std::vector<Title> LayOutTitles(Graphics* graphics);
    std::vector<Panel> LayOutPanels(Graphics* graphics);

private:
    Font* GetFont(Graphics* graphics);
    // The panel of `menu`, its top-left corner at (x, y) or moved in so
    // that it fits in the window.
    Panel LayOutPanel(Font* font, WindowSubMenu* menu, float x, float y, const Size& window);
    void Open(Application* application, int menu, bool highlightFirst);
    void Close(Application* application);
    bool HandleButton(Application* application, int x, int y, bool pressed);
    void HandleMotion(Application* application, int x, int y);
    void HandleKey(Application* application, int key);
    // Highlights an entry of a shown drop-down (-1 for none), closing deeper
    // cascades; a nested menu's entry shows its cascade.
    void SetHighlight(int level, int index);
    // The deepest drop-down with a highlighted entry (0 when none has one).
    int ActiveLevel() const;
    // To the next choosable entry of a drop-down, wrapping.
    void MoveHighlight(int level, int direction);
    // Runs the highlighted entry of a drop-down: a command, or into a nested menu.
    void Choose(Application* application, int level);
    const WindowSubMenu::Entry* HighlightedEntry(int level) const;
    WindowSubMenu* MenuAt(int level) const;

    RefPtr<WindowMenuBar> m_bar;
    RefPtr<Font> m_font;
    Graphics* m_fontGraphics = nullptr;  // the renderer the font came from
    int m_openMenu = -1;
    std::vector<int> m_highlights;
    // A press the bar took: its release is the bar's too.
    bool m_pressTaken = false;
    // Keys whose press the bar took: their releases are the bar's too, also
    // after the menu closed (the Return that chose a command would otherwise
    // reach the dialog the command opened, and answer it).
    std::vector<int> m_keysTaken;
};
