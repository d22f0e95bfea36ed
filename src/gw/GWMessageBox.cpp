#include "gw/GWMessageBox.h"

#include <algorithm>
#include <vector>

#include "app/Application.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/Baseline.h"
#include "gw/GWButton.h"
#include "gw/GWDialog.h"
#include "gw/GWEventHandler.h"
#include "gw/GWLabel.h"
#include "gw/TextWrap.h"
#include "util/Color.h"

namespace {

const char* const FONT_FACE = "VeraBd.ttf";
const int FONT_SIZE = 12;
const char* const OK_TEXT = "Ok";
const char* const CANCEL_TEXT = "Cancel";
const char* const YES_TEXT = "Yes";
const char* const NO_TEXT = "No";

// The text wraps at no more than this width; the buttons stand this far below it, this
// far apart.
const int TEXT_WIDTH = 360;
const int BUTTON_GAP_BELOW = 12;
const int BUTTON_GAP = 5;
// Between the ink of one line and the next.
const int LINE_GAP = 3;

class HideHandler final : public GWEventHandler {
public:
    explicit HideHandler(GWMessageBox* box) : m_box(box) {}
    void OnClick(Application*, MouseButton) override { m_box->Hide(); }

private:
    GWMessageBox* m_box;  // the box owns the button that holds this handler
};

// A button reading the text, placed once the whole row is measured.
RefPtr<GWButton> MakeButton(Theme* theme, Font* font, const char* text)
{
    RefPtr<GWButton> button = MakeRef<GWButton>(theme, font);
    button->SetText(text);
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

    bool yesNo = (flags & YES_NO) != 0;
    if ((flags & OK_BUTTON) != 0) {
        m_okButton = MakeButton(theme, font.Get(), yesNo ? YES_TEXT : OK_TEXT);
    }
    if ((flags & CANCEL_BUTTON) != 0) {
        m_cancelButton = MakeButton(theme, font.Get(), yesNo ? NO_TEXT : CANCEL_TEXT);
    }
    int rowWidth = -BUTTON_GAP;
    for (GWButton* button : {m_okButton.Get(), m_cancelButton.Get()}) {
        if (button != nullptr) {
            rowWidth += static_cast<int>(button->GetSize().width) + BUTTON_GAP;
        }
    }

    // Lines stand on baselines a whole line apart, whatever letters each has;
    // the text and the row are centred on the wider of the two, in whole pixels.
    std::vector<SString> lines = WrapTextEvenly(font.Get(), message, TEXT_WIDTH);
    int textWidth = 0;
    for (const SString& line : lines) {
        textWidth = std::max(textWidth, font->GetStringWidth(line));
    }
    int width = std::max(textWidth, rowWidth);
    int lineHeight = font->GetStringHeight("Hg");
    int y = 0;
    std::vector<RefPtr<GWLabel>> labels;
    for (const SString& line : lines) {
        RefPtr<GWLabel> label = MakeRef<GWLabel>(font.Get(), Color::Black, line);
        int x = (width - font->GetStringWidth(line)) / 2;
        int top = y + DropBelowCapitals(font.Get(), line);
        label->SetPosition(Vec3(static_cast<float>(x), static_cast<float>(top), 0));
        labels.push_back(label);
        y += lineHeight + LINE_GAP;
    }

    float buttonTop = static_cast<float>(y - LINE_GAP + BUTTON_GAP_BELOW);
    RefPtr<HideHandler> hide = MakeRef<HideHandler>(this);
    float x = static_cast<float>((width - rowWidth) / 2);
    if (m_okButton != nullptr) {
        m_okButton->SetPosition(Vec3(x, buttonTop, 0));
        m_dialog->AddControl(m_okButton.Get(), ACCELERATOR_RETURN);
        m_okButton->AddEventHandler(hide.Get());
        x += m_okButton->GetSize().width + BUTTON_GAP;
    }
    if (m_cancelButton != nullptr) {
        m_cancelButton->SetPosition(Vec3(x, buttonTop, 0));
        m_dialog->AddControl(m_cancelButton.Get(), ACCELERATOR_ESCAPE);
        m_cancelButton->AddEventHandler(hide.Get());
    }
    for (const RefPtr<GWLabel>& label : labels) {
        m_dialog->AddControl(label.Get());
    }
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
    m_application->HoldMenuBar(true);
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
    m_application->HoldMenuBar(false);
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
