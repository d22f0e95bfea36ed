/*
 * Turns the text typed into one box into a game number and hands it to a callback. A click on the
 * button reaches UseTypedNumber, which parses the text, calls the callback if it is valid, then
 * hides the dialog and repaints. Show and Hide tie the box's focus to the dialog's presence: focus
 * is taken after the push and given up before the removal. The controls are built once, in the
 * constructor, and reused by each Show.
 */
#include "mmenu/GameNumDialog.h"

#include "app/Application.h"
#include "graphics/Graphics.h"
#include "gw/GWButton.h"
#include "gw/GWEventHandler.h"
#include "gw/GWLabel.h"

namespace {

const char* const TITLE = "Game Number";
const char* const PROMPT = "Enter a game number:";
const char* const BUTTON_TEXT = "Use This Game";
const char* const FONT_FACE = "VeraBd.ttf";
const Size TEXT_BOX_SIZE(300, 40);
const float GAP = 5;
const int MAX_GAME_NUMBER = 2147483647;

class SetGameNumHandler : public GWEventHandler {
public:
    explicit SetGameNumHandler(GameNumDialog* dialog) : m_dialog(dialog) {}

    void OnClick(Application*, MouseButton) override { m_dialog->UseTypedNumber(); }

private:
    GameNumDialog* m_dialog;  // owns the dialog that holds the button
};

}  // namespace

GameNumDialog::GameNumDialog(Application* application, std::function<void(int)> choose)
    : m_application(application), m_choose(std::move(choose)), m_presence(application, DialogPresence::PLAIN)
{
    Graphics* graphics = application->GetGraphics();
    m_dialog = MakeRef<GWDialog>(application->GetTheme(), graphics);
    RefPtr<Font> font;
    font.Own(graphics->CreateFont(FONT_FACE, 14));

    RefPtr<GWLabel> prompt = MakeRef<GWLabel>(font.Get(), Color::Black, PROMPT);
    m_dialog->AddControl(prompt.Get());

    m_textBox = MakeRef<GWTextBox>(application->GetTheme(), font.Get());
    m_textBox->SetSize(TEXT_BOX_SIZE);
    m_textBox->SetKeepsFocus(true);
    // Placed GAP below the prompt's height: a prompt 20 high puts the box at y 25.
    m_textBox->SetPosition(Vec3(0, prompt->GetSize().height + GAP, 0));
    m_textBox->CenterRelativeTo(prompt.Get());
    m_dialog->AddControl(m_textBox.Get());

    RefPtr<GWButton> button = MakeRef<GWButton>(application->GetTheme(), font.Get());
    button->SetText(BUTTON_TEXT);
    button->SetPosition(Vec3(0, m_textBox->GetPosition().y + m_textBox->GetSize().height + GAP, 0));
    button->CenterRelativeTo(m_textBox.Get());
    button->AddEventHandler(MakeRef<SetGameNumHandler>(this).Get());
    m_dialog->AddControl(button.Get(), ACCELERATOR_RETURN);

    m_dialog->SetTitle(TITLE);
}

GameNumDialog::~GameNumDialog()
{
    Hide();
}

void GameNumDialog::Show()
{
    // Focused after the push: the box's key handler goes above the dialog.
    if (m_presence.Show(m_dialog.Get())) {
        m_textBox->Focus(m_application);
    }
}

void GameNumDialog::Hide()
{
    if (!m_presence.IsShown()) {
        return;
    }
    // A focused box keeps its own key handler on the input stack.
    m_textBox->LostFocus(m_application);
    m_presence.Hide();
}

void GameNumDialog::UseTypedNumber()
{
    int number = 0;
    if (ParseGameNumber(m_textBox->GetText(), &number)) {
        // Runs before Hide and only for text that parses; the dialog closes either way.
        m_choose(number);
    }
    Hide();
    m_application->Repaint();
}

// Writes *number only on success, so the caller's value survives a false result. The scan goes on
// after the cap is reached, so a bad character late in a long text still fails.
bool GameNumDialog::ParseGameNumber(const SString& text, int* number)
{
    // Wider than the result on purpose: from the cap, one more 9 gives 2147483647 * 10 + 9 =
    // 21474836479, which fits here and is then cut back to the cap.
    long long value = 0;
    const char* bytes = text.GetText();
    for (unsigned i = 0; i < text.GetLength(); ++i) {
        if (bytes[i] < '0' || bytes[i] > '9') {
            return false;
        }
        // Saturates before it can overflow, however many digits follow.
        value = value * 10 + (bytes[i] - '0');
        if (value > MAX_GAME_NUMBER) {
            value = MAX_GAME_NUMBER;
        }
    }
    *number = static_cast<int>(value);
    return true;
}
