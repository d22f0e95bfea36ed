/*
 * Lays the row out in two passes: the first sums the widths to find the left edge, the second
 * places each button and moves on.
 */
#include "gw/ButtonRow.h"

#include "gw/GWControl.h"
#include "util/Vec3.h"

void PlaceButtonRow(std::initializer_list<GWControl*> buttons, float middle, float top)
{
    // The size is unsigned, so for an empty list size() - 1 below would wrap round to a huge
    // number of gaps.
    if (buttons.size() == 0) {
        return;
    }
    float width = 0;
    for (const GWControl* button : buttons) {
        width += button->GetSize().width;
    }
    width += BUTTON_SPACING * static_cast<float>(buttons.size() - 1);
    float x = middle - width / 2;
    for (GWControl* button : buttons) {
        button->SetPosition(Vec3(x, top, 0));
        x += button->GetSize().width + BUTTON_SPACING;
    }
}
