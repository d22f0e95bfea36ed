#pragma once

// The game screen (state 4): sets a game of any mode up from the
// GameplayStateArgs that GotoState hands it, shows it through the game view
// and the board view with its layers, and runs it through pauses, level
// changes and fades until the game ends and the screen returns to the menu.
//
// Entering a game:
//   GameplayStateArgs args;        // every field set by the caller
//   args.gameMode = MODE_PUZZLE; ...
//   menu->GotoState(STATE_GAMEPLAY, &args);   // args may live on the stack
// Leaving: ReturnToMenu goes to STATE_MAIN_MENU (the menu registers itself
// with RegisterTransition), or stops the program once the play-time limit
// has run out.

#include <memory>
#include <vector>

#include "app/GameState.h"
#include "asset/AssetGroup.h"
#include "board/GameplayScreen.h"
#include "game/CompositeGlorpSet.h"
#include "records/GameType.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class AimerLayer;
class BGLoadHandler;
class BoardView;
class BrightenFader;
class CannonLoadingActors;
class Font;
class GameAppMenu;
class GameModel;
class GameView;
class GameplayControl;
class GlorpMood;
class GlorpSet;
class HighScores;
class Image;
class OffboardGlorpLayer;
class OnboardGlorpLayer;
class PauseMenu;
class PlayerWidgetLayer;
class Preference;
class Rules;
class ScoreTable;
class SingleImageGlorpSet;
class SolidBackgroundLayer;
class ImageBackgroundLayer;
class HighScoreEntryDialog;
class MapDisplay;
class ParticleLayer;
class SpiderScoreDisplay;
class TourneyResultsDialog;
class TimerDisplay;
class UpdateHandler;

class GameplayState : public GameState, public GameplayScreen {
public:
    // The application must hold its settings store and asset loader.
    explicit GameplayState(Application* application);
    ~GameplayState() override;

    // `args` must point to a GameplayStateArgs; its continueSaved is cleared
    // when a Puzzle game falls back to the default set.
    void Preload(Application* application, GameStateArgs* args) override;
    AssetGroup* GetAssetGroup() override { return m_assetGroup.get(); }
    void Activate(Application* application) override;
    void Deactivate(Application* application) override;

    // The store whose score tables the games use; not owned.
    void SetHighScores(HighScores* highScores) { m_highScores = highScores; }
    // Null between games.
    AssetGroup* GetBackgroundAssetGroup() const { return m_backgroundGroup; }
    // The group of a background load that replaces a failed one. The group it
    // replaces may still be with the loader: the state keeps it until the
    // level or the game ends.
    void SetBackgroundAssetGroup(AssetGroup* group);

    // The opening fade has ended: the cannon is enabled and the rule set told.
    void BeginGame();
    // From the pause menu.
    void ResumeGame();
    // The player ends the game: the rule set decides what follows.
    void AbortGame();
    // The loader's next level: a new model with the running score,
    // statistics and cheesy mark, paused when the game is.
    void AdvanceLevelRaw();

    // Adds a fade or other timed step of this game to the update list. The
    // state takes it off again when the game goes, so that none outlives
    // the board view it draws on.
    void StartTimedHandler(UpdateHandler* handler);
    // A background load of this game; disarmed when the level or game goes.
    void TrackLoadHandler(BGLoadHandler* handler);

    GameModel* GetModel() const { return m_model.get(); }
    BoardView* GetBoardView() const { return m_boardView.Get(); }
    Rules* GetRules() const { return m_rules.Get(); }
    GlorpSet* GetGlorpSet() const { return m_glorpSet.Get(); }
    PauseMenu* GetPauseMenu() const { return m_pauseMenu.get(); }
    bool IsPaused() const { return m_paused; }
    // From the first end of the game (completion, abort, score entry,
    // disabled controls) until the next game: pausing and aborting are ignored.
    bool IsGameEnded() const { return m_ended; }
    // The mulligan question's Yes: takes the shot back on the current model;
    // nothing once the game has ended.
    void ConfirmMulligan();
    // After a name was recorded for a score that is not cheesy: sends it,
    // asks first or returns to the menu as setting 7 says; `forced` is the
    // player's Yes to the question. The game returns to the menu in the end,
    // by the error box's Ok when the service did not take the score.
    void SubmitScoreOnline(SString name, int score, bool forced);
    // The score table of the game's type, null without a store.
    ScoreTable* GetScoreTable() const;

