/*
 * Reads and sets the game window's place on an X11 screen, counting the window manager's frame.
 * GameWindow holds SDL's display lock for its lifetime, and the free functions each make one for a
 * single task. WindowWillResize has to run before WindowHasResized, which puts the frame back at
 * the remembered corner.
 */
#include "util/Platform.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The game window as Xlib sees it; every Xlib call on SDL's display goes
// between Lock and Unlock.
class GameWindow {
public:
    GameWindow()
    {
        if (SDL_GetVideoSurface() == nullptr) {
            return;
        }
        // SDL_GetWMInfo checks this version, so it must be filled in first.
        SDL_VERSION(&m_info.version);
        if (SDL_GetWMInfo(&m_info) != 1 || m_info.subsystem != SDL_SYSWM_X11) {
            return;
        }
        m_display = m_info.info.x11.display;
        // sdl12-compat reports no separate frame window.
        m_window = m_info.info.x11.wmwindow != 0 ? m_info.info.x11.wmwindow : m_info.info.x11.window;
        m_info.info.x11.lock_func();
    }
    ~GameWindow()
    {
        // The display is set only on the path that took the lock, so a constructor that returned
        // early unlocks nothing.
        if (m_display != nullptr) {
            m_info.info.x11.unlock_func();
        }
    }
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool IsOpen() const { return m_display != nullptr && m_window != 0; }
    Display* GetDisplay() const { return m_display; }
    Window GetWindow() const { return m_window; }

    // The window manager's frame around the window: left, right, top, bottom.
    void GetFrameExtents(long extents[4]) const
    {
        extents[0] = extents[1] = extents[2] = extents[3] = 0;
        // True means the atom is not created when missing; the extents then stay zero.
        Atom property = XInternAtom(m_display, "_NET_FRAME_EXTENTS", True);
        if (property == None) {
            return;
        }
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_display, m_window, property, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success &&
            data != nullptr) {
            if (type == XA_CARDINAL && format == 32 && count == 4) {
                // Xlib hands out format 32 data as an array of long, even where long has 64 bits.
                const long* values = reinterpret_cast<const long*>(data);
                for (int i = 0; i < 4; ++i) {
                    extents[i] = values[i];
                }
            }
            XFree(data);
        }
    }

    // The frame's top-left corner on the screen.
    void GetOrigin(int* x, int* y) const
    {
        Window child = 0;
        // This gives the corner of the window's contents; taking off the left and top extents
        // moves it to the frame's corner.
        XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), 0, 0, x, y, &child);
        long extents[4];
        GetFrameExtents(extents);
        *x -= static_cast<int>(extents[0]);
        *y -= static_cast<int>(extents[2]);
    }

    // With the default gravity a window manager puts the frame's corner there.
    void MoveTo(int x, int y) const
    {
        XMoveWindow(m_display, m_window, x, y);
        XFlush(m_display);
    }

private:
    SDL_SysWMinfo m_info;
    Display* m_display = nullptr;
    Window m_window = 0;
};

struct FrameMemory {
    int x = 0;
    int y = 0;
    bool firstResize = true;
};

FrameMemory& Memory()
{
    static FrameMemory memory;
    return memory;
}

}  // namespace

void HideMouseCursor()
{
    SDL_ShowCursor(SDL_DISABLE);
}

void ShowMouseCursor()
{
    SDL_ShowCursor(SDL_ENABLE);
}

void GetWindowPosition(int* x, int* y)
{
    *x = 0;
    *y = 0;
    GameWindow window;
    if (window.IsOpen()) {
        window.GetOrigin(x, y);
    }
}

void SetWindowPosition(int x, int y)
{
    GameWindow window;
    if (window.IsOpen()) {
        window.MoveTo(x, y);
    }
}

void WindowWillResize()
{
    GetWindowPosition(&Memory().x, &Memory().y);
}

void WindowHasResized(int width, int height)
{
    GameWindow window;
    if (!window.IsOpen()) {
        return;
    }
    FrameMemory& memory = Memory();
    // The first resize has no position worth keeping, so it centres the window; later ones restore
    // the remembered corner.
    if (!memory.firstResize) {
        window.MoveTo(memory.x, memory.y);
        return;
    }
    memory.firstResize = false;
    Display* display = window.GetDisplay();
    int screen = DefaultScreen(display);
    long extents[4];
    window.GetFrameExtents(extents);
    // A screen 1920 wide, a window of 1024 and borders of 2 and 2 give x = 446. A window larger
    // than the screen gives a negative value, which becomes 0 below to keep the top-left corner
    // visible.
    int x = (DisplayWidth(display, screen) - width - static_cast<int>(extents[0] + extents[1])) / 2;
    int y = (DisplayHeight(display, screen) - height - static_cast<int>(extents[2] + extents[3])) / 2;
    window.MoveTo(x > 0 ? x : 0, y > 0 ? y : 0);
}

// The icon comes from the desktop's launcher entry.
void SetWindowIcon() {}

void SystemWindowEvent(Application*, SDL_SysWMmsg*) {}
