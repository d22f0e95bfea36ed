/*
 * Answers platform calls with fixed results or does nothing, except that the two cursor functions
 * reach SDL.
 */
#include "util/Platform.h"

#include <SDL.h>

// Operations still being written; each does the safe minimum for now.

void ShowFileOpenDialog(SString, SString, FileDialogCallback callback, void* context)
{
    // The callback runs before this function returns, so whatever it reaches through context must
    // be ready before the call. It gets false and a blank name, and no dialog is shown.
    callback(context, false, SString::blank);
}

void ShowFileSaveDialog(SString, SString, FileDialogCallback callback, void* context)
{
    callback(context, false, SString::blank);
}

void CheckFileDialog() {}

void OpenBrowserURL(SString) {}

SString GetPasteString()
{
    return SString::blank;
}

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
}

void SetWindowPosition(int, int) {}

void WindowWillResize() {}

void WindowHasResized(int, int) {}

void SetWindowIcon() {}

void SystemWindowEvent(Application*, SDL_SysWMmsg*) {}

AppMenuBar* CreateMenuBar(Application*)
{
    return nullptr;
}

void SetMenuBar(AppMenuBar*) {}

int GetMenuBarHeight()
{
    return 0;
}

bool MenuBarEvent(Application*, const SDL_Event&, bool)
{
    return false;
}

void DrawMenuBar(Graphics*) {}
