#pragma once

// An Application for tests without a window: the clock is set by the test,
// the handler stacks follow the real dispatch rules (HandlerStacks), and
// repaints, captures, stops, titles, panels and window changes are recorded
// for the test to inspect. The renderer, sound player, asset loader and
// theme are whatever the test hands in (null by default).

#include "app/Application.h"
#include "app/HandlerStacks.h"
#include "util/RefPtr.h"

class FakeApplication : public Application {
public:
    FakeApplication();
    ~FakeApplication() override;

    // The clock the application reports; it only moves when the test moves it.
    void SetTime(unsigned int now) { m_now = now; }
    void AdvanceTime(unsigned int milliseconds) { m_now += milliseconds; }

    // One frame's update walk at the current time.
    void RunUpdates() { m_stacks.DispatchUpdates(this, m_now); }
    // Moves the clock by `milliseconds` in steps of `step`, updating after each.
    void RunFor(unsigned int milliseconds, unsigned int step = 16);

    // The stacks, to dispatch input or inspect registrations.
    HandlerStacks& GetStacks() { return m_stacks; }

    // Completes the open panel as the player would; does nothing when none is open.
    void CompleteFileDialog(bool ok, SString path);
    bool IsFileDialogOpen() const { return m_fileHandler.Get() != nullptr; }
    SString GetFileDialogMessage() const { return m_fileDialogMessage; }
    SString GetFileDialogTypes() const { return m_fileDialogTypes; }
    bool IsSaveDialog() const { return m_saveDialog; }

    void SetGraphics(Graphics* graphics) { m_graphics = graphics; }
    void SetSoundPlayer(SoundPlayer* player) { m_soundPlayer = player; }
    void SetAssetLoader(AssetLoader* loader) { m_assetLoader = loader; }
    void SetResourceFolder(SString folder) { m_resourceFolder = folder; }

    int GetRepaintCount() const { return m_repaints; }
    int GetPaintNowCount() const { return m_paintsNow; }
    int GetDiscardCount() const { return m_discards; }
    int GetCaptureCount() const { return m_captureRequests; }
    bool IsMouseCaptured() const { return m_captureRequests > 0; }
    bool IsMenuBarHeld() const { return m_menuBarHolds > 0; }
    int GetStopCount() const { return m_stops; }
    SString GetWindowTitle() const { return m_title; }
    unsigned int GetMinimumFrameTime() const { return m_minimumFrameTime; }

    // Application
    void Run() override {}
    void Stop() override { ++m_stops; }
    void PushDrawHandler(DrawHandler* handler) override { m_stacks.PushDrawHandler(handler); }
    void RemoveDrawHandler(DrawHandler* handler) override { m_stacks.RemoveDrawHandler(handler); }
    void PushInputHandler(InputHandler* handler) override { m_stacks.PushInputHandler(handler); }
    void RemoveInputHandler(InputHandler* handler) override { m_stacks.RemoveInputHandler(handler); }
    void AddUpdateHandler(UpdateHandler* handler) override { m_stacks.AddUpdateHandler(handler, m_now); }
    void RemoveUpdateHandler(UpdateHandler* handler) override { m_stacks.RemoveUpdateHandler(handler); }
    void Repaint() override { ++m_repaints; }
    // Draws the stacks into the renderer handed in, when there is one.
    void PaintNow() override;
    void DiscardQueuedInput() override { ++m_discards; }
    Graphics* GetGraphics() override { return m_graphics; }
    SoundPlayer* GetSoundPlayer() override { return m_soundPlayer; }
    AssetLoader* GetAssetLoader() override { return m_assetLoader; }
    Theme* GetTheme() override { return m_theme; }
    void SetTheme(Theme* theme) override;  // null is fatal, as in the game
    void CaptureMouse(bool capture) override { m_captureRequests += capture ? 1 : -1; }
    unsigned int GetCurrentTime() override { return m_now; }
    void SetWindowTitle(SString title) override { m_title = title; }
    void SetUpdateRate(int framesPerSecond) override;
    SString GetAbsolutePath(SString relative) override { return m_resourceFolder + relative; }
    void ShowFileOpenDialog(SString message, SString types, FileSelectHandler* handler) override;
    void ShowFileSaveDialog(SString message, SString type, FileSelectHandler* handler) override;
    AppMenuBar* GetMenuBar() override;
    void HoldMenuBar(bool hold) override { m_menuBarHolds += hold ? 1 : -1; }
    void SetMenuBar(AppMenuBar* bar) override;
    AppMenuBar* CreateMenuBar() override;
    Preference* GetPreference() override { return m_preference; }
    // Tests own the store they hand in; the fake does not destroy it.
    void SetPreference(Preference* preference) override { m_preference = preference; }
    Vec3 GetWindowPosition() const override { return m_windowPosition; }
    Size GetWindowSize() const override { return m_windowSize; }
    void SetWindowPosition(const Vec3& position) override;
    void SetWindowSize(const Size& size) override { m_windowSize = size; }
    void ResetWindowSize() override { m_windowSize = Size(800, 600); }

private:
    void OpenFileDialog(SString message, SString types, bool save, FileSelectHandler* handler);

    unsigned int m_now = 0;
    HandlerStacks m_stacks;
    Graphics* m_graphics = nullptr;
    SoundPlayer* m_soundPlayer = nullptr;
    AssetLoader* m_assetLoader = nullptr;
    Theme* m_theme = nullptr;  // not counted: the test keeps its theme alive
    Preference* m_preference = nullptr;
    RefPtr<AppMenuBar> m_menuBar;
    RefPtr<FileSelectHandler> m_fileHandler;
    SString m_fileDialogMessage;
    SString m_fileDialogTypes;
    bool m_saveDialog = false;
    SString m_resourceFolder;
    SString m_title;
    int m_repaints = 0;
    int m_paintsNow = 0;
    int m_discards = 0;
    int m_captureRequests = 0;
    int m_menuBarHolds = 0;
    int m_stops = 0;
    unsigned int m_minimumFrameTime = 16;
    Vec3 m_windowPosition;
    Size m_windowSize{800, 600};
};
