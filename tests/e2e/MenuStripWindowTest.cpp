// The real game driven through its main menu's menu strip: a game number,
// Armageddon games ended from the pause menu with their high scores kept
// and offered online, the menu's choices across a restart, the setup
// dialogs from the keyboard, one closed by a press with no motion before it,
// and the help and about screens; what keys and clicks reach a dialog's
// text box, and the high-score entry kept through a stray click.

#include <string>

#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "net/ReferenceService.h"
#include "net/ScriptedServer.h"

namespace {

// Strip titles and entries, in window pixels: entries are 22 apart from
// the first at 36, and a separator takes 9.
const int GAME_MENU_X = 35;
const int MODE_MENU_X = 96;
const int HELP_MENU_X = 456;
const int START_GAME_Y = 36;
const int REPLAY_GAME_Y = 80;
const int SELECT_GAME_NUMBER_Y = 102;
const int ARMAGEDDON_Y = 102;
const int CUSTOM_SETUP_Y = 327;
const int ABOUT_Y = 36;
const int GAME_HELP_Y = 58;

// Game-area regions.
const Points DESCRIPTION = Grid(20, 240, 175, 480, 7);
const Points SCORES = Grid(630, 240, 780, 545, 8);
const Points GAME_NUMBER = Grid(700, 582, 798, 598, 2);
const Points MIDDLE = Grid(240, 200, 560, 420, 16);
const Points BOARD = Grid(30, 40, 620, 480, 20);
const Points PIECES_USED = Grid(655, 56, 795, 74, 3);
const Points SCORE = Grid(670, 462, 790, 490, 3);
const Points STRIP_GAME_TITLE = {{GAME_MENU_X, STRIP / 2}};

// A point of the high-score entry beside its name field, and its "Ok";
// "Ok" of the custom setup.
const std::pair<int, int> BESIDE_NAME_FIELD = {288, 302};
const std::pair<int, int> NAME_OK = {427, 344};
const std::pair<int, int> CUSTOM_SETUP_OK = {477, 404};

// Game 12's first piece fired straight up scores.
const char* const SCORING_GAME = "1 2";

class MenuStripWindowTest : public GameWindowFixture {
protected:
    // Game > Select Game Number..., the digits typed into its dialog.
    void ChooseGameNumber(const char* digits)
    {
        Pixels menu = Now(MIDDLE);
        ChooseFromStrip(GAME_MENU_X, SELECT_GAME_NUMBER_Y);
        ASSERT_NE(WaitForPixelsChange(window, MIDDLE, menu), menu) << "no game-number dialog";
        Pixels none = Now(GAME_NUMBER);
        PressKeys(window, std::string(digits) + " Return");
        ASSERT_NE(WaitForPixelsChange(window, GAME_NUMBER, none), none) << "no \"Game #\" on the menu";
    }

    // From the strip's entry into the game.
    void StartGame(int titleX, int entryY)
    {
        Pixels menu = Now(BOARD);
        ChooseFromStrip(titleX, entryY);
        ASSERT_NE(WaitForPixelsChange(window, BOARD, menu), menu) << "no game started";
    }

    // The cannon fires its first piece straight up once it is ready: the
    // pointer has not moved since the cannon took it. Returns once the shot
    // has scored.
    void PlayOneScoringShot()
    {
        Pixels used = Now(PIECES_USED);
        Pixels score = Now(SCORE);
        for (int attempt = 0; attempt < 20 && Now(PIECES_USED) == used; ++attempt) {
            Shell("xdotool click 1");
            WaitForPixelsChange(window, PIECES_USED, used, 1500);
        }
        ASSERT_NE(Now(PIECES_USED), used) << "the cannon never fired";
        ASSERT_NE(WaitForPixelsChange(window, SCORE, score), score) << "the shot did not score";
    }

