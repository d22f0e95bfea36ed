#pragma once

// The first bytes of a PNG file that says it is 9000 by 10 pixels: too
// wide for the decoders, which the import refuses from the header alone.

#include <string>

inline std::string OversizedPngHeader()
{
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x23\x28\0\0\0\x0a", 24);
}

inline constexpr const char* OVERSIZED_MESSAGE =
    "This picture is 9000 by 10 pixels. Pictures of at most 8192 pixels a side and 32 million pixels in all can "
    "be used.";
