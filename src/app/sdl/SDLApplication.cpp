#include "app/sdl/SDLApplication.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <ctime>

#include <SDL.h>

#include "app/AppMenuBar.h"
#include "app/AppMenuItem.h"
#include "app/AppSubMenu.h"
#include "app/FileSelectHandler.h"
#include "app/QuitMenuHandler.h"
#include "app/sdl/DialogOverlayHandler.h"
#include "asset/AssetLoader.h"
#include "asset/Theme.h"
#include "asset/loader/GBImageLoader.h"
#include "asset/loader/ImageLibrary.h"
#include "asset/loader/OggSoundLoader.h"
#include "asset/loader/SDLImageLoader.h"
#include "graphics/GLGraphics.h"
#include "records/Preference.h"
#include "sound/ALSoundPlayer.h"
#include "sound/OggSoundStreamerFactory.h"
#include "util/Platform.h"
#include "util/Verify.h"

const char* const SDLApplication::FPS_WARN_TITLE = "Performance Warning";
const char* const SDLApplication::FPS_WARN_TEXT =
    "Your computer is having some trouble running Glorp Brixel at full speed.\n\n"
    "Please make sure that the drivers of your graphics card are up to date. "
    "If the problem continues, please contact the Glorp Brixel team through the game's web site.";

namespace {

// The rest of a frame's time. A signal ends the sleep early, where
// SDL_Delay would sleep on: a termination signal is then handled at once
// instead of after the frame. (A signal sent to the program reaches
// this thread first when it does not block it.)
void SleepRestOfFrame(unsigned int milliseconds)
{
    timespec time{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    nanosleep(&time, nullptr);
}

// The smallest window the game area is fitted into; smaller sizes from the
// window system would leave no area to draw or map the mouse into.
const int MIN_WINDOW_WIDTH = 160;
const int MIN_GAME_HEIGHT = 120;

// The libraries' settings that the player has not chosen. Every change to
// the environment is made here, before the first thread starts: setenv may
// move the environment while another thread's getenv reads it (libcrypto's
// start on the loading thread does).
void PrepareEnvironment()
{
    // Without a display SDL 1.2 falls back to drawing the game as text into
    // the terminal; unless the player picked a driver, insist on X so the
    // start fails with a clear message instead.
    setenv("SDL_VIDEODRIVER", "x11", 0);
    // Mesa's software renderer (no graphics driver, a virtual machine)
    // otherwise starts a rasterizer thread per core and wakes every one of
    // them for each frame, however small. Most of the game's frames redraw
    // a few small boxes, where handing the work to a thread costs more than
    // drawing it on this one; the whole window at start-up is still quick.
    setenv("LP_NUM_THREADS", "0", 0);
    // GTK clears the launcher's start-up id when it opens the display, for
    // the first dialog, while other threads run; the game's window never
    // answers that id, so it goes here, and GTK's clearing changes nothing.
    unsetenv("DESKTOP_STARTUP_ID");
    ALSoundPlayer::PrepareEnvironment();
}

// SDL 1.2 probes the display with a connection it closes at once and then
// opens another; an X server still busy with the first may refuse the
// second, so a failure is tried again a few times before it is final.
bool StartVideo()
{
    WatchTerminationSignals();
    const int ATTEMPTS = 4;
    for (int attempt = 1;; ++attempt) {
        // Without a parachute a crash reaches the debugger or the sanitizers.
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) == 0) {
            return true;
        }
        if (attempt == ATTEMPTS) {
            return false;
        }
        usleep(50000);
    }
}

}  // namespace

SString GetAppPath(SString argv0)
{
    int slash = -1;
    for (int i = 0; i < static_cast<int>(argv0.GetLength()); ++i) {
        if (argv0.GetText()[i] == '/') {
            slash = i;
        }
    }
    if (slash >= 0) {
        return argv0.Substring(0, slash + 1) + "../Resources/";
    }
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        return SString::blank;
    }
    SString executable(path, static_cast<unsigned>(length));
    return executable.GetText()[0] == '/' ? GetAppPath(executable) : SString::blank;
}

