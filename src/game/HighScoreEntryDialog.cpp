/*
 * Builds a modal name prompt and reports its outcome through a handler object. The constructor
 * lays out the controls and wires three small event handlers, but nothing appears until Show.
 * Typing drives the state of "Ok", and a click on either button goes to the handler set with
 * SetHandler. A click does not itself hide the dialog: that is left to Hide, which the destructor
 * also calls once the last reference is gone.
 */
#include "game/HighScoreEntryDialog.h"

#include "app/Application.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/ButtonRow.h"
#include "gw/GWButton.h"
#include "gw/GWDialog.h"
#include "gw/GWEventHandler.h"
#include "gw/GWLabel.h"
#include "gw/GWTextBox.h"
#include "util/Color.h"

namespace {

const char* const FONT_FACE = "VeraBd.ttf";
const char* const OK_BUTTON_TEXT = "Ok";
const char* const CANCEL_BUTTON_TEXT = "Cancel";

// The dialog is held while its handler runs: the handler drops the
// creator's reference, and the dialog must outlive this call. "Ok" is
// enabled, and so clicks, only while the field holds a name.
class HighScoreOkHandler : public GWEventHandler {
public:
    HighScoreOkHandler(HighScoreEntryDialog* dialog, GWTextBox* textBox) : m_dialog(dialog), m_textBox(textBox) {}

    void OnClick(Application*, MouseButton) override
    {
        RefPtr<HighScoreEntryDialog> dialog(m_dialog);
        // The handler is held as well, because the dialog's own reference to it could be replaced
        // during the call. Without a handler the click does nothing and the dialog stays up.
        RefPtr<HighScoreEntryHandler> handler(dialog->GetHandler());
        if (handler) {
            handler->OnNameEntered(dialog.Get(), m_textBox->GetText());
        }
    }

private:
    // Plain pointers, since the dialog owns the button that holds this handler; a counted
    // reference back would form a cycle and keep the dialog alive for good.
    HighScoreEntryDialog* m_dialog;
    GWTextBox* m_textBox;
};

// Enables "Ok" while the field holds a name.
class NameChangedHandler : public GWEventHandler {
public:
    NameChangedHandler(GWTextBox* textBox, GWButton* ok) : m_textBox(textBox), m_ok(ok) {}

    // Runs on each change, so deleting the name again, or leaving only spaces, disables "Ok" once
    // more.
    void OnChanged() override { m_ok->SetEnabled(HighScoreEntryDialog::IsName(m_textBox->GetText())); }

private:
    // The field holds this handler, and the dialog holds the field and "Ok".
    GWTextBox* m_textBox;
    GWButton* m_ok;
};

class HighScoreCancelHandler : public GWEventHandler {
public:
    explicit HighScoreCancelHandler(HighScoreEntryDialog* dialog) : m_dialog(dialog) {}

    void OnClick(Application*, MouseButton) override
    {
        RefPtr<HighScoreEntryDialog> dialog(m_dialog);
        RefPtr<HighScoreEntryHandler> handler(dialog->GetHandler());
        if (handler) {
            handler->OnNameEntryCancel(dialog.Get());
        }
    }

private:
    HighScoreEntryDialog* m_dialog;
};

}  // namespace

HighScoreEntryDialog::HighScoreEntryDialog(Application* application)
    : m_application(application), m_presence(application, DialogPresence::FREE_MOUSE | DialogPresence::REPAINT)
{
    BuildDialog();
}

HighScoreEntryDialog::~HighScoreEntryDialog()
{
    // A dialog dropped while still up must leave the screen and give back the focus and the mouse
    // before its members go.
    Hide();
}

