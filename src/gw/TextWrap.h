#pragma once

// Breaks text into lines no wider than a width in a font: at each '\n'
// (an empty paragraph stays an empty line), then between words, and a word
// wider than the width on its own is cut between bytes. A paragraph that
// fits stays as it is; in one that is broken, the spaces between words
// become single and those at a break go. A line always holds at least one
// byte, so a width narrower than any letter still ends.

#include <vector>

#include "util/SString.h"

class Font;

std::vector<SString> WrapText(Font* font, SString text, int width);

// The same number of lines as WrapText gives, wrapped at the narrowest width
// that keeps that number, so a last line does not hold one word alone.
std::vector<SString> WrapTextEvenly(Font* font, SString text, int width);
