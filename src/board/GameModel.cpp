/*
 * Carries a shot from launch to the next ready cannon. FireGlorp sends the current piece along a
 * path from FindShotPath and disables the cannon; CollideOffboardGlorp picks the landing cell and
 * runs the action for the piece's kind; FinalizeCollision then decides whether the level is lost,
 * won or goes on. CheckForReady2Fire enables the cannon again when the shot is settled and the
 * carried piece has arrived. m_gameOver and m_won exclude each other, and once either is set,
 * later landings and danger change nothing on the board.
 */
#include "board/GameModel.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "app/Application.h"
#include "board/BoardChangedHandler.h"
#include "board/BonusTally.h"
#include "board/CannonLoader.h"
#include "board/CollideActions.h"
#include "board/FireworkLauncher.h"
#include "board/GameplayScreen.h"
#include "board/GlorpBoard.h"
#include "board/GlorpGroup.h"
#include "board/GlorpGroupCollection.h"
#include "board/GlorpPropellant.h"
#include "board/GlorpRemover.h"
#include "board/OffboardGlorpDesc.h"
#include "board/OnboardGlorpDesc.h"
#include "board/ParticleEffect.h"
#include "board/Rules.h"
#include "board/Scoring.h"
#include "board/Skullifier.h"
#include "util/ClearPath.h"
#include "util/FallPath.h"
#include "util/Intersect.h"
#include "util/VecPath.h"

namespace {

const int MAGIC_DRAW_RANGE = 10000;  // the magic frequency is per this many draws
const int EFFECT_DURATION_MS = 600;
const float CANNON_RECOIL_MS = 200;
// A shot that cannot climb (a course recomputed from a level heading) would
// bounce for ever; no real shot comes near this many bounces.
const int MAX_SHOT_BOUNCES = 10000;

// A draw below n; the generator promises this, the guard keeps a kind table
// safe should it ever not hold.
unsigned DrawBelow(Random* random, unsigned n)
{
    unsigned value = random->GetUInt(n);
    return n > 0 && value >= n ? n - 1 : value;
}

}  // namespace

GameModel::GameModel(Application* application, GameplayScreen* screen, Rules* rules, int seed, int startScore)
    : m_application(application),
      m_screen(screen),
      m_rules(rules),
      m_cannonAngle(1.5f * PI),
      m_gameRandom(static_cast<unsigned long>(static_cast<unsigned>(seed)))
{
    int rows = m_rules->GetBoardRows();
    int cols = m_rules->GetBoardCols();
    m_board = std::make_unique<GlorpBoard>(application, rows, cols);
    m_dangerMax = m_rules->GetDangerIncrements();
    m_score = startScore;
    m_glorpsAllowed = m_rules->GetGlorpsAllowed();
    // The board is filled before any piece is drawn, because GenerateGlorp picks among the kinds
    // present. The order of these draws from the game random is part of what a seed replays.
    m_rules->GenerateBoard(this, m_board.get(), &m_gameRandom);
    // The extra half cell keeps the right wall used by FindShotPath 32 units from the edge, like
    // the left one: 10 columns give a width of 672 and a wall at 640.
    m_playfieldSize = Size((cols + 0.5f) * GlorpBoard::CELL_SIZE, float((rows + 3) * GlorpBoard::CELL_SIZE));
    m_cannonCenter = Vec3(m_playfieldSize.width / 2, m_playfieldSize.height - 96, 0);
    m_current = GenerateGlorp(true);
    m_transition = GenerateGlorp(true);
    // Both hold the same piece until the first shot, which copies m_next into m_transition and
    // only then draws a new one, so no piece is skipped or played twice.
    m_next = m_transition;
    GameType type = m_screen->GetGameType();
    m_statistics.mode = type.mode;
    m_statistics.diff = type.difficulty;
    m_startTime = m_application->GetCurrentTime();
}

GameModel::~GameModel()
{
    if (m_skullifier) {
        m_skullifier->Stop(m_application);
    }
    if (m_fireworks) {
        m_application->RemoveUpdateHandler(m_fireworks.Get());
    }
    if (m_bonusTally) {
        m_bonusTally->Stop(m_application);
    }
    for (const RefPtr<ParticleEffect>& effect : m_particles) {
        m_application->RemoveUpdateHandler(effect.Get());
    }
    // The movers hold this model as a plain pointer: stop them first.
    std::vector<RefPtr<GlorpMover>> movers;
    // Swapped into a local list, so nothing that Detach sets off can change the vector being
    // walked.
    movers.swap(m_movers);
    for (const RefPtr<GlorpMover>& mover : movers) {
        if (!mover->IsDone()) {
            mover->Detach(m_application);
        }
    }
    m_loader.reset();
}

