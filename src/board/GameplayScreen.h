#pragma once

// What the game model, its pieces and the rule sets use of the gameplay
// screen that shows the game: its game steps, the particle effects it draws,
// and, through it, the theme's sounds and the settings. The screen outlives
// every model it builds.

#include <vector>

#include "app/DrawHandler.h"
#include "records/GameType.h"
#include "util/RefPtr.h"
#include "util/Vec3.h"

class Color;
class Graphics;
class ParticleEffect;
class Random;
class Spider;

// The theme sounds the board plays.
enum BoardSound {
    SOUND_CANNON_PREFIRE = 285,
    SOUND_CANNON_FIRE = 286,
    SOUND_TRANSPORT = 287,
    SOUND_GLORP_STICK = 288,
    SOUND_GLORP_BOUNCE = 289,
    SOUND_DRILL_PRESS = 290,
    SOUND_GONG = 291,
    SOUND_FIREWORKS_1 = 293,
    SOUND_FIREWORKS_2 = 294,
    SOUND_STONE_RUMBLE = 295,
    SOUND_STONE_EXPLODE = 296,
    SOUND_ROWBUILDER = 297,
    SOUND_FANFARE_FULL = 298,
    SOUND_FANFARE_A = 299,
    SOUND_FANFARE_B = 300,
    SOUND_FANFARE_BONUS = 301,
    SOUND_WE_DIED = 302,
    SOUND_SPIDER_WEB = 303,
    SOUND_SPIDER_MOVE = 304,
};

// The settings the board reads.
enum BoardSetting {
    SETTING_GONG = 6,               // 1: a gong when a kind has left the board
    SETTING_ONLINE_SUBMISSION = 7,  // 0 always send, 1 ask first, 2 never send
    SETTING_MAGIC_FREQUENCY = 9,    // magic pieces per 10000 drawn
};

class GameplayScreen {
public:
    virtual ~GameplayScreen() = default;

    virtual GameType GetGameType() const = 0;
    // The board has no pieces left: the screen brightens and tells the rule set.
    virtual void BoardCleared() = 0;
    virtual void ReturnToMenu() = 0;
    virtual void ShowHighScoreEntry(bool completed) = 0;
    // The player asked to take the last shot back (confirmed by the screen).
    virtual void Mulligan() = 0;
    virtual void PauseGame() = 0;

    // Plays the theme sound at a stereo position (x from -1 left to 1 right).
    virtual void PlayThemeSound(int sound, const Vec3& position) = 0;
    virtual int GetSetting(int number) const = 0;
    // The puff where a piece clears, at a board position; null when the
    // screen shows none. Its looks draw from `random`.
    virtual RefPtr<ParticleEffect> CreateClearPuff(const Vec3& position, Random* random) = 0;

    // The skull animation of a lost game has ended: the rule set ends the game.
    virtual void GameOver() = 0;
    // The end-of-level bonus tally has ended: the rule set decides what follows.
    virtual void BonusTallied() = 0;
    virtual bool HasThemeSound(int sound) const = 0;
    // Where a stone shatters: rock fragments (5 over 50 ms) and smoke (8 over
    // 100 ms), at a board position; null when the screen shows none.
    virtual RefPtr<ParticleEffect> CreateRockBurst(const Vec3& position, Random* random) = 0;
    virtual RefPtr<ParticleEffect> CreateRockSmoke(const Vec3& position, Random* random) = 0;
    // A firework over a cleared board: 60 sparks in `color` over 200 ms,
    // flying up to 300 units out.
    virtual RefPtr<ParticleEffect> CreateFirework(const Vec3& position, const Color& color, Random* random) = 0;
    // The bonus panel (theme image 260) centred on the display, with the
    // numbers of the lines tallied so far (-1: not yet tallied) in decimal at
    // x 338 and y 145, 200 and 265 of the panel, in VeraBd.ttf at 24 points,
    // opaque yellow. The panel carries the labels.
    virtual void DrawBonusTally(Graphics* graphics, int completionBonus, int piecesUsed, int useBonus) = 0;

    // Goes on to the rule set's next level, or ends the game as completed
    // when there is none.
    virtual void AdvanceLevel() = 0;
    // Takes the cannon's controls away, for a results table shown over the board.
    virtual void DisableGameControls() = 0;
    // The tournament's table: each player's total and round scores (-1: not
    // played yet). `nextPlayer` (1-based) is whose turn follows, -1 when the
    // table is final; the table goes on through AdvanceLevel or to the menu.
    virtual void ShowTournamentResults(const std::vector<int>& totals,
                                       const std::vector<std::vector<int>>& roundScores, int nextPlayer) = 0;
    // The journey map between levels, revealing `segments` path segments
    // (1 to 5) over the images of these asset handles; dismissing it goes
    // on through AdvanceLevel. A screen without a map goes straight on.
    virtual void ShowMapDisplay(int /*segments*/, int /*mapImage*/, int /*linesImage*/, int /*glowImage*/)
    {
        AdvanceLevel();
    }
    // The spider player's score panel, showing the spider's score at each
    // draw while registered; null when the screen shows none.
    virtual RefPtr<DrawHandler> CreateSpiderScoreDisplay(Spider* /*spider*/) { return RefPtr<DrawHandler>(); }
};
