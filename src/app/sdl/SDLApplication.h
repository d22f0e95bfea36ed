#pragma once

// The application on SDL 1.2: owns the window and renderer, runs the single
// main loop (events, updates, a repaint only when asked, at least 16 ms a
// frame), feeds SDL's events to the menu bar and the input stack, keeps the
// mouse capture, brokers the file panels and watches the frame time.

#include <set>
#include <thread>

#include "app/Application.h"
#include "app/HandlerStacks.h"
#include "app/InputValues.h"
#include "app/sdl/CaptureCount.h"
#include "app/sdl/FrameTimeMonitor.h"
#include "util/RefPtr.h"

union SDL_Event;
class ALSoundPlayer;
class DialogOverlayHandler;
class GLGraphics;

class SDLApplication final : public Application {
public:
    static const char* const FPS_WARN_TITLE;
    static const char* const FPS_WARN_TEXT;

    // Opens the window at width x height logical pixels (plus the menu
    // strip) with the title; a machine whose video cannot start gets an
    // alert and exit status 1. It sets the libraries' defaults in the
    // environment first, so it is made before any other thread starts.
    SDLApplication(int argc, char** argv, SString title, int width, int height);
    ~SDLApplication() override;

    void Run() override;
    void Stop() override;
    // Drops every draw, input and update handler (update handlers are
    // deactivated), for the end of the run: none may outlive the states
    // they point into.
    void ClearHandlers();
    void PushDrawHandler(DrawHandler* handler) override;
    void RemoveDrawHandler(DrawHandler* handler) override;
    void PushInputHandler(InputHandler* handler) override;
    void RemoveInputHandler(InputHandler* handler) override;
    void AddUpdateHandler(UpdateHandler* handler) override;
    void RemoveUpdateHandler(UpdateHandler* handler) override;
    void Repaint() override;
    void PaintNow() override;
    void DiscardQueuedInput() override;
    Graphics* GetGraphics() override;
    SoundPlayer* GetSoundPlayer() override;
    AssetLoader* GetAssetLoader() override;
    Theme* GetTheme() override;
    void SetTheme(Theme* theme) override;
    void CaptureMouse(bool capture) override;
    unsigned int GetCurrentTime() override;
    void SetWindowTitle(SString title) override;
    void SetUpdateRate(int framesPerSecond) override;
    SString GetAbsolutePath(SString relative) override;
    void ShowFileOpenDialog(SString message, SString types, FileSelectHandler* handler) override;
    void ShowFileSaveDialog(SString message, SString type, FileSelectHandler* handler) override;
    AppMenuBar* GetMenuBar() override;
    void HoldMenuBar(bool hold) override;
    void SetMenuBar(AppMenuBar* bar) override;
    AppMenuBar* CreateMenuBar() override;
    Preference* GetPreference() override;
    void SetPreference(Preference* preference) override;
    Vec3 GetWindowPosition() const override;
    Size GetWindowSize() const override;
    void SetWindowPosition(const Vec3& position) override;
    void SetWindowSize(const Size& size) override;
    void ResetWindowSize() override;

private:
    // Waits for the work begun beside the window's opening.
    void FinishOpeningBesideWindow();
    // The decoders by file extension, for assets and for music.
    void RegisterLoaders();
    void DispatchSystemEvents();
    // Clears the screen, draws the stacks and the menu bar, and shows it.
    void DrawFrame();
    // True for the release of a key or button whose press was discarded
    // (DiscardQueuedInput); it is forgotten then.
    bool IsDiscardedRelease(const SDL_Event& event);
    void HandleEvent(const SDL_Event& event);
    // The menu bar sees events first; its commands run as if inside the
    // event poll, as a native menu's would.
    bool OfferToMenuBar(const SDL_Event& event);
    void DispatchKeyPressed(const SDL_Event& event);
    void DispatchMouseMoved(int x, int y, int dx, int dy);
    void DispatchInputFocus(bool gained);
    void LogFrameTime(unsigned int frameTime);
    // The window's centre, where a captured pointer is held.
    void GetCapturePoint(int* x, int* y) const;
    void WarpToCapturePoint();
    void Reshape(int windowWidth, int windowHeight);
    // The program's own change of the window size (menu strip included).
    void ChangeWindowSize(const Size& window);
    // SDL answers the program's own change of the video mode with a resize
    // event carrying the size the window had before; handled, it would undo
    // the change. The first resize after the change is the echo when it
    // bears that size.
    bool IsResizeEcho(int width, int height);
    void OpenFileDialog(FileSelectHandler* handler);
    static void DialogCallback(void* application, bool ok, SString path);

    int m_running = 0;
    int m_repaint = 1;
    CaptureCount m_capture;
    int m_menuBarHolds = 0;
    unsigned int m_minimumFrameTime = 16;
    SString m_resourceFolder;
    Size m_initialSize;
    int m_inEventPoll = 0;
    int m_pendingResize = 0;
    Size m_pendingSize;
    int m_resizeEcho = 0;
    Size m_echoSize;
    HandlerStacks m_stacks;
    GLGraphics* m_graphics = nullptr;      // owned
    ALSoundPlayer* m_soundPlayer = nullptr;  // owned
    std::thread m_openingBesideWindow;  // start-up only
    AssetLoader* m_assetLoader = nullptr;  // owned
    Theme* m_theme = nullptr;              // counted
    Preference* m_preference = nullptr;    // owned
    RefPtr<FileSelectHandler> m_fileHandler;
    RefPtr<DialogOverlayHandler> m_dialogOverlay;
    RefPtr<AppMenuBar> m_menuBar;
    FrameTimeMonitor m_frameTimes;
    // Super is Linux's Command key; SDL 1.2 gives it no modifier bit.
    int m_superKeysHeld = 0;
    // Pressed while the main thread was held: their releases are dropped too.
    std::set<KeyCode> m_discardedKeys;
    std::set<int> m_discardedButtons;  // SDL button numbers
};

// The resource folder for argv[0]: its folder followed by "../Resources/".
// A bare program name (found through PATH) uses the running executable's
// folder instead of the current directory.
SString GetAppPath(SString argv0);

// SDL 1.2's button numbers to the game's button bits.
MouseButton MouseSdlToApp(unsigned char sdlButton);

// The character of a key from its Unicode translation: the character when it
// is ASCII, 0 otherwise. The game's text is single bytes, and the low byte
// of a character above 0x7F is an unrelated one ("а" would type "0").
char KeyCharacter(unsigned short unicode);

// Meta+Q and Meta+W are quit requests; true when the key was one of them.
bool TrySystemKeystroke(Application* application, KeyCode key, char character, KeyModifier modifiers);
