/*
 * Prints one-line reports, passing any server text through the escaper first.
 */
#include "net/HttpDiagnostic.h"

#include <cstdio>
#include <string>

namespace {

const unsigned SHOWN_BYTES = 80;

}  // namespace

SString SanitizeServerText(const SString& text)
{
    static const char HEX[] = "0123456789abcdef";
    std::string shown;
    // The limit counts bytes read, not characters written: 80 escaped bytes become 320 characters.
    unsigned count = text.GetLength() < SHOWN_BYTES ? text.GetLength() : SHOWN_BYTES;
    for (unsigned i = 0; i < count; ++i) {
        unsigned char byte = static_cast<unsigned char>(text.GetText()[i]);
        // The backslash is escaped too, so a literal "\x0a" in the text cannot pass for an escaped
        // line feed.
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            shown += char(byte);
        } else {
            shown += "\\x";
            shown += HEX[byte >> 4];
            shown += HEX[byte & 15];
        }
    }
    if (text.GetLength() > SHOWN_BYTES)
        shown += "...";
    return SString(shown.c_str(), static_cast<unsigned>(shown.size()));
}

void PrintHttpDiagnostic(const char* message)
{
    printf("%s\n", message);
    // Shows the line at once even when output is buffered.
    fflush(stdout);
}

void PrintHttpDiagnostic(const char* before, const SString& serverText, const char* after)
{
    printf("%s%s%s\n", before, SanitizeServerText(serverText).GetText(), after);
    fflush(stdout);
}
