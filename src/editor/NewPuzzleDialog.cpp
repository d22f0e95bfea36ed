#include "editor/NewPuzzleDialog.h"

#include "app/Application.h"
#include "editor/NewPuzzleHandler.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWButton.h"
#include "gw/GWDialog.h"
#include "gw/GWEventHandler.h"
#include "gw/GWLabel.h"
#include "gw/GWSpinner.h"
#include "gw/IntSpinner.h"
#include "util/Color.h"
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
const Vec3 OK_BUTTON_POS(60, 80, 0);
const int MIN_ROWS = 5;
const int MIN_COLUMNS = 3;
const int MAX_SIZE = 20;
const float BUTTON_GAP = 3;

class OkButtonHandler final : public GWEventHandler {
public:
    explicit OkButtonHandler(NewPuzzleDialog* dialog) : m_dialog(dialog) {}
    void OnClick(Application*, MouseButton) override
    {
        if (NewPuzzleHandler* handler = m_dialog->GetNewPuzzleHandler()) {
            handler->OnNewPuzzle(m_dialog);
        }
    }

private:
    NewPuzzleDialog* m_dialog;
};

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

    RefPtr<GWLabel> rowsLabel = MakeRef<GWLabel>(font.Get(), Color::Black, ROWS_LABEL_TEXT);
    rowsLabel->SetPosition(ROWS_LABEL_POS);
    m_dialog->AddControl(rowsLabel.Get());
    RefPtr<GWLabel> columnsLabel = MakeRef<GWLabel>(font.Get(), Color::Black, COLUMNS_LABEL_TEXT);
    columnsLabel->SetPosition(COLUMNS_LABEL_POS);
    m_dialog->AddControl(columnsLabel.Get());

    RefPtr<GWSpinner> rows = MakeRef<GWSpinner>(theme, graphics, m_rows, MIN_ROWS, MAX_SIZE);
    rows->SetPosition(ROWS_SPINNER_POS);
    rows->AddEventHandler(MakeRef<IntSpinner>(rows.Get(), m_rows).Get());
    RefPtr<GWSpinner> columns = MakeRef<GWSpinner>(theme, graphics, m_columns, MIN_COLUMNS, MAX_SIZE);
    columns->SetPosition(COLUMNS_SPINNER_POS);
    columns->AddEventHandler(MakeRef<IntSpinner>(columns.Get(), m_columns).Get());
    m_dialog->AddControl(rows.Get());
    m_dialog->AddControl(columns.Get());

    RefPtr<GWButton> ok = MakeRef<GWButton>(theme, font.Get());
    ok->SetText(OK_BUTTON_TEXT);
    ok->SetPosition(OK_BUTTON_POS);
    ok->AddEventHandler(MakeRef<OkButtonHandler>(this).Get());
    m_dialog->AddControl(ok.Get(), ACCELERATOR_RETURN);

    RefPtr<GWButton> cancel = MakeRef<GWButton>(theme, font.Get());
    cancel->SetText(CANCEL_BUTTON_TEXT);
    cancel->SetPosition(Vec3(OK_BUTTON_POS.x + cancel->GetSize().width + BUTTON_GAP, OK_BUTTON_POS.y, 0));
    cancel->AddEventHandler(MakeRef<CancelButtonHandler>(this).Get());
    m_dialog->AddControl(cancel.Get(), ACCELERATOR_ESCAPE);

    m_dialog->SetTitle(NEW_PUZZLE_TITLE);
}

NewPuzzleDialog::~NewPuzzleDialog()
{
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
    m_handler = handler;
}
