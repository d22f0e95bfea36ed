/*
 * Sets up, runs and takes down one game on its screen. Preload makes the rule set, the model and
 * the piece set and starts loading the first background; Activate then builds the views, layers
 * and handlers around them, so it must come second. During play, AdvanceLevel replaces the model
 * with a new one while views, layers and controls stay and are pointed at it. m_ended and m_paused
 * turn away calls that come too late or twice. TearDown undoes both stages and copes with a game
 * that was set up but not shown.
 */
#include "game/GameplayState.h"

#include "app/Application.h"
#include "app/PlayTimer.h"
#include "asset/AssetLoader.h"
#include "asset/Theme.h"
#include "board/ArmageddonRules.h"
#include "board/CannonLoadingActors.h"
#include "board/ParticleEffect.h"
#include "board/GameModel.h"
#include "board/GameplayControl.h"
#include "board/GameplayStateArgs.h"
#include "board/JourneyRules.h"
#include "board/PuzzleRules.h"
#include "board/SingleGameRules.h"
#include "board/SpiderRules.h"
#include "board/TournamentRules.h"
#include "game/AimerLayer.h"
#include "game/AutoRedraw.h"
#include "game/BGLoadHandler.h"
#include "game/BoardFaders.h"
#include "game/BoardView.h"
#include "game/CompositeGlorpSet.h"
#include "game/DeadzoneLayer.h"
#include "game/GameAppMenu.h"
#include "game/GameFont.h"
#include "game/GameImages.h"
#include "game/GameView.h"
#include "game/GlorpMood.h"
#include "game/GlorpPressLayer.h"
#include "game/HighScoreEntryDialog.h"
#include "game/MapDisplay.h"
#include "game/ImageBackgroundLayer.h"
#include "game/OffboardGlorpLayer.h"
#include "game/OnboardGlorpLayer.h"
#include "game/ParticleFactory.h"
#include "game/ParticleLayer.h"
#include "game/ParticleSystem.h"
#include "game/PauseMenu.h"
#include "game/PlayedPuzzleSet.h"
#include "game/PlayerWidgetLayer.h"
#include "game/SingleImageGlorpSet.h"
#include "game/SolidBackgroundLayer.h"
#include "game/SpiderLayer.h"
#include "game/SpiderScoreDisplay.h"
#include "game/TimerDisplay.h"
#include "game/TourneyResultsDialog.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "records/HighScores.h"
#include "records/PrefGlorpItem.h"
#include "records/Preference.h"
#include "sound/SoundPlayer.h"
#include "util/Color.h"
#include "util/Verify.h"

namespace {

const char* const MAGIC_GLORP_PATH = "Themes/default/Images/magic_default.png";
const char* const SPIDER_GLORP_PATH = "Themes/default/Images/spider64x64.png";
const int CHOSEN_SET_COLUMNS = 8;
const int MAGIC_SET_COLUMNS = 3;
// The chosen sheet covers the kinds from this one up to GLORP_SKULL. BuildGlorpSet,
// SettleChosenGlorpSet and the onboard layer use the same range and must change together.
const signed char FIRST_CHOSEN_KIND = 1;

const unsigned AUTO_REDRAW_INTERVAL = 100;  // ms
// Above the usual share of magic pieces (per 10000 draws) a score is cheesy.
const int USUAL_MAGIC_FREQUENCY = 25;
const Color DIMMER_COLOR(0.0f, 0.0f, 0.0f, 0.5f);

// The particle effects: how many particles, emitted over how long.
const float CLEAR_PUFF_RADIUS = 64;
const unsigned CLEAR_PUFF_COUNT = 24;
const unsigned CLEAR_PUFF_MS = 200;
const unsigned ROCK_FRAGMENT_COUNT = 5;
const unsigned ROCK_FRAGMENT_MS = 50;
const unsigned ROCK_SMOKE_COUNT = 8;
const unsigned ROCK_SMOKE_MS = 100;
const float FIREWORK_RADIUS = 300;
const unsigned FIREWORK_COUNT = 60;
const unsigned FIREWORK_MS = 200;

// The bonus panel's numbers, from the panel's top-left corner.
const int TALLY_FONT_SIZE = 24;
const float TALLY_X = 338;
const float TALLY_Y[] = {145, 200, 265};

// The default case and PlayedMode must agree: the rule set made here and the mode kept in
// m_gameType describe the same game, and BuildLayers casts the rules by that mode.
RefPtr<Rules> CreateRules(AssetLoader* loader, Preference* preference, GameplayStateArgs* args)
{
    RefPtr<Rules> rules;
    switch (args->gameMode) {
    case MODE_ARMAGEDDON:
        rules.Own(new ArmageddonRules(args));
        break;
    case MODE_PUZZLE: {
        PlayedPuzzleSet set = ReadPlayedPuzzleSet(loader, preference->GetSelectedPuzzleSet(), args);
        // The levels are moved into the rule set, so the local set must not be read for them
        // afterwards.
        rules.Own(new PuzzleRules(args, std::move(set.levels), set.hash));
        break;
    }
    case MODE_JOURNEY:
        rules.Own(new JourneyRules(args));
        break;
    case MODE_SPIDER:
        rules.Own(new SpiderRules(args));
        break;
    case MODE_TOURNAMENT:
        rules.Own(new TournamentRules(args));
        break;
    default:
        rules.Own(new SingleGameRules(args));
        break;
    }
    return rules;
}

// An unknown mode plays, and keeps its scores, as a single game.
GameMode PlayedMode(int32_t mode)
{
    // Takes the modes as one unbroken range from MODE_SINGLE_GAME to MODE_TOURNAMENT. A mode added
    // outside that range would get its scores kept as a single game.
    return mode >= MODE_SINGLE_GAME && mode <= MODE_TOURNAMENT ? static_cast<GameMode>(mode) : MODE_SINGLE_GAME;
}

// Wraps a new layer in a counted reference for the length of one SetLayer call. After that
// statement the layer lives by the view's reference, unless a member holds it too.
template <class Layer>
RefPtr<Layer> NewLayer(Layer* layer)
{
    RefPtr<Layer> counted;
    counted.Own(layer);
    return counted;
}

// The first background of a game: one that cannot be loaded is dropped
// from the player's backgrounds, and the game opens over the blank one.
class FirstBackgroundLoadHandler : public AssetLoadHandler {
public:
    explicit FirstBackgroundLoadHandler(Preference* preference) : m_preference(preference) {}
    void OnGroupLoaded(AssetGroup*) override {}
    void OnLoadProgress(AssetGroup*, int) override {}
    void OnLoadFail(AssetGroup*, SString path) override { m_preference->RemoveBackgroundPath(path); }

protected:
    ~FirstBackgroundLoadHandler() override = default;

private:
    Preference* m_preference;  // the application's, which outlives every load
};

// The player's own piece sheet, loaded apart from the game's art: one that
// cannot be read is no reason to end the program.
class ChosenSetLoadHandler : public AssetLoadHandler {
public:
    void OnGroupLoaded(AssetGroup*) override {}
    void OnLoadProgress(AssetGroup*, int) override {}
    void OnLoadFail(AssetGroup*, SString) override {}

protected:
    ~ChosenSetLoadHandler() override = default;
};

}  // namespace