    // Escape pauses (F10 before it finds the strip resting while the cannon
    // holds the pointer), E ends the game, the high-score entry comes and
    // takes the typed name; then the question whether to send it.
    // From the menu: Armageddon, the game number whose first shot scores,
    // and that shot.
    void PlayScoringArmageddon()
    {
        Pixels single = Now(DESCRIPTION);
        ChooseFromStrip(MODE_MENU_X, ARMAGEDDON_Y);
        ASSERT_NE(WaitForPixelsChange(window, DESCRIPTION, single), single) << "not Armageddon";
        ChooseGameNumber(SCORING_GAME);
        StartGame(GAME_MENU_X, START_GAME_Y);
        PlayOneScoringShot();
    }
    void EndWithTheName(const std::string& nameKeys)
    {
        Pixels closed = Now(STRIP_GAME_TITLE);
        Pixels playing = Now(MIDDLE);
        PressKeys(window, "F10 Escape e");
        WaitForPixelsChange(window, MIDDLE, playing);
        Pixels entry = WaitForSteady(MIDDLE);
        EXPECT_EQ(Now(STRIP_GAME_TITLE), closed) << "the strip opened during play";
        PressKeys(window, nameKeys + " Return");
        WaitForPixelsChange(window, MIDDLE, entry);
        EXPECT_NE(WaitForSteady(MIDDLE), entry) << "no \"Submit score online?\"";
    }

