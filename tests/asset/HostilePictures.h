#pragma once

// Small picture files that crashed or hung SDL_image 1.2 when the game
// handed it a player's bytes as they were.

#include <string>
#include <vector>

struct HostilePicture {
    const char* name;  // also the file name
    std::string bytes;
};

inline std::vector<HostilePicture> HostilePictures()
{
    using namespace std::string_literals;
    return {
        // A 10 x 10 screen whose one frame claims 30000 x 30000: the
        // decoder allocates for the frame and crashed.
        {"huge-frame.gif", "GIF89a\x0a\x00\x0a\x00\x00\x00\x00"
                           ",\x00\x00\x00\x00\x30\x75\x30\x75\x00"
                           "\x02\x02\x44\x01\x00;"s},
        // Cut inside a graphic-control extension: the decoder read on
        // past the end for ever.
        {"cut-extension.gif", "GIF89a\x0a\x00\x0a\x00\x00\x00\x00!\xf9\x04\x00"s},
        // A whole IHDR, then a chunk whose length runs far past the end:
        // the decoder looped for ever.
        {"chunk-past-end.png", "\x89PNG\r\n\x1a\n"
                               "\x00\x00\x00\x0dIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00\x00\x00"
                               "\x1f\x15\xc4\x89"
                               "\x7f\xff\xff\xf0tEXtab"s},
        // XPM, a format the game does not offer, in a file named as one it
        // does: the decoder looked for a colour line it never found and
        // dereferenced null.
        {"xpm-inside.png", "/* XPM */\n\"1 1 1 1\"\n\"a c #ff0000\"\n"s},
    };
}