    // GameplayScreen
    GameType GetGameType() const override { return m_gameType; }
    void BoardCleared() override;
    void ReturnToMenu() override;
    void ShowHighScoreEntry(bool completed) override;
    void Mulligan() override;
    void PauseGame() override;
    void PlayThemeSound(int sound, const Vec3& position) override;
    int GetSetting(int number) const override;
    RefPtr<ParticleEffect> CreateClearPuff(const Vec3& position, Random* random) override;
    void GameOver() override;
    void BonusTallied() override;
    bool HasThemeSound(int sound) const override;
    RefPtr<ParticleEffect> CreateRockBurst(const Vec3& position, Random* random) override;
    RefPtr<ParticleEffect> CreateRockSmoke(const Vec3& position, Random* random) override;
    RefPtr<ParticleEffect> CreateFirework(const Vec3& position, const Color& color, Random* random) override;
    void DrawBonusTally(Graphics* graphics, int completionBonus, int piecesUsed, int useBonus) override;
    void AdvanceLevel() override;
    void DisableGameControls() override;
    void ShowTournamentResults(const std::vector<int>& totals, const std::vector<std::vector<int>>& roundScores,
                               int nextPlayer) override;
    void ShowMapDisplay(int segments, int mapImage, int linesImage, int glowImage) override;
    RefPtr<DrawHandler> CreateSpiderScoreDisplay(Spider* spider) override;

    // The tournament table shown last, null when none was.
    TourneyResultsDialog* GetTourneyResults() const { return m_tourneyResults.get(); }

private:
    Preference* GetPreference() const;
    // A model for the current rule set, with its own cannon loader.
    std::unique_ptr<GameModel> CreateModel(int seed, int startScore);
    void BuildGlorpSet(Preference* preference);
    void QueueFirstBackground(Preference* preference);
    Image* TakeFirstBackgroundImage();
    // The player's sheet replaces the default pieces once it has loaded;
    // one that failed leaves them.
    void SettleChosenGlorpSet();
    void BuildLayers(Image* background);
    void ApplyActivationRules();
    void ApplyResumeRules();
    // The game has ended: no more pausing or aborting, no more play input.
    void EndGame();
    // Takes the fades and background loads of the game off their lists.
    void DisarmTimedHandlers();
    void DisarmLoadHandlers();
    void ReleaseRetiredGroups();
    void TearDown();

    Application* m_app;
    std::unique_ptr<AssetGroup> m_assetGroup;
    // The player's own piece sheet, when it is a file, until Activate.
    std::unique_ptr<AssetGroup> m_chosenSetGroup;
    RefPtr<SingleImageGlorpSet> m_chosenSet;
    AssetGroup* m_backgroundGroup = nullptr;  // owned
    // Background groups replaced while the loader may still hold them.
    std::vector<std::unique_ptr<AssetGroup>> m_retiredGroups;
    std::unique_ptr<GameModel> m_model;
    CannonLoadingActors* m_actors = nullptr;  // the model's cannon loader
    RefPtr<GameView> m_gameView;
    RefPtr<BoardView> m_boardView;
    RefPtr<Rules> m_rules;
    RefPtr<GameplayControl> m_control;
    RefPtr<GlorpMood> m_mood;
    RefPtr<UpdateHandler> m_autoRedraw;
    RefPtr<BrightenFader> m_brightenFader;
    RefPtr<CompositeGlorpSet> m_glorpSet;
    RefPtr<OffboardGlorpLayer> m_offboardLayer;
    RefPtr<AimerLayer> m_aimerLayer;
    RefPtr<PlayerWidgetLayer> m_playerWidgetLayer;
    RefPtr<ParticleLayer> m_particleLayer;
    // Kept so that none outlives the game it shows.
    RefPtr<MapDisplay> m_mapDisplay;
    RefPtr<HighScoreEntryDialog> m_highScoreEntry;  // while a name is asked for
    std::unique_ptr<TourneyResultsDialog> m_tourneyResults;
    RefPtr<SpiderScoreDisplay> m_spiderScoreDisplay;
    std::unique_ptr<PauseMenu> m_pauseMenu;
    std::unique_ptr<GameAppMenu> m_appMenu;
    HighScores* m_highScores = nullptr;
    GameType m_gameType;
    SString m_musicPath;
    RefPtr<TimerDisplay> m_timerDisplay;
    RefPtr<Font> m_tallyFont;
    std::vector<RefPtr<UpdateHandler>> m_timedHandlers;
    std::vector<RefPtr<BGLoadHandler>> m_loadHandlers;
    bool m_paused = false;
    bool m_ended = false;
    // Whether this screen holds one level of the mouse capture now.
    bool m_holdsCapture = false;
};
