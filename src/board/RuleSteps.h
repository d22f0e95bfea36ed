#pragma once

// The steps most rule sets share at the end of a game and when the danger
// meter is full.

class Application;
class GameModel;
class GameplayScreen;
class ScoreTable;

// Counts the game in the active profile, if any.
void RecordGamePlayed(GameModel* model, GameplayScreen* screen, bool won);
// Shows the high-score entry when the score enters the table, or, when
// `consultSubmission` is set, also whenever online submission is not
// "Never Send"; otherwise returns to the menu.
void OfferScoreEntry(GameModel* model, GameplayScreen* screen, ScoreTable* table, bool completed,
                     bool consultSubmission);
// A finished game: counted, then the score entry or the menu.
void StandardGameComplete(GameModel* model, GameplayScreen* screen, ScoreTable* table, bool completed);
// A game the player quit: counted as lost, then the score entry or the menu.
void StandardGameAbort(GameModel* model, GameplayScreen* screen, ScoreTable* table);
// A full danger meter pushes the board down one row, with the drill's sound.
void StandardPushDown(GameModel* model);
