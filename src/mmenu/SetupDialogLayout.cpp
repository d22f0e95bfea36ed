#include "mmenu/SetupDialogLayout.h"

#include "gw/Baseline.h"
#include "gw/ButtonRow.h"
#include "gw/GWLabel.h"
#include "gw/GWSpinner.h"
#include "util/Color.h"

namespace {

const float SPINNER_SPACING = 5;
const float LABEL_SPACING = 10;

float Bottom(const GWSpinner* spinner)
{
    return spinner->GetPosition().y + spinner->GetSize().height;
}

}  // namespace

RefPtr<GWLabel> PlaceSpinnerRow(GWSpinner* spinner, const GWSpinner* above, Font* font, const char* text)
{
    Vec3 at(0, 0, 0);
    if (above != nullptr) {
        at = Vec3(above->GetPosition().x, Bottom(above) + SPINNER_SPACING, 0);
    }
    spinner->SetPosition(at);
    RefPtr<GWLabel> label = MakeRef<GWLabel>(font, Color::Black, text);
    // A label is drawn from the top of its own ink: centring that would
    // lift a label with a tail (g, p) above one without. The capitals are
    // centred on the spinner instead.
    float capitalsTop = at.y + 0.5f * (spinner->GetSize().height - static_cast<float>(CapitalHeight(font)));
    label->SetPosition(Vec3(at.x - LABEL_SPACING - label->GetSize().width,
                            capitalsTop + static_cast<float>(DropBelowCapitals(font, text)), 0));
    return label;
}

float BelowSpinner(const GWSpinner* spinner)
{
    return Bottom(spinner) + BUTTON_SPACING;
}