GameplayState::GameplayState(Application* application)
    : GameState(application, STATE_GAMEPLAY), m_app(application),
      m_assetGroup(application->GetAssetLoader()->CreateGroup())
{
}

GameplayState::~GameplayState()
{
    // Matters when the state is destroyed without a Deactivate: the model is about to go in
    // TearDown, so the aimer layer must not keep a pointer to it. After a Deactivate the member is
    // already null.
    if (m_aimerLayer) {
        m_aimerLayer->SetModel(nullptr);
    }
    TearDown();
}

Preference* GameplayState::GetPreference() const
{
    return m_app->GetPreference();
}

// Null without high scores, and the result is passed on unchecked to the rule set and the name
// handler.
ScoreTable* GameplayState::GetScoreTable() const
{
    return m_highScores != nullptr ? m_highScores->GetScoreTable(m_gameType) : nullptr;
}

int GameplayState::GetSetting(int number) const
{
    return GetPreference()->GetPreferenceVar(number);
}

void GameplayState::Preload(Application* application, GameStateArgs* args)
{
    // The cast below is unchecked: the arguments must be GameplayStateArgs and not null.
    VERIFY(args != nullptr);
    GameplayStateArgs* gameArgs = static_cast<GameplayStateArgs*>(args);
    Preference* preference = application->GetPreference();
    // Whatever a game that was set up and never shown left behind.
    m_model.reset();
    delete m_backgroundGroup;
    m_backgroundGroup = nullptr;
    ReleaseRetiredGroups();
    // Pointed into the model that was just destroyed.
    m_actors = nullptr;
    m_ended = false;
    m_paused = false;

    AssetLoader* loader = application->GetAssetLoader();
    // The rule set comes before the model, because CreateModel hands it over.
    m_rules = CreateRules(loader, preference, gameArgs);
    m_gameType = GameType(static_cast<PlayerMode>(gameArgs->playerMode), PlayedMode(gameArgs->gameMode),
                          static_cast<DifficultyMode>(gameArgs->difficulty));
    // The first level takes its seed from the game number and starts at a score of 0. Later levels
    // get theirs in AdvanceLevelRaw.
    m_model = CreateModel(gameArgs->gameNumber, 0);

    // A fresh group each game: the last game's entries are not needed again.
    m_assetGroup.reset(loader->CreateGroup());
    // The rules and the piece set both add their entries to this group, so it has to be replaced
    // before either of them runs.
    m_rules->PreloadAssets(m_assetGroup.get());
    BuildGlorpSet(preference);
    QueueFirstBackground(preference);
}

// The model owns its cannon loader, and m_actors is a borrowed pointer to it for the player widget
// layer. Whoever destroys the model must also clear or replace m_actors, as Preload, TearDown and
// AdvanceLevelRaw do.
std::unique_ptr<GameModel> GameplayState::CreateModel(int seed, int startScore)
{
    std::unique_ptr<GameModel> model = std::make_unique<GameModel>(m_app, this, m_rules.Get(), seed, startScore);
    std::unique_ptr<CannonLoadingActors> actors = std::make_unique<CannonLoadingActors>(model.get(), m_app);
    m_actors = actors.get();
    model->SetCannonLoader(std::move(actors));
    return model;
}