void GameModel::SetCannonLoader(std::unique_ptr<CannonLoader> loader)
{
    m_loader = std::move(loader);
}

bool GameModel::IsHandedOver() const
{
    return m_loader == nullptr || m_loader->IsHandedOver();
}

bool GameModel::IsTripFinished() const
{
    return m_loader == nullptr || m_loader->IsTripFinished();
}

bool GameModel::IsBubbleAtCannon() const
{
    return m_loader == nullptr || m_loader->IsBubbleAtCannon();
}

void GameModel::BeginGame()
{
    m_cannonEnabled = true;
    m_rules->OnGameBegin(m_application, this);
}

void GameModel::PauseGame()
{
    m_rules->OnPause(m_application, this);
}

void GameModel::ResumeGame()
{
    m_rules->OnResume(m_application, this);
}

SString GameModel::GetCaption()
{
    return m_rules->GetCaption();
}

float GameModel::GetCannonFireProgress() const
{
    // No recoil before the first shot, however early in the program's life.
    if (!m_hasFired) {
        return 0;
    }
    // 100 ms after the shot gives 0.5; from 200 ms on the result is 0 again, the cannon at rest.
    float progress = float(m_application->GetCurrentTime() - m_fireTime) / CANNON_RECOIL_MS;
    return progress >= 1 ? 0 : progress;
}

void GameModel::AddScore(int points)
{
    m_score += points;
    m_statistics.score = m_score;
}

int GameModel::GetGlorpUseBonus() const
{
    return GlorpUseBonus(std::max(m_glorpsAllowed - m_glorpsUsed, 0));
}

Glorp GameModel::GenerateGlorp(bool allowMagic)
{
    if (allowMagic) {
        // A frequency of 500 makes 5 in 100 pieces magic. The draw is used up even when the piece
        // turns out normal, so allowing magic changes the sequence of all later draws.
        unsigned draw = DrawBelow(&m_gameRandom, MAGIC_DRAW_RANGE);
        if (draw < unsigned(m_screen->GetSetting(SETTING_MAGIC_FREQUENCY))) {
            return Glorp(static_cast<signed char>(GLORP_ROWBUILDER + DrawBelow(&m_gameRandom, 3)));
        }
    }
    int present = m_board->GetNumTypesLeft();
    if (present == 0) {
        // An empty board offers no kinds to choose from, so all normal kinds are possible.
        return Glorp(static_cast<signed char>(DrawBelow(&m_gameRandom, GLORP_NORMAL_KIND_COUNT) + 1));
    }
    // The k-th normal kind present, in ascending order.
    int kind = int(DrawBelow(&m_gameRandom, unsigned(present))) + 1;
    // Each absent kind at or below the candidate pushes it up by one. With only kinds 1 and 3
    // present, a draw of 1 starts at 2; kind 2 is absent, so it becomes 3, which is present and
    // stays.
    for (int i = 1; i <= GLORP_NORMAL_KIND_COUNT; ++i) {
        if (kind >= i && m_board->GetGlorpsLeft(static_cast<signed char>(i)) == 0) {
            ++kind;
        }
    }
    return Glorp(static_cast<signed char>(kind));
}

void GameModel::AddCannonAngle(float delta)
{
    // The limits keep the barrel 0.1 radians off level on both sides, so an aimed shot climbs and
    // its path comes to an end.
    m_cannonAngle = std::min(std::max(m_cannonAngle + delta, MIN_CANNON_ANGLE), MAX_CANNON_ANGLE);
}

void GameModel::PrepareFireGlorp()
{
    if (m_cannonEnabled && !m_current.IsEmpty()) {
        PlaySound(SOUND_CANNON_PREFIRE, Vec3::Origin);
        m_barrelLoaded = true;
    }
}

