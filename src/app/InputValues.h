#pragma once

// The values that input events carry. Key codes and modifiers are SDL 1.2's
// own numbers, passed through unchanged, so code may compare them with the
// SDLK_ and KMOD_ constants; they are plain integers here so that handler
// code needs no SDL header.

// One mouse button as a bit value; one event carries one button.
enum MouseButton {
    MOUSE_NONE = 0,  // any other button
    MOUSE_LEFT = 1,
    MOUSE_RIGHT = 2,
    MOUSE_MIDDLE = 4,
    MOUSE_WHEEL_UP = 8,
    MOUSE_WHEEL_DOWN = 16,
};

// A wheel tick arrives as a press and a release of one of these.
inline bool IsWheelButton(MouseButton button)
{
    return button == MOUSE_WHEEL_UP || button == MOUSE_WHEEL_DOWN;
}

// An SDL 1.2 key symbol (SDLKey).
typedef int KeyCode;

const KeyCode KEY_RETURN = 13;
const KeyCode KEY_ESCAPE = 27;
const KeyCode KEY_SPACE = 32;
const KeyCode KEY_A = 97;
const KeyCode KEY_D = 100;
const KeyCode KEY_E = 101;
const KeyCode KEY_M = 109;
const KeyCode KEY_P = 112;
const KeyCode KEY_Q = 113;
const KeyCode KEY_R = 114;
const KeyCode KEY_S = 115;
const KeyCode KEY_W = 119;
const KeyCode KEY_X = 120;
const KeyCode KEY_UP = 273;
const KeyCode KEY_DOWN = 274;
const KeyCode KEY_RIGHT = 275;
const KeyCode KEY_LEFT = 276;

// An SDL 1.2 modifier bit set (SDLMod).
typedef unsigned KeyModifier;

const KeyModifier KEYMOD_NONE = 0x0000;
const KeyModifier KEYMOD_LSHIFT = 0x0001;
const KeyModifier KEYMOD_RSHIFT = 0x0002;
const KeyModifier KEYMOD_LCTRL = 0x0040;
const KeyModifier KEYMOD_RCTRL = 0x0080;
const KeyModifier KEYMOD_LALT = 0x0100;
const KeyModifier KEYMOD_RALT = 0x0200;
const KeyModifier KEYMOD_LMETA = 0x0400;
const KeyModifier KEYMOD_RMETA = 0x0800;
const KeyModifier KEYMOD_NUM = 0x1000;
const KeyModifier KEYMOD_CAPS = 0x2000;
const KeyModifier KEYMOD_MODE = 0x4000;
// Meta (the Command key) is either meta bit.
const KeyModifier KEYMOD_META = KEYMOD_LMETA | KEYMOD_RMETA;
