#include "board/Spider.h"

#include <algorithm>

#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GlorpBoard.h"
#include "board/GlorpGroup.h"
#include "board/GlorpGroupCollection.h"
#include "board/OnboardGlorpDesc.h"
#include "board/Scoring.h"
#include "util/Random.h"

namespace {

// One more than a shot needs: the spider only has to move a piece to form a group.
const int SPIDER_CLEAR_COUNT = GLORP_CLEAR_COUNT + 1;

int Clamp(int value, int low, int high)
{
    return std::min(std::max(value, low), high);
}

Glorp DrawNormalGlorp(Random* random)
{
    return Glorp(static_cast<signed char>(random->GetUInt(GLORP_NORMAL_KIND_COUNT) + 1));
}

}  // namespace

Spider::Spider(GameModel* model, const BoardSpace& start)
    : m_model(model), m_spiderSpace(start), m_cursorSpace(start), m_nextGlorp(DrawNormalGlorp(model->GetGameRandom()))
{
}

bool Spider::IsInPlay() const
{
    return !m_model->IsGameOver() && !m_model->IsBoardCleared();
}

int Spider::GetLastPlayableRow() const
{
    GlorpBoard* board = m_model->GetBoard();
    // Never above row 0, however far the board has been pushed.
    return std::max(board->GetRowCount() - board->GetPushLevel() - 1, 0);
}

bool Spider::IsCursorTargetValid() const
{
    GlorpBoard* board = m_model->GetBoard();
    return IsInPlay() && m_cursorSpace != m_spiderSpace && m_cursorSpace.row >= 0 &&
           m_cursorSpace.row < board->GetRowCount() - board->GetPushLevel() &&
           board->GetGlorpAt(m_cursorSpace) != nullptr;
}

void Spider::MoveCursor(CursorDirection direction)
{
    if (m_moving) {
        return;
    }
    m_moveProgress = 0;
    StepCursor(direction);
    // Landing on the spider itself, the cursor goes on to the cell beyond.
    if (ShouldPassSpider(direction)) {
        StepCursor(direction);
    }
    UpdateFacing();
    m_webFrame = 0;
}

void Spider::StepCursor(CursorDirection direction)
{
    GlorpBoard* board = m_model->GetBoard();
    int sr = m_spiderSpace.row;
    int sc = m_spiderSpace.col;
    int cr = m_cursorSpace.row;
    int cc = m_cursorSpace.col;
    // Offset rows sit half a cell to the right, so the column of a diagonal
    // step depends on the row it reaches.
    switch (direction) {
    case CURSOR_UP:
        if (cr > 0) {
            --cr;
            if (!board->IsRowOffset(cr)) {
                ++cc;
            }
        }
        break;
    case CURSOR_DOWN:
        ++cr;
        if (board->IsRowOffset(cr)) {
            --cc;
        }
        break;
    case CURSOR_LEFT:
        --cc;
        if (cr != sr && cc < (board->IsRowOffset(cr) ? sc - 1 : sc)) {
            cr = sr;
            cc = sc - 1;
        }
        break;
    case CURSOR_RIGHT:
        ++cc;
        if (cr != sr && cc > (board->IsRowOffset(cr) ? sc : sc + 1)) {
            cr = sr;
            cc = sc + 1;
        }
        break;
    }
    cr = Clamp(cr, sr - 1, sr + 1);
    if (cr == sr) {
        cc = Clamp(cc, sc - 1, sc + 1);
    } else if (board->IsRowOffset(cr)) {
        cc = Clamp(cc, sc - 1, sc);
    } else {
        cc = Clamp(cc, sc, sc + 1);
    }
    cr = Clamp(cr, 0, GetLastPlayableRow());
    cc = Clamp(cc, 0, board->GetColCount() - 1);
    m_cursorSpace = BoardSpace(cr, cc);
}

bool Spider::ShouldPassSpider(CursorDirection direction) const
{
    if (m_cursorSpace != m_spiderSpace) {
        return false;
    }
    int cr = m_cursorSpace.row;
    int cc = m_cursorSpace.col;
    bool atEdge = (direction == CURSOR_LEFT && cc == 0) ||
                  (direction == CURSOR_RIGHT && cc == m_model->GetBoard()->GetColCount() - 1) ||
                  (direction == CURSOR_UP && cr == 0);
    return !atEdge && cr != GetLastPlayableRow();
}

