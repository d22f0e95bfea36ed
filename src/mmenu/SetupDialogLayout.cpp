#include "mmenu/SetupDialogLayout.h"

#include "gw/GWLabel.h"
#include "gw/GWSpinner.h"
#include "util/Color.h"

RefPtr<GWLabel> PlaceSpinnerRow(GWSpinner* spinner, const GWSpinner* above, Font* font, const char* text)
{
    Vec3 at(0, 0, 0);
    if (above != nullptr) {
        at = Vec3(above->GetPosition().x, BelowSpinner(above), 0);
    }
    spinner->SetPosition(at);
    RefPtr<GWLabel> label = MakeRef<GWLabel>(font, Color::Black, text);
    Size size = label->GetSize();
    label->SetPosition(Vec3(at.x - 10 - size.width,
                            at.y + 0.5f * spinner->GetSize().height - 0.5f * size.height, 0));
    return label;
}

float BelowSpinner(const GWSpinner* spinner)
{
    return spinner->GetPosition().y + spinner->GetSize().height + 5;
}