// Puts the pieces together from three sheets, each for its own range of kinds. A file of the
// player's is loaded in a separate group with its own handler, so that its failure does not touch
// the group with the game's art; SettleChosenGlorpSet adds it later.
void GameplayState::BuildGlorpSet(Preference* preference)
{
    AssetLoader* loader = m_app->GetAssetLoader();
    PrefGlorpItem* chosen = preference->GetCurrentPrefGlorpItem();
    SString path = chosen->GetCustomGlorpPath();
    bool relative = chosen->IsRelativePath();
    // A piece image the player imported and then removed plays the default set.
    if (!relative && !Preference::IsFileThere(path)) {
        path = DEFAULT_GLORP_SET_PATH;
        relative = true;
    }
    RefPtr<CompositeGlorpSet> composite = MakeRef<CompositeGlorpSet>();
    // A file of the player's may have become unreadable since it was
    // chosen: the game plays the default pieces until Activate has seen
    // it load.
    SString first = relative ? path : SString(DEFAULT_GLORP_SET_PATH);
    composite->AddSet(MakeRef<SingleImageGlorpSet>(loader, first, CHOSEN_SET_COLUMNS, true).Get(), FIRST_CHOSEN_KIND,
                      GLORP_SKULL);
    composite->AddSet(MakeRef<SingleImageGlorpSet>(loader, MAGIC_GLORP_PATH, MAGIC_SET_COLUMNS, true).Get(),
                      GLORP_ROWBUILDER, GLORP_WILDCARD);
    composite->AddSet(MakeRef<SingleImageGlorpSet>(loader, SPIDER_GLORP_PATH, 1, true).Get(), GLORP_SPIDER);
    composite->PreloadAssets(m_assetGroup.get());
    m_glorpSet = composite;
    // Clears what an earlier game left. With a package sheet m_chosenSet stays null, which makes
    // SettleChosenGlorpSet return at once.
    m_chosenSetGroup.reset();
    m_chosenSet = nullptr;
    if (!relative) {
        m_chosenSetGroup.reset(loader->CreateGroup());
        m_chosenSet = MakeRef<SingleImageGlorpSet>(loader, path, CHOSEN_SET_COLUMNS, false);
        m_chosenSet->PreloadAssets(m_chosenSetGroup.get());
        // The load is started here and waited for in Activate, so it can use the time in between.
        loader->LoadGroup(m_chosenSetGroup.get(), MakeRef<ChosenSetLoadHandler>().Get());
    }
}

// Waits for the player's own sheet and adds it for the same kinds as the default one. If the file
// could not be read, its entry has no asset and the default pieces stay.
void GameplayState::SettleChosenGlorpSet()
{
    if (!m_chosenSet) {
        return;
    }
    m_app->GetAssetLoader()->WaitForLoad(m_chosenSetGroup.get());
    if (m_chosenSetGroup->GetBegin()->asset) {
        m_glorpSet->AddSet(m_chosenSet.Get(), FIRST_CHOSEN_KIND, GLORP_SKULL);
    }
    // The composite set has its own hold on the sheet by now. The group is kept until TearDown,
    // because the sheet was loaded into it.
    m_chosenSet = nullptr;
}

// Chooses the background for the opening level and starts its load. TakeFirstBackgroundImage
// collects the result during Activate.
void GameplayState::QueueFirstBackground(Preference* preference)
{
    m_backgroundGroup = m_app->GetAssetLoader()->CreateGroup();
    SString path;
    AssetGroup::PathType kind = AssetGroup::PACKAGE_MEMBER;
    ChooseLevelBackground(m_rules.Get(), preference, &path, &kind);
    // An imported background removed since is forgotten, as a later level
    // would forget it; the blank background is a package member, so this ends.
    while (kind == AssetGroup::DISK_FILE && !Preference::IsFileThere(path)) {
        // Without the removal the next choice could come back with the same missing file.
        preference->RemoveBackgroundPath(path);
        ChooseLevelBackground(m_rules.Get(), preference, &path, &kind);
    }
    m_backgroundGroup->Add(path, kind);
    m_app->GetAssetLoader()->LoadGroup(m_backgroundGroup, MakeRef<FirstBackgroundLoadHandler>(preference).Get());
}

// Blocks until the load is over, then looks the image up by the handle of the group's first entry.
// The group must exist and hold an entry. A null result means that the image could not be read,
// and BuildLayers answers it with the blank background.
Image* GameplayState::TakeFirstBackgroundImage()
{
    AssetLoader* loader = m_app->GetAssetLoader();
    loader->WaitForLoad(m_backgroundGroup);
    return loader->GetImage(m_backgroundGroup->GetBegin()->handle);
}

// Takes ownership of the new group. The old one is retired and not deleted, since its image may
// still be on the board or its load still under way; ReleaseRetiredGroups lets it go later.
void GameplayState::SetBackgroundAssetGroup(AssetGroup* group)
{
    if (m_backgroundGroup != nullptr) {
        m_retiredGroups.emplace_back(m_backgroundGroup);
    }
    m_backgroundGroup = group;
}

