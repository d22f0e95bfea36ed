#pragma once

// What the game does with a new high score that is not cheesy, once the
// player's name for it has been recorded in the high-score table: setting 7
// decides whether to send it, ask first or keep it offline; PostScoreOnline
// sends it; a false result shows the error box with the texts below.

#include "records/GameType.h"
#include "util/Platform.h"
#include "util/SString.h"

class GlorpNet;
class HighScores;
class Preference;
struct GameStatistics;

enum OnlineSubmitMode {
    ONLINE_SUBMIT_ALWAYS = 0,
    ONLINE_SUBMIT_ASK_FIRST = 1,
    ONLINE_SUBMIT_NEVER = 2,
};

// Setting 7 as the game acts on it: any stored value other than "always" and
// "never" asks first, so nothing is sent without the player's consent.
OnlineSubmitMode GetOnlineSubmitMode(const Preference& store);

// The question box of "ask first"; its yes posts the score, its no returns
// to the main menu.
extern const char* const SUBMIT_QUESTION_TITLE;
extern const char* const SUBMIT_QUESTION_TEXT;
// The box, with an OK button, shown when PostScoreOnline gives false.
extern const char* const POST_ERROR_TITLE;
extern const char* const POST_ERROR_TEXT;

// Posts the score of the game just played:
// 1. writes the high scores to `folder` first, so the new entry is kept
//    whatever the service does (a file the start-up could not read is left
//    as it is, as at the exit);
// 2. when the store holds no account, asks `net` for one, stores what came
//    back ({0, 0} included) and writes the settings file at once;
// 3. sends the game with the account, the name, the score, the type's mode
//    and difficulty, the statistics' counts, 0 as the game streak and the
//    drop streak.
// True when the service took the game; otherwise one line on standard error
// says why, in the player's words.
bool PostScoreOnline(GlorpNet* net, Preference* store, HighScores* scores, const SString& name,
                     const GameType& type, const GameStatistics& statistics,
                     const SString& folder = GetProfileDirectory());
