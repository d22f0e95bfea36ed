/*
 * Lets a puzzle game run to its end with no player: BoardCleared latches a flag that IsCleared
 * reads back, and the other notifications are swallowed. Nothing resets the flag, so each game
 * needs a screen of its own.
 */
#pragma once

// The gameplay screen of a level played in memory: no effects, no sound, no
// magic pieces, and a note of how the level ended.

#include "board/GameplayScreen.h"

class SolverScreen final : public GameplayScreen {
public:
    bool IsCleared() const { return m_cleared; }

    GameType GetGameType() const override { return GameType(PLAYER_SINGLE, MODE_PUZZLE, DIFF_MEDIUM); }
    void BoardCleared() override { m_cleared = true; }
    void ReturnToMenu() override {}
    void ShowHighScoreEntry(bool) override {}
    void Mulligan() override {}
    void PauseGame() override {}
    void PlayThemeSound(int, const Vec3&) override {}
    int GetSetting(int) const override { return 0; }
    // This and the three Create methods below return an empty RefPtr.
    RefPtr<ParticleEffect> CreateClearPuff(const Vec3&, Random*) override;
    // Leaves m_cleared as it was, so a lost game reads as not cleared.
    void GameOver() override {}
    void BonusTallied() override {}
    bool HasThemeSound(int) const override { return false; }
    RefPtr<ParticleEffect> CreateRockBurst(const Vec3&, Random*) override;
    RefPtr<ParticleEffect> CreateRockSmoke(const Vec3&, Random*) override;
    RefPtr<ParticleEffect> CreateFirework(const Vec3&, const Color&, Random*) override;
    void DrawBonusTally(Graphics*, int, int, int) override {}
    void AdvanceLevel() override {}
    void DisableGameControls() override {}
    void ShowTournamentResults(const std::vector<int>&, const std::vector<std::vector<int>>&, int) override {}

private:
    bool m_cleared = false;
};
