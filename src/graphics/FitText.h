#pragma once

// Cutting one line of text short to a width, for names and entries that
// can be longer than the room they are shown in. Header only: the platform
// layer below the renderer uses it too.

#include <cstddef>
#include <string>

#include "graphics/Font.h"
#include "util/SString.h"

// The longest start of `text` that, with "...", is at most `width` wide in
// `font`, or the whole text when it fits; never cut inside a UTF-8
// sequence.
inline SString FitText(Font* font, const SString& text, float width)
{
    if (static_cast<float>(font->GetStringWidth(text)) <= width) {
        return text;
    }
    static const char* const ELLIPSIS = "...";
    std::string bytes = text.GetText();
    size_t fits = 0;
    size_t tooLong = bytes.size();
    while (tooLong - fits > 1) {
        size_t middle = (fits + tooLong) / 2;
        SString cut((bytes.substr(0, middle) + ELLIPSIS).c_str());
        if (static_cast<float>(font->GetStringWidth(cut)) <= width) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    while (fits > 0 && (static_cast<unsigned char>(bytes[fits]) & 0xC0) == 0x80) {
        --fits;
    }
    return SString((bytes.substr(0, fits) + ELLIPSIS).c_str());
}