void GameModel::FireGlorp()
{
    if (!m_cannonEnabled || m_current.IsEmpty()) {
        // The carried piece was handed over but never reached the cannon:
        // a new trip brings one.
        if (m_shotSettled && IsHandedOver() && !m_cannonEnabled && m_current.IsEmpty()) {
            StartRobotLoadingAnimation();
        }
        return;
    }
    m_barrelLoaded = false;
    // Taken before the counters, the waiting pieces and the game random change, so that
    // TakeMulligan can go back to the moment before this shot.
    m_snapshot.Capture(this);

    Vec3 start(m_playfieldSize.width / 2, (m_board->GetRowCount() + 1.5f) * GlorpBoard::CELL_SIZE, 0);
    // No length limit: the path runs until it meets a piece or the ceiling.
    RefPtr<VecPath> path = FindShotPath(start, m_cannonAngle, FLT_MAX, nullptr);
    RefPtr<OffboardGlorpDesc> desc =
        MakeRef<OffboardGlorpDesc>(m_current, start, path.Get(), FlightDuration(path->GetLength()), false);
    desc->SetDirection(Vec3(std::cos(m_cannonAngle), std::sin(m_cannonAngle), 0));
    AddOffboardGlorp(desc.Get());
    RefPtr<GlorpPropellant> propellant = MakeRef<GlorpPropellant>(this, desc.Get());
    // Passed twice because the same object is both the mover and the board listener.
    StartMover(propellant.Get(), propellant.Get());

    ++m_glorpsUsed;
    m_statistics.glorpsUsed = m_glorpsUsed;
    if (m_current.IsMagic()) {
        ++m_statistics.magicGlorps;
    }
    PlaySound(SOUND_CANNON_FIRE, Vec3::Origin);

    // The order matters: the next piece becomes the carried one before its slot is refilled. The
    // cannon stays empty until CheckForReady2Fire moves the carried piece in.
    m_transition = m_next;
    m_next = GenerateGlorp(true);
    m_current = Glorp::NULL_GLORP;

    if (m_loader != nullptr) {
        m_loader->RequestReload();
    }
    // A trip still under way is not started over here; the reload request above has already told
    // the loader about this shot.
    if (IsTripFinished()) {
        StartRobotLoadingAnimation();
    }
    m_shotSettled = false;
    m_cannonEnabled = false;
    m_fireTime = m_application->GetCurrentTime();
    m_hasFired = true;
}

void GameModel::StartRobotLoadingAnimation()
{
    if (m_loader != nullptr) {
        m_loader->StartTrip();
    }
}

void GameModel::CheckForReady2Fire()
{
    // Can be called after either the landing or the arrival: whichever comes first returns here,
    // and the later one gets through. The test for an enabled cannon keeps a second call from
    // replacing the loaded piece with the emptied m_transition.
    if (m_gameOver || m_won || m_board->GetGlorpsLeft() == 0 || !IsBubbleAtCannon() || m_cannonEnabled ||
        !m_shotSettled) {
        return;
    }
    m_current = m_transition;
    m_transition = Glorp::NULL_GLORP;
    if (m_loader != nullptr) {
        m_loader->RenewCannonBubble();
    }
    m_cannonEnabled = true;
}

void GameModel::AddDanger(float amount)
{
    if (m_gameOver || m_won) {
        return;
    }
    // A negative amount lowers the meter, but not below zero.
    m_dangerLevel = std::max(m_dangerLevel + amount, 0.0f);
    // Reaching the maximum exactly is not enough. The excess is dropped: with a maximum of 10, 9.5
    // plus 1.25 restarts at 0, not 0.75. The reset comes before the rule set is called, so danger
    // added from there counts from zero.
    if (m_dangerLevel > float(m_dangerMax)) {
        m_dangerLevel = 0;
        m_rules->OnDangerFull(m_application, this, m_board.get(), &m_gameRandom);
        // The rule set may have moved the board, so the limit is tested right after it.
        if (m_board->IsTooLow()) {
            GameOver();
        }
    }
}

void GameModel::FinalizeCollision()
{
    if (m_gameOver || m_won) {
        m_shotSettled = true;
        return;
    }
    // True when skulls are all that is left, and also for an empty board, where the loop finds
    // nothing to clear.
    if (m_board->GetGlorpsLeft() == m_board->GetGlorpsLeft(GLORP_SKULL)) {
        // Collected first: clearing changes the board's group list.
        GlorpGroupCollection skulls;
        m_board->GetGroupsByType(&skulls, GLORP_SKULL);
        for (auto it = skulls.Begin(); it != skulls.End(); ++it) {
            AddScore(ClearScore((*it)->GetGlorpCount()));
            AddClearEffectGlorps(*it);
            m_board->ClearGroup(*it);
        }
    }
    // Tested before the win: GameWin returns once the game is over, so a board that is both too
    // low and empty counts as lost.
    if (m_board->IsTooLow()) {
        GameOver();
    }
    // Counted again because the skulls may just have gone. A board holding nothing but spider
    // pieces counts as cleared.
    int left = m_board->GetGlorpsLeft();
    if (left == 0 || left == m_board->GetGlorpsLeft(GLORP_SPIDER)) {
        GameWin();
    }
    // Must be set before the call below, which returns while the shot is unsettled.
    m_shotSettled = true;
    CheckForReady2Fire();
}

