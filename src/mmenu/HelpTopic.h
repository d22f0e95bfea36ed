#pragma once

// One topic of the help book: a title and the texts and pictures shown
// under it, each placed at an offset from the top-left corner of the help
// dialog's content area. The records are constant data that live for the
// whole run; a topic points into them without owning them.

#include "util/Color.h"
#include "util/Size.h"
#include "util/Vec3.h"

struct HelpText {
    Vec3 position;
    Color color;
    // Lines split at '\n', never wrapped.
    const char* text;
};

struct HelpImage {
    Vec3 position;
    // 0 by 0: the picture's own size.
    Size size;
    // A member of the asset package.
    const char* path;
};

struct HelpTopic {
    // The title, also the topic's key.
    const char* name;
    int textCount;
    const HelpText* texts;
    int imageCount;
    // Null when there are none.
    const HelpImage* images;
};