MouseButton MouseSdlToApp(unsigned char sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return MOUSE_LEFT;
    case SDL_BUTTON_MIDDLE:
        return MOUSE_MIDDLE;
    case SDL_BUTTON_RIGHT:
        return MOUSE_RIGHT;
    case SDL_BUTTON_WHEELUP:
        return MOUSE_WHEEL_UP;
    case SDL_BUTTON_WHEELDOWN:
        return MOUSE_WHEEL_DOWN;
    default:
        return MOUSE_NONE;
    }
}

char KeyCharacter(unsigned short unicode)
{
    return unicode < 0x80 ? static_cast<char>(unicode) : 0;
}

bool TrySystemKeystroke(Application* application, KeyCode key, char, KeyModifier modifiers)
{
    if ((modifiers & KEYMOD_META) != 0 && (key == KEY_Q || key == KEY_W)) {
        application->RequestQuit();
        return true;
    }
    return false;
}

SDLApplication::SDLApplication(int argc, char** argv, SString title, int width, int height)
    : m_initialSize(static_cast<float>(width), static_cast<float>(height))
{
    PrepareEnvironment();
    if (argc > 0) {
        m_resourceFolder = GetAppPath(argv[0]);
    }
    if (!StartVideo()) {
        SystemErrorMessage("Glorp Brixel", SString("The game could not start its video system (") +
                                               SDL_GetError() + ").");
        std::exit(1);
    }
    // Sound plays through OpenAL alone: SDL's audio is never started.
    std::atexit(SDL_Quit);
    SDL_EnableUNICODE(1);

    // The loading thread checks the package while the window opens.
    m_assetLoader = new AssetLoader(this);

    SetWindowTitle(title);

    RefPtr<AppMenuBar> bar;
    bar.Own(CreateMenuBar());
    RefPtr<AppSubMenu> file;
    file.Own(bar->CreateSubMenu());
    RefPtr<AppMenuItem> exit;
    exit.Own(bar->CreateMenuItem());
    file->SetText("File");
    exit->SetText("Exit");
    file->AddMenuItem(exit.Get());
    bar->AddSubMenu(file.Get());
    exit->SetMenuHandler(MakeRef<QuitMenuHandler>().Get());
    SetMenuBar(bar.Get());

    // Beside the window's opening, so the first picture waits for neither:
    // the picture decoders' library, which the loading screen's art needs
    // next, and the sound device (OpenAL's start, a sound server's round
    // trips on a player's machine).
    m_openingBesideWindow = std::thread([this] {
        GetImageDecodeCall(PictureFormat::PNG);
        m_soundPlayer = new ALSoundPlayer(this);
    });
    // A missing or damaged package is told of before a window that would not
    // open, and no thread is left opening the sound device under the alert.
    m_graphics = new GLGraphics(m_resourceFolder, width, height, GetMenuBarHeight(), [this] {
        FinishOpeningBesideWindow();
        m_assetLoader->WaitForPackage();
    });
    FinishOpeningBesideWindow();
    SetWindowIcon();
    RegisterLoaders();
    // The loading screen's images are ready before any screen is entered;
    // the screens' own art waits for the first frame (Run).
    m_theme = new Theme(m_assetLoader, "default");
    m_assetLoader->HoldRequests();

    // Reads the settings file and applies the sound settings.
    m_preference = new Preference(this);
    m_preference->Initialize();
}

void SDLApplication::FinishOpeningBesideWindow()
{
    if (m_openingBesideWindow.joinable()) {
        m_openingBesideWindow.join();
    }
}

void SDLApplication::RegisterLoaders()
{
    RefPtr<SDLImageLoader> images = MakeRef<SDLImageLoader>();
    for (const char* extension : {"bmp", "png", "jpg", "jpeg", "tif", "tiff", "gif"}) {
        m_assetLoader->RegisterFileLoader(extension, images.Get());
    }
    m_assetLoader->RegisterFileLoader("ogg", MakeRef<OggSoundLoader>().Get());
    m_soundPlayer->RegisterStreamerFactory("ogg", MakeRef<OggSoundStreamerFactory>().Get());
    // Builder sets become piece sheets like any picture.
    m_assetLoader->RegisterFileLoader("gbd", MakeRef<GBImageLoader>().Get());
}

