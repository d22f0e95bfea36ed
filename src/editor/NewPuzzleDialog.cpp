/*
 * Builds the size dialog once, in the constructor, and then only shows and hides it. The layout
 * runs downwards: the columns row is placed from the measured height of the rows spinner, and the
 * buttons from the bottom of the columns spinner. A click on either button goes through a small
 * event handler to the one NewPuzzleHandler, which reads the size with GetRows and GetColumns and
 * hides the dialog itself.
 */
#include "editor/NewPuzzleDialog.h"

#include <algorithm>

#include "app/Application.h"
#include "editor/NewPuzzleHandler.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/ButtonRow.h"
#include "gw/GWButton.h"
#include "gw/GWDialog.h"
#include "gw/GWEventHandler.h"
#include "gw/GWLabel.h"
#include "gw/GWSpinner.h"
#include "gw/IntSpinner.h"
#include "util/Color.h"
#include "util/Rect.h"
#include "util/Vec3.h"

namespace {

const char* const NEW_PUZZLE_TITLE = "Puzzle Size";
const char* const LABEL_FONT_FACE = "VeraBd.ttf";
const int LABEL_FONT_SIZE = 12;
const char* const ROWS_LABEL_TEXT = "Rows:";
const char* const COLUMNS_LABEL_TEXT = "Columns:";
const char* const OK_BUTTON_TEXT = "Ok";
const char* const CANCEL_BUTTON_TEXT = "Cancel";
const Vec3 ROWS_LABEL_POS(10, 15, 0);
const Vec3 COLUMNS_LABEL_POS(0, 50, 0);
const Vec3 ROWS_SPINNER_POS(80, 3, 0);
const Vec3 COLUMNS_SPINNER_POS(80, 38, 0);
const int MIN_ROWS = 5;
const int MIN_COLUMNS = 3;
const int MAX_SIZE = 20;
// The least room between the two spinners.
const float SPINNER_SPACING = 5;

// Keeps a plain pointer to the dialog that owns the button, and looks the handler up at each
// click, so a handler set or replaced after construction is the one that hears it.
class OkButtonHandler final : public GWEventHandler {
public:
    explicit OkButtonHandler(NewPuzzleDialog* dialog) : m_dialog(dialog) {}
    void OnClick(Application*, MouseButton) override
    {
        // With no handler set the click does nothing, and the dialog stays up.
        if (NewPuzzleHandler* handler = m_dialog->GetNewPuzzleHandler()) {
            handler->OnNewPuzzle(m_dialog);
        }
    }

private:
    NewPuzzleDialog* m_dialog;
};

// Reports the cancel only; what it means for the current level is left to the NewPuzzleHandler.
class CancelButtonHandler final : public GWEventHandler {
public:
    explicit CancelButtonHandler(NewPuzzleDialog* dialog) : m_dialog(dialog) {}
    void OnClick(Application*, MouseButton) override
    {
        if (NewPuzzleHandler* handler = m_dialog->GetNewPuzzleHandler()) {
            handler->OnCancelNewPuzzle(m_dialog);
        }
    }

private:
    NewPuzzleDialog* m_dialog;
};

}  // namespace

NewPuzzleDialog::NewPuzzleDialog(Application* application)
    : m_presence(application, DialogPresence::REPAINT)
{
    Theme* theme = application->GetTheme();
    Graphics* graphics = application->GetGraphics();
    m_dialog.Own(new GWDialog(theme, graphics));
    RefPtr<Font> font;
    font.Own(graphics->CreateFont(LABEL_FONT_FACE, LABEL_FONT_SIZE));

    // Starts from the field's default of 10 rows, and the spinner is limited to 5 to 20.
    RefPtr<GWSpinner> rows = MakeRef<GWSpinner>(theme, graphics, m_rows, MIN_ROWS, MAX_SIZE);
    rows->SetPosition(ROWS_SPINNER_POS);
    rows->AddEventHandler(MakeRef<IntSpinner>(rows.Get(), m_rows).Get());
    // The columns row goes down as far as a tall rows spinner needs, its
    // label with it.
    float rowsBottom = ROWS_SPINNER_POS.y + rows->GetSize().height;
    // A rows spinner 40 high ends at y 43; with 5 of spacing the next may start at 48, so the drop
    // is 48 - 38 = 10. At a height of 30 or less the drop is 0 and the columns row keeps its own
    // place.
    Vec3 columnsDrop(0, std::max(0.0f, rowsBottom + SPINNER_SPACING - COLUMNS_SPINNER_POS.y), 0);
    RefPtr<GWSpinner> columns = MakeRef<GWSpinner>(theme, graphics, m_columns, MIN_COLUMNS, MAX_SIZE);
    columns->SetPosition(COLUMNS_SPINNER_POS + columnsDrop);
    columns->AddEventHandler(MakeRef<IntSpinner>(columns.Get(), m_columns).Get());

    RefPtr<GWLabel> rowsLabel = MakeRef<GWLabel>(font.Get(), Color::Black, ROWS_LABEL_TEXT);
    rowsLabel->SetPosition(ROWS_LABEL_POS);
    m_dialog->AddControl(rowsLabel.Get());
    RefPtr<GWLabel> columnsLabel = MakeRef<GWLabel>(font.Get(), Color::Black, COLUMNS_LABEL_TEXT);
    columnsLabel->SetPosition(COLUMNS_LABEL_POS + columnsDrop);
    m_dialog->AddControl(columnsLabel.Get());
    m_dialog->AddControl(rows.Get());
    m_dialog->AddControl(columns.Get());

    RefPtr<GWButton> ok = MakeRef<GWButton>(theme, font.Get());
    ok->SetText(OK_BUTTON_TEXT);
    ok->AddEventHandler(MakeRef<OkButtonHandler>(this).Get());
    RefPtr<GWButton> cancel = MakeRef<GWButton>(theme, font.Get());
    cancel->SetText(CANCEL_BUTTON_TEXT);
    cancel->AddEventHandler(MakeRef<CancelButtonHandler>(this).Get());
    // Centred under the labels and spinners.
    const Rect& content = m_dialog->GetContentRect();
    // The top is taken from the columns spinner after its drop, so the buttons move down with it.
    PlaceButtonRow({ok.Get(), cancel.Get()}, 0.5f * (content.left + content.right),
                   columns->GetPosition().y + columns->GetSize().height + BUTTON_SPACING);
    // Return works as "Ok" and Escape as "Cancel".
    m_dialog->AddControl(ok.Get(), ACCELERATOR_RETURN);
    m_dialog->AddControl(cancel.Get(), ACCELERATOR_ESCAPE);

    m_dialog->SetTitle(NEW_PUZZLE_TITLE);
}

NewPuzzleDialog::~NewPuzzleDialog()
{
    // Runs while m_dialog is still alive, since members are destroyed only after this body.
    Hide();
}

void NewPuzzleDialog::Show()
{
    m_presence.Show(m_dialog.Get());
}

void NewPuzzleDialog::Hide()
{
    m_presence.Hide();
}

void NewPuzzleDialog::SetNewPuzzleHandler(NewPuzzleHandler* handler)
{
    // The dialog keeps a counted reference, so the caller may drop its own; null detaches the
    // handler.
    m_handler = handler;
}
