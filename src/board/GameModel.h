#pragma once

// The play of one board (one level): the board, the game and effect random
// generators, the pieces waiting to be launched, the cannon, the danger
// meter, the score and statistics, the pieces off the board and the particle
// effects. It sits between the rule set, the gameplay screen that shows it
// and the pieces in flight. Not counted: the gameplay screen owns it.
//
// Playfield units are board units plus 64 x push level in y; the cannon
// angle is in radians with y pointing down, so 1.5 x PI points straight up.

#include <list>
#include <memory>
#include <vector>

#include "board/GameStatistics.h"
#include "board/Glorp.h"
#include "board/Snapshot.h"
#include "util/MathConstants.h"
#include "util/Random.h"
#include "util/RefPtr.h"
#include "util/SString.h"
#include "util/Size.h"
#include "util/Vec3.h"

class Application;
class BonusTally;
class CannonLoader;
class FireworkLauncher;
class GameplayScreen;
class GlorpBoard;
class GlorpGroup;
class GlorpMover;
class OffboardGlorpDesc;
class ParticleEffect;
class Rules;
class Skullifier;
class VecPath;

class BoardChangedHandler;

constexpr float CANNON_ANGLE_STOP = 0.1f;
constexpr float MIN_CANNON_ANGLE = PI + CANNON_ANGLE_STOP;
constexpr float MAX_CANNON_ANGLE = 2 * PI - CANNON_ANGLE_STOP;
constexpr float GLORP_SPEED = 0.4f;  // flight time in ms per unit of path length

class GameModel {
public:
    using OffboardList = std::list<RefPtr<OffboardGlorpDesc>>;
    using ParticleList = std::list<RefPtr<ParticleEffect>>;

    // `seed` seeds the game random: the board and the piece supply replay
    // the same for the same seed. The application and the screen outlive
    // the model.
    GameModel(Application* application, GameplayScreen* screen, Rules* rules, int seed, int startScore);
    // Stops every mover and effect the model started before anything goes.
    ~GameModel();
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    // The machine that brings the next piece to the cannon. Without one the
    // carried piece counts as arrived at once.
    void SetCannonLoader(std::unique_ptr<CannonLoader> loader);

    // Enables the cannon and tells the rule set that play begins.
    void BeginGame();
    void PauseGame();
    void ResumeGame();
    SString GetCaption();

    Application* GetApplication() const { return m_application; }
    GameplayScreen* GetScreen() const { return m_screen; }
    Rules* GetRules() const { return m_rules.Get(); }
    GlorpBoard* GetBoard() const { return m_board.get(); }
    Random* GetGameRandom() { return &m_gameRandom; }
    Random* GetEffectRandom() { return &m_effectRandom; }
    Glorp GetCurrentGlorp() const { return m_current; }
    Glorp GetTransitionGlorp() const { return m_transition; }
    Glorp GetNextGlorp() const { return m_next; }
    void SetCurrentGlorp(const Glorp& glorp) { m_current = glorp; }
    void SetNextGlorp(const Glorp& glorp) { m_next = glorp; }
    float GetCannonAngle() const { return m_cannonAngle; }
    const Vec3& GetCannonCenter() const { return m_cannonCenter; }
    const Size& GetPlayfieldSize() const { return m_playfieldSize; }
    bool IsCannonEnabled() const { return m_cannonEnabled; }
    bool IsBarrelLoaded() const { return m_barrelLoaded; }
    // 0 to 1 over the 200 ms after a launch, for the cannon's recoil; 0 after.
    float GetCannonFireProgress() const;
    int GetScore() const { return m_score; }
    void SetScore(int score) { m_score = score; }  // the statistics stay
    void AddScore(int points);
    void MakeScoreCheesy() { m_cheesy = true; }
    bool IsScoreCheesy() const { return m_cheesy; }
    float GetDangerLevel() const { return m_dangerLevel; }
    void SetDangerLevel(float level) { m_dangerLevel = level; }
    int GetDangerMax() const { return m_dangerMax; }
    int GetGlorpsUsed() const { return m_glorpsUsed; }
    int GetGlorpUseBonus() const;
    const GameStatistics& GetGameStatistics() const { return m_statistics; }
    void SetGameStatistics(const GameStatistics& statistics) { m_statistics = statistics; }
    int GetDropStreak() const { return m_dropStreak; }
    void SetDropStreak(int streak) { m_dropStreak = streak; }
    bool IsGameOver() const { return m_gameOver; }
    // Once over or cleared, nothing changes the board or readies the cannon.
    bool IsBoardCleared() const { return m_won; }
    bool IsShotSettled() const { return m_shotSettled; }

