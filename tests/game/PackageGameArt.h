#pragma once

// The game screen's art from the game's own package, loaded on a real
// application: the gameplay theme images, the game's piece set (the
// default pieces, the magic pieces and the spider) and one background.

#include "util/RefPtr.h"

class Application;
class AssetGroup;
class CompositeGlorpSet;
class Image;

struct PackageGameArt {
    // Loads everything and waits for it.
    explicit PackageGameArt(Application* application);
    ~PackageGameArt();
    PackageGameArt(const PackageGameArt&) = delete;
    PackageGameArt& operator=(const PackageGameArt&) = delete;

    RefPtr<CompositeGlorpSet> set;
    AssetGroup* group;  // the pieces and the background
    Image* background;  // the loader's
};