// Needs a Preload before it, as it uses the model, the rule set, the piece set and the background
// group. Draw handlers are pushed from the bottom up: the game view, the board view over it, and
// the timer display last.
void GameplayState::Activate(Application* application)
{
    Preference* preference = application->GetPreference();
    Graphics* graphics = application->GetGraphics();
    m_pauseMenu = std::make_unique<PauseMenu>(application, this);
    m_appMenu = std::make_unique<GameAppMenu>(application, this);
    application->SetMenuBar(m_appMenu->GetAppMenuBar());

    m_gameView.Own(new GameView(application, m_model.get()));
    m_control.Own(new GameplayControl(this, m_model.get()));
    // Done before the globe and the layers receive the set, so that they start with the player's
    // own pieces.
    SettleChosenGlorpSet();
    m_gameView->SetGlorpSet(m_glorpSet.Get());
    application->PushDrawHandler(m_gameView.Get());

    m_boardView.Own(new BoardView(graphics, m_model->GetBoard(), BoardView::GAME_RESERVED_WIDTH));
    BuildLayers(TakeFirstBackgroundImage());

    application->PushDrawHandler(m_boardView.Get());
    application->PushInputHandler(m_control.Get());
    application->CaptureMouse(true);
    // Remembers that the mouse is held, so that PauseGame, ResumeGame and TearDown match each
    // capture with one release.
    m_holdsCapture = true;

    m_mood.Own(new GlorpMood(m_model->GetBoard(), application->GetCurrentTime()));
    m_autoRedraw.Own(new AutoRedraw(AUTO_REDRAW_INTERVAL));
    application->AddUpdateHandler(m_mood.Get());
    application->AddUpdateHandler(m_autoRedraw.Get());

    // Music named by the rule set goes before the player's choice. The path is remembered so that
    // AdvanceLevel can tell whether the next level needs another stream.
    m_musicPath = m_rules->GetMusicPath();
    if (m_musicPath.IsEmpty()) {
        m_musicPath = preference->GetSelectedBGMPath();
    }
    application->GetSoundPlayer()->PlayStream(m_musicPath, true);

    // Has to follow BuildLayers, because it switches the aimer's slot on or off.
    ApplyActivationRules();

    m_timerDisplay.Own(new TimerDisplay(graphics));
    application->PushDrawHandler(m_timerDisplay.Get());
    application->AddUpdateHandler(m_timerDisplay.Get());

    RefPtr<DarkenFader> opening;
    opening.Own(new DarkenFader(this, m_boardView.Get()));
    // The local reference ends with this method. The list in StartTimedHandler keeps the fader
    // within reach, so that TearDown can stop it if the game is left during the fade.
    StartTimedHandler(opening.Get());
}

// Fills the board view's slots. The aimer, offboard, widget and particle layers are also kept as
// members, because they hold the model and AdvanceLevelRaw must give them the new one. A further
// layer that takes the model needs the same treatment there and in TearDown.
void GameplayState::BuildLayers(Image* background)
{
    if (background == nullptr) {
        // The first background could not be read after all: the blank one
        // is a package member, and a broken package ends the program.
        std::unique_ptr<AssetGroup> blank(m_app->GetAssetLoader()->CreateGroup());
        blank->Add(BLANK_BG_PATH, AssetGroup::PACKAGE_MEMBER);
        m_app->GetAssetLoader()->LoadGroup(blank.get(), nullptr);
        // Ownership passes from the local pointer to the state. The group that failed is retired,
        // and the next line reads from the new one.
        SetBackgroundAssetGroup(blank.release());
        background = TakeFirstBackgroundImage();
    }
    bool spider = m_gameType.mode == MODE_SPIDER;
    GlorpSet* set = m_glorpSet.Get();
    BoardView* view = m_boardView.Get();
    view->SetLayer(SLOT_BACKGROUND, NewLayer(new ImageBackgroundLayer(background, Color::White)).Get());
    view->SetLayer(SLOT_INCOMING_BACKGROUND, NewLayer(new ImageBackgroundLayer(nullptr, Color::White)).Get());
    view->SetLayer(SLOT_DIMMER, NewLayer(new SolidBackgroundLayer(DIMMER_COLOR)).Get());
    if (spider) {
        Image* web = m_app->GetTheme()->GetThemeImage(IMAGE_WEB_BACKGROUND);
        view->SetLayer(SLOT_WEB_BACKGROUND, NewLayer(new ImageBackgroundLayer(web, Color::White)).Get());
    }
    view->SetLayer(SLOT_DEADZONE, NewLayer(new DeadzoneLayer()).Get());
    view->SetLayer(SLOT_ONBOARD_GLORPS, NewLayer(new OnboardGlorpLayer(set, FIRST_CHOSEN_KIND, GLORP_SKULL)).Get());
    // The unchecked cast holds because CreateRules makes a SpiderRules for exactly this mode.
    if (spider) {
        // The spider is made with the game's board and lives as long as its rule set.
        Spider* creature = static_cast<SpiderRules*>(m_rules.Get())->GetSpider();
        view->SetLayer(SLOT_SPIDER, NewLayer(new SpiderLayer(creature, set)).Get());
    }
    m_aimerLayer.Own(new AimerLayer(m_model.get()));
    view->SetLayer(SLOT_AIMER, m_aimerLayer.Get());
    view->SetLayer(SLOT_PRESS, NewLayer(new GlorpPressLayer()).Get());
    m_offboardLayer.Own(new OffboardGlorpLayer(m_model.get(), set));
    view->SetLayer(SLOT_OFFBOARD_GLORPS, m_offboardLayer.Get());
    // m_actors must belong to the same model as the one passed beside it; CreateModel sets the two
    // together.
    m_playerWidgetLayer.Own(new PlayerWidgetLayer(m_app->GetTheme(), m_model.get(), m_actors, set));
    view->SetLayer(SLOT_PLAYER_WIDGETS, m_playerWidgetLayer.Get());
    m_particleLayer.Own(new ParticleLayer(m_model.get()));
    view->SetLayer(SLOT_PARTICLES, m_particleLayer.Get());
}