void GameModel::GameOver()
{
    if (m_gameOver || m_won) {
        return;
    }
    m_cannonEnabled = false;
    m_statistics.score = m_score;
    m_statistics.gameTime = int(m_application->GetCurrentTime() - m_startTime);
    // Set before the handlers and the rule set are told, so that a call back into AddDanger,
    // GameOver or GameWin returns at once.
    m_gameOver = true;
    m_skullifier = MakeRef<Skullifier>(m_screen, m_board.get());
    m_application->AddUpdateHandler(m_skullifier.Get());
    m_application->PushInputHandler(m_skullifier.Get());
    PlaySound(SOUND_WE_DIED, Vec3::Origin);
    m_rules->OnGameOver(m_application, this);
}

void GameModel::GameWin()
{
    if (m_won || m_gameOver) {
        return;
    }
    m_won = true;
    m_statistics.score = m_score;
    m_statistics.gameTime = int(m_application->GetCurrentTime() - m_startTime);
    // Five bursts over three seconds, the first due at 600 ms.
    m_fireworks = MakeRef<FireworkLauncher>(this, 5, 3000);
    m_application->AddUpdateHandler(m_fireworks.Get());
    m_bonusTally = MakeRef<BonusTally>(m_screen, this);
    m_application->AddUpdateHandler(m_bonusTally.Get());
    m_application->PushDrawHandler(m_bonusTally.Get());
    m_application->PushInputHandler(m_bonusTally.Get());
    m_screen->BoardCleared();
}

void GameModel::TakeMulligan()
{
    // An enabled cannon means that the last shot has settled and its successor is loaded, so no
    // launched piece is still in flight when the state is put back.
    if (m_snapshot.IsValid() && m_cannonEnabled) {
        m_snapshot.ApplyToModel(this);
        MakeScoreCheesy();
    }
}

void GameModel::CheckAndPlayGong(signed char kind)
{
    // The three waiting pieces are checked as well, because any of them would bring the kind back
    // to the board.
    if (m_board->GetGlorpsLeft(kind) == 0 && m_current.kind != kind && m_transition.kind != kind &&
        m_next.kind != kind && m_screen->GetSetting(SETTING_GONG) != 0) {
        PlaySound(SOUND_GONG, Vec3::Origin);
    }
}

void GameModel::PlaySound(int sound, const Vec3& position)
{
    m_screen->PlayThemeSound(sound, position);
}

RefPtr<VecPath> GameModel::FindShotPath(const Vec3& start, float angle, float maxLength, bool* bounced)
{
    return FindShotPath(start, Vec3(std::cos(angle), std::sin(angle), 0), maxLength, bounced);
}

