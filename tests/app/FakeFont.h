#pragma once

// A font with predictable metrics: every byte is `charWidth` wide and a
// text (of any number of lines) is `lineHeight` high, its baseline
// `baseline` below the top. Defaults 7, 13 and 10. RecordingGraphics'
// CreateFont makes these, named after the file and size ("VeraBd.ttf 14").
//
//   RefPtr<FakeFont> font = MakeRef<FakeFont>("caption", 10, 20);
//   font->GetStringWidth("Ok") == 20

#include <string>
#include <utility>

#include "app/FakeName.h"
#include "graphics/Font.h"

class FakeFont final : public Font {
public:
    explicit FakeFont(std::string name = "font", int charWidth = 7, int lineHeight = 13, int baseline = 10)
        : m_name(std::move(name)), m_charWidth(charWidth), m_lineHeight(lineHeight), m_baseline(baseline)
    {
    }

    const std::string& GetName() const { return m_name; }
    int GetStringWidth(SString text) override { return m_charWidth * static_cast<int>(text.GetLength()); }
    int GetStringHeight(SString) override { return m_lineHeight; }
    int GetStringBaseline(SString) override { return m_baseline; }

    // The fake's name, "" for null and "?" for a font of another kind.
    static std::string NameOf(const Font* font) { return FakeNameOf<FakeFont>(font); }

private:
    ~FakeFont() override = default;

    std::string m_name;
    int m_charWidth;
    int m_lineHeight;
    int m_baseline;
};
