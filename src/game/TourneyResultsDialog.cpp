/*
 * Shows a tournament's scores as a table and leads on to the next turn or back to the menu. The
 * constructor does nearly all the work: it fills a grid of labels, measures the columns, places
 * the labels, hands them to the panel and picks the button's handler. Show and Hide then only pass
 * the finished panel to the presence object or withdraw it. The button handlers hold plain
 * pointers, so the screen and the dialog must be alive when it is clicked.
 */
#include "game/TourneyResultsDialog.h"

#include <algorithm>
#include <cmath>

#include "app/Application.h"
#include "board/GameplayScreen.h"
#include "game/GameFont.h"
#include "game/GameImages.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "gw/GWButton.h"
#include "gw/GWEventHandler.h"
#include "gw/GWImage.h"
#include "gw/GWLabel.h"
#include "gw/GWMessageBox.h"
#include "gw/GWPanel.h"
#include "util/Color.h"
#include "util/Size.h"

namespace {

const Vec3 BG_POS(50, 50, 0);
const Size BG_SIZE(700, 500);
const Vec3 HEADER_POS(250, 70, 0);
const float SCORE_LEFT = 70;
const float SCORE_TOP = 130;
const int SCORE_WIDTH = 630;
const float ROW_PITCH = 35;
const Vec3 MENU_BUTTON_POS(520, 450, 0);
const int BUTTON_FONT_SIZE = 14;
const int LABEL_FONT_SIZE = 18;

const char* const MENU_BUTTON_TEXT = "Back To Menu";
const char* const NEXT_ROUND_TEXT = "Next Round";
const char* const PLAYER_TITLE = "Player";
const char* const PLAYER_NAME_PREFIX = "Player ";
const char* const ROUND_TITLE_PREFIX = "Round ";
const char* const TOTAL_TITLE = "Total Score";
const char* const PROMPT_TITLE_TEXT = "Next Player";
const char* const PROMPT_TEXT_PREFIX = "It is Player ";
const char* const PROMPT_TEXT_SUFFIX = "'s turn. Get ready!";

// The announcement's Ok: the next turn begins.
class BeginRound final : public GWEventHandler {
public:
    explicit BeginRound(GameplayScreen* screen) : m_screen(screen) {}
    void OnClick(Application*, MouseButton) override { m_screen->AdvanceLevel(); }

private:
    GameplayScreen* m_screen;
};

// The button's action while the tournament goes on. It only announces whose turn is next; the
// level advances from the announcement's Ok, so the player has time to take over.
class NextTourneyRoundHandler final : public GWEventHandler {
public:
    NextTourneyRoundHandler(GameplayScreen* screen, TourneyResultsDialog* dialog, int nextPlayer)
        : m_screen(screen), m_dialog(dialog), m_nextPlayer(nextPlayer)
    {
    }

    void OnClick(Application* application, MouseButton) override
    {
        // The number goes in as given, without the 1 that the table adds to its player index:
        // nextPlayer 2 reads "It is Player 2's turn. Get ready!".
        SString text = SString(PROMPT_TEXT_PREFIX) + SString(m_nextPlayer) + SString(PROMPT_TEXT_SUFFIX);
        GWMessageBox::Show(application, PROMPT_TITLE_TEXT, text, GWMessageBox::OK_BUTTON,
                           MakeRef<BeginRound>(m_screen).Get(), nullptr);
        m_dialog->Hide();
    }

private:
    GameplayScreen* m_screen;
    TourneyResultsDialog* m_dialog;
    int m_nextPlayer;
};

// The button's action when no round is left or there is no next player: the results come down
// before the screen is told to leave for the menu.
class CloseTourneyResults final : public GWEventHandler {
public:
    CloseTourneyResults(GameplayScreen* screen, TourneyResultsDialog* dialog) : m_screen(screen), m_dialog(dialog) {}

    void OnClick(Application*, MouseButton) override
    {
        m_dialog->Hide();
        m_screen->ReturnToMenu();
    }

private:
    GameplayScreen* m_screen;
    TourneyResultsDialog* m_dialog;
};

RefPtr<GWLabel> NewLabel(Font* font, const Color& color, SString text)
{
    return MakeRef<GWLabel>(font, color, text);
}

// Rounds to the nearest whole pixel, 41.5 to 42 and 41.4 to 41, so that the column arithmetic can
// be done in integers.
int RoundedWidth(const RefPtr<GWLabel>& label)
{
    return int(std::floor(label->GetSize().width + 0.5f));
}

}  // namespace

// Gives each column's left edge, sharing the spare width equally and putting each share to the
// right of its column. Widths 100, 80 and 150 use 330 of 630, so the share is 300 / 3 = 100 and
// the columns start at 70, 270 and 450. The division drops its remainder, which stays unused at
// the right. If the widths exceed 630 in sum, the share can turn negative and the columns move
// closer together than their texts are wide.
std::vector<float> TourneyColumnStarts(const std::vector<int>& naturalWidths)
{
    // Without this the share below would divide by zero.
    if (naturalWidths.empty()) {
        return {};
    }
    int used = 0;
    for (int width : naturalWidths) {
        used += width;
    }
    int share = (SCORE_WIDTH - used) / int(naturalWidths.size());
    std::vector<float> starts;
    float x = SCORE_LEFT;
    for (int width : naturalWidths) {
        starts.push_back(x);
        x += float(width + share);
    }
    return starts;
}