SDLApplication::~SDLApplication()
{
    m_assetLoader->Shutdown();
    if (m_theme != nullptr) {
        m_theme->Release();
        m_theme = nullptr;
    }
    m_stacks.Clear();
    if (m_capture.IsCaptured()) {
        CaptureMouse(false);
    }
    m_menuBar = nullptr;
    ::SetMenuBar(nullptr);
    delete m_preference;
    // The music's stream reads from the package, and the loader frees the
    // last sounds: both go while the device is still open.
    m_soundPlayer->StopStream();
    delete m_assetLoader;
    // OpenAL takes a few milliseconds to let its device go (it frees its
    // voices); that runs beside the window's teardown, as the opening ran
    // beside the window's opening.
    std::thread soundClosing([player = m_soundPlayer] { delete player; });
    m_soundPlayer = nullptr;
    delete m_graphics;
    SDL_Quit();
    soundClosing.join();
}

void SDLApplication::Run()
{
    m_running = 1;
    while (m_running != 0) {
        unsigned int start = GetCurrentTime();
        m_assetLoader->FinalizeAssets();
        m_soundPlayer->UpdateStream();
        DispatchSystemEvents();
        // A termination signal, or a quit agreed to, ends the run at once:
        // no further frame is drawn or waited for before the data is saved.
        if (WasTerminationRequested()) {
            Stop();
        }
        if (m_running == 0) {
            break;
        }
        CheckFileDialog();
        m_stacks.DispatchUpdates(this, GetCurrentTime());
        if (m_repaint != 0) {
            DrawFrame();
            // A repaint asked for while drawing is dropped.
            m_repaint = 0;
        }
        // Held since start-up, until the first picture is on the window.
        m_assetLoader->ReleaseRequests();
        unsigned int frameTime = GetCurrentTime() - start;
        if (m_frameTimes.IsLogging()) {
            LogFrameTime(frameTime);
        }
        if (frameTime < m_minimumFrameTime && m_running != 0) {
            SleepRestOfFrame(m_minimumFrameTime - frameTime);
        }
    }
}

void SDLApplication::DrawFrame()
{
    m_graphics->ClearScreen();
    m_stacks.DispatchRepaint(this, m_graphics);
    DrawMenuBar(m_graphics);
    m_graphics->Flip();
}

void SDLApplication::Stop()
{
    m_running = 0;
}

void SDLApplication::ClearHandlers()
{
    m_stacks.Clear();
}

void SDLApplication::DispatchSystemEvents()
{
    SDL_Event event;
    m_inEventPoll = 1;
    while (SDL_PollEvent(&event) != 0) {
        m_inEventPoll = 0;
        HandleEvent(event);
        m_inEventPoll = 1;
    }
    m_inEventPoll = 0;
    if (m_pendingResize != 0) {
        m_pendingResize = 0;
        ChangeWindowSize(m_pendingSize);
    }
}

bool SDLApplication::OfferToMenuBar(const SDL_Event& event)
{
    m_inEventPoll = 1;
    bool used = MenuBarEvent(this, event, m_capture.IsCaptured() || m_menuBarHolds > 0);
    m_inEventPoll = 0;
    return used;
}

