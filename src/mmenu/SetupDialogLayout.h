#pragma once

// The setup dialogs' column of spinners: each below the last, 5 apart, its
// label right-aligned 10 pixels to its left. Every label's capitals are
// centred on its spinner, so that the labels of all rows sit on their
// spinners alike whatever their letters reach above or below.

#include "util/RefPtr.h"

class Font;
class GWDialog;
class GWLabel;
class GWSpinner;

// Places `spinner` under `above` (at the origin when null) and its label
// beside it; returns the label, not yet added.
RefPtr<GWLabel> PlaceSpinnerRow(GWSpinner* spinner, const GWSpinner* above, Font* font, const char* text);
// The y of a row of buttons under the spinner.
float BelowSpinner(const GWSpinner* spinner);
