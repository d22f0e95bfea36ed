/*
 * Builds and runs the dialog that shows one profile's statistics. The constructor reads the
 * profile once and turns it into labels on a panel, so later changes to the profile do not appear.
 * Show and Hide pass that panel to the dialog presence, and a click on the button leads through
 * CloseStatHandler to Close, which hides the dialog and then tells its owner.
 */
#include "mmenu/ProfileStatDisplay.h"

#include <string>

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/FitText.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWButton.h"
#include "gw/GWEventHandler.h"
#include "gw/GWImage.h"
#include "gw/GWLabel.h"
#include "gw/GWPanel.h"
#include "records/GlorpProfile.h"
#include "util/Color.h"

namespace {

const ThemeAssetName BACKGROUND_IMAGE = 53;
const Vec3 BG_POS(100, 100, 0);
const Size BG_SIZE(600, 400);
// The name may be 480 pixels wide: its right limit is 100 + 600 - 20 = 680, less the 200 where it
// starts.
const Vec3 NAME_POS(200, 200, 0);
// A longer name is cut short 20 pixels inside the background's right edge.
const float NAME_RIGHT = BG_POS.x + BG_SIZE.width - 20;
const Vec3 PLAYED_POS(200, 230, 0);
const Vec3 WON_POS(200, 260, 0);
const Vec3 WIN_PCT_POS(200, 290, 0);
const Vec3 CLOSE_BUTTON_POS(400, 400, 0);
const char* const FONT_FACE = "VeraBd.ttf";

// Passes a click of whichever mouse button to Close. It holds a plain pointer, so the display must
// still exist whenever its button can be clicked.
class CloseStatHandler : public GWEventHandler {
public:
    explicit CloseStatHandler(ProfileStatDisplay* display) : m_display(display) {}
    void OnClick(Application*, MouseButton) override { m_display->Close(); }

private:
    ProfileStatDisplay* m_display;
};

SString Decimal(const char* prefix, int value)
{
    return SString((prefix + std::to_string(value)).c_str());
}

}  // namespace

ProfileStatDisplay::ProfileStatDisplay(Application* application, const GlorpProfile& profile, CloseHandler onClose)
    : m_presence(application, DialogPresence::PLAIN), m_onClose(std::move(onClose))
{
    Theme* theme = application->GetTheme();
    Graphics* graphics = application->GetGraphics();
    m_panel.Own(new GWPanel());

    RefPtr<GWImage> background = MakeRef<GWImage>(theme->GetThemeImage(BACKGROUND_IMAGE));
    background->SetSize(BG_SIZE);
    background->SetPosition(BG_POS);
    // Added before the labels and the button, which lie within its area.
    m_panel->AddControl(background.Get());

    RefPtr<Font> large, medium, small;
    large.Own(graphics->CreateFont(FONT_FACE, 22));
    medium.Own(graphics->CreateFont(FONT_FACE, 18));
    small.Own(graphics->CreateFont(FONT_FACE, 14));
    const struct {
        Font* font;
        const Color& color;
        SString text;
        Vec3 position;
    } texts[] = {
        {large.Get(), Color::Yellow, FitText(large.Get(), profile.GetName(), NAME_RIGHT - NAME_POS.x), NAME_POS},
        {medium.Get(), Color::White, Decimal("Games Played: ", profile.GetGamesPlayed()), PLAYED_POS},
        {medium.Get(), Color::White, Decimal("Games Won: ", profile.GetGamesWon()), WON_POS},
        {medium.Get(), Color::White, FormatWinPercentage(profile.GetWinPercentage()), WIN_PCT_POS},
    };
    for (const auto& text : texts) {
        RefPtr<GWLabel> label = MakeRef<GWLabel>(text.font, text.color, text.text);
        label->SetPosition(text.position);
        m_panel->AddControl(label.Get());
    }

    RefPtr<GWButton> close = MakeRef<GWButton>(theme, small.Get());
    close->SetText("Close");
    close->SetPosition(CLOSE_BUTTON_POS);
    close->AddEventHandler(MakeRef<CloseStatHandler>(this).Get());
    m_panel->AddControl(close.Get());
}

// Covers a display destroyed while still shown; after Close, this is a second Hide.
ProfileStatDisplay::~ProfileStatDisplay()
{
    Hide();
}

// Takes a fraction from 0 to 1 and drops the decimals instead of rounding: 2 wins in 3 games give
// 66%, and 0.999 gives 99%.
SString ProfileStatDisplay::FormatWinPercentage(float fraction)
{
    float percent = fraction * 100.0f;
    return Decimal("Win Percentage: ", static_cast<int>(percent)) + "%";
}

void ProfileStatDisplay::Show()
{
    m_presence.Show(m_panel.Get());
}

void ProfileStatDisplay::Hide()
{
    m_presence.Hide();
}

// Hides first, while the members are certain to exist. Once the handler has been called, nothing
// here may touch the object again.
void ProfileStatDisplay::Close()
{
    Hide();
    // The handler may delete this display, and with it m_onClose.
    CloseHandler onClose = m_onClose;
    // With no handler set, closing only hides the dialog.
    if (onClose) {
        onClose(this);
    }
}