void SDLApplication::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        DispatchKeyPressed(event);
        break;
    case SDL_KEYUP:
        if (IsDiscardedRelease(event)) {
            break;
        }
        if (event.key.keysym.sym == SDLK_LSUPER || event.key.keysym.sym == SDLK_RSUPER) {
            m_superKeysHeld &= ~(event.key.keysym.sym == SDLK_LSUPER ? 1 : 2);
        }
        if (!OfferToMenuBar(event)) {
            m_stacks.DispatchKeyReleased(this, event.key.keysym.sym,
                                         KeyCharacter(event.key.keysym.unicode), event.key.keysym.mod);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (!OfferToMenuBar(event)) {
            Vec3 logical = m_graphics->WindowToLogical(event.button.x, event.button.y);
            m_stacks.DispatchMousePressedAt(this, static_cast<int>(logical.x), static_cast<int>(logical.y),
                                            m_capture.IsCaptured(), MouseSdlToApp(event.button.button),
                                            SDL_GetModState());
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (!IsDiscardedRelease(event) && !OfferToMenuBar(event)) {
            m_stacks.DispatchMouseReleased(this, MouseSdlToApp(event.button.button), SDL_GetModState());
        }
        break;
    case SDL_MOUSEMOTION: {
        int centreX = 0;
        int centreY = 0;
        GetCapturePoint(&centreX, &centreY);
        bool captured = m_capture.IsCaptured();
        // While captured, motion onto the centre is the echo of our own warp.
        if (captured && event.motion.x == centreX && event.motion.y == centreY) {
            break;
        }
        if (!OfferToMenuBar(event)) {
            DispatchMouseMoved(event.motion.x, event.motion.y, event.motion.xrel, event.motion.yrel);
        }
        if (captured) {
            WarpToCapturePoint();
        }
        break;
    }
    case SDL_ACTIVEEVENT:
        if ((event.active.state & SDL_APPINPUTFOCUS) == 0) {
            break;
        }
        if (event.active.gain == 0) {
            // Its release goes to another window.
            m_superKeysHeld = 0;
        }
        if (m_capture.IsCaptured()) {
            if (event.active.gain != 0) {
                HideMouseCursor();
                WarpToCapturePoint();
            } else {
                ShowMouseCursor();
            }
            DispatchInputFocus(event.active.gain != 0);
        }
        break;
    case SDL_QUIT:
        // The window's close button; a signal was noted on its own.
        if (!WasTerminationRequested()) {
            RequestQuit();
        }
        break;
    case SDL_VIDEORESIZE:
        if (IsResizeEcho(event.resize.w, event.resize.h)) {
            break;
        }
        Reshape(event.resize.w, event.resize.h);
        Repaint();
        break;
    case SDL_VIDEOEXPOSE:
        m_graphics->ForgetShownFrame();
        Repaint();
        break;
    case SDL_SYSWMEVENT:
        SystemWindowEvent(this, event.syswm.msg);
        break;
    default:
        break;
    }
}

void SDLApplication::DispatchKeyPressed(const SDL_Event& event)
{
    KeyCode key = event.key.keysym.sym;
    KeyModifier modifiers = event.key.keysym.mod;
    char character = KeyCharacter(event.key.keysym.unicode);
    if (key == SDLK_LSUPER || key == SDLK_RSUPER) {
        m_superKeysHeld |= key == SDLK_LSUPER ? 1 : 2;
    }
    KeyModifier systemModifiers = modifiers | (m_superKeysHeld != 0 ? KEYMOD_META : 0);
    if (TrySystemKeystroke(this, key, character, systemModifiers)) {
        return;
    }
    if (OfferToMenuBar(event)) {
        return;
    }
    m_stacks.DispatchKeyPressed(this, key, character, modifiers);
}

void SDLApplication::DispatchMouseMoved(int x, int y, int dx, int dy)
{
    Vec3 logical = m_graphics->WindowToLogical(x, y);
    m_stacks.DispatchMouseMoved(this, static_cast<int>(logical.x), static_cast<int>(logical.y), dx, dy);
}

void SDLApplication::DispatchInputFocus(bool gained)
{
    m_stacks.DispatchInputFocus(this, gained);
}

void SDLApplication::LogFrameTime(unsigned int frameTime)
{
    if (m_frameTimes.Log(frameTime)) {
        // A captured pointer is freed for the alert and held again after it.
        CaptureMouse(false);
        SystemErrorMessage(FPS_WARN_TITLE, FPS_WARN_TEXT);
        CaptureMouse(true);
    }
}

void SDLApplication::GetCapturePoint(int* x, int* y) const
{
    const SDL_Surface* window = SDL_GetVideoSurface();
    *x = window != nullptr ? window->w / 2 : 0;
    *y = window != nullptr ? window->h / 2 : 0;
}

void SDLApplication::WarpToCapturePoint()
{
    int x = 0;
    int y = 0;
    GetCapturePoint(&x, &y);
    SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
}

void SDLApplication::Reshape(int windowWidth, int windowHeight)
{
    int minimumHeight = MIN_GAME_HEIGHT + GetMenuBarHeight();
    m_graphics->Reshape(windowWidth < MIN_WINDOW_WIDTH ? MIN_WINDOW_WIDTH : windowWidth,
                        windowHeight < minimumHeight ? minimumHeight : windowHeight);
}

void SDLApplication::PushDrawHandler(DrawHandler* handler)
{
    m_stacks.PushDrawHandler(handler);
}

