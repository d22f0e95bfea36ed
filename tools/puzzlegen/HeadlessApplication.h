/*
 * Stands in for a real application by passing handler registration to one HandlerStacks and
 * answering the rest with fixed values or nothing. Time and updates move together: Advance is the
 * one place that changes the clock, and it dispatches the updates with the new time.
 */
#pragma once

// An application without a window for playing levels in memory: the update
// list and a clock that moves only when the player moves it. Everything a
// window, sound or assets would give is absent.

#include "app/Application.h"
#include "app/HandlerStacks.h"

class HeadlessApplication final : public Application {
public:
    HeadlessApplication() = default;
    ~HeadlessApplication() override;

    // Moves the clock and runs one frame of updates.
    void Advance(unsigned int milliseconds);

    void Run() override {}
    void Stop() override {}
    // Draw and input handlers are registered and removed as usual, but nothing in this class
    // dispatches them.
    void PushDrawHandler(DrawHandler* handler) override { m_stacks.PushDrawHandler(handler); }
    void RemoveDrawHandler(DrawHandler* handler) override { m_stacks.RemoveDrawHandler(handler); }
    void PushInputHandler(InputHandler* handler) override { m_stacks.PushInputHandler(handler); }
    void RemoveInputHandler(InputHandler* handler) override { m_stacks.RemoveInputHandler(handler); }
    // Registers with the same clock that Advance dispatches with, so a handler's first update is
    // measured from the current m_now.
    void AddUpdateHandler(UpdateHandler* handler) override { m_stacks.AddUpdateHandler(handler, m_now); }
    void RemoveUpdateHandler(UpdateHandler* handler) override { m_stacks.RemoveUpdateHandler(handler); }
    void Repaint() override {}
    void PaintNow() override {}
    void DiscardQueuedInput() override {}
    // The getters for graphics, sound, assets, theme, menu and preferences return null, so code
    // run on this class must cope without them.
    Graphics* GetGraphics() override { return nullptr; }
    SoundPlayer* GetSoundPlayer() override { return nullptr; }
    AssetLoader* GetAssetLoader() override { return nullptr; }
    Theme* GetTheme() override { return nullptr; }
    void SetTheme(Theme*) override {}
    void CaptureMouse(bool) override {}
    unsigned int GetCurrentTime() override { return m_now; }
    void SetWindowTitle(SString) override {}
    void SetUpdateRate(int) override {}
    SString GetAbsolutePath(SString relative) override { return relative; }
    void ShowFileOpenDialog(SString, SString, FileSelectHandler*) override {}
    void ShowFileSaveDialog(SString, SString, FileSelectHandler*) override {}
    AppMenuBar* GetMenuBar() override { return nullptr; }
    void HoldMenuBar(bool) override {}
    void SetMenuBar(AppMenuBar*) override {}
    AppMenuBar* CreateMenuBar() override { return nullptr; }
    Preference* GetPreference() override { return nullptr; }
    void SetPreference(Preference*) override {}
    Vec3 GetWindowPosition() const override { return Vec3(); }
    // A fixed size; SetWindowSize does not change it.
    Size GetWindowSize() const override { return Size(800, 600); }
    void SetWindowPosition(const Vec3&) override {}
    void SetWindowSize(const Size&) override {}
    void ResetWindowSize() override {}

private:
    // In milliseconds. A handler added before the first Advance is given 1000, not 0.
    unsigned int m_now = 1000;
    HandlerStacks m_stacks;
};