// Builds the path leg by leg. Each round measures the distance to both walls, the ceiling and the
// nearest piece, and takes the one that ends the leg. A wall leg mirrors the heading and goes on;
// a piece or the ceiling ends the path.
RefPtr<VecPath> GameModel::FindShotPath(const Vec3& start, const Vec3& direction, float maxLength, bool* bounced)
{
    RefPtr<VecPath> path = MakeRef<VecPath>();
    Vec3 position = start;
    Vec3 heading = direction;
    float travelled = 0;
    bool anyBounce = false;
    // The walls keep a piece's centre one radius inside the side edges; the
    // ceiling lies 16 units below the top of row 0.
    float height = m_playfieldSize.height;
    const Vec3 wallDirection(0, -1, 0);
    const Vec3 leftWall(32, height, 0);
    const Vec3 rightWall(float(m_board->GetColCount() * GlorpBoard::CELL_SIZE), height, 0);
    // In playfield units, so it moves down with the push level: at level 2 it lies at y = 144.
    const Vec3 ceiling(0, (m_board->GetPushLevel() + 0.25f) * GlorpBoard::CELL_SIZE, 0);
    const Vec3 ceilingDirection(1, 0, 0);
    for (int bounces = 0;; ++bounces) {
        float toLeft = VecIntersect(position, heading, leftWall, wallDirection);
        float toRight = VecIntersect(position, heading, rightWall, wallDirection);
        float toCeiling = VecIntersect(position, heading, ceiling, ceilingDirection);
        float toPiece = m_board->GlorpIntersect(position, heading);
        // A wall infinitely far (a vertical heading) is no reason to stop at
        // a piece that is not there.
        bool pieceAhead = toPiece < FLT_MAX;
        float step;
        bool bounce = false;
        // A wall counts only when its distance is positive, that is, when it lies ahead. With the
        // wall at 200 and a piece at 150, the path stops after 150; with no piece and the ceiling
        // at 500, it bounces at 200.
        if (pieceAhead && ((toLeft > 0 && toLeft > toPiece) || (toRight > 0 && toRight > toPiece))) {
            step = toPiece;
        } else if ((toLeft > 0 && toLeft > toCeiling) || (toRight > 0 && toRight > toCeiling)) {
            step = toCeiling;
        } else {
            step = heading.x < 0 ? toLeft : toRight;
            bounce = true;
            anyBounce = true;
        }
        // Never backwards: a start within reach of a piece or behind a line.
        if (!(step > 0)) {
            step = 0;
        }
        if (travelled + step > maxLength) {
            // The last leg is cut so that the whole path is exactly maxLength long.
            step = maxLength - travelled;
        }
        travelled += step;
        // Legs are stored as offsets, so the path is relative to its start and users must add the
        // start themselves.
        path->AddVec(heading * step);
        position += heading * step;
        heading.x = -heading.x;
        if (!bounce || !(travelled < maxLength) || bounces + 1 >= MAX_SHOT_BOUNCES) {
            break;
        }
    }
    if (bounced != nullptr) {
        *bounced = anyBounce;
    }
    return path;
}

int GameModel::FlightDuration(float length)
{
    float duration = length * GLORP_SPEED;
    // 1000 units take 400 ms. The negated test also catches a value that is not a number, and the
    // cap below avoids converting a float too large for an int, which is undefined.
    if (!(duration > 0)) {
        return 0;
    }
    return duration >= float(INT_MAX) ? INT_MAX : int(duration);
}

void GameModel::CollideOffboardGlorp(OffboardGlorpDesc* desc)
{
    // RemoveOffboardGlorp drops the model's own reference, so this one keeps the piece alive until
    // the method returns.
    RefPtr<OffboardGlorpDesc> pinned(desc);
    if (m_gameOver || m_won) {
        // The level has ended under the flying piece: it only goes away.
        m_shotSettled = true;
        RemoveOffboardGlorp(desc);
        return;
    }
    BoardSpace cell = m_board->GetSpaceByPos(desc->GetPosition());
    if (m_board->IsSpaceOccupied(cell)) {
        // Back along the path, 16 units at a time, until over a free cell or
        // back at the start.
        VecPath* path = dynamic_cast<VecPath*>(desc->GetPath());
        float length = path != nullptr ? path->GetLength() : 0;
        // The step is a fraction of the path: for a length of 800 it is 0.02, about 50 steps back
        // to the start. A path of another type or without length gives 0 and sends the piece
        // straight to its start.
        float step = length > 0 ? 16 / length : 0;
        if (step > 0) {
            // Bounded: a step too small to change t would never end the walk.
            float iterations = std::min(std::ceil(1 / step), 1e7f) + 1;
            float t = 1;
            for (int i = 0; i < int(iterations) && t > 0 && m_board->IsSpaceOccupied(cell); ++i) {
                t -= step;
                Vec3 position = t > 0 ? desc->GetStart() + path->GetPosition(t) : desc->GetStart();
                desc->SetPosition(position);
                cell = m_board->GetSpaceByPos(position);
            }
        } else {
            desc->SetPosition(desc->GetStart());
            cell = m_board->GetSpaceByPos(desc->GetStart());
        }
    }
    // Column 0 of 10 pans to -1 and column 5 to 0.
    Vec3 pan(2.0f * cell.col / m_board->GetColCount() - 1, 0, 0);
    Glorp glorp = desc->GetGlorp();
    GlorpCollideAction action = nullptr;
    // The kind is signed and indexes a table, so both ends of the range are checked first.
    if (glorp.kind >= 0 && glorp.kind < GLORP_COLLIDE_ACTION_COUNT) {
        action = GLORP_COLLIDE_ACTIONS[int(glorp.kind)];
    }
    if (action != nullptr) {
        int score = 0;
        int danger = 0;
        action(&score, &danger, m_application, this, glorp, cell.row, cell.col, pan);
        // Added before the danger, because AddDanger can end the level and GameOver records the
        // score as it stands then.
        AddScore(score);
        AddDanger(float(danger));
    } else {
        // A kind without an action still ends its shot, so the cannon
        // cannot lock up waiting for it.
        FinalizeCollision();
    }
    RemoveOffboardGlorp(desc);
}

