/*
 * Drives the menu bar drawn inside the window with hand-made SDL events and checks which events it
 * takes, which command runs and which menu stays open. The mouse helpers ask the strip for its
 * current layout and aim at the centre of a title or an entry, so few tests depend on pixel
 * positions. HandleEvent answers true for an event the bar took and false for one left to the
 * game. A press that the bar took makes it take the matching release too, so the order of events
 * matters, even after a menu has closed.
 */
#include "platform/MenuStrip.h"

#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/AppMenuItem.h"
#include "app/FakeApplication.h"
#include "app/MenuHandler.h"
#include "app/RecordingGraphics.h"
#include "platform/WindowMenuBar.h"
#include "util/Platform.h"

namespace {

// Counts its selections; `during` runs inside the command.
class CountingHandler final : public MenuHandler {
public:
    int selected = 0;
    // Runs after the count has gone up, so a command that replaces the bar is already counted when
    // it does so.
    std::function<void()> during;
    void OnMenuSelect(Application*) override
    {
        ++selected;
        if (during) {
            during();
        }
    }

private:
    // Private, so that a handler can be neither a local variable nor deleted by a test; its
    // references decide how long it lives.
    ~CountingHandler() override = default;
};

// The event starts out uninitialised and only the fields set here have a value, so a field that
// HandleEvent comes to read must be filled here too. The same goes for Motion and Key below.
SDL_Event Button(bool pressed, int x, int y, int button = SDL_BUTTON_LEFT)
{
    SDL_Event event;
    event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = static_cast<Uint8>(button);
    // The event's coordinates are unsigned 16-bit numbers, so only positions from 0 up can be
    // sent.
    event.button.x = static_cast<Uint16>(x);
    event.button.y = static_cast<Uint16>(y);
    return event;
}

SDL_Event Motion(int x, int y)
{
    SDL_Event event;
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Uint16>(x);
    event.motion.y = static_cast<Uint16>(y);
    event.motion.xrel = 0;
    event.motion.yrel = 0;
    return event;
}

SDL_Event Key(bool pressed, SDLKey key)
{
    SDL_Event event;
    event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    event.key.keysym.mod = KMOD_NONE;
    // No character goes with the key, so the bar has only the key symbol to act on.
    event.key.keysym.unicode = 0;
    return event;
}

// A bar "File" (Open, separator, disabled Close, Recent > {One, Two}, Exit)
// and "Timer" (Five Minutes, No Handler), with counting handlers.
class MenuStripTest : public ::testing::Test {
public:
    // KeyboardWalksTheMenus also calls this again in the middle of a test, so it has to replace
    // the bar and the handlers completely and leave no menu open.
    void SetUp() override
    {
        m_app.SetGraphics(&m_graphics);
        // Menu and AddItem create their objects through m_bar, so the bar comes first.
        m_bar.Own(new WindowMenuBar());
        RefPtr<AppSubMenu> file = Menu("File");
        RefPtr<AppSubMenu> recent = Menu("Recent");
        AddItem(file.Get(), "Open", &m_open);
        // A separator takes an entry number of its own: Open is 0, the separator 1, Close 2,
        // Recent 3 and Exit 4. The tests pass these numbers to ClickEntry and EntryCentre.
        file->AddSeparator();
        RefPtr<AppMenuItem> close = AddItem(file.Get(), "Close", &m_close);
        close->SetEnabled(false);
        // Recent is still empty here. Its items, added below, show up all the same because File
        // refers to this very menu.
        file->AddSubMenu(recent.Get());
        AddItem(file.Get(), "Exit", &m_exit);
        AddItem(recent.Get(), "One", &m_one);
        AddItem(recent.Get(), "Two", &m_two);
        RefPtr<AppSubMenu> timer = Menu("Timer");
        AddItem(timer.Get(), "Five Minutes", &m_five);
        AddItem(timer.Get(), "No Handler", nullptr);
        m_bar->AddSubMenu(file.Get());
        m_bar->AddSubMenu(timer.Get());
        m_strip.Install(m_bar.Get());
    }

