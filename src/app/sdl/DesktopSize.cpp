#include "app/sdl/DesktopSize.h"

#include <SDL.h>

Size GetDesktopSize()
{
    // The full-screen modes run largest first, and the largest is the
    // desktop's own; a windowed video mode does not change them.
    SDL_Rect** modes = SDL_ListModes(nullptr, SDL_FULLSCREEN | SDL_OPENGL);
    if (modes == nullptr || modes == reinterpret_cast<SDL_Rect**>(-1) || modes[0] == nullptr) {
        return Size();
    }
    return Size(static_cast<float>(modes[0]->w), static_cast<float>(modes[0]->h));
}
