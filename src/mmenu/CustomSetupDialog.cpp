/*
 * Builds five labelled spinners from one table and ties each to an integer field of the dialog.
 * The spinners are made first, then bound, then placed, since binding and placing both refer to
 * other spinners. Changes reach the fields through the bindings, so the getters can be read at any
 * time and "Ok" has nothing to store.
 */
#include "mmenu/CustomSetupDialog.h"

#include "app/Application.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWButton.h"
#include "gw/GWDialog.h"
#include "gw/GWEventHandler.h"
#include "gw/GWLabel.h"
#include "gw/GWSpinner.h"
#include "gw/IntSpinner.h"
#include "mmenu/SetupDialogLayout.h"

namespace {

const char* const DIALOG_TITLE = "Custom Difficulty Setup";
const char* const LABEL_FONT_FACE = "VeraBd.ttf";

class OkButtonHandler : public GWEventHandler {
public:
    explicit OkButtonHandler(CustomSetupDialog* dialog) : m_dialog(dialog) {}
    // Only hides; the values are already in the dialog's fields.
    void OnClick(Application*, MouseButton) override { m_dialog->Hide(); }

private:
    CustomSetupDialog* m_dialog;
};

}  // namespace

CustomSetupDialog::CustomSetupDialog(Application* application)
    : m_application(application), m_presence(application, DialogPresence::REPAINT)
{
    BuildDialog();
}

CustomSetupDialog::~CustomSetupDialog()
{
    // The bindings refer to this object's fields, so the dialog stops taking input before those
    // fields go.
    Hide();
}

void CustomSetupDialog::BuildDialog()
{
    Theme* theme = m_application->GetTheme();
    Graphics* graphics = m_application->GetGraphics();
    m_dialog.Own(new GWDialog(theme, graphics));

    // The order must match the Field enum, because its values index the spinners made from these
    // rows. The value pointers lead to the fields, whose present contents become the spinners'
    // starting values.
    const struct {
        const char* label;
        int* value;
        int minimum;
        int maximum;
    } rows[FIELD_COUNT] = {
        {"Rows", &m_rows, 5, 30},
        {"Columns", &m_cols, 3, 17},
        {"Starting Glorp Rows", &m_glorpRows, 1, 29},
        {"Skulls", &m_skulls, 0, 50},
        {"Danger Steps", &m_dangerSteps, 1, 25},
    };
    // A loop of its own: the Rows binding below needs the starting rows spinner, which comes later
    // in the table.
    for (int i = 0; i < FIELD_COUNT; ++i) {
        m_spinners[i].Own(new GWSpinner(theme, graphics, *rows[i].value, rows[i].minimum, rows[i].maximum));
    }
    // A change of Rows keeps the starting rows below it.
    for (int i = 0; i < FIELD_COUNT; ++i) {
        GWSpinner* spinner = m_spinners[i].Get();
        RefPtr<IntSpinner> binding;
        if (i == ROWS) {
            // The -1 is the distance kept: Rows at 5 leaves at most 4 starting rows, and Rows at
            // 30 leaves 29, the maximum in the table.
            binding = MakeRef<UpperBoundIntSpinner>(spinner, *rows[i].value, m_spinners[GLORP_ROWS].Get(), -1);
        } else {
            binding = MakeRef<IntSpinner>(spinner, *rows[i].value);
        }
        spinner->AddEventHandler(binding.Get());
    }

    RefPtr<Font> font;
    font.Own(graphics->CreateFont(LABEL_FONT_FACE, 14));
    RefPtr<GWLabel> labels[FIELD_COUNT];
    for (int i = 0; i < FIELD_COUNT; ++i) {
        // Each row is placed from the spinner before it, so the loop has to run in order; the
        // first has none and passes null.
        labels[i] = PlaceSpinnerRow(m_spinners[i].Get(), i == 0 ? nullptr : m_spinners[i - 1].Get(), font.Get(),
                                    rows[i].label);
    }

    RefPtr<GWButton> ok = MakeRef<GWButton>(theme, font.Get());
    ok->SetText("Ok");
    // Measured from the last spinner, so it must follow the placing loop.
    ok->SetPosition(Vec3(0, BelowSpinner(m_spinners[DANGER_STEPS].Get()), 0));
    ok->AddEventHandler(MakeRef<OkButtonHandler>(this).Get());

    for (const RefPtr<GWSpinner>& spinner : m_spinners) {
        m_dialog->AddControl(spinner.Get());
    }
    for (const RefPtr<GWLabel>& label : labels) {
        m_dialog->AddControl(label.Get());
    }
    m_dialog->AddControl(ok.Get());
    m_dialog->SetTitle(DIALOG_TITLE);
}

void CustomSetupDialog::Show()
{
    m_presence.Show(m_dialog.Get());
}

void CustomSetupDialog::Hide()
{
    m_presence.Hide();
}