    // Made by the bar and not directly, because a bar refuses menus of another kind.
    RefPtr<AppSubMenu> Menu(const char* text)
    {
        RefPtr<AppSubMenu> menu;
        menu.Own(m_bar->CreateSubMenu());
        menu->SetText(text);
        return menu;
    }

    // Stores a new handler with a count of 0 in `*handler`. With a null `handler` the item gets
    // none, but it stays enabled and can still be chosen.
    RefPtr<AppMenuItem> AddItem(AppSubMenu* menu, const char* text, RefPtr<CountingHandler>* handler)
    {
        RefPtr<AppMenuItem> item;
        item.Own(m_bar->CreateMenuItem());
        item->SetText(text);
        if (handler != nullptr) {
            *handler = MakeRef<CountingHandler>();
            item->SetMenuHandler(handler->Get());
        }
        menu->AddMenuItem(item.Get());
        return item;
    }

    // `captured` tells the strip that the mouse is captured, which makes it let everything
    // through.
    bool Send(const SDL_Event& event, bool captured = false) { return m_strip.HandleEvent(&m_app, event, captured); }

    // A click: both halves must be taken by the bar.
    void Click(int x, int y)
    {
        EXPECT_TRUE(Send(Button(true, x, y)));
        EXPECT_TRUE(Send(Button(false, x, y)));
    }

    // The centre of a title or of entry `entry` of drop-down `level`.
    void TitleCentre(int title, int* x, int* y)
    {
        // The layout is asked for anew each time, since it changes with the bar and the window
        // size.
        Rect r = m_strip.LayOutTitles(&m_graphics)[static_cast<size_t>(title)].bounds;
        *x = static_cast<int>((r.left + r.right) / 2);
        *y = static_cast<int>((r.top + r.bottom) / 2);
    }
    void EntryCentre(int level, int entry, int* x, int* y)
    {
        // There is a panel only for each menu that is open: level 0 is the drop-down under the
        // title, level 1 a nested menu once it has been opened. ASSERT_LT needs a function that
        // returns void, which is why the position comes back through pointers.
        std::vector<MenuStrip::Panel> panels = m_strip.LayOutPanels(&m_graphics);
        ASSERT_LT(static_cast<size_t>(level), panels.size());
        Rect r = panels[static_cast<size_t>(level)].entries[static_cast<size_t>(entry)];
        *x = static_cast<int>((r.left + r.right) / 2);
        *y = static_cast<int>((r.top + r.bottom) / 2);
    }
    void ClickTitle(int title)
    {
        int x, y;
        TitleCentre(title, &x, &y);
        Click(x, y);
    }
    void ClickEntry(int level, int entry)
    {
        int x, y;
        EntryCentre(level, entry, &x, &y);
        Click(x, y);
    }

    // A total of 1 next to a count of 1 for the expected handler shows that no other command ran.
    int Selections() const
    {
        return m_open->selected + m_close->selected + m_exit->selected + m_one->selected + m_two->selected +
               m_five->selected;
    }

