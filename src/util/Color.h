#pragma once

// A colour as four floats from 0 to 1.

class Color {
public:
    constexpr Color() : r(0), g(0), b(0), a(0) {}
    constexpr Color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // From 0..255 components, each divided by 255.
    constexpr Color(int red, int green, int blue, int alpha)
        : r(static_cast<float>(red) / 255.0f), g(static_cast<float>(green) / 255.0f),
          b(static_cast<float>(blue) / 255.0f), a(static_cast<float>(alpha) / 255.0f)
    {
    }

    // Compare red, green and blue only: alpha is not part of the colour's identity.
    bool operator==(const Color& other) const { return r == other.r && g == other.g && b == other.b; }
    bool operator!=(const Color& other) const { return !(*this == other); }
    Color operator*(float factor) const { return Color(r * factor, g * factor, b * factor, a * factor); }
    // Not clamped.
    Color operator+(const Color& other) const { return Color(r + other.r, g + other.g, b + other.b, a + other.a); }

    static const Color White;
    static const Color Gray;
    static const Color Black;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;
    static const Color Cyan;

    float r;
    float g;
    float b;
    float a;
};