void GameplayState::ApplyActivationRules()
{
    bool child = m_gameType.difficulty == DIFF_CHILD;
    // This case comes first so that a Child game with both aimer settings on keeps its score as it
    // is. In other difficulties PREF_AIMER has no effect, and the aimer needs PREF_AIMER_ALWAYS,
    // which costs a clean score.
    if (GetSetting(PREF_AIMER) != 0 && child) {
        m_boardView->SetLayerEnabled(SLOT_AIMER, true);
    } else if (GetSetting(PREF_AIMER_ALWAYS) != 0) {
        m_boardView->SetLayerEnabled(SLOT_AIMER, true);
        m_model->MakeScoreCheesy();
    } else {
        m_boardView->SetLayerEnabled(SLOT_AIMER, false);
    }
    // The usual share itself is allowed: a setting of 25 changes nothing, while 26 makes the score
    // cheesy.
    if (GetSetting(PREF_MAGIC_FREQUENCY) > USUAL_MAGIC_FREQUENCY) {
        m_model->MakeScoreCheesy();
    }
}

// Not quite the activation's rules: the settings may have changed in the
// preferences window while paused, and a Child score is never made cheesy here.
void GameplayState::ApplyResumeRules()
{
    // There is no branch that switches the aimer off: PauseGame has disabled it already, so it
    // stays hidden when neither setting applies.
    bool child = m_gameType.difficulty == DIFF_CHILD;
    if (GetSetting(PREF_AIMER_ALWAYS) != 0) {
        m_boardView->SetLayerEnabled(SLOT_AIMER, true);
        if (!child) {
            m_model->MakeScoreCheesy();
        }
    } else if (GetSetting(PREF_AIMER) != 0 && child) {
        m_boardView->SetLayerEnabled(SLOT_AIMER, true);
    }
    // PauseGame disables the spider's slot in every mode, but the slot is filled in this mode
    // alone.
    if (m_gameType.mode == MODE_SPIDER) {
        m_boardView->SetLayerEnabled(SLOT_SPIDER, true);
    }
    // This test does not look at the difficulty: a setting of 26 counts in a Child game as well.
    if (GetSetting(PREF_MAGIC_FREQUENCY) > USUAL_MAGIC_FREQUENCY) {
        m_model->MakeScoreCheesy();
    }
}

// Starts a handler and keeps a reference, so that DisarmTimedHandlers can find it. Ended handlers
// are dropped from the list on each call, which keeps it from growing level by level.
void GameplayState::StartTimedHandler(UpdateHandler* handler)
{
    // Handlers that have ended need no disarming.
    std::vector<RefPtr<UpdateHandler>> running;
    for (const RefPtr<UpdateHandler>& timed : m_timedHandlers) {
        if (timed->IsActive()) {
            running.push_back(timed);
        }
    }
    // Added without the test above, since it has yet to be handed to the application.
    running.emplace_back(handler);
    m_timedHandlers.swap(running);
    m_app->AddUpdateHandler(handler);
}

// Holds a background load's handler until DisarmLoadHandlers cuts it off, before the board view
// and the groups it works with are released.
void GameplayState::TrackLoadHandler(BGLoadHandler* handler)
{
    m_loadHandlers.emplace_back(handler);
}

// Takes each timed handler out of the application's updates before dropping the reference, then
// does the same for the loads. Used by TearDown while the board view still exists.
void GameplayState::DisarmTimedHandlers()
{
    for (const RefPtr<UpdateHandler>& timed : m_timedHandlers) {
        m_app->RemoveUpdateHandler(timed.Get());
    }
    m_timedHandlers.clear();
    DisarmLoadHandlers();
}

void GameplayState::DisarmLoadHandlers()
{
    for (const RefPtr<BGLoadHandler>& handler : m_loadHandlers) {
        handler->Disarm();
    }
    m_loadHandlers.clear();
}

void GameplayState::ReleaseRetiredGroups()
{
    // Each waits for the loader to finish with it before it goes.
    m_retiredGroups.clear();
}

void GameplayState::BeginGame()
{
    // The opening fade ends after a game left during it: that game is over.
    if (m_model && !m_ended) {
        m_model->BeginGame();
    }
}

