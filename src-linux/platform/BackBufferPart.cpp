// GLX_MESA_copy_sub_buffer copies a box of the back buffer to the window;
// Mesa offers it with every driver, hardware or software. Its functions are
// looked up through SDL, which loaded the OpenGL library.

#include <cstring>

#include <X11/Xlib.h>

#include <SDL.h>

#include "util/Platform.h"

namespace {

// GLX's functions as they are declared (a GLX drawable is an X drawable).
typedef const char* (*QueryExtensionsString)(Display*, int);
typedef Display* (*GetCurrentDisplay)();
typedef Drawable (*GetCurrentDrawable)();
typedef void (*CopySubBuffer)(Display*, Drawable, int, int, int, int);

struct SubBufferCopy {
    GetCurrentDisplay currentDisplay = nullptr;
    GetCurrentDrawable currentDrawable = nullptr;
    CopySubBuffer copy = nullptr;
};

// Whether the extension's name stands whole in the list.
bool Lists(const char* extensions, const char* name)
{
    size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at != nullptr; at = std::strstr(at + 1, name)) {
        bool starts = at == extensions || at[-1] == ' ';
        bool ends = at[length] == '\0' || at[length] == ' ';
        if (starts && ends) {
            return true;
        }
    }
    return false;
}

SubBufferCopy FindCopy()
{
    SubBufferCopy found;
    auto query = reinterpret_cast<QueryExtensionsString>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto display = reinterpret_cast<GetCurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    auto drawable = reinterpret_cast<GetCurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (query == nullptr || display == nullptr || drawable == nullptr || copy == nullptr ||
        display() == nullptr) {
        return found;
    }
    // The lookup answers for any name; only the list says it works here.
    const char* extensions = query(display(), DefaultScreen(display()));
    if (extensions == nullptr || !Lists(extensions, "GLX_MESA_copy_sub_buffer")) {
        return found;
    }
    found.currentDisplay = display;
    found.currentDrawable = drawable;
    found.copy = copy;
    return found;
}

// Found again for every window: SDL may load the library anew for it.
SubBufferCopy s_copy;

}  // namespace

bool CanShowBackBufferPart()
{
    s_copy = FindCopy();
    return s_copy.copy != nullptr;
}

void ShowBackBufferPart(int x, int y, int width, int height)
{
    if (s_copy.copy != nullptr) {
        s_copy.copy(s_copy.currentDisplay(), s_copy.currentDrawable(), x, y, width, height);
    }
}
