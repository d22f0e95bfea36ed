#pragma once

// The operating-system services the portable game relies on: the per-user
// data folder, modal alerts, open and save panels, the browser, the
// clipboard, the cursor, the main window's frame and the menu bar. Every
// operation runs on the main thread. The Linux implementation lives in
// src-linux/ (GTK 3, from a module loaded on first use, for alerts, panels
// and the clipboard; Xlib for the frame; a menu bar drawn inside the window
// above the game area).

#include "util/SString.h"

class AppMenuBar;
class Application;
class Graphics;
union SDL_Event;
struct SDL_SysWMmsg;

// The per-user folder every data file lies in, with a trailing '/':
// $XDG_DATA_HOME/Glorp/ ($HOME/.local/share/Glorp/ by default). Every missing
// folder of the path is created on the first call; the text is fixed then.
SString GetProfileDirectory();

// SIGTERM and SIGINT end the program at once, unasked (the quit event the
// window's close button gives is a request the screen shown may ask
// about). Before SDL starts, WatchTerminationSignals gives them a handler
// that notes them, which SDL then leaves in place; a signal the parent
// ignores stays ignored. No restart flag: a signal ends the frame's sleep.
// Once one came, alerts and panels close and no more open.
void WatchTerminationSignals();
bool WasTerminationRequested();

// Prints "title: message" to standard error, then shows a modal alert with
// that window title and text and one button when a display is available.
// Returns once the player dismissed it.
void SystemErrorMessage(SString title, SString message);

// Receives the outcome of a file panel: ok is true when the player chose a
// file, and path is then its full path (empty otherwise).
typedef void (*FileDialogCallback)(void* context, bool ok, SString path);

// Modal open panel with `message` as its prompt. `types` is "*" for any file
// or extensions separated by '|'. The callback runs once, before returning.
void ShowFileOpenDialog(SString message, SString types, FileDialogCallback callback, void* context);
// Modal save panel allowing only the extension `type`; the chosen name is
// made to end with it. The callback runs once, before returning.
void ShowFileSaveDialog(SString message, SString type, FileDialogCallback callback, void* context);
// Delivers the outcome of a panel that is still open; called once per frame.
// Also reaps finished browser processes.
void CheckFileDialog();

// Opens an http:// or https:// address in the default browser and returns
// at once; other addresses are refused.
void OpenBrowserURL(SString url);

// The text on the clipboard, or the empty string when it holds none.
SString GetPasteString();

// Called only when the application's capture state changes.
void HideMouseCursor();
void ShowMouseCursor();

// The main window frame's origin in screen coordinates; the values are only
// meant to be fed back to SetWindowPosition.
void GetWindowPosition(int* x, int* y);
void SetWindowPosition(int x, int y);

// The renderer calls these around a change of the video mode: the window
// opens centred and keeps its place when the program resizes it later.
void WindowWillResize();
void WindowHasResized(int width, int height);

void SetWindowIcon();

// Puts a box of the OpenGL back buffer (window pixels, rows counted from
// the bottom) on the window without a buffer swap, so a frame that changed
// only there costs that box alone. Where the window system offers no such
// copy, CanShowBackBufferPart is false and a whole swap must do. It looks
// the copy up for the window now open: ask again after each video mode.
bool CanShowBackBufferPart();
void ShowBackBufferPart(int x, int y, int width, int height);

// Hook for SDL_SYSWMEVENT.
void SystemWindowEvent(Application* application, SDL_SysWMmsg* message);

// A new, empty menu bar (count 1, owned by the caller).
AppMenuBar* CreateMenuBar(Application* application);
// Shows the bar's submenus, in order, in place of the menus shown so far.
void SetMenuBar(AppMenuBar* bar);

// The menu bar is drawn in a strip of its own above the game area: its
// height in window pixels (0 where the menus live outside the window).
int GetMenuBarHeight();
// Offers an event to the menu bar before any input handler sees it; true
// when the bar used it. `captured` is true while the application holds the
// mouse, when the bar stays inert.
bool MenuBarEvent(Application* application, const SDL_Event& event, bool captured);
// Draws the menu bar over the frame; called after the draw handlers when a
// frame is repainted.
void DrawMenuBar(Graphics* graphics);
