/*
 * Greedy line breaking driven by measured string width. WrapText splits the text into paragraphs
 * and WrapParagraph appends each one's lines to a shared vector, cutting a word with FittingHead
 * only when it is too wide for a whole line. WrapTextEvenly runs that same wrap repeatedly at
 * different widths, so the work grows with the logarithm of the width.
 */
#include "gw/TextWrap.h"

#include <list>
#include <string>

#include "graphics/Font.h"

namespace {

bool Fits(Font* font, const std::string& line, int width)
{
    return font->GetStringWidth(SString(line.c_str(), static_cast<unsigned>(line.size()))) <= width;
}

SString ToSString(const std::string& text)
{
    return SString(text.c_str(), static_cast<unsigned>(text.size()));
}

// The longest head of the word that fits, at least one byte.
size_t FittingHead(Font* font, const std::string& word, int width)
{
    // Starting at one without measuring is what guarantees progress: the caller removes at least a
    // byte on every pass.
    size_t length = 1;
    while (length < word.size() && Fits(font, word.substr(0, length + 1), width)) {
        ++length;
    }
    return length;
}

void WrapParagraph(Font* font, const std::string& paragraph, int width, std::vector<SString>* lines)
{
    if (Fits(font, paragraph, width)) {
        lines->push_back(ToSString(paragraph));
        return;
    }
    std::string line;
    size_t start = 0;
    while (start < paragraph.size()) {
        if (paragraph[start] == ' ') {
            ++start;
            continue;
        }
        size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) {
            end = paragraph.size();
        }
        std::string word = paragraph.substr(start, end - start);
        start = end;
        std::string joined = line.empty() ? word : line + " " + word;
        if (Fits(font, joined, width)) {
            line = joined;
            continue;
        }
        if (!line.empty()) {
            lines->push_back(ToSString(line));
            line.clear();
        }
        while (!Fits(font, word, width)) {
            size_t head = FittingHead(font, word, width);
            // The word as a whole does not fit, so the head equals it only when a single byte is
            // left. Stopping keeps that byte for the line.
            if (head == word.size()) {
                break;
            }
            lines->push_back(ToSString(word.substr(0, head)));
            word.erase(0, head);
        }
        // The rest of a cut word opens a new line, and later words may still join it.
        line = word;
    }
    // Also reached with an empty line when a too wide paragraph holds nothing but spaces, so it
    // still gives one line.
    lines->push_back(ToSString(line));
}

}  // namespace

std::vector<SString> WrapText(Font* font, SString text, int width)
{
    std::list<SString> paragraphs;
    text.Split(paragraphs, '\n');
    std::vector<SString> lines;
    for (const SString& paragraph : paragraphs) {
        WrapParagraph(font, paragraph.GetText(), width, &lines);
    }
    return lines;
}

std::vector<SString> WrapTextEvenly(Font* font, SString text, int width)
{
    std::vector<SString> lines = WrapText(font, text, width);
    const size_t count = lines.size();
    if (count == 1) {
        return lines;  // as it stands, spaces and all
    }
    // More width never gives more lines: the narrowest that gives no more
    // than these is found by halving.
    int narrow = 0;
    // Lines always holds the wrap at wide, while narrow counts as too small. If 60 is the
    // narrowest good width under 100, the tries are 50, 75, 62, 56, 59 and 60, and the last is
    // kept.
    int wide = width;
    while (wide - narrow > 1) {
        int middle = narrow + (wide - narrow) / 2;
        std::vector<SString> tried = WrapText(font, text, middle);
        if (tried.size() <= count) {
            wide = middle;
            lines = tried;
        } else {
            narrow = middle;
        }
    }
    return lines;
}
