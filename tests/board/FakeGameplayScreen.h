/*
 * Turns each request from the model or the rules into a counter step or a list entry that a test
 * reads afterwards. Questions are answered from plain fields set beforehand, such as the game
 * type, the settings and the missing sounds. The end of the game and the bonus tally also run an
 * optional callback, which lets a test react at that very moment. No method resets the records, so
 * a test with several cases clears them itself.
 */
#pragma once

// A gameplay screen for tests: records what the model and the rules ask of
// it; settings are whatever the test sets (0 otherwise).

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "board/GameplayScreen.h"
#include "board/ParticleEffect.h"
#include "records/GameType.h"
#include "util/Color.h"

// Does nothing on update and stays unfinished until a test sets the flag, so the test decides when
// the effect ends.
class FakeParticleEffect : public ParticleEffect {
public:
    void OnUpdate(Application*, unsigned int) override {}
    bool IsFinished() const override { return finished; }

    bool finished = false;
};

class FakeGameplayScreen : public GameplayScreen {
public:
    GameType GetGameType() const override { return gameType; }
    void BoardCleared() override { ++boardCleared; }
    void ReturnToMenu() override { ++returnedToMenu; }
    void ShowHighScoreEntry(bool completed) override { scoreEntries.push_back(completed); }
    void Mulligan() override { ++mulligans; }
    void PauseGame() override { ++pauses; }
    void PlayThemeSound(int sound, const Vec3& position) override { sounds.emplace_back(sound, position); }
    int GetSetting(int number) const override
    {
        // A lookup with find leaves the map unchanged, as this const method must; operator[] would
        // insert the missing number.
        auto found = settings.find(number);
        return found == settings.end() ? 0 : found->second;
    }
    // The position is recorded even when no puff is made, so puffPositions can be longer than
    // puffs. By default the caller gets null and has to cope with it.
    RefPtr<ParticleEffect> CreateClearPuff(const Vec3& position, Random*) override
    {
        puffPositions.push_back(position);
        if (!makePuffs) {
            return nullptr;
        }
        RefPtr<FakeParticleEffect> puff = MakeRef<FakeParticleEffect>();
        // Keeping a reference lets the test finish the puff after the caller has taken it.
        puffs.push_back(puff);
        return puff;
    }

    void GameOver() override
    {
        // Counted before the callback runs, so the callback already sees the new total.
        ++gameOvers;
        // Calling an empty std::function throws, so tests that set no callback need this check.
        if (onGameOver) {
            onGameOver();
        }
    }
    void BonusTallied() override
    {
        ++bonusTallied;
        if (onBonusTallied) {
            onBonusTallied();
        }
    }
    // Every sound exists unless a test lists it as missing.
    bool HasThemeSound(int sound) const override { return missingSounds.count(sound) == 0; }
    // Unlike a clear puff, a burst is always made and not kept here, so only its position can be
    // checked.
    RefPtr<ParticleEffect> CreateRockBurst(const Vec3& position, Random*) override
    {
        rockBursts.push_back(position);
        return MakeRef<FakeParticleEffect>();
    }
    RefPtr<ParticleEffect> CreateRockSmoke(const Vec3& position, Random*) override
    {
        rockSmokes.push_back(position);
        return MakeRef<FakeParticleEffect>();
    }
    RefPtr<ParticleEffect> CreateFirework(const Vec3& position, const Color& color, Random*) override
    {
        fireworks.emplace_back(position, color);
        return MakeRef<FakeParticleEffect>();
    }
    void DrawBonusTally(Graphics*, int completionBonus, int piecesUsed, int useBonus) override
    {
        // Each draw replaces the last one; an empty list means the tally was not drawn.
        tallyDrawn = {completionBonus, piecesUsed, useBonus};
    }

    void AdvanceLevel() override { ++levelAdvances; }
    void DisableGameControls() override { ++controlsDisabled; }
    void ShowTournamentResults(const std::vector<int>& totals, const std::vector<std::vector<int>>& roundScores,
                               int nextPlayer) override
    {
        results.push_back({totals, roundScores, nextPlayer});
    }

    int CountSounds(int sound) const
    {
        int count = 0;
        for (const auto& entry : sounds) {
            count += entry.first == sound ? 1 : 0;
        }
        return count;
    }

    GameType gameType{PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_MEDIUM};
    std::map<int, int> settings;
    bool makePuffs = false;
    int boardCleared = 0;
    int returnedToMenu = 0;
    std::vector<bool> scoreEntries;
    int mulligans = 0;
    int pauses = 0;
    std::vector<std::pair<int, Vec3>> sounds;
    std::vector<Vec3> puffPositions;
    std::vector<RefPtr<FakeParticleEffect>> puffs;
    int gameOvers = 0;
    int bonusTallied = 0;
    // What the game screen does next, such as deleting the level's model.
    std::function<void()> onGameOver;
    std::function<void()> onBonusTallied;
    std::set<int> missingSounds;
    std::vector<Vec3> rockBursts;
    std::vector<Vec3> rockSmokes;
    std::vector<std::pair<Vec3, Color>> fireworks;
    std::vector<int> tallyDrawn;  // the three lines at the last draw
    int levelAdvances = 0;
    int controlsDisabled = 0;
    struct Results {
        std::vector<int> totals;
        std::vector<std::vector<int>> roundScores;
        int nextPlayer;
    };
    std::vector<Results> results;  // every tournament table shown
};