    // The game fades out and the menu comes back.
    void ExpectBackOnTheMenu()
    {
        Pixels board = Now(BOARD);
        WaitForPixelsChange(window, BOARD, board);
        WaitForTheMenu();
    }
};

TEST_F(MenuStripWindowTest, ArmageddonScoresAreKeptOfferedOnlineAndTheChoicesLast)
{
    ReferenceService service;
    ASSERT_TRUE(service.IsRunning()) << service.GetError();
    Launch({"GLORP_SCORE_SERVICE=127.0.0.1:" + std::to_string(service.GetPort())});
    Pixels single = Now(DESCRIPTION);
    ChooseFromStrip(MODE_MENU_X, ARMAGEDDON_Y);
    ASSERT_NE(WaitForPixelsChange(window, DESCRIPTION, single), single) << "not Armageddon";
    Pixels armageddon = WaitForSteady(DESCRIPTION);
    Pixels scores = WaitForSteady(SCORES);

    // Ended at once: a score of 0 is no high score and nothing to send, so
    // the game goes straight back to the menu.
    StartGame(GAME_MENU_X, START_GAME_Y);
    PressKeys(window, "F10 Escape e");
    ExpectBackOnTheMenu();
    EXPECT_EQ(WaitForSteady(SCORES), scores);
    EXPECT_TRUE(service.GetLog().empty());

    // Game 12 scores: "Yes" sends it, and the menu lists it.
    ChooseGameNumber(SCORING_GAME);
    Pixels numbered = Now(GAME_NUMBER);
    StartGame(GAME_MENU_X, START_GAME_Y);
    PlayOneScoringShot();
    EndWithTheName("B o");
    PressKeys(window, "Return");
    // The post comes after the "Posting score..." notice is drawn: wait for
    // the service to have it, then for the menu.
    std::vector<std::string> games;
    PollUntil(CHANGE_DEADLINE, 50, [&] { return !(games = service.GetGames()).empty(); });
    ASSERT_EQ(games.size(), 1u);
    EXPECT_NE(WaitForPixelsChange(window, SCORES, scores), scores) << "not back on the menu with the score";
    EXPECT_NE(Now(GAME_NUMBER), numbered) << "the chosen number serves one game only";
    EXPECT_NE(games[0].find(" Bo "), std::string::npos) << games[0];

    // The same game again with the service gone: "Error posting score",
    // then the menu, and the score is kept all the same.
    service.Stop();
    scores = WaitForSteady(SCORES);
    StartGame(GAME_MENU_X, REPLAY_GAME_Y);
    PlayOneScoringShot();
    EndWithTheName("C y");
    Pixels question = Now(MIDDLE);
    PressKeys(window, "Return");
    EXPECT_NE(WaitForPixelsChange(window, MIDDLE, question), question) << "no error box";
    PressKeys(window, "Return");
    EXPECT_NE(WaitForPixelsChange(window, SCORES, scores), scores) << "not back on the menu with the score";
    Quit();
    // Standard error says why, once.
    EXPECT_EQ(Lines(game->GetErrors(), "Your score was not posted online: ").size(), 1u) << game->GetErrors();
    std::string table = DataFile("HighScores.dat");
    EXPECT_NE(table.find("Bo"), std::string::npos);
    EXPECT_NE(table.find("Cy"), std::string::npos);

    // The mode chosen from the strip is the one the next run opens on.
    Launch();
    EXPECT_EQ(WaitForPixels(window, DESCRIPTION, armageddon), armageddon);
    Quit();
}

// A service that takes each request and never answers: the submission
// holds the game for its three requests' limits. Meanwhile the name entry
// and the question are gone and "Posting score..." is up, and a key pressed
// during the wait does not close the error box that follows.
TEST_F(MenuStripWindowTest, AWaitForTheServiceShowsANoticeAndKeysPressedMeanwhileAreDropped)
{
    ScriptedServer service(std::vector<ScriptedServer::Step>(3, {"", ScriptedServer::SILENT}));
    Launch({"GLORP_SCORE_SERVICE=127.0.0.1:" + std::to_string(service.GetPort())});
    ASSERT_NO_FATAL_FAILURE(PlayScoringArmageddon());
    EndWithTheName("D i");
    Pixels question = Now(MIDDLE);
    Pixels side = Now(SCORES);
    PressKeys(window, "Return");
    Pixels notice = WaitForPixelsChange(window, MIDDLE, question);
    // Seen while the service still holds the first requests.
    EXPECT_LT(service.GetConnectionCount(), 3) << "the screen changed only after the exchange";
    EXPECT_NE(notice, question) << "the question stayed on the screen";
    PressKeys(window, "Return");

    // The error box comes up and stays over the game until a key comes now.
    WaitForPixelsChange(window, MIDDLE, notice, 20000);
    EXPECT_EQ(service.GetConnectionCount(), 3);
    Pixels box = WaitForSteady(MIDDLE);
    EXPECT_NE(box, notice);
    EXPECT_EQ(WaitForSteady(SCORES), side) << "not on the game's screen: the error box was closed unseen";
    PressKeys(window, "Return");
    EXPECT_NE(WaitForPixelsChange(window, MIDDLE, box), box) << "no error box";
    ExpectBackOnTheMenu();
    Quit();
}

TEST_F(MenuStripWindowTest, SetupDialogsFromTheKeyboardThenHelpAndAbout)
{
    Launch();
    Pixels menu = WaitForSteady(MIDDLE);
    // Mode, up to its last entry: "Custom Setup...". Its Ok closes it.
    PressKeys(window, "F10 Right Up Return");
    ASSERT_NE(WaitForPixelsChange(window, MIDDLE, menu), menu) << "no custom setup";
    Click(477, 404);  // "Ok"
    EXPECT_EQ(WaitForPixels(window, MIDDLE, menu), menu) << "the custom setup stayed";

    // Mode > Tournament, then Game > Start Game: the tournament setup,
    // which Cancel closes.
    Pixels single = Now(DESCRIPTION);
    PressKeys(window, "F10 Right Down Down Down Down Down Return");
    ASSERT_NE(WaitForPixelsChange(window, DESCRIPTION, single), single) << "not Tournament";
    menu = WaitForSteady(MIDDLE);
    PressKeys(window, "F10 Return");
    ASSERT_NE(WaitForPixelsChange(window, MIDDLE, menu), menu) << "no tournament setup";
    Click(362, 343);  // "Cancel"
    EXPECT_EQ(WaitForPixels(window, MIDDLE, menu), menu) << "the tournament setup stayed";

    ChooseFromStrip(HELP_MENU_X, GAME_HELP_Y);
    ASSERT_NE(WaitForPixelsChange(window, MIDDLE, menu), menu) << "no help";
    Click(114, 522);  // "Close Help"
    EXPECT_EQ(WaitForPixels(window, MIDDLE, menu), menu) << "the help stayed";
    ChooseFromStrip(HELP_MENU_X, ABOUT_Y);
    ASSERT_NE(WaitForPixelsChange(window, MIDDLE, menu), menu) << "no about screen";
    PressKeys(window, "Escape");
    EXPECT_EQ(WaitForPixels(window, MIDDLE, menu), menu) << "the about screen stayed";
    Quit();
}

// Keys whose character is not ASCII type nothing: no byte of theirs ends
// up in the game number.
TEST_F(MenuStripWindowTest, NonAsciiKeysTypeNothingIntoTheGameNumber)
{
    Launch();
    ChooseGameNumber("4 2");
    Pixels fortyTwo = WaitForSteady(GAME_NUMBER);
    ChooseGameNumber("BackSpace BackSpace 9");
    // "а" and "б" once typed "0" and "1", "в" "2" and "й" "9".
    ChooseGameNumber("BackSpace Cyrillic_a Cyrillic_be 4 Cyrillic_ve Cyrillic_shorti 2");
    EXPECT_EQ(WaitForPixels(window, GAME_NUMBER, fortyTwo), fortyTwo) << "not game 42";
    Quit();
}

// A menu command opens a dialog over the game-number dialog: the keys go to
// the one in front only, and the covered one is there as it was after it.
TEST_F(MenuStripWindowTest, KeysGoOnlyToTheDialogInFront)
{
    Launch();
    Pixels menu = WaitForSteady(MIDDLE);
    ChooseFromStrip(GAME_MENU_X, SELECT_GAME_NUMBER_Y);
    ASSERT_NE(WaitForPixelsChange(window, MIDDLE, menu), menu) << "no game-number dialog";
    Pixels numberDialog = WaitForSteady(MIDDLE);
    ChooseFromStrip(MODE_MENU_X, CUSTOM_SETUP_Y);
    ASSERT_NE(WaitForPixelsChange(window, MIDDLE, numberDialog), numberDialog) << "no custom setup";
    Pixels none = Now(GAME_NUMBER);
    PressKeys(window, "5 Return");
    ClickOn(CUSTOM_SETUP_OK);
    EXPECT_EQ(WaitForPixels(window, MIDDLE, numberDialog), numberDialog) << "the game-number dialog took the keys";
    PressKeys(window, "7 Return");
    EXPECT_EQ(WaitForPixels(window, MIDDLE, menu), menu) << "the game-number dialog stayed";
    EXPECT_NE(Now(GAME_NUMBER), none) << "no number chosen";
    Quit();
}

// While the name is asked for, Ok waits for one, and a click beside the
// field leaves it the keyboard: the score is kept under the typed name.
TEST_F(MenuStripWindowTest, AStrayClickOrAnEmptyOkKeepsTheHighScore)
{
    // No score leaves the machine.
    Launch({"GLORP_SCORE_SERVICE=127.0.0.1:9"});
    ASSERT_NO_FATAL_FAILURE(PlayScoringArmageddon());
    Pixels playing = Now(MIDDLE);
    PressKeys(window, "F10 Escape e");
    WaitForPixelsChange(window, MIDDLE, playing);
    Pixels entry = WaitForSteady(MIDDLE);

    ClickOn(NAME_OK);
    PressKeys(window, "Return");
    ClickOn(BESIDE_NAME_FIELD);
    PressKeys(window, "D i Return");
    WaitForPixelsChange(window, MIDDLE, entry);
    Pixels question = WaitForSteady(MIDDLE);
    ASSERT_NE(question, entry) << "no \"Submit score online?\"";
    PressKeys(window, "Escape");  // "No"
    ExpectBackOnTheMenu();
    Quit();
    std::string table = DataFile("HighScores.dat");
    EXPECT_NE(table.find("Di"), std::string::npos) << "the score was lost";
}

// The pointer rests where the dialog's "Ok" comes up; the dialog has seen
// no motion, and a press alone, with no move before it, still closes it.
TEST_F(MenuStripWindowTest, APressAloneReachesTheOkThatCameUpUnderTheRestingPointer)
{
    Launch();
    // Over the menu's "Single Player" button, which lights up under it.
    Pixels unlit = WaitForSteady(MIDDLE);
    PointAt(geometry.x + 477, geometry.y + STRIP + 404);
    ASSERT_NE(WaitForPixelsChange(window, MIDDLE, unlit), unlit) << "the pointer lit no button";
    Pixels menu = WaitForSteady(MIDDLE);
    PressKeys(window, "F10 Right Up Return");  // Mode > "Custom Setup..."
    ASSERT_NE(WaitForPixelsChange(window, MIDDLE, menu), menu) << "no custom setup";
    WaitForSteady(MIDDLE);
    Shell("xdotool click 1");
    EXPECT_EQ(WaitForPixels(window, MIDDLE, menu), menu) << "the press on \"Ok\" was lost";
    Quit();
}

}  // namespace
