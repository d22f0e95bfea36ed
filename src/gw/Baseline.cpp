/*
 * Takes the baseline of "H" as the capitals' height and expresses any other text's top as a
 * difference from it.
 */
#include "gw/Baseline.h"

#include "graphics/Font.h"

int CapitalHeight(Font* font)
{
    return font->GetStringBaseline("H");
}

int DropBelowCapitals(Font* font, SString text)
{
    return CapitalHeight(font) - font->GetStringBaseline(text);
}

int CentredCaptionTop(Font* font, SString text, float height)
{
    int capitalsTop = static_cast<int>(height / 2.0f - static_cast<float>(CapitalHeight(font) / 2));
    // With height 30, capitals 11 high and a text baseline of 8, the capitals' top is 15 - 5 = 10
    // and the text starts at 10 + 3 = 13.
    return capitalsTop + DropBelowCapitals(font, text);
}
