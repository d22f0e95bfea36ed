#pragma once

// The one application object every screen talks to: the input and draw
// stacks, the update list, repaint requests, the renderer, sound, assets,
// theme and settings, the clock, mouse capture, file panels, the menu bar
// and the window. Everything runs on the main thread, except GetExtension
// and GetAbsolutePath, which the loading thread also calls.

#include "app/QuitRequestHandler.h"
#include "util/RefPtr.h"
#include "util/SString.h"
#include "util/Size.h"
#include "util/Vec3.h"

class AppMenuBar;
class AssetLoader;
class DrawHandler;
class FileSelectHandler;
class Graphics;
class InputHandler;
class Preference;
class SoundPlayer;
class Theme;
class UpdateHandler;

class Application {
public:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() = default;

    // Runs the main loop until Stop; Stop ends it after the current frame.
    virtual void Run() = 0;
    virtual void Stop() = 0;
    // A quit the player asked for: the quit handler's, when one is set,
    // else Stop. A termination signal is no request: it stops at once.
    void RequestQuit();
    // The screen shown sets its handler (counted) and takes it away again
    // with null.
    void SetQuitRequestHandler(QuitRequestHandler* handler) { m_quitRequestHandler = handler; }

    // The stacks hold a counted reference while a handler is registered;
    // pushing null is fatal. Removing takes off the newest registration of
    // that pointer, if any.
    virtual void PushDrawHandler(DrawHandler* handler) = 0;
    virtual void RemoveDrawHandler(DrawHandler* handler) = 0;
    virtual void PushInputHandler(InputHandler* handler) = 0;
    virtual void RemoveInputHandler(InputHandler* handler) = 0;
    // Activates the handler and appends it, stamped with GetCurrentTime();
    // adding twice gives two entries. Removing drops every entry of the
    // handler and deactivates it once for each.
    virtual void AddUpdateHandler(UpdateHandler* handler) = 0;
    virtual void RemoveUpdateHandler(UpdateHandler* handler) = 0;

    // Asks for the next frame to be drawn; at most one repaint per frame.
    virtual void Repaint() = 0;
    // Draws a frame now, for a screen that is about to hold the main thread.
    virtual void PaintNow() = 0;
    // Drops the keys and buttons that queued while the main thread was held,
    // and the releases still to come of those pressed meanwhile; motion, a
    // quit and window events stay queued.
    virtual void DiscardQueuedInput() = 0;

    virtual Graphics* GetGraphics() = 0;
    virtual SoundPlayer* GetSoundPlayer() = 0;
    virtual AssetLoader* GetAssetLoader() = 0;
    virtual Theme* GetTheme() = 0;
    // Counted; a null theme is fatal.
    virtual void SetTheme(Theme* theme) = 0;

    // true adds one capture request, false removes one; the pointer is
    // captured (hidden, held at the window's centre) while requests > 0.
    virtual void CaptureMouse(bool capture) = 0;

    // Milliseconds since the application started; wraps after 2^32.
    virtual unsigned int GetCurrentTime() = 0;
    virtual void SetWindowTitle(SString title) = 0;
    // Minimum frame time := 1000 / framesPerSecond ms, truncated.
    virtual void SetUpdateRate(int framesPerSecond) = 0;

    // The resource folder followed by `relative`.
    virtual SString GetAbsolutePath(SString relative) = 0;
    // The characters after the last '.' of `path`; empty when it has none,
    // so that a file without an extension matches no decoder.
    virtual SString GetExtension(SString path);

    // One panel at a time: a second request while one is open is fatal.
    // `types` is "*" or extensions separated by '|'; `type` the one
    // extension a saved file must bear. The handler gets the outcome.
    virtual void ShowFileOpenDialog(SString message, SString types, FileSelectHandler* handler) = 0;
    virtual void ShowFileSaveDialog(SString message, SString type, FileSelectHandler* handler) = 0;

    virtual AppMenuBar* GetMenuBar() = 0;
    // true adds one hold, false removes one; while a hold is on, the menu
    // bar rests as it does under a captured mouse: its menus close and it
    // takes no input. A question about the current choices holds it, so
    // the choices cannot change under the answer.
    virtual void HoldMenuBar(bool hold) = 0;
    // Keeps a counted reference and shows the bar's menus in place of the old ones.
    virtual void SetMenuBar(AppMenuBar* bar) = 0;
    // A new, empty bar (count 1, owned by the caller).
    virtual AppMenuBar* CreateMenuBar() = 0;

    virtual Preference* GetPreference() = 0;
    // The application destroys the store it holds when it is destroyed.
    virtual void SetPreference(Preference* preference) = 0;

    // The window frame's origin (z = 0) and the game area's client size.
    virtual Vec3 GetWindowPosition() const = 0;
    virtual Size GetWindowSize() const = 0;
    virtual void SetWindowPosition(const Vec3& position) = 0;
    virtual void SetWindowSize(const Size& size) = 0;
    // Back to the size the application was created with.
    virtual void ResetWindowSize() = 0;

protected:
    Application() = default;

private:
    RefPtr<QuitRequestHandler> m_quitRequestHandler;
};
