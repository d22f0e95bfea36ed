#pragma once

// A font whose ink reaches higher above the baseline for capitals and tall
// letters than for the others, and lower below it for letters with a tail,
// as a real one does: a string is measured and drawn from the top of its
// own ink. Every byte is 7 wide; the baseline is 12 (tall) or 9 below the
// top, and the ink goes 4 (tails) or 0 below it.
//
//   RefPtr<InkFont> font;
//   font.Own(new InkFont());
//   font->GetStringHeight("Hg") == 16

#include <string>

#include "graphics/Font.h"

class InkFont final : public Font {
public:
    int GetStringWidth(SString text) override { return 7 * static_cast<int>(text.GetLength()); }
    int GetStringHeight(SString text) override
    {
        bool tail = std::string(text.GetText()).find_first_of("gjpqy") != std::string::npos;
        return GetStringBaseline(text) + (tail ? 4 : 0);
    }
    int GetStringBaseline(SString text) override
    {
        std::string letters = text.GetText();
        bool tall = letters.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZbdfhklt") != std::string::npos;
        return tall ? 12 : 9;
    }

private:
    ~InkFont() override = default;
};