// Has no effect without a board view, during a pause or after the end. What is switched off here
// is switched on again by ResumeGame, so a change to one needs its counterpart in the other.
void GameplayState::PauseGame()
{
    if (!m_model || !m_boardView || m_paused || m_ended) {
        return;
    }
    // Also read by AdvanceLevelRaw, which opens a new level paused while this is set.
    m_paused = true;
    m_boardView->SetLayerEnabled(SLOT_ONBOARD_GLORPS, false);
    m_boardView->SetLayerEnabled(SLOT_SPIDER, false);
    m_boardView->SetLayerEnabled(SLOT_AIMER, false);
    m_app->RemoveUpdateHandler(m_mood.Get());
    m_app->RemoveUpdateHandler(m_autoRedraw.Get());
    m_pauseMenu->Show();
    m_model->PauseGame();
    if (m_holdsCapture) {
        m_app->CaptureMouse(false);
        m_holdsCapture = false;
    }
    m_app->GetSoundPlayer()->PauseStream();
}

// m_paused becomes true in PauseGame alone, which has checked the model and the board view, so the
// test is enough before using both.
void GameplayState::ResumeGame()
{
    if (!m_paused) {
        return;
    }
    m_paused = false;
    m_boardView->SetLayerEnabled(SLOT_ONBOARD_GLORPS, true);
    // The aimer and the spider are not simply switched back on: the settings and the mode are
    // asked again.
    ApplyResumeRules();
    m_app->AddUpdateHandler(m_mood.Get());
    m_app->AddUpdateHandler(m_autoRedraw.Get());
    m_pauseMenu->Hide();
    m_model->ResumeGame();
    if (!m_holdsCapture) {
        m_app->CaptureMouse(true);
        m_holdsCapture = true;
    }
    m_app->GetSoundPlayer()->ResumeStream();
}

// Takes the player's input away but keeps the control object, which TearDown releases. It may run
// twice for one game, as when ShowHighScoreEntry follows GameOver, so it must stay harmless when
// repeated.
void GameplayState::EndGame()
{
    m_ended = true;
    if (m_control) {
        m_app->RemoveInputHandler(m_control.Get());
    }
}

// A tournament goes on through its turns: its rule set takes the controls
// away itself when the tournament is over.
void GameplayState::AbortGame()
{
    if (!m_model || m_ended) {
        return;
    }
    if (m_gameType.mode != MODE_TOURNAMENT) {
        EndGame();
    }
    // Called after EndGame, so that the rule set may open dialogs with the board's input already
    // gone.
    m_rules->OnGameAbort(m_app, m_model.get(), this, GetScoreTable());
}

void GameplayState::GameOver()
{
    if (!m_model || m_ended) {
        return;
    }
    if (m_gameType.mode != MODE_TOURNAMENT) {
        EndGame();
    }
    // The last argument is false because the game stopped before its levels ran out; AdvanceLevel
    // passes true.
    m_rules->OnGameComplete(m_app, m_model.get(), this, GetScoreTable(), false);
}

void GameplayState::BoardCleared()
{
    if (!m_model) {
        return;
    }
    // Kept in a member besides the list of timed handlers, so that AdvanceLevel can finish the
    // fade early.
    m_brightenFader.Own(new BrightenFader(m_boardView.Get()));
    StartTimedHandler(m_brightenFader.Get());
    m_rules->OnBoardCleared(m_app, m_model.get());
}

void GameplayState::BonusTallied()
{
    if (m_model) {
        m_rules->OnBonusTallied(m_app, m_model.get(), this);
    }
}

void GameplayState::AdvanceLevel()
{
    if (!m_model || !m_boardView || m_ended) {
        return;
    }
    // With no level left the game is complete, and the method returns before the current model,
    // background or music is touched.
    if (!m_rules->HasNextLevel()) {
        if (m_gameType.mode != MODE_TOURNAMENT) {
            EndGame();
        }
        m_rules->OnGameComplete(m_app, m_model.get(), this, GetScoreTable(), true);
        return;
    }
    // The rule set moves on first, because the background, the music and the new model below are
    // all taken from it.
    m_rules->AdvanceLevel();

    // The last level's background loads are over; whatever is left of them goes.
    DisarmLoadHandlers();
    delete m_backgroundGroup;
    m_backgroundGroup = nullptr;
    ReleaseRetiredGroups();
    AssetLoader* loader = m_app->GetAssetLoader();
    m_backgroundGroup = loader->CreateGroup();
    SString path;
    AssetGroup::PathType kind = AssetGroup::PACKAGE_MEMBER;
    ChooseLevelBackground(m_rules.Get(), GetPreference(), &path, &kind);
    int handle = m_backgroundGroup->Add(path, kind);

    // The pieces turn fully transparent before the model is replaced, so that the new board does
    // not appear at once.
    static_cast<OnboardGlorpLayer*>(m_boardView->GetLayer(SLOT_ONBOARD_GLORPS))->SetAlpha(0);
    if (m_brightenFader) {
        // A fade started by BoardCleared may still be running. It is brought to its end here,
        // before the next level's background begins to load.
        m_brightenFader->Finish();
        m_brightenFader = nullptr;
    }
    RefPtr<BGLoadHandler> handler;
    // The handler gets the entry's handle and not an image, since the load has yet to run.
    handler.Own(new BGLoadHandler(m_app, this, m_boardView.Get(), handle, m_rules.Get()));
    handler->Start(m_backgroundGroup);

    SString music = m_rules->GetMusicPath();
    if (music.IsEmpty()) {
        music = GetPreference()->GetSelectedBGMPath();
    }
    // A level with the same music lets the stream play on without starting it over.
    if (music != m_musicPath) {
        m_musicPath = music;
        m_app->GetSoundPlayer()->PlayStream(m_musicPath, true);
    }
    AdvanceLevelRaw();
}