// The size of totals sets the number of player rows. A negative round score means not yet played,
// and a nextPlayer of -1 means that nobody follows.
TourneyResultsDialog::TourneyResultsDialog(Application* application, GameplayScreen* screen,
                                           const std::vector<int>& totals,
                                           const std::vector<std::vector<int>>& roundScores, int nextPlayer)
    : m_presence(application, DialogPresence::FREE_MOUSE | DialogPresence::REPAINT | DialogPresence::VEIL),
      m_panel(MakeRef<GWPanel>())
{
    Theme* theme = application->GetTheme();
    Graphics* graphics = application->GetGraphics();
    m_panel->SetExclusive(true);

    RefPtr<GWImage> background = MakeRef<GWImage>(GetGameImage(theme, IMAGE_BLUE_BACKGROUND));
    background->SetSize(BG_SIZE);
    background->SetPosition(BG_POS);
    m_panel->AddControl(background.Get());
    RefPtr<GWImage> header = MakeRef<GWImage>(GetGameImage(theme, IMAGE_TOURNAMENT_HEADER));
    header->SetPosition(HEADER_POS);
    m_panel->AddControl(header.Get());

    RefPtr<Font> buttonFont;
    buttonFont.Own(graphics->CreateFont(FONT_FACE, BUTTON_FONT_SIZE));
    RefPtr<Font> labelFont;
    labelFont.Own(graphics->CreateFont(FONT_FACE, LABEL_FONT_SIZE));
    Font* font = labelFont.Get();

    size_t players = totals.size();
    // The first player's row alone sets the number of round columns, so scores beyond its length
    // in later rows are not shown. With no rows at all, only the player and total columns remain.
    size_t rounds = roundScores.empty() ? 0 : roundScores[0].size();
    bool roundsLeft = false;
    // Columns: the player, one per round, the total; column c of row 0 is
    // its header, of row p + 1 player p's entry.
    size_t columns = rounds + 2;
    std::vector<std::vector<RefPtr<GWLabel>>> table(players + 1, std::vector<RefPtr<GWLabel>>(columns));
    table[0][0] = NewLabel(font, Color::Yellow, PLAYER_TITLE);
    for (size_t r = 0; r < rounds; ++r) {
        table[0][r + 1] = NewLabel(font, Color::Yellow, SString(ROUND_TITLE_PREFIX) + SString(int(r + 1)));
    }
    table[0][columns - 1] = NewLabel(font, Color::Yellow, TOTAL_TITLE);
    for (size_t p = 0; p < players; ++p) {
        std::vector<RefPtr<GWLabel>>& row = table[p + 1];
        row[0] = NewLabel(font, Color::White, SString(PLAYER_NAME_PREFIX) + SString(int(p + 1)));
        for (size_t r = 0; r < rounds; ++r) {
            // A row shorter than the first counts its missing rounds as unplayed.
            int score = p < roundScores.size() && r < roundScores[p].size() ? roundScores[p][r] : -1;
            // One unplayed round of one player is enough. Scores of 120 and -1 show "120" and a
            // blank and set the flag, while a played round worth 0 shows "0".
            roundsLeft = roundsLeft || score < 0;
            row[r + 1] = NewLabel(font, Color::White, score < 0 ? SString() : SString(score));
        }
        // The total is shown as passed in, not summed from the row, so the caller must keep the
        // two in step.
        row[columns - 1] = NewLabel(font, Color::White, SString(totals[p]));
    }

    std::vector<int> widths(columns, 0);
    for (size_t c = 0; c < columns; ++c) {
        for (const std::vector<RefPtr<GWLabel>>& row : table) {
            // The header counts too, so a column is never narrower than its title. Unplayed rounds
            // have an empty label rather than a null one, which lets this loop and the next use
            // every cell unchecked.
            widths[c] = std::max(widths[c], RoundedWidth(row[c]));
        }
    }
    std::vector<float> starts = TourneyColumnStarts(widths);
    for (size_t c = 0; c < columns; ++c) {
        for (size_t line = 0; line < table.size(); ++line) {
            // Labels are aligned by their left edges; the header line is at 130, player 1 at 165
            // and player 2 at 200.
            table[line][c]->SetPosition(Vec3(starts[c], SCORE_TOP + ROW_PITCH * float(line), 0));
        }
    }

    for (size_t c = 0; c < columns; ++c) {
        m_panel->AddControl(table[0][c].Get());
    }
    for (size_t p = 1; p < table.size(); ++p) {
        m_panel->AddControl(table[p][0].Get());
        m_panel->AddControl(table[p][columns - 1].Get());
    }
    for (size_t p = 1; p < table.size(); ++p) {
        // Stops short of the total column, which was added above. With no rounds there are 2
        // columns and the loop does not run.
        for (size_t r = 1; r + 1 < columns; ++r) {
            m_panel->AddControl(table[p][r].Get());
        }
    }

    m_button = MakeRef<GWButton>(theme, buttonFont.Get());
    m_button->SetPosition(MENU_BUTTON_POS);
    // Both conditions are needed: a next player counts for nothing once all shown rounds are
    // played, and -1 leads to the menu even if blanks remain.
    if (roundsLeft && nextPlayer != -1) {
        m_button->SetText(NEXT_ROUND_TEXT);
        m_button->AddEventHandler(MakeRef<NextTourneyRoundHandler>(screen, this, nextPlayer).Get());
    } else {
        m_button->SetText(MENU_BUTTON_TEXT);
        m_button->AddEventHandler(MakeRef<CloseTourneyResults>(screen, this).Get());
    }
    m_panel->AddControl(m_button.Get());
}

TourneyResultsDialog::~TourneyResultsDialog()
{
    // Takes the panel down if the dialog is destroyed while showing. After a button click this is
    // a second Hide.
    Hide();
}

void TourneyResultsDialog::Show()
{
    m_presence.Show(m_panel.Get());
}

void TourneyResultsDialog::Hide()
{
    m_presence.Hide();
}
