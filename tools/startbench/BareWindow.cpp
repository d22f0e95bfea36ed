// The floor the game's start-up, idle and exit are measured against: an SDL
// 1.2 window with an OpenGL context of the game's size that draws one
// picture, draws it again only when asked (exposed or resized) and ends on
// the quit event, as SIGTERM gives it.

#include <GL/gl.h>
#include <SDL.h>

#include <cstdio>

namespace {

const int WIDTH = 800;
const int HEIGHT = 624;  // the game's 600 plus its menu strip

// A dark field with a lighter square: a picture of more than one colour,
// as any first frame of a game is.
void Draw()
{
    glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0.9f, 0.8f, 0.2f);
    glBegin(GL_QUADS);
    glVertex2f(-0.5f, -0.5f);
    glVertex2f(0.5f, -0.5f);
    glVertex2f(0.5f, 0.5f);
    glVertex2f(-0.5f, 0.5f);
    glEnd();
    SDL_GL_SwapBuffers();
}

}  // namespace

int main(int, char**)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (SDL_SetVideoMode(WIDTH, HEIGHT, 32, SDL_OPENGL | SDL_RESIZABLE) == nullptr) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_WM_SetCaption("Bare SDL window", nullptr);
    Draw();
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
        if (event.type == SDL_VIDEORESIZE) {
            SDL_SetVideoMode(event.resize.w, event.resize.h, 32, SDL_OPENGL | SDL_RESIZABLE);
            glViewport(0, 0, event.resize.w, event.resize.h);
            Draw();
        } else if (event.type == SDL_VIDEOEXPOSE) {
            Draw();
        }
    }
    SDL_Quit();
    return 0;
}