// Replaces the model by one with a new board and carries over the score, the statistics and the
// cheesiness. A level left with 1200 points opens the next one at 1200. The old model stays alive
// through the whole method, because views and handlers point at it until each has received the new
// one.
void GameplayState::AdvanceLevelRaw()
{
    std::unique_ptr<GameModel> old = std::move(m_model);
    GameStatistics statistics = old->GetGameStatistics();
    // CreateModel also points m_actors at the new model's loader, so the widget layer below gets a
    // matching pair.
    m_model = CreateModel(static_cast<int>(m_app->GetCurrentTime()), old->GetScore());
    m_model->SetGameStatistics(statistics);
    if (old->IsScoreCheesy()) {
        m_model->MakeScoreCheesy();
    }
    // The pause menu may be up while a level opens: the new level starts
    // paused too, so that the resume finds it so.
    if (m_paused) {
        m_model->PauseGame();
    }
    GameModel* model = m_model.get();
    m_gameView->SetModel(model);
    m_boardView->SetBoard(model->GetBoard());
    m_offboardLayer->SetModel(model);
    m_particleLayer->SetModel(model);
    m_aimerLayer->SetModel(model);
    m_playerWidgetLayer->SetModel(model, m_actors);
    m_control->SetModel(model);
    m_mood->SetBoard(model->GetBoard());
    // Must stay last: before the calls above, the old board and model were still in use.
    old.reset();
}

void GameplayState::DisableGameControls()
{
    EndGame();
}

void GameplayState::ReturnToMenu()
{
    // Set before leaving, so that calls arriving during the change of screen, such as the end of a
    // fade, find the game over.
    m_ended = true;
    PlayTimer* timer = PlayTimer::GetInstance();
    // When the play timer has run out the whole program stops here and the menu is not shown.
    // Without a timer the way always leads to the menu.
    if (timer != nullptr && timer->IsExpired()) {
        m_app->Stop();
        return;
    }
    GotoState(STATE_MAIN_MENU, nullptr);
}

void GameplayState::ShowTournamentResults(const std::vector<int>& totals,
                                          const std::vector<std::vector<int>>& roundScores, int nextPlayer)
{
    // The table shown before this one has been hidden by its own button.
    m_tourneyResults = std::make_unique<TourneyResultsDialog>(m_app, this, totals, roundScores, nextPlayer);
    m_tourneyResults->Show();
}

// The three images are given by their loader handles. A map that is still up is dismissed first,
// so that no more than one is shown.
void GameplayState::ShowMapDisplay(int segments, int mapImage, int linesImage, int glowImage)
{
    AssetLoader* loader = m_app->GetAssetLoader();
    if (m_mapDisplay) {
        m_mapDisplay->Dismiss(m_app);
    }
    m_mapDisplay = MakeRef<MapDisplay>(segments, this, loader->GetImage(mapImage), loader->GetImage(linesImage),
                                       loader->GetImage(glowImage));
    m_mapDisplay->Show(m_app);
}

// Keeps a reference besides the one it returns, so that TearDown can take the display off the
// screen before its spider is destroyed.
RefPtr<DrawHandler> GameplayState::CreateSpiderScoreDisplay(Spider* spider)
{
    m_spiderScoreDisplay = MakeRef<SpiderScoreDisplay>(m_app, spider);
    return m_spiderScoreDisplay;
}

// A sound that the theme does not have is skipped silently, so callers need not ask HasThemeSound
// first.
void GameplayState::PlayThemeSound(int sound, const Vec3& position)
{
    if (Sound* found = m_app->GetTheme()->GetThemeSound(sound)) {
        m_app->GetSoundPlayer()->PlaySound(found, position);
    }
}

bool GameplayState::HasThemeSound(int sound) const
{
    return m_app->GetTheme()->GetThemeSound(sound) != nullptr;
}

// Emits 24 particles over 200 ms, roughly one every 8 ms. The factory decides how each looks and
// moves, the particle system where and how fast they appear.
RefPtr<ParticleEffect> GameplayState::CreateClearPuff(const Vec3& position, Random* random)
{
    Image* circle = GetGameImage(m_app->GetTheme(), IMAGE_PART_PLAIN_CIRCLE);
    return MakeRef<ParticleSystem>(MakeRef<ClearPuffFactory>(circle, CLEAR_PUFF_RADIUS, random).Get(), position,
                                   CLEAR_PUFF_COUNT, CLEAR_PUFF_MS);
}

// A short burst: 5 fragments in 50 ms, one every 10 ms on average.
RefPtr<ParticleEffect> GameplayState::CreateRockBurst(const Vec3& position, Random* random)
{
    return MakeRef<ParticleSystem>(MakeRef<RockExplodeFactory>(m_app->GetTheme(), random).Get(), position,
                                   ROCK_FRAGMENT_COUNT, ROCK_FRAGMENT_MS);
}

RefPtr<ParticleEffect> GameplayState::CreateRockSmoke(const Vec3& position, Random* random)
{
    return MakeRef<ParticleSystem>(MakeRef<RockSmokeFactory>(m_app->GetTheme(), random).Get(), position,
                                   ROCK_SMOKE_COUNT, ROCK_SMOKE_MS);
}

