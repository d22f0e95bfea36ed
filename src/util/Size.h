#pragma once

// A width and a height in logical pixels.

class Size {
public:
    constexpr Size() : width(0), height(0) {}
    constexpr Size(float w, float h) : width(w), height(h) {}

    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
    bool operator!=(const Size& other) const { return !(*this == other); }

    float width;
    float height;
};
