/*
 * Keeps a one-label dialog up for exactly as long as the object lives. The constructor builds the
 * dialog, hands it to the application for drawing and input and paints; the destructor takes it
 * back from both. The caller therefore holds the object in scope around the blocking exchange.
 */
#include "game/PostingScoreNotice.h"

#include "app/Application.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWDialog.h"
#include "gw/GWLabel.h"
#include "util/Color.h"

const char* const POSTING_SCORE_TEXT = "Posting score...";

namespace {

const char* const FONT_FACE = "VeraBd.ttf";
const int FONT_SIZE = 14;

}  // namespace

PostingScoreNotice::PostingScoreNotice(Application* application) : m_application(application)
{
    Graphics* graphics = application->GetGraphics();
    m_dialog.Own(new GWDialog(application->GetTheme(), graphics));
    RefPtr<Font> font;
    font.Own(graphics->CreateFont(FONT_FACE, FONT_SIZE));
    m_dialog->AddControl(MakeRef<GWLabel>(font.Get(), Color::Black, POSTING_SCORE_TEXT).Get());
    // Both handlers go on before PaintNow, or the one frame painted here would lack the notice.
    application->PushDrawHandler(m_dialog.Get());
    application->PushInputHandler(m_dialog.Get());
    application->PaintNow();
}

PostingScoreNotice::~PostingScoreNotice()
{
    m_application->RemoveInputHandler(m_dialog.Get());
    m_application->RemoveDrawHandler(m_dialog.Get());
    m_application->DiscardQueuedInput();
    m_application->Repaint();
}
