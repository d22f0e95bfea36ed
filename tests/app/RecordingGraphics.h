#pragma once

// A Graphics for tests without a window: every call is logged as a line of
// text ("Translate 0 0 -0.5", "DrawRect ...", "DrawString File at 15 5"),
// and fonts measure every byte as 7 units wide and every line 13 high.

#include <string>
#include <vector>

#include "graphics/Font.h"
#include "graphics/Graphics.h"

class RecordingFont final : public Font {
public:
    RecordingFont() = default;
    int GetStringWidth(SString text) override { return 7 * static_cast<int>(text.GetLength()); }
    int GetStringHeight(SString) override { return 13; }
    int GetStringBaseline(SString) override { return 10; }

private:
    ~RecordingFont() override = default;
};

class RecordingGraphics final : public Graphics {
public:
    RecordingGraphics() = default;

    std::vector<std::string> calls;
    Size windowSize{800, 624};
    Vec3 offset{0, 24, 0};
    float scale = 1;
    int stripHeight = 24;

    void Reshape(int windowWidth, int windowHeight) override;
    Size GetWindowClientSize() const override { return Size(800, 600); }
    const Vec3& GetUpperLeftOffset() override { return offset; }
    float GetDisplayScale() override { return scale; }
    void PushTransform() override { calls.push_back("PushTransform"); }
    void PopTransform() override { calls.push_back("PopTransform"); }
    void Translate(const Vec3& v) override { Log("Translate", v); }
    void Rotate(float radians) override { calls.push_back("Rotate " + std::to_string(radians)); }
    void Scale(const Vec3& v) override { Log("Scale", v); }
    void TransformIdentity() override { calls.push_back("TransformIdentity"); }
    void DrawImage(Image*, const Vec3&, FlipType, const Color&) override { calls.push_back("DrawImage"); }
    void DrawImage(Image*, const Vec3&, const Size&, FlipType, const Color&) override { calls.push_back("DrawImage"); }
    void DrawImageTiled(Image*, const Vec3&, const Size&, FlipType) override { calls.push_back("DrawImageTiled"); }
    void DrawPartialImageTiled(Image*, const Vec3&, const Size&, const Rect&, FlipType, const Color&) override
    {
        calls.push_back("DrawPartialImageTiled");
    }
    // "DrawPartialImage left top right bottom" of the source rectangle.
    void DrawPartialImage(Image*, const Vec3&, const Rect& source, FlipType, const Color&) override;
    void DrawPartialImage(Image*, const Vec3&, const Size&, const Rect&, FlipType, const Color&) override
    {
        calls.push_back("DrawPartialImage");
    }
    void DrawSprite(Sprite*, int, const Vec3&, FlipType, const Color&) override { calls.push_back("DrawSprite"); }
    void DrawSprite(Sprite*, int, const Vec3&, const Size&, FlipType, const Color&) override
    {
        calls.push_back("DrawSprite");
    }
    // Logged with the top-left corner the anchor gives: "DrawString <text> at x y".
    void DrawString(SString text, Font* font, const Color& color, const Vec3& anchor) override;
    void DrawStringCentered(SString text, Font* font, const Color& color, const Vec3& anchor) override;
    // "DrawRect x y w h r g b a" with the top-left corner the anchor gives.
    void DrawRect(const Color& color, const Vec3& anchor, const Size& size) override;
    void DrawVector(const Vec3&, const Vec3&, const Color&, float) override { calls.push_back("DrawVector"); }
    void SetClip(const Rect&) override { calls.push_back("SetClip"); }
    void SetClipTransformed(const Rect&) override { calls.push_back("SetClipTransformed"); }
    void ClearClip() override { calls.push_back("ClearClip"); }
    Image* CreateImage(void*, unsigned long, int, int, int) override { return nullptr; }
    Font* CreateFont(SString, int) override { return new RecordingFont(); }
    void ClearScreen() override { calls.push_back("ClearScreen"); }
    void Flip() override { calls.push_back("Flip"); }
    int GetDisplayWidth() override { return 800; }
    int GetDisplayHeight() override { return 600; }
    void SetMenuStripHeight(int pixels) override { stripHeight = pixels; }
    int GetMenuStripHeight() override { return stripHeight; }
    Size GetWindowSize() override { return windowSize; }
    void BeginWindowOverlay() override { calls.push_back("BeginWindowOverlay"); }
    void EndWindowOverlay() override { calls.push_back("EndWindowOverlay"); }
    Font* CreateWindowFont(SString, int) override { return new RecordingFont(); }

    // The logged calls that start with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

private:
    void Log(const char* name, const Vec3& v);
};
