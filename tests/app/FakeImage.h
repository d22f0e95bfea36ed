#pragma once

// A named image of a chosen size with no pixels, for tests that look at
// what was drawn: RecordingGraphics records the image itself, and
// NameOf tells which fake it was.
//
//   RefPtr<FakeImage> cap = MakeRef<FakeImage>("btn_end", 9, 24);
//   theme->SetImage(247, cap.Get());

#include <string>
#include <utility>

#include "app/FakeName.h"
#include "graphics/Image.h"

class FakeImage final : public Image {
public:
    FakeImage(std::string name, int width, int height)
        : m_name(std::move(name)), m_width(width), m_height(height)
    {
    }

    const std::string& GetName() const { return m_name; }
    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    Vec3 GetCenter() const override
    {
        return Vec3(static_cast<float>(m_width) * 0.5f, static_cast<float>(m_height) * 0.5f, 0.0f);
    }
    void OnLoaded() override {}

    // The fake's name, "" for null and "?" for an image of another kind.
    static std::string NameOf(const Image* image) { return FakeNameOf<FakeImage>(image); }

private:
    ~FakeImage() override = default;

    std::string m_name;
    int m_width;
    int m_height;
};