    // A piece from the game random: a magic one at the set frequency when
    // allowed, else one of the normal kinds still on the board.
    Glorp GenerateGlorp(bool allowMagic);
    void AddCannonAngle(float delta);
    // Readies a launch (mouse pressed).
    void PrepareFireGlorp();
    // Launches the current piece (mouse released).
    void FireGlorp();
    void StartRobotLoadingAnimation();
    // Moves the carried piece into the cannon once both the last shot has
    // been handled and the piece has arrived.
    void CheckForReady2Fire();
    void AddDanger(float amount);
    // Ends a landing's collision: clears leftover skulls, ends or wins the
    // level, and readies the cannon.
    void FinalizeCollision();
    void GameOver();
    void GameWin();
    // Takes the last launch back, once it has fully landed.
    void TakeMulligan();
    // The gong when a kind has left the board and is not waiting either.
    void CheckAndPlayGong(signed char kind);
    void PlaySound(int sound, const Vec3& position);

    // A shot from `start` (playfield units) along the unit `direction`,
    // bouncing off the side walls, up to the first piece or the ceiling.
    RefPtr<VecPath> FindShotPath(const Vec3& start, const Vec3& direction, float maxLength, bool* bounced);
    RefPtr<VecPath> FindShotPath(const Vec3& start, float angle, float maxLength, bool* bounced);
    // The flight time of a path of this length, in whole milliseconds.
    static int FlightDuration(float length);
    // Lands a launched piece on the first free cell back along its path.
    void CollideOffboardGlorp(OffboardGlorpDesc* desc);

    void AddOffboardGlorp(OffboardGlorpDesc* desc);
    void RemoveOffboardGlorp(OffboardGlorpDesc* desc);
    OffboardList::const_iterator OffboardBegin() const { return m_offboard.begin(); }
    OffboardList::const_iterator OffboardEnd() const { return m_offboard.end(); }
    // Registers a mover with the application and, when `listener` (the same
    // object) is given, with the board; keeps it, so that the model can stop
    // it should the model go first.
    void StartMover(GlorpMover* mover, BoardChangedHandler* listener);

    // Effects of pieces leaving the board; positions in board units.
    void AddClearEffectGlorp(Glorp glorp, const Vec3& position);
    void AddClearEffectGlorps(GlorpGroup* group);
    void AddFallEffectGlorp(Glorp glorp, const Vec3& position);
    void AddFallEffectGlorps(GlorpGroup* group);

    void AddParticleSystem(ParticleEffect* effect);
    // Drops the finished effects first, so a drawing pass never sees one.
    ParticleList::const_iterator ParticleBegin();
    ParticleList::const_iterator ParticleEnd() const { return m_particles.end(); }

private:
    bool IsHandedOver() const;
    bool IsTripFinished() const;
    bool IsBubbleAtCannon() const;

    Application* m_application;
    GameplayScreen* m_screen;
    RefPtr<Rules> m_rules;
    std::unique_ptr<GlorpBoard> m_board;
    Glorp m_current;
    Glorp m_transition;
    Glorp m_next;
    float m_dangerLevel = 0;
    int m_dangerMax = 0;
    int m_score = 0;
    bool m_cheesy = false;
    int m_glorpsUsed = 0;
    int m_glorpsAllowed = 0;
    bool m_cannonEnabled = false;
    float m_cannonAngle;
    Random m_gameRandom;
    Random m_effectRandom;  // looks only: never changes what a game number replays
    bool m_gameOver = false;
    bool m_won = false;
    bool m_shotSettled = true;
    std::unique_ptr<CannonLoader> m_loader;
    Size m_playfieldSize;
    Vec3 m_cannonCenter;
    OffboardList m_offboard;
    ParticleList m_particles;
    Snapshot m_snapshot;
    unsigned int m_fireTime = 0;
    bool m_hasFired = false;
    bool m_barrelLoaded = false;
    GameStatistics m_statistics;
    unsigned int m_startTime = 0;
    int m_dropStreak = 0;
    std::vector<RefPtr<GlorpMover>> m_movers;  // every mover started and not yet done
    // The end-of-level actors, stopped should the model go first.
    RefPtr<Skullifier> m_skullifier;
    RefPtr<FireworkLauncher> m_fireworks;
    RefPtr<BonusTally> m_bonusTally;
};