    // Declared before m_app, which is given its address, so that it is destroyed after it.
    RecordingGraphics m_graphics;
    FakeApplication m_app;
    RefPtr<WindowMenuBar> m_bar;
    MenuStrip m_strip;
    RefPtr<CountingHandler> m_open, m_close, m_exit, m_one, m_two, m_five;
};

TEST_F(MenuStripTest, TitlesSitInTheStripInOrder)
{
    std::vector<MenuStrip::Title> titles = m_strip.LayOutTitles(&m_graphics);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_STREQ(titles[0].text.GetText(), "File");
    EXPECT_STREQ(titles[1].text.GetText(), "Timer");
    // Titles may touch but not overlap.
    EXPECT_LE(titles[0].bounds.right, titles[1].bounds.left);
    for (const MenuStrip::Title& title : titles) {
        EXPECT_EQ(title.bounds.top, 0);
        EXPECT_EQ(title.bounds.bottom, MenuStrip::STRIP_HEIGHT);
    }
}

TEST_F(MenuStripTest, ChoosingAnItemRunsItsHandlerOnceAndClosesTheMenu)
{
    ClickTitle(0);
    // GetOpenMenu gives the index of the open title, or -1 when all are closed.
    EXPECT_EQ(m_strip.GetOpenMenu(), 0);
    ClickEntry(0, 4);  // Exit
    EXPECT_EQ(m_exit->selected, 1);
    EXPECT_EQ(Selections(), 1);
    EXPECT_EQ(m_strip.GetOpenMenu(), -1);
}

TEST_F(MenuStripTest, PressOnTitleDragAndReleaseOnItemChoosesIt)
{
    int x, y;
    TitleCentre(1, &x, &y);
    EXPECT_TRUE(Send(Button(true, x, y)));
    // The entry can be located only now, because the press on the title is what opens the
    // drop-down.
    EntryCentre(0, 0, &x, &y);
    EXPECT_TRUE(Send(Motion(x, y)));
    EXPECT_TRUE(Send(Button(false, x, y)));
    EXPECT_EQ(m_five->selected, 1);
}

TEST_F(MenuStripTest, EntriesThatCannotRunDoNothingAndKeepTheMenuOpen)
{
    const int entries[] = {1, 2};  // the separator, the disabled Close
    for (int entry : entries) {
        // Each round must begin with the menu closed, since a click on the title of an open menu
        // closes it.
        ClickTitle(0);
        ClickEntry(0, entry);
        EXPECT_EQ(m_strip.GetOpenMenu(), 0) << entry;
        ClickTitle(0);  // closes
        EXPECT_EQ(m_strip.GetOpenMenu(), -1);
    }
    EXPECT_EQ(Selections(), 0);
    // An enabled item without a handler closes the menu and runs nothing.
    ClickTitle(1);
    ClickEntry(0, 1);
    EXPECT_EQ(m_strip.GetOpenMenu(), -1);
    EXPECT_EQ(Selections(), 0);
}

TEST_F(MenuStripTest, NestedMenuOpensBesideItsEntry)
{
    ClickTitle(0);
    int x, y;
    EntryCentre(0, 3, &x, &y);  // Recent
    // Resting on the entry is enough to open the nested menu; no click is sent.
    Send(Motion(x, y));
    std::vector<MenuStrip::Panel> panels = m_strip.LayOutPanels(&m_graphics);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_STREQ(panels[1].menu->GetText().GetText(), "Recent");
    // The nested panel may cover up to two pixels of its parent.
    EXPECT_GE(panels[1].bounds.left, panels[0].bounds.right - 2);
    ClickEntry(1, 1);  // Two
    EXPECT_EQ(m_two->selected, 1);
    EXPECT_EQ(Selections(), 1);
}

TEST_F(MenuStripTest, PressOutsideTheMenusClosesThemAndIsTakenWithItsRelease)
{
    ClickTitle(0);
    // Taken, so that the click that closes a menu does not also act in the game.
    EXPECT_TRUE(Send(Button(true, 600, 400)));
    EXPECT_EQ(m_strip.GetOpenMenu(), -1);
    // The menu is closed by now, but the game never saw the press and must not get a release
    // without one.
    EXPECT_TRUE(Send(Button(false, 600, 400)));
    // The game gets the next click.
    EXPECT_FALSE(Send(Button(true, 600, 400)));
    EXPECT_FALSE(Send(Button(false, 600, 400)));
}

TEST_F(MenuStripTest, ClosedBarTakesOnlyWhatHappensInTheStrip)
{
    // With no menu open, motion is left to the game even near the top edge, where a press would be
    // taken.
    EXPECT_FALSE(Send(Motion(300, 10)));
    EXPECT_FALSE(Send(Motion(300, 300)));
    EXPECT_TRUE(Send(Button(true, 700, 5)));  // the empty part of the strip
    EXPECT_TRUE(Send(Button(false, 700, 5)));
    EXPECT_FALSE(Send(Button(true, 300, 300)));
    EXPECT_FALSE(Send(Button(false, 300, 300)));
    EXPECT_FALSE(Send(Key(true, SDLK_a)));
    EXPECT_FALSE(Send(Key(false, SDLK_a)));
    EXPECT_EQ(m_strip.GetOpenMenu(), -1);
}

TEST_F(MenuStripTest, KeyboardWalksTheMenus)
{
    // F10 opens File with Open selected. Down passes entries 1 and 2 and lands on Recent, where
    // Return opens the nested menu instead of running something, so File stays open and nothing is
    // counted. Right enters Recent at One, and Down then reaches Two. Up from Open wraps round to
    // Exit.
    struct Case {
        const char* name;
        std::vector<SDLKey> keys;
        // A pointer to member because SetUp makes new handlers for every case, so the address of a
        // handler taken here would be out of date.
        RefPtr<CountingHandler> MenuStripTest::*chosen;  // null: nothing chosen
        int openAfter;
    } const cases[] = {
        {"F10 then Return runs the first item", {SDLK_F10, SDLK_RETURN}, &MenuStripTest::m_open, -1},
        {"Down skips the separator and the disabled item", {SDLK_F10, SDLK_DOWN, SDLK_RETURN}, nullptr, 0},
        {"into the nested menu", {SDLK_F10, SDLK_DOWN, SDLK_RIGHT, SDLK_DOWN, SDLK_RETURN}, &MenuStripTest::m_two, -1},
        {"Up wraps to the last item", {SDLK_F10, SDLK_UP, SDLK_RETURN}, &MenuStripTest::m_exit, -1},
        {"Right on an item moves to the next menu", {SDLK_F10, SDLK_RIGHT, SDLK_RETURN}, &MenuStripTest::m_five, -1},
        {"Left from the first menu wraps to the last", {SDLK_F10, SDLK_LEFT}, nullptr, 1},
        {"Escape leaves a nested menu first", {SDLK_F10, SDLK_DOWN, SDLK_RIGHT, SDLK_ESCAPE}, nullptr, 0},
        {"Escape closes", {SDLK_F10, SDLK_ESCAPE}, nullptr, -1},
        {"F10 again closes", {SDLK_F10, SDLK_F10}, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with closed menus and with counts at 0.
        TearDown();
        SetUp();
        for (SDLKey key : c.keys) {
            EXPECT_TRUE(Send(Key(true, key)));
            // Also the release of the key that chose and closed: it is no
            // answer to what the command opened.
            EXPECT_TRUE(Send(Key(false, key)));
        }
        EXPECT_EQ(m_strip.GetOpenMenu(), c.openAfter);
        // A case that names no handler must leave all the counts at 0.
        EXPECT_EQ(Selections(), c.chosen != nullptr ? 1 : 0);
        if (c.chosen != nullptr) {
            EXPECT_EQ((this->*c.chosen)->selected, 1);
        }
    }
}

TEST_F(MenuStripTest, OpenMenuTakesEveryKey)
{
    Send(Key(true, SDLK_F10));
    // The letter means nothing to the menu, but it is taken so that the game does not react behind
    // an open menu.
    EXPECT_TRUE(Send(Key(true, SDLK_a)));
    EXPECT_TRUE(Send(Key(false, SDLK_a)));
    EXPECT_TRUE(Send(Motion(500, 500)));
}

// The bar takes the release of each key whose press it took, once: a held
// key repeats its press, and the next release of that key is the game's.
TEST_F(MenuStripTest, ReleasesOfTakenKeysAreTakenOnceEach)
{
    Send(Key(true, SDLK_F10));
    Send(Key(true, SDLK_DOWN));
    // Down pressed again without a release, as key repeat does. It still leaves a single release
    // to take.
    Send(Key(true, SDLK_DOWN));
    Send(Key(true, SDLK_ESCAPE));
    ASSERT_EQ(m_strip.GetOpenMenu(), -1);
    for (SDLKey key : {SDLK_F10, SDLK_DOWN, SDLK_ESCAPE}) {
        EXPECT_TRUE(Send(Key(false, key))) << key;
        EXPECT_FALSE(Send(Key(false, key))) << key;
    }
    // With the menu closed, a new press of the same key belongs to the game.
    EXPECT_FALSE(Send(Key(true, SDLK_DOWN)));
}

TEST_F(MenuStripTest, CapturedMouseLeavesTheBarInert)
{
    ClickTitle(0);
    // The point is over the strip, yet the event passes through, and its arrival alone closes the
    // menu that was open.
    EXPECT_FALSE(Send(Motion(20, 10), true));
    EXPECT_EQ(m_strip.GetOpenMenu(), -1);
    EXPECT_FALSE(Send(Button(true, 20, 10), true));
    EXPECT_FALSE(Send(Key(true, SDLK_F10), true));
    EXPECT_EQ(m_strip.GetOpenMenu(), -1);
}

TEST_F(MenuStripTest, CommandThatInstallsAnotherBarIsSafe)
{
    RefPtr<WindowMenuBar> other;
    other.Own(new WindowMenuBar());
    // The command runs inside HandleEvent, so the first bar is replaced while the strip is still
    // busy with one of its items.
    m_exit->during = [&] { m_strip.Install(other.Get()); };
    // Only the strip holds the first bar now.
    m_bar = nullptr;
    Send(Key(true, SDLK_F10));
    // Wraps from the first item to Exit, whose command does the replacing.
    Send(Key(true, SDLK_UP));
    Send(Key(true, SDLK_RETURN));
    EXPECT_EQ(m_exit->selected, 1);
    EXPECT_EQ(m_strip.GetBar(), other.Get());
    EXPECT_EQ(m_strip.GetOpenMenu(), -1);
}

TEST_F(MenuStripTest, InstallingAnotherBarReplacesTheMenusAndClosesThem)
{
    // Timer has index 1 and the new bar has a single menu, so an index kept across Install would
    // point past its end.
    ClickTitle(1);
    RefPtr<WindowMenuBar> other;
    other.Own(new WindowMenuBar());
    RefPtr<AppSubMenu> help;
    help.Own(other->CreateSubMenu());
    help->SetText("Help");
    other->AddSubMenu(help.Get());
    m_strip.Install(other.Get());
    EXPECT_EQ(m_strip.GetOpenMenu(), -1);
    std::vector<MenuStrip::Title> titles = m_strip.LayOutTitles(&m_graphics);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_STREQ(titles[0].text.GetText(), "Help");
}

TEST_F(MenuStripTest, DrawingGoesToTheWindowOverlay)
{
    ClickTitle(0);
    // Forgets what the click recorded, so that the numbers below count from the start of Draw.
    m_graphics.calls.clear();
    m_strip.Draw(&m_graphics);
    std::vector<std::string> calls = m_graphics.calls;
    // Keeps the indexes below within the list.
    ASSERT_GE(calls.size(), 4u);
    // The overlay is drawn with the transform reset, and ending it before the pop leaves the
    // caller's transform as it was.
    EXPECT_EQ(calls[0], "PushTransform");
    EXPECT_EQ(calls[1], "TransformIdentity");
    EXPECT_EQ(calls[2], "BeginWindowOverlay");
    EXPECT_EQ(calls[calls.size() - 2], "EndWindowOverlay");
    EXPECT_EQ(calls.back(), "PopTransform");
    // The strip spans the window.
    EXPECT_EQ(calls[3].rfind("DrawRect 0 0 800 ", 0), 0u) << calls[3];
    std::vector<std::string> texts = m_graphics.CallsStartingWith("DrawString");
    std::vector<std::string> words;
    for (const std::string& text : texts) {
        // "DrawString " is 11 characters long, and the text runs from there to " at ": "DrawString
        // File at ..." gives "File".
        words.push_back(text.substr(11, text.find(" at ") - 11));
    }
    // The titles come first, then the open drop-down from top to bottom. Recent is followed by the
    // mark of a nested menu, the disabled Close is still written, and the separator has no text.
    EXPECT_EQ(words, std::vector<std::string>({"File", "Timer", "Open", "Close", "Recent", ">", "Exit"}));
}

TEST_F(MenuStripTest, PanelStaysInsideANarrowWindow)
{
    m_graphics.windowSize = Size(170, 300);
    ClickTitle(1);
    std::vector<MenuStrip::Panel> panels = m_strip.LayOutPanels(&m_graphics);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_LE(panels[0].bounds.right, 170);
    // The left edge is checked too, since a panel moved back from the right edge could leave the
    // window on the other side.
    EXPECT_GE(panels[0].bounds.left, 0);
}

// A Player menu as a hand-made profile file can make it: "None", a
// separator, the names, a separator, "Show Profile Statistics".
TEST_F(MenuStripTest, AMenuTallerOrWiderThanTheWindowFitsInItAndEveryEntryCanBeChosen)
{
    // At 7 pixels a byte this is 1400 wide, more than any of the windows below.
    const std::string longName(200, 'W');
    const struct {
        const char* name;
        int profiles;
        bool longFirst;
        Size window;
    } cases[] = {
        {"thirty profiles", 30, false, Size(800, 624)},
        {"a 200-letter name", 1, true, Size(800, 624)},
        {"both in a small window", 30, true, Size(640, 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_graphics.windowSize = c.window;
        // Replaced before Menu and AddItem are called, as they create through m_bar. The strip
        // keeps the previous bar until Install.
        m_bar.Own(new WindowMenuBar());
        RefPtr<AppSubMenu> player = Menu("Player");
        // One handler for each name and two more for the first and last items, so thirty profiles
        // make 32.
        std::vector<RefPtr<CountingHandler>> handlers(static_cast<size_t>(c.profiles) + 2);
        std::vector<std::string> texts = {"None"};
        for (int i = 0; i < c.profiles; ++i) {
            texts.push_back(i == 0 && c.longFirst ? longName : "Player " + std::to_string(i + 1));
        }
        texts.push_back("Show Profile Statistics");
        std::vector<int> entryOf;  // the menu entry of each item
        for (size_t i = 0; i < texts.size(); ++i) {
            // The separators go in before the first name and before the last item.
            if (i == 1 || i + 1 == texts.size()) {
                player->AddSeparator();
            }
            // The item's index plus the separators above it. With thirty profiles "None" is entry
            // 0, "Player 1" is 2, "Player 30" is 31 and the last item, index 31, is entry 33.
            entryOf.push_back(static_cast<int>(i + (i >= 1 ? 1 : 0) + (i + 1 == texts.size() ? 1 : 0)));
            AddItem(player.Get(), texts[i].c_str(), &handlers[i]);
        }
        m_bar->AddSubMenu(player.Get());
        m_strip.Install(m_bar.Get());

        ClickTitle(0);
        std::vector<MenuStrip::Panel> panels = m_strip.LayOutPanels(&m_graphics);
        ASSERT_EQ(panels.size(), 1u);
        const MenuStrip::Panel& panel = panels[0];
        EXPECT_GE(panel.bounds.left, 0);
        EXPECT_LE(panel.bounds.right, c.window.width);
        EXPECT_GE(panel.bounds.top, MenuStrip::STRIP_HEIGHT);
        EXPECT_LE(panel.bounds.bottom, c.window.height);
        for (size_t e = 0; e < panel.entries.size(); ++e) {
            const Rect& row = panel.entries[e];
            EXPECT_TRUE(row.left >= panel.bounds.left && row.right <= panel.bounds.right && row.top >= panel.bounds.top &&
                        row.bottom <= panel.bounds.bottom)
                << "entry " << e << " lies outside its panel";
            // Two rows overlap only when they do so both across and down, so rows side by side in
            // columns pass, as do rows that touch.
            for (size_t other = 0; other < e; ++other) {
                const Rect& o = panel.entries[other];
                EXPECT_FALSE(row.left < o.right && o.left < row.right && row.top < o.bottom && o.top < row.bottom)
                    << "entries " << other << " and " << e << " overlap";
            }
            // The fake font is 7 pixels a byte; the text keeps its margins.
            EXPECT_LE(7.0f * static_cast<float>(panel.texts[e].GetLength()), row.right - row.left + 2 - 28)
                << "entry " << e << " runs out of its row";
        }
        if (c.longFirst) {
            std::string shown = panel.texts[static_cast<size_t>(entryOf[1])].GetText();
            // A name too long for its row is cut and ends in three dots; what stands before them
            // must be the start of the name.
            EXPECT_EQ(shown.substr(shown.size() - 3), "...");
            EXPECT_EQ(shown.substr(0, shown.size() - 3), longName.substr(0, shown.size() - 3));
        } else {
            EXPECT_STREQ(panel.texts[static_cast<size_t>(entryOf[1])].GetText(), "Player 1") << "short names whole";
        }

        // Every item is chosen by a click on it, the menu opened each time.
        for (size_t i = 0; i < texts.size(); ++i) {
            // On the first round the menu is still open from the layout check, and a click on the
            // title would close it. Later rounds find it closed by the item just chosen.
            if (m_strip.GetOpenMenu() < 0) {
                ClickTitle(0);
            }
            ClickEntry(0, entryOf[i]);
            // A click that hit a neighbouring row would leave this count at 0, and an earlier one
            // that strayed here would make it 2.
            EXPECT_EQ(handlers[i]->selected, 1) << texts[i];
        }
    }
}

TEST(WindowMenuTest, MenusOfAnotherKindAreRefused)
{
    // It implements the interface that AddSubMenu accepts, so it compiles, and the refusal can
    // happen only at run time.
    class ForeignMenu final : public AppSubMenu {
    public:
        void AddMenuItem(AppMenuItem*) override {}
        void AddSubMenu(AppSubMenu*) override {}
        void AddSeparator() override {}
        SString GetText() override { return SString::blank; }
        void SetText(SString) override {}
    };
    RefPtr<WindowMenuBar> bar;
    bar.Own(new WindowMenuBar());
    RefPtr<ForeignMenu> foreign = MakeRef<ForeignMenu>();
    // The call runs in a child process, which must die with "VERIFY" in its error output; the test
    // itself goes on.
    EXPECT_DEATH(bar->AddSubMenu(foreign.Get()), "VERIFY");
}

TEST(WindowMenuTest, PlatformBarStartsEmptyWithEnabledItems)
{
    FakeApplication app;
    RefPtr<AppMenuBar> bar;
    bar.Own(CreateMenuBar(&app));
    RefPtr<AppMenuItem> item;
    item.Own(bar->CreateMenuItem());
    EXPECT_TRUE(item->IsEnabled());
    EXPECT_EQ(item->GetMenuHandler(), nullptr);
    // The cast is unchecked and relies on CreateMenuBar making a WindowMenuBar on this platform.
    // Creating an item above did not add it to the bar.
    EXPECT_TRUE(static_cast<WindowMenuBar*>(bar.Get())->GetMenus().empty());
}

}  // namespace