// The densest of the effects, with 60 particles in 200 ms, or about one every 3 ms.
RefPtr<ParticleEffect> GameplayState::CreateFirework(const Vec3& position, const Color& color, Random* random)
{
    Image* circle = GetGameImage(m_app->GetTheme(), IMAGE_PART_GRAD_CIRCLE);
    return MakeRef<ParticleSystem>(MakeRef<FireworkFactory>(circle, color, FIREWORK_RADIUS, random).Get(),
                                   position, FIREWORK_COUNT, FIREWORK_MS);
}

// Draws the bonus panel in the middle of the display with up to three numbers on it. A negative
// number leaves its line empty, so 500, -1, -1 shows the first line alone, while a zero is drawn.
void GameplayState::DrawBonusTally(Graphics* graphics, int completionBonus, int piecesUsed, int useBonus)
{
    Image* panel = m_app->GetTheme()->GetThemeImage(IMAGE_BONUS_PANEL);
    if (panel == nullptr) {
        return;
    }
    // Made on the first draw and reused by later ones, as creating it needs the graphics object.
    if (!m_tallyFont) {
        m_tallyFont.Own(graphics->CreateFont(FONT_FACE, TALLY_FONT_SIZE));
    }
    // On an 800 by 600 display a 400 by 300 panel gets left 200 and top 150. The first number then
    // stands at 538, 295, handed over with both signs reversed as this drawing code does
    // throughout. An odd difference loses its half pixel in the integer division.
    float left = static_cast<float>((graphics->GetDisplayWidth() - panel->GetWidth()) / 2);
    float top = static_cast<float>((graphics->GetDisplayHeight() - panel->GetHeight()) / 2);
    graphics->DrawImage(panel, Vec3(-left, -top, 0), Graphics::FLIP_NONE, Color::White);
    const int lines[] = {completionBonus, piecesUsed, useBonus};
    for (int i = 0; i < 3; ++i) {
        if (lines[i] >= 0) {
            graphics->DrawString(SString(lines[i]), m_tallyFont.Get(), Color::Yellow,
                                 Vec3(-(left + TALLY_X), -(top + TALLY_Y[i]), 0));
        }
    }
}

void GameplayState::Deactivate(Application*)
{
    TearDown();
}

// Releases everything that Preload and Activate made. It runs from Deactivate and again from the
// destructor, so each step must cope with members that are already null or were not set.
void GameplayState::TearDown()
{
    // Comes first, because the faders and load handlers refer to this state and its board view,
    // which are taken apart below.
    DisarmTimedHandlers();
    m_brightenFader = nullptr;
    // The board view stands for a game that was shown. After a Preload alone no music was started
    // here, and the stream is left alone.
    if (m_boardView) {
        m_app->GetSoundPlayer()->StopStream();
    }
    if (m_timerDisplay) {
        m_app->RemoveDrawHandler(m_timerDisplay.Get());
        m_app->RemoveUpdateHandler(m_timerDisplay.Get());
        m_timerDisplay = nullptr;
    }
    if (m_autoRedraw) {
        m_app->RemoveUpdateHandler(m_autoRedraw.Get());
        m_autoRedraw = nullptr;
    }
    if (m_mood) {
        m_app->RemoveUpdateHandler(m_mood.Get());
        m_mood = nullptr;
    }
    // A paused game has given up the mouse already, so the release is skipped for it.
    if (m_holdsCapture) {
        m_app->CaptureMouse(false);
        m_holdsCapture = false;
    }
    if (m_control) {
        m_app->RemoveInputHandler(m_control.Get());
        m_control = nullptr;
    }
    // The piece sets are let go before the group that the player's sheet was loaded into.
    m_glorpSet = nullptr;
    m_chosenSet = nullptr;
    m_chosenSetGroup.reset();
    delete m_backgroundGroup;
    m_backgroundGroup = nullptr;
    ReleaseRetiredGroups();
    if (m_mapDisplay) {
        // Dismissed before the reference is dropped, while the application can still be told.
        m_mapDisplay->Dismiss(m_app);
        m_mapDisplay = nullptr;
    }
    if (m_highScoreEntry) {
        m_highScoreEntry->Hide();
        m_highScoreEntry = nullptr;
    }
    m_tourneyResults.reset();
    if (m_spiderScoreDisplay) {
        // The spider goes with the rule set below.
        m_app->RemoveDrawHandler(m_spiderScoreDisplay.Get());
        m_spiderScoreDisplay = nullptr;
    }
    // Drops the state's own references to these layers. The board view still holds them in its
    // slots until it goes itself.
    m_offboardLayer = nullptr;
    m_particleLayer = nullptr;
    m_playerWidgetLayer = nullptr;
    m_aimerLayer = nullptr;
    if (m_boardView) {
        m_app->RemoveDrawHandler(m_boardView.Get());
        m_boardView = nullptr;
    }
    if (m_gameView) {
        m_app->RemoveDrawHandler(m_gameView.Get());
        m_gameView = nullptr;
    }
    m_pauseMenu.reset();
    m_appMenu.reset();
    m_rules = nullptr;
    m_model.reset();
    // The loader it pointed to went with the model.
    m_actors = nullptr;
    // m_ended is left as it is; Preload clears it when the next game is set up.
    m_paused = false;
}
