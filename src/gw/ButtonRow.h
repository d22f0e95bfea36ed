#pragma once

// The dialogs' rows of buttons: side by side, BUTTON_SPACING apart, and
// BUTTON_SPACING below whatever stands over them, so that neither the
// buttons nor the row read as touching.

#include <initializer_list>

class GWControl;

inline constexpr float BUTTON_SPACING = 10;

// Places the buttons left to right in the order given, their tops at `top`
// and the middle of the whole row at `middle`.
void PlaceButtonRow(std::initializer_list<GWControl*> buttons, float middle, float top);
