/*
 * Builds a prompt with two buttons under it and turns a click on either into the start of a game.
 * Both buttons use the same handler class and differ only in the flag it carries to StartGame.
 * Showing and hiding are left to the DialogPresence member, which the buttons reach through Hide.
 */
#include "mmenu/ContinueDialog.h"

#include "app/Application.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/ButtonRow.h"
#include "gw/GWButton.h"
#include "gw/GWDialog.h"
#include "gw/GWEventHandler.h"
#include "gw/GWLabel.h"
#include "mmenu/MainMenuState.h"
#include "util/Color.h"

namespace {

const char* const TITLE = "Saved Game Available";
const char* const PROMPT_TEXT = "Would you like to continue your last game?";
const char* const NEW_GAME_TEXT = "Start New Game";
const char* const CONTINUE_TEXT = "Continue Game";
const char* const FONT_FACE = "VeraBd.ttf";

// Keeps plain pointers to the dialog and the menu state. Both outlive it, as the state owns the
// dialog and the dialog owns the buttons.
class ContinueGameHandler final : public GWEventHandler {
public:
    ContinueGameHandler(ContinueDialog* dialog, MainMenuState* state, bool continueSaved)
        : m_dialog(dialog), m_state(state), m_continue(continueSaved)
    {
    }

    // Hidden first: the game that starts must not find the dialog on the stacks.
    void OnClick(Application*, MouseButton) override
    {
        m_dialog->Hide();
        m_state->StartGame(m_continue);
    }

private:
    ContinueDialog* m_dialog;  // owns the button that holds this handler
    MainMenuState* m_state;    // owns the dialog
    bool m_continue;
};

}  // namespace

ContinueDialog::ContinueDialog(Application* application, MainMenuState* state)
    : m_state(state), m_presence(application, DialogPresence::HOLD_MENU_BAR)
{
    Graphics* graphics = application->GetGraphics();
    m_dialog.Own(new GWDialog(application->GetTheme(), graphics));

    RefPtr<Font> font;
    font.Own(graphics->CreateFont(FONT_FACE, 14));
    RefPtr<GWLabel> prompt = MakeRef<GWLabel>(font.Get(), Color::Black, PROMPT_TEXT);
    m_dialog->AddControl(prompt.Get());
    // The prompt sets the measure: both buttons are centred on its width and stacked below its
    // height.
    const Size& promptSize = prompt->GetSize();

    RefPtr<GWButton> fresh = MakeRef<GWButton>(application->GetTheme(), font.Get());
    fresh->SetText(NEW_GAME_TEXT);
    // Half the prompt less half the button: a prompt 300 wide and a button 120 wide give x = 90.
    // The text is set first because the button's size is read here. A button wider than the prompt
    // would get a negative x.
    fresh->SetPosition(Vec3(promptSize.width * 0.5f - fresh->GetSize().width * 0.5f, promptSize.height + 5, 0));
    fresh->AddEventHandler(MakeRef<ContinueGameHandler>(this, state, false).Get());
    m_dialog->AddControl(fresh.Get());

    RefPtr<GWButton> resume = MakeRef<GWButton>(application->GetTheme(), font.Get());
    resume->SetText(CONTINUE_TEXT);
    // As far under the first as the buttons of a row stand apart, so the
    // two bars read as two.
    resume->SetPosition(Vec3(promptSize.width * 0.5f - resume->GetSize().width * 0.5f,
                             fresh->GetPosition().y + fresh->GetSize().height + BUTTON_SPACING, 0));
    resume->AddEventHandler(MakeRef<ContinueGameHandler>(this, state, true).Get());
    m_dialog->AddControl(resume.Get());

    m_dialog->SetTitle(TITLE);
}

ContinueDialog::~ContinueDialog()
{
    // Takes the dialog down while the object its click handlers point to still exists.
    Hide();
}

void ContinueDialog::Show()
{
    m_presence.Show(m_dialog.Get());
}

void ContinueDialog::Hide()
{
    m_presence.Hide();
}
