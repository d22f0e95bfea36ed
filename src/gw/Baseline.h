#pragma once

// Where a line of text stands. A string is drawn from the top of its own
// ink, and that top lies lower for "ok" than for "Ok", while a tail (g, p,
// y) makes the ink reach further down: text placed or centred by its own
// ink stands higher or lower with its letters. These place it by the
// font's capitals instead, so that texts side by side share one baseline.

#include "util/SString.h"

class Font;

// How far the font's capitals reach above their baseline.
int CapitalHeight(Font* font);

// How far below the top of the font's capitals the top of `text`'s ink
// lies when both stand on one baseline; negative for letters that reach
// above the capitals.
int DropBelowCapitals(Font* font, SString text);

// The y of `text`'s top that centres the font's capitals in a box `height`
// high: their top at height / 2 less half their height, the half a whole
// number and the top truncated toward zero.
int CentredCaptionTop(Font* font, SString text, float height);
