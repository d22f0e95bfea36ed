#pragma once

// What screens measure text with; fonts come from Graphics::CreateFont and
// are drawn through Graphics::DrawString. Counted: the screens that asked
// for a font own it.

#include "util/RefCounter.h"
#include "util/SString.h"

class Font : public virtual RefCounter {
public:
    // One line of text, byte by byte, in logical units.
    virtual int GetStringWidth(SString text) = 0;
    virtual int GetStringHeight(SString text) = 0;
    // The distance from the top of the line to its baseline, in the font's
    // own pixels.
    virtual int GetStringBaseline(SString text) = 0;

protected:
    ~Font() override = default;
};
