/*
 * Stands in for the drawing and sound back ends when decoders are tested. A decoder hands its
 * output to CreateImage or CreateSound, which wrap a copy of it in an object that the test then
 * reads back. The remaining overrides do nothing or return empty values, there only so that the
 * classes can be instantiated.
 */
#pragma once

// A renderer and a sound player that only keep what decoders hand them, for
// decoder tests without a window or a sound device.

#include <vector>

#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "sound/Sound.h"
#include "sound/SoundPlayer.h"

// The pixels CreateImage was given, rows packed (width * 4 bytes each).
class PixelImage final : public Image {
public:
    // Expects arguments already checked by PixelGraphics::CreateImage and does not test them
    // again. The pixels are copied and stay the caller's.
    PixelImage(const unsigned char* pixels, int width, int height, int pitch);
    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    Vec3 GetCenter() const override { return Vec3(m_width * 0.5f, m_height * 0.5f, 0); }
    void OnLoaded() override {}
    // Red, green, blue and alpha of one pixel, as 0xRRGGBBAA.
    unsigned Pixel(int x, int y) const;

protected:
    // Protected, so a test can neither delete an image directly nor put one on the stack.
    ~PixelImage() override = default;

private:
    int m_width, m_height;
    std::vector<unsigned char> m_pixels;
};

// Nothing is drawn or remembered between calls, so one instance can serve many decodes.
class PixelGraphics final : public Graphics {
public:
    // Returns null for missing pixels, an empty size or a buffer too small for pitch * height;
    // otherwise a new PixelImage. A 2 x 2 picture with a pitch of 12 needs at least 24 bytes.
    Image* CreateImage(void* pixels, unsigned long bytes, int width, int height, int pitch) override;

    void Reshape(int, int) override {}
    Size GetWindowClientSize() const override { return Size(); }
    const Vec3& GetUpperLeftOffset() override { return m_origin; }
    float GetDisplayScale() override { return 1; }
    void PushTransform() override {}
    void PopTransform() override {}
    void Translate(const Vec3&) override {}
    void Rotate(float) override {}
    void Scale(const Vec3&) override {}
    void TransformIdentity() override {}
    void DrawImage(Image*, const Vec3&, FlipType, const Color&) override {}
    void DrawImage(Image*, const Vec3&, const Size&, FlipType, const Color&) override {}
    void DrawImageTiled(Image*, const Vec3&, const Size&, FlipType) override {}
    void DrawPartialImageTiled(Image*, const Vec3&, const Size&, const Rect&, FlipType, const Color&) override {}
    void DrawPartialImage(Image*, const Vec3&, const Rect&, FlipType, const Color&) override {}
    void DrawPartialImage(Image*, const Vec3&, const Size&, const Rect&, FlipType, const Color&) override {}
    void DrawSprite(Sprite*, int, const Vec3&, FlipType, const Color&) override {}
    void DrawSprite(Sprite*, int, const Vec3&, const Size&, FlipType, const Color&) override {}
    void DrawString(SString, Font*, const Color&, const Vec3&) override {}
    void DrawStringCentered(SString, Font*, const Color&, const Vec3&) override {}
    void DrawRect(const Color&, const Vec3&, const Size&) override {}
    void DrawVector(const Vec3&, const Vec3&, const Color&, float) override {}
    void SetClip(const Rect&) override {}
    void SetClipTransformed(const Rect&) override {}
    void ClearClip() override {}
    // There are no fonts here, so code under test must not use the result.
    Font* CreateFont(SString, int) override { return nullptr; }
    void ClearScreen() override {}
    void Flip() override {}
    int GetDisplayWidth() override { return 0; }
    int GetDisplayHeight() override { return 0; }
    void SetMenuStripHeight(int) override {}
    int GetMenuStripHeight() override { return 0; }
    Size GetWindowSize() override { return Size(); }
    void BeginWindowOverlay() override {}
    void EndWindowOverlay() override {}
    Font* CreateWindowFont(SString, int) override { return nullptr; }

private:
    Vec3 m_origin;
};

// Its fields are public so that tests can compare them directly with what the decoder passed in.
class SampleSound final : public Sound {
public:
    // Takes ownership of pcm and frees it with delete[], unlike PixelImage, which leaves its
    // source alone.
    SampleSound(unsigned char* pcm, unsigned long bytes, unsigned channels, unsigned rate);
    void OnLoaded() override {}
    // The count as it was given. With an odd count, samples leaves out the last byte: 7 bytes give
    // 3 samples.
    unsigned long bytes;
    unsigned channels, rate;
    // Holds all channels together, so a stereo sound of 100 frames has 200 entries.
    std::vector<short> samples;  // host order, interleaved

protected:
    ~SampleSound() override = default;
};

class SampleSoundPlayer final : public SoundPlayer {
public:
    // Accepts whatever it is given without checks, so a wrong channel count or rate shows in the
    // sound's fields instead of as a null result.
    Sound* CreateSound(unsigned char* pcm, unsigned long bytes, unsigned channels, unsigned rate) override;

    void RegisterStreamerFactory(SString, SoundStreamerFactory*) override {}
    void PlaySound(Sound*, const Vec3&) override {}
    void PlayStream(SString, bool) override {}
    void StopStream() override {}
    SString GetActiveStreamPath() override { return SString(); }
    bool IsStreamLooping() override { return false; }
    void UpdateStream() override {}
    void PauseStream() override {}
    void ResumeStream() override {}
    bool IsStreamPaused() override { return false; }
    void SetEffectVolume(float) override {}
    void SetEffectEnabled(bool) override {}
    void SetMusicVolume(float) override {}
    void SetMusicEnabled(bool) override {}
};
