#pragma once

// Assets and decoders for loader tests that need no renderer or sound
// device, and a load handler that records its callbacks.

#include <atomic>
#include <string>
#include <vector>

#include "asset/AssetLoadHandler.h"
#include "asset/FileLoader.h"
#include "graphics/Image.h"
#include "sound/Sound.h"
#include "util/Semaphore.h"

class TestImage final : public Image {
public:
    explicit TestImage(int width) : m_width(width) { ++s_live; }
    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return 1; }
    Vec3 GetCenter() const override { return Vec3(); }
    void OnLoaded() override { ++m_loadedCalls; }
    int GetLoadedCalls() const { return m_loadedCalls; }

    // Test images alive now, to see that unloading frees them.
    static std::atomic<int> s_live;

protected:
    ~TestImage() override { --s_live; }

private:
    int m_width;
    int m_loadedCalls = 0;
};

class TestSound final : public Sound {
public:
    TestSound() { ++s_live; }
    void OnLoaded() override {}
    static std::atomic<int> s_live;

protected:
    ~TestSound() override { --s_live; }
};

// Reads the whole stream. Content "BAD" throws FileLoaderError 0, "OOM"
// std::bad_alloc, "ODD" an int, "NULL" returns null, "SOUND" makes a sound;
// anything else makes an asset of the decoder's kind (images as wide as the
// content is long). When gated, each decode first waits for OpenGate.
class TestDecoder final : public FileLoader {
public:
    explicit TestDecoder(AssetType kind) : m_kind(kind) {}
    Asset* LoadAsset(Application* application, AssetIO* stream) override;

    void SetGated(bool gated) { m_gated = gated; }
    // Lets one gated decode go on.
    void OpenGate() { m_gate.Post(); }
    // Blocks until a gated decode waits at the gate.
    void WaitUntilBlocked() { m_blocked.Wait(); }
    // The same, for a decode that a broken loader might never start: false
    // after the milliseconds instead of hanging.
    bool WaitUntilBlockedFor(int milliseconds);
    int GetDecodeCount() const { return m_decodes; }

private:
    AssetType m_kind;
    std::atomic<bool> m_gated{false};
    Semaphore m_gate{0};
    Semaphore m_blocked{0};
    std::atomic<int> m_decodes{0};
};

// Records "fail <path>", "progress <index>" and "loaded" (with "+loaded"
// when the group reported itself loaded in the callback). Overrides the
// fatal default of OnLoadFail unless told to keep it.
class RecordingHandler final : public AssetLoadHandler {
public:
    explicit RecordingHandler(bool keepFatalDefault = false) : m_keepFatalDefault(keepFatalDefault) {}
    void OnGroupLoaded(AssetGroup* group) override;
    void OnLoadProgress(AssetGroup* group, int index) override;
    void OnLoadFail(AssetGroup* group, SString path) override;

    std::vector<std::string> events;
    // Called at the end of OnGroupLoaded when set.
    void (*onLoaded)(AssetGroup* group) = nullptr;

private:
    bool m_keepFatalDefault;
};
