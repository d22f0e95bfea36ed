#pragma once

// The setup dialogs' column of spinners: each below the last, 5 apart, its
// label right-aligned 10 pixels to its left and centred on it.

#include "util/RefPtr.h"

class Font;
class GWDialog;
class GWLabel;
class GWSpinner;

// Places `spinner` under `above` (at the origin when null) and its label
// beside it; returns the label, not yet added.
RefPtr<GWLabel> PlaceSpinnerRow(GWSpinner* spinner, const GWSpinner* above, Font* font, const char* text);
// The y just below the spinner, where the buttons go.
float BelowSpinner(const GWSpinner* spinner);