void GameModel::AddOffboardGlorp(OffboardGlorpDesc* desc)
{
    m_offboard.push_back(RefPtr<OffboardGlorpDesc>(desc));
}

void GameModel::RemoveOffboardGlorp(OffboardGlorpDesc* desc)
{
    m_offboard.remove_if([desc](const RefPtr<OffboardGlorpDesc>& entry) { return entry.Get() == desc; });
}

void GameModel::StartMover(GlorpMover* mover, BoardChangedHandler* listener)
{
    // Finished movers are swept out when the next one starts, not at the moment they finish, so
    // entries that are already done can stay in the list for a while.
    m_movers.erase(std::remove_if(m_movers.begin(), m_movers.end(),
                                  [](const RefPtr<GlorpMover>& entry) { return entry->IsDone(); }),
                   m_movers.end());
    m_movers.push_back(RefPtr<GlorpMover>(mover));
    m_application->AddUpdateHandler(mover);
    if (listener != nullptr) {
        m_board->AddBoardChangedHandler(listener);
    }
}

void GameModel::AddClearEffectGlorp(Glorp glorp, const Vec3& position)
{
    RefPtr<ClearPath> path = MakeRef<ClearPath>();
    RefPtr<OffboardGlorpDesc> desc = MakeRef<OffboardGlorpDesc>(glorp, position, path.Get(), EFFECT_DURATION_MS, true);
    AddOffboardGlorp(desc.Get());
    // The desc is drawn from the off-board list, while the remover drives it for the effect's
    // duration; both are needed for one clearing piece.
    RefPtr<GlorpRemover> remover = MakeRef<GlorpRemover>(this, desc.Get());
    StartMover(remover.Get(), remover.Get());
    RefPtr<ParticleEffect> puff = m_screen->CreateClearPuff(position, &m_effectRandom);
    // The puff is optional: without one the piece still plays its clearing path.
    if (puff) {
        AddParticleSystem(puff.Get());
        m_application->AddUpdateHandler(puff.Get());
    }
}

void GameModel::AddClearEffectGlorps(GlorpGroup* group)
{
    for (auto it = group->Begin(); it != group->End(); ++it) {
        AddClearEffectGlorp((*it)->glorp, (*it)->position);
    }
}

void GameModel::AddFallEffectGlorp(Glorp glorp, const Vec3& position)
{
    // Up to 50 units up, up to 100 sideways, down to the lower edge of the
    // playable rows, turning up to half a turn.
    float dx = float(int(m_effectRandom.GetUInt(200)) - 100);
    // The lower edge in board units: 12 rows at push level 2 give 640, so a piece at y = 200 falls
    // 440. A sideways draw of 50 turns it a quarter turn.
    float bottom = float((m_board->GetRowCount() - m_board->GetPushLevel()) * GlorpBoard::CELL_SIZE);
    RefPtr<FallPath> path =
        MakeRef<FallPath>(Vec3(dx / 2, -50, 0), Vec3(dx, bottom - position.y, 0), dx / 100 * PI);
    RefPtr<OffboardGlorpDesc> desc = MakeRef<OffboardGlorpDesc>(glorp, position, path.Get(), EFFECT_DURATION_MS, true);
    AddOffboardGlorp(desc.Get());
    RefPtr<GlorpRemover> remover = MakeRef<GlorpRemover>(this, desc.Get());
    StartMover(remover.Get(), remover.Get());
}

void GameModel::AddFallEffectGlorps(GlorpGroup* group)
{
    for (auto it = group->Begin(); it != group->End(); ++it) {
        AddFallEffectGlorp((*it)->glorp, (*it)->position);
    }
}

void GameModel::AddParticleSystem(ParticleEffect* effect)
{
    m_particles.push_back(RefPtr<ParticleEffect>(effect));
}

GameModel::ParticleList::const_iterator GameModel::ParticleBegin()
{
    // The list is trimmed here, not when an effect ends. Iterators to removed effects become
    // invalid, so a loop over the particles must not call this again midway.
    m_particles.remove_if([](const RefPtr<ParticleEffect>& effect) { return effect->IsFinished(); });
    return m_particles.begin();
}