// Places the controls from top to bottom, each from the measured size of the one before, so the
// order of the steps matters. All are centred on the description: if it is 180 wide and the prompt
// 120, the prompt starts at x 30 and the 200 wide field at -10, which puts both centres at 90.
void HighScoreEntryDialog::BuildDialog()
{
    Graphics* graphics = m_application->GetGraphics();
    Theme* theme = m_application->GetTheme();
    m_dialog.Own(new GWDialog(theme, graphics));
    RefPtr<Font> font;
    font.Own(graphics->CreateFont(FONT_FACE, FONT_SIZE));

    RefPtr<GWLabel> description = MakeRef<GWLabel>(font.Get(), Color::Black, HIGHSCORE_DESC_TEXT);
    description->SetPosition(Vec3(0, 0, 0));
    m_dialog->AddControl(description.Get());
    Size descSize = description->GetSize();

    RefPtr<GWLabel> prompt = MakeRef<GWLabel>(font.Get(), Color::Black, HIGHSCORE_PROMPT_TEXT);
    Size promptSize = prompt->GetSize();
    Vec3 promptAt(0.5f * descSize.width - 0.5f * promptSize.width, descSize.height + 5, 0);
    prompt->SetPosition(promptAt);
    m_dialog->AddControl(prompt.Get());

    m_textBox.Own(new GWTextBox(theme, font.Get()));
    m_textBox->SetMaxLength(NAME_MAX_LENGTH);
    m_textBox->SetKeepsFocus(true);
    // Only the width is chosen here. The size is read back afterwards so that the buttons follow
    // the height the field really has.
    m_textBox->SetSize(Size(FIELD_WIDTH, 0));
    Size field = m_textBox->GetSize();
    Vec3 fieldAt(promptAt.x + 0.5f * promptSize.width - 0.5f * FIELD_WIDTH, promptAt.y + promptSize.height + 5, 0);
    m_textBox->SetPosition(fieldAt);
    m_dialog->AddControl(m_textBox.Get());

    // The buttons stand on either side of the field's centre, as far apart
    // as they are below it.
    float centre = fieldAt.x + 0.5f * field.width;
    float buttonsY = fieldAt.y + field.height + BUTTON_SPACING;
    RefPtr<GWButton> ok = MakeRef<GWButton>(theme, font.Get());
    ok->SetText(OK_BUTTON_TEXT);
    ok->SetPosition(Vec3(centre + 0.5f * BUTTON_SPACING, buttonsY, 0));
    ok->AddEventHandler(MakeRef<HighScoreOkHandler>(this, m_textBox.Get()).Get());
    // The field starts empty and its handler reacts only to changes, so the first state of "Ok"
    // has to be set by hand.
    ok->SetEnabled(false);
    m_textBox->AddEventHandler(MakeRef<NameChangedHandler>(m_textBox.Get(), ok.Get()).Get());
    m_dialog->AddControl(ok.Get(), ACCELERATOR_RETURN);

    RefPtr<GWButton> cancel = MakeRef<GWButton>(theme, font.Get());
    cancel->SetText(CANCEL_BUTTON_TEXT);
    // A position is a left edge, so "Cancel" is moved left by its own width. Its text must be set
    // before that width is read.
    cancel->SetPosition(Vec3(centre - cancel->GetSize().width - 0.5f * BUTTON_SPACING, buttonsY, 0));
    cancel->AddEventHandler(MakeRef<HighScoreCancelHandler>(this).Get());
    m_dialog->AddControl(cancel.Get(), ACCELERATOR_ESCAPE);

    m_dialog->SetTitle(HIGHSCORE_DIALOG_TEXT);
}

bool HighScoreEntryDialog::IsName(const SString& text)
{
    // Only the space character is skipped: an empty text or "   " is no name, while " a" is one.
    const char* bytes = text.GetText();
    for (unsigned i = 0; i < text.GetLength(); ++i) {
        if (bytes[i] != ' ') {
            return true;
        }
    }
    return false;
}

void HighScoreEntryDialog::Show()
{
    // Focused after the push: the field's key handler goes above the dialog.
    if (m_presence.Show(m_dialog.Get())) {
        m_textBox->Focus(m_application);
    }
}

void HighScoreEntryDialog::Hide()
{
    if (!m_presence.IsShown()) {
        return;
    }
    // The reverse of Show: the field gives up the keyboard before the dialog beneath it is taken
    // away.
    m_textBox->LostFocus(m_application);
    m_presence.Hide();
}