void SDLApplication::RemoveDrawHandler(DrawHandler* handler)
{
    m_stacks.RemoveDrawHandler(handler);
}

void SDLApplication::PushInputHandler(InputHandler* handler)
{
    m_stacks.PushInputHandler(handler);
}

void SDLApplication::RemoveInputHandler(InputHandler* handler)
{
    m_stacks.RemoveInputHandler(handler);
}

void SDLApplication::AddUpdateHandler(UpdateHandler* handler)
{
    m_stacks.AddUpdateHandler(handler, GetCurrentTime());
}

void SDLApplication::RemoveUpdateHandler(UpdateHandler* handler)
{
    m_stacks.RemoveUpdateHandler(handler);
}

void SDLApplication::Repaint()
{
    m_repaint = 1;
}

void SDLApplication::PaintNow()
{
    DrawFrame();
}

void SDLApplication::DiscardQueuedInput()
{
    // Motion stays: it answers nothing, and it tells the screens where the pointer is now.
    const Uint32 INPUT = SDL_EVENTMASK(SDL_KEYDOWN) | SDL_EVENTMASK(SDL_KEYUP) | SDL_EVENTMASK(SDL_MOUSEBUTTONDOWN) |
                         SDL_EVENTMASK(SDL_MOUSEBUTTONUP);
    SDL_PumpEvents();
    SDL_Event events[64];
    int taken;
    while ((taken = SDL_PeepEvents(events, 64, SDL_GETEVENT, INPUT)) > 0) {
        for (int i = 0; i < taken; ++i) {
            const SDL_Event& event = events[i];
            if (event.type == SDL_KEYDOWN) {
                m_discardedKeys.insert(event.key.keysym.sym);
            } else if (event.type == SDL_KEYUP) {
                m_discardedKeys.erase(event.key.keysym.sym);
                // A Super held before the wait is up now all the same.
                if (event.key.keysym.sym == SDLK_LSUPER || event.key.keysym.sym == SDLK_RSUPER) {
                    m_superKeysHeld &= ~(event.key.keysym.sym == SDLK_LSUPER ? 1 : 2);
                }
            } else if (event.type == SDL_MOUSEBUTTONDOWN) {
                m_discardedButtons.insert(event.button.button);
            } else if (event.type == SDL_MOUSEBUTTONUP) {
                m_discardedButtons.erase(event.button.button);
            }
        }
    }
}

bool SDLApplication::IsDiscardedRelease(const SDL_Event& event)
{
    if (event.type == SDL_KEYUP) {
        return m_discardedKeys.erase(event.key.keysym.sym) != 0;
    }
    return event.type == SDL_MOUSEBUTTONUP && m_discardedButtons.erase(event.button.button) != 0;
}

Graphics* SDLApplication::GetGraphics()
{
    return m_graphics;
}

SoundPlayer* SDLApplication::GetSoundPlayer()
{
    return m_soundPlayer;
}

AssetLoader* SDLApplication::GetAssetLoader()
{
    return m_assetLoader;
}

Theme* SDLApplication::GetTheme()
{
    return m_theme;
}

void SDLApplication::SetTheme(Theme* theme)
{
    VERIFY(theme != nullptr);
    // The new one first: the old theme may be the only holder of the new.
    theme->Retain();
    if (m_theme != nullptr) {
        m_theme->Release();
    }
    m_theme = theme;
}

void SDLApplication::CaptureMouse(bool capture)
{
    if (!m_capture.Change(capture)) {
        return;
    }
    if (m_capture.IsCaptured()) {
        HideMouseCursor();
        WarpToCapturePoint();
    } else {
        ShowMouseCursor();
    }
}

unsigned int SDLApplication::GetCurrentTime()
{
    return SDL_GetTicks();
}

void SDLApplication::SetWindowTitle(SString title)
{
    SDL_WM_SetCaption(title.GetText(), title.GetText());
}

void SDLApplication::SetUpdateRate(int framesPerSecond)
{
    VERIFY(framesPerSecond > 0);
    m_minimumFrameTime = 1000u / static_cast<unsigned int>(framesPerSecond);
}

SString SDLApplication::GetAbsolutePath(SString relative)
{
    return m_resourceFolder + relative;
}

