/*
 * Builds the two-spinner form once, in the constructor, and from then on only shows and hides it
 * through the dialog presence. Each spinner is paired with an IntSpinner for the matching count
 * member, and the getters give those counts to whoever starts the game. The buttons act through
 * click handlers: both hide the dialog, and Play then runs the callback handed to the constructor.
 */
#include "mmenu/TourneySetupDialog.h"

#include "app/Application.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/ButtonRow.h"
#include "gw/GWButton.h"
#include "gw/GWDialog.h"
#include "gw/GWEventHandler.h"
#include "gw/GWLabel.h"
#include "gw/GWSpinner.h"
#include "gw/IntSpinner.h"
#include "mmenu/SetupDialogLayout.h"

namespace {

const char* const DIALOG_TITLE = "Tournament Setup";
const char* const LABEL_FONT_FACE = "VeraBd.ttf";

// Holds its own copy of what it runs: the game it starts deletes the dialog.
class OkHandler : public GWEventHandler {
public:
    explicit OkHandler(std::function<void()> play) : m_play(std::move(play)) {}
    void OnClick(Application*, MouseButton) override
    {
        // Calling an empty std::function would throw, so without a callback Play just hides the
        // dialog.
        if (m_play) {
            m_play();
        }
    }

private:
    std::function<void()> m_play;
};

// Keeps a plain pointer, so it must not be clicked once the dialog is gone.
class CloseDialogHandler : public GWEventHandler {
public:
    explicit CloseDialogHandler(TourneySetupDialog* dialog) : m_dialog(dialog) {}
    void OnClick(Application*, MouseButton) override { m_dialog->Hide(); }

private:
    TourneySetupDialog* m_dialog;
};

}  // namespace

TourneySetupDialog::TourneySetupDialog(Application* application, std::function<void()> play)
    : m_application(application), m_presence(application, DialogPresence::HOLD_MENU_BAR)
{
    BuildDialog(std::move(play));
}

TourneySetupDialog::~TourneySetupDialog()
{
    // Runs before any member is destroyed, so the presence and the dialog it shows still exist
    // here.
    Hide();
}

void TourneySetupDialog::BuildDialog(std::function<void()> play)
{
    Theme* theme = m_application->GetTheme();
    Graphics* graphics = m_application->GetGraphics();
    m_dialog.Own(new GWDialog(theme, graphics));
    RefPtr<Font> font;
    font.Own(graphics->CreateFont(LABEL_FONT_FACE, 14));

    m_players.Own(new GWSpinner(theme, graphics, m_playerCount, 2, 8));
    m_players->AddEventHandler(MakeRef<IntSpinner>(m_players.Get(), m_playerCount).Get());
    m_rounds.Own(new GWSpinner(theme, graphics, m_roundCount, 1, 4));
    m_rounds->AddEventHandler(MakeRef<IntSpinner>(m_rounds.Get(), m_roundCount).Get());
    // The rounds row is placed from the players spinner's position and height, so this order
    // matters: a first spinner 20 high puts the second at y = 0 + 20 + 5 = 25.
    RefPtr<GWLabel> playersLabel = PlaceSpinnerRow(m_players.Get(), nullptr, font.Get(), "Players");
    RefPtr<GWLabel> roundsLabel = PlaceSpinnerRow(m_rounds.Get(), m_players.Get(), font.Get(), "Rounds");

    m_dialog->AddControl(playersLabel.Get());
    m_dialog->AddControl(roundsLabel.Get());
    m_dialog->AddControl(m_players.Get());
    m_dialog->AddControl(m_rounds.Get());

    m_play = MakeRef<GWButton>(theme, font.Get());
    m_play->SetText("Play");
    m_cancel = MakeRef<GWButton>(theme, font.Get());
    m_cancel->SetText("Cancel");
    // Centred under the labels and spinners, Cancel on the left.
    const Rect& content = m_dialog->GetContentRect();
    // The labels reach left of x = 0, so the middle is taken from both edges: content from -90 to
    // 60 centres the buttons on -15.
    PlaceButtonRow({m_cancel.Get(), m_play.Get()}, 0.5f * (content.left + content.right),
                   BelowSpinner(m_rounds.Get()));

    // Play hides the dialog first: starting the game deletes it.
    RefPtr<CloseDialogHandler> close = MakeRef<CloseDialogHandler>(this);
    m_cancel->AddEventHandler(close.Get());
    m_play->AddEventHandler(close.Get());
    m_play->AddEventHandler(MakeRef<OkHandler>(std::move(play)).Get());

    m_dialog->AddControl(m_play.Get());
    m_dialog->AddControl(m_cancel.Get());
    m_dialog->SetTitle(DIALOG_TITLE);
}

void TourneySetupDialog::Show()
{
    m_presence.Show(m_dialog.Get());
}

void TourneySetupDialog::Hide()
{
    // The counts are left alone, so the same dialog shown again does not return to 2 and 3.
    m_presence.Hide();
}