void Spider::UpdateFacing()
{
    int sr = m_spiderSpace.row;
    int sc = m_spiderSpace.col;
    int cr = m_cursorSpace.row;
    int cc = m_cursorSpace.col;
    if (cr == sr) {
        m_facing = cc < sc ? FACING_LEFT : FACING_RIGHT;
        return;
    }
    // Around an offset row the neighbours above and below are columns sc and
    // sc + 1; around a plain row they are sc - 1 and sc.
    bool rightHand = m_model->GetBoard()->IsRowOffset(sr) ? cc != sc : cc == sc;
    if (cr > sr) {
        m_facing = rightHand ? FACING_DOWN_RIGHT : FACING_DOWN_LEFT;
    } else {
        m_facing = rightHand ? FACING_UP_RIGHT : FACING_UP_LEFT;
    }
}

bool Spider::BeginMove()
{
    if (m_moving || !IsCursorTargetValid()) {
        return false;
    }
    OnboardGlorpDesc* cell = m_model->GetBoard()->GetGlorpAt(m_cursorSpace);
    cell->marker = 1;  // the spider draws this piece while it travels
    m_webbedGlorp = cell->glorp.IsEmpty() ? m_nextGlorp : cell->glorp;
    m_moving = true;
    return true;
}

void Spider::EndMove()
{
    // A move that comes to nothing leaves its piece where it was, drawn again.
    if (OnboardGlorpDesc* cell = m_model->GetBoard()->GetGlorpAt(m_cursorSpace)) {
        cell->marker = 0;
    }
    m_moving = false;
}

void Spider::MoveToCursor(Application*)
{
    if (!IsCursorTargetValid()) {
        EndMove();
        return;
    }
    GlorpBoard* board = m_model->GetBoard();
    Glorp left = board->GetGlorpAt(m_cursorSpace)->glorp;
    if (left.IsEmpty()) {
        left = m_nextGlorp;
        m_nextGlorp = DrawNormalGlorp(m_model->GetGameRandom());
        m_model->AddDanger(1.0f);
        // A full meter may have carried the spider up onto the cursor,
        // pushed the board so that the cursor is no longer playable, or
        // ended the game: then the move ends here, the new piece kept.
        if (!IsCursorTargetValid()) {
            EndMove();
            return;
        }
    }
    BoardSpace former = m_spiderSpace;
    board->BeginChanges();
    board->PutGlorp(former, left);
    board->PutGlorp(m_cursorSpace, Glorp(GLORP_SPIDER));
    m_spiderSpace = m_cursorSpace;
    int points = ClearFrom(former);
    board->EndChanges();
    m_score += points;
    m_moving = false;
    int glorpsLeft = board->GetGlorpsLeft();
    if (glorpsLeft == 0 || glorpsLeft == board->GetGlorpsLeft(GLORP_SPIDER)) {
        m_model->GameWin();
    }
}

int Spider::ClearFrom(const BoardSpace& space)
{
    GlorpBoard* board = m_model->GetBoard();
    GlorpGroup* group = board->GetGlorpAt(space)->group;
    if (group == nullptr || group->GetGlorpCount() < SPIDER_CLEAR_COUNT) {
        return 0;
    }
    int points = ClearScore(group->GetGlorpCount());
    GlorpGroupCollection candidates;
    board->Unvisit();
    board->GetAttachedGroups(&candidates, group);
    m_model->AddClearEffectGlorps(group);
    board->ClearGroup(group);
    m_model->PlaySound(SOUND_TRANSPORT, Vec3::Origin);
    // Only the points: the spider's drops leave the danger meter and the
    // cannon player's drop streak and statistics alone.
    board->FilterDetachedGroups(&candidates);
    int dropped = 0;
    for (auto it = candidates.Begin(); it != candidates.End(); ++it) {
        GlorpGroup* detached = *it;
        if (detached->GetGlorpType() == GLORP_SPIDER) {
            continue;  // the spider never falls
        }
        int count = detached->GetGlorpCount();
        dropped += count;
        points += DropScore(count);
        m_model->AddFallEffectGlorps(detached);
        board->DropGroup(detached);
    }
    if (dropped > 2) {
        m_model->PlaySound(SOUND_FANFARE_FULL, Vec3::Origin);
    } else if (dropped > 0) {
        m_model->PlaySound(SOUND_FANFARE_A, Vec3::Origin);
    }
    return points;
}

void Spider::MoveToSpace(const BoardSpace& space)
{
    GlorpBoard* board = m_model->GetBoard();
    if (OnboardGlorpDesc* cell = board->GetGlorpAt(m_cursorSpace)) {
        cell->marker = 0;  // a move under way will find its cursor gone and end
    }
    board->BeginChanges();
    board->RemoveGlorp(m_spiderSpace);
    board->PutGlorp(space, Glorp(GLORP_SPIDER));
    board->EndChanges();
    m_spiderSpace = space;
    m_cursorSpace = space;
}