void SDLApplication::ShowFileOpenDialog(SString message, SString types, FileSelectHandler* handler)
{
    OpenFileDialog(handler);
    ::ShowFileOpenDialog(message, types, DialogCallback, this);
}

void SDLApplication::ShowFileSaveDialog(SString message, SString type, FileSelectHandler* handler)
{
    OpenFileDialog(handler);
    ::ShowFileSaveDialog(message, type, DialogCallback, this);
}

void SDLApplication::OpenFileDialog(FileSelectHandler* handler)
{
    VERIFY(!m_fileHandler);
    VERIFY(handler != nullptr);
    m_fileHandler = handler;
    m_dialogOverlay = MakeRef<DialogOverlayHandler>();
    m_stacks.PushDrawHandler(m_dialogOverlay.Get());
    m_stacks.PushInputHandler(m_dialogOverlay.Get());
    Repaint();
}

void SDLApplication::DialogCallback(void* context, bool ok, SString path)
{
    SDLApplication* application = static_cast<SDLApplication*>(context);
    application->m_stacks.RemoveDrawHandler(application->m_dialogOverlay.Get());
    application->m_stacks.RemoveInputHandler(application->m_dialogOverlay.Get());
    application->m_dialogOverlay = nullptr;
    // Let go of the panel before the handler hears of it, so that it may
    // open the next one.
    RefPtr<FileSelectHandler> handler;
    handler.Swap(application->m_fileHandler);
    if (ok) {
        handler->OnFileSelected(path);
    } else {
        handler->OnFileSelectCancel();
    }
    application->Repaint();
}

AppMenuBar* SDLApplication::GetMenuBar()
{
    return m_menuBar.Get();
}

void SDLApplication::HoldMenuBar(bool hold)
{
    m_menuBarHolds += hold ? 1 : -1;
}

void SDLApplication::SetMenuBar(AppMenuBar* bar)
{
    m_menuBar = bar;
    ::SetMenuBar(bar);
    Repaint();
}

AppMenuBar* SDLApplication::CreateMenuBar()
{
    return ::CreateMenuBar(this);
}

Preference* SDLApplication::GetPreference()
{
    return m_preference;
}

void SDLApplication::SetPreference(Preference* preference)
{
    if (preference != m_preference) {
        delete m_preference;
        m_preference = preference;
    }
}

Vec3 SDLApplication::GetWindowPosition() const
{
    int x = 0;
    int y = 0;
    ::GetWindowPosition(&x, &y);
    return Vec3(static_cast<float>(x), static_cast<float>(y), 0);
}

Size SDLApplication::GetWindowSize() const
{
    return m_graphics->GetWindowClientSize();
}

void SDLApplication::SetWindowPosition(const Vec3& position)
{
    ::SetWindowPosition(static_cast<int>(position.x), static_cast<int>(position.y));
}

void SDLApplication::SetWindowSize(const Size& size)
{
    // The size is the game area's; the window adds the menu strip.
    Size window(size.width, size.height + static_cast<float>(GetMenuBarHeight()));
    if (m_inEventPoll != 0) {
        // The video mode must not change while events are being delivered.
        m_pendingResize = 1;
        m_pendingSize = window;
        return;
    }
    ChangeWindowSize(window);
}

void SDLApplication::ChangeWindowSize(const Size& window)
{
    // The size it has already (a window state saved at the default size)
    // changes nothing: a new video mode would only cost a new GL context.
    const SDL_Surface* surface = SDL_GetVideoSurface();
    Size before = surface != nullptr ? Size(static_cast<float>(surface->w), static_cast<float>(surface->h)) : window;
    if (surface != nullptr && before == window) {
        return;
    }
    if (before != window) {
        m_resizeEcho = 1;
        m_echoSize = before;
    }
    Reshape(static_cast<int>(window.width), static_cast<int>(window.height));
    Repaint();
}

bool SDLApplication::IsResizeEcho(int width, int height)
{
    bool echo = m_resizeEcho != 0 && width == static_cast<int>(m_echoSize.width) &&
                height == static_cast<int>(m_echoSize.height);
    m_resizeEcho = 0;
    return echo;
}

void SDLApplication::ResetWindowSize()
{
    SetWindowSize(m_initialSize);
}
