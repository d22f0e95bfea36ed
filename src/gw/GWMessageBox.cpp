#include "gw/GWMessageBox.h"

#include "app/Application.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWButton.h"
#include "gw/GWDialog.h"
#include "gw/GWEventHandler.h"
#include "gw/GWLabel.h"
#include "util/Color.h"

namespace {

const char* const FONT_FACE = "VeraBd.ttf";
const int FONT_SIZE = 12;
const char* const OK_TEXT = "Ok";
const char* const CANCEL_TEXT = "Cancel";
const char* const YES_TEXT = "Yes";
const char* const NO_TEXT = "No";

// The buttons stand this far below the message, this far apart.
const int BUTTON_GAP_BELOW = 10;
const int BUTTON_GAP = 5;
const float MESSAGE_TOP = 5;

class HideHandler final : public GWEventHandler {
public:
    explicit HideHandler(GWMessageBox* box) : m_box(box) {}
    void OnClick(Application*, MouseButton) override { m_box->Hide(); }

private:
    GWMessageBox* m_box;  // the box owns the button that holds this handler
};

// A button at (*x, top), clicked by the key; *x moves past it and the gap.
RefPtr<GWButton> AddButton(GWDialog* dialog, Theme* theme, Font* font, const char* text, float top, int* x,
                           DialogAccelerator accelerator)
{
    RefPtr<GWButton> button = MakeRef<GWButton>(theme, font);
    button->SetText(text);
    button->SetPosition(Vec3(static_cast<float>(*x), top, 0));
    dialog->AddControl(button.Get(), accelerator);
    *x = static_cast<int>(static_cast<float>(*x) + button->GetSize().width + BUTTON_GAP);
    return button;
}

}  // namespace

// Last on each button of a box made by the static Show: ends the box once
// the caller's handler has run, or when its dialog goes unanswered.
class GWMessageBox::Owner final : public GWEventHandler {
public:
    explicit Owner(GWMessageBox* box) : m_box(box) {}
    void OnClick(Application*, MouseButton) override { EndBox(); }

private:
    ~Owner() override
    {
        if (m_box != nullptr) {
            // The application let go of the dialog while it was up: there
            // is nothing left to take off its stacks.
            m_box->m_shown = false;
            EndBox();
        }
    }
    void EndBox()
    {
        GWMessageBox* box = m_box;
        m_box = nullptr;
        delete box;
    }

    GWMessageBox* m_box;
};

GWMessageBox::GWMessageBox(Application* application, SString title, SString message, unsigned int flags)
    : m_application(application)
{
    if ((flags & (OK_BUTTON | CANCEL_BUTTON)) == 0) {
        flags |= OK_BUTTON;
    }
    Theme* theme = application->GetTheme();
    Graphics* graphics = application->GetGraphics();
    m_dialog.Own(new GWDialog(theme, graphics));
    m_frame = m_dialog.Get();
    RefPtr<Font> font;
    font.Own(graphics->CreateFont(FONT_FACE, FONT_SIZE));

    RefPtr<GWLabel> label = MakeRef<GWLabel>(font.Get(), Color::Black, message);
    int messageHeight = static_cast<int>(label->GetSize().height);
    float buttonTop = static_cast<float>(messageHeight + BUTTON_GAP_BELOW);
    RefPtr<HideHandler> hide = MakeRef<HideHandler>(this);

    // The buttons in a row from x = 0; x ends past the gap after the last one.
    int x = 0;
    bool yesNo = (flags & YES_NO) != 0;
    if ((flags & OK_BUTTON) != 0) {
        m_okButton = AddButton(m_dialog.Get(), theme, font.Get(), yesNo ? YES_TEXT : OK_TEXT, buttonTop, &x,
                               ACCELERATOR_RETURN);
        m_okButton->AddEventHandler(hide.Get());
    }
    if ((flags & CANCEL_BUTTON) != 0) {
        m_cancelButton = AddButton(m_dialog.Get(), theme, font.Get(), yesNo ? NO_TEXT : CANCEL_TEXT, buttonTop, &x,
                                   ACCELERATOR_ESCAPE);
        m_cancelButton->AddEventHandler(hide.Get());
    }
    // Centred over the row; a message wider than the row starts left of it.
    label->SetPosition(Vec3(static_cast<float>(x / 2) - label->GetSize().width / 2, MESSAGE_TOP, 0));
    m_dialog->AddControl(label.Get());
    m_dialog->SetTitle(title);
}

GWMessageBox::~GWMessageBox()
{
    Hide();
}

void GWMessageBox::Show()
{
    if (m_shown) {
        return;
    }
    m_application->PushDrawHandler(m_frame);
    m_application->PushInputHandler(m_frame);
    m_application->CaptureMouse(false);
    m_shown = true;
    m_application->Repaint();
}

void GWMessageBox::Hide()
{
    if (!m_shown) {
        return;
    }
    m_application->RemoveInputHandler(m_frame);
    m_application->RemoveDrawHandler(m_frame);
    m_application->CaptureMouse(true);
    m_shown = false;
    // Return and Escape click without a mouse release, which is what
    // repaints after a click: without this the closed box stayed on screen.
    m_application->Repaint();
}

void GWMessageBox::AddOkHandler(GWEventHandler* handler)
{
    if (m_okButton != nullptr) {
        m_okButton->AddEventHandler(handler);
    }
}

void GWMessageBox::AddCancelHandler(GWEventHandler* handler)
{
    if (m_cancelButton != nullptr) {
        m_cancelButton->AddEventHandler(handler);
    }
}

void GWMessageBox::Show(Application* application, SString title, SString message, unsigned int flags,
                        GWEventHandler* okHandler, GWEventHandler* cancelHandler)
{
    GWMessageBox* box = new GWMessageBox(application, title, message, flags);
    if (okHandler != nullptr) {
        box->AddOkHandler(okHandler);
    }
    if (cancelHandler != nullptr) {
        box->AddCancelHandler(cancelHandler);
    }
    RefPtr<Owner> owner = MakeRef<Owner>(box);
    box->AddOkHandler(owner.Get());
    box->AddCancelHandler(owner.Get());
    box->Show();
    box->m_dialog = nullptr;
    box->m_okButton = nullptr;
    box->m_cancelButton = nullptr;
}
