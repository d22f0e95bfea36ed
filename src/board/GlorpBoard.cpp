/*
 * Keeps the grid cells, the groups of touching same-kind pieces, the piece counts and the lowest
 * occupied row in step while pieces come and go. Putting a piece builds a group and merges its
 * neighbours into it; taking one out breaks its group up and regroups the rest. Searches walk from
 * group to group through visited flags, which stay set until Unvisit clears them. Changes run
 * inside a batch, and listeners hear of them once, when the batch closes.
 */
#include "board/GlorpBoard.h"

#include <algorithm>
#include <cfloat>

#include "app/Application.h"
#include "board/BoardChangedHandler.h"
#include "board/GlorpGroup.h"
#include "board/GlorpGroupCollection.h"
#include "util/Intersect.h"
#include "util/Verify.h"

namespace {

// Truncates toward zero and limits to 0..max; NaN gives 0, so no position
// can make the float-to-int conversion undefined.
int ToIndex(float value, int max)
{
    if (!(value >= 0)) {
        return 0;
    }
    if (value >= float(max)) {
        return max;
    }
    return int(value);
}

}  // namespace

GlorpBoard::GlorpBoard(Application* application, int rows, int cols)
    : m_application(application),
      m_grid(rows + SPARE_ROWS, cols),
      m_gridRows(rows + SPARE_ROWS),
      m_cols(cols)
{
    for (int row = 0; row < m_gridRows; ++row) {
        SetCellAddress(row);
    }
}

// Defined here because the header only forward-declares GlorpGroup, and destroying the unique_ptr
// list needs the full type.
GlorpBoard::~GlorpBoard() = default;

// Every cell knows its own address and centre, empty or not.
void GlorpBoard::SetCellAddress(int row)
{
    GlorpRow& cells = m_grid[row];
    for (int col = 0; col < m_cols; ++col) {
        cells[col].row = row;
        cells[col].col = col;
        cells[col].position = GetSpacePos(row, col);
    }
}

int GlorpBoard::GetGlorpsLeft(signed char kind) const
{
    // Kind 0 passes the range check but gives 0, as empty cells are not counted.
    if (kind < 0 || kind >= GLORP_KIND_COUNT) {
        return 0;
    }
    return m_kindCounts[int(kind)];
}

int GlorpBoard::GetNumTypesLeft() const
{
    int types = 0;
    for (int kind = 1; kind <= GLORP_NORMAL_KIND_COUNT; ++kind) {
        if (m_kindCounts[kind] > 0) {
            ++types;
        }
    }
    return types;
}

bool GlorpBoard::IsRowOffset(int row) const
{
    return row >= 0 && row < m_gridRows && m_grid[row].IsOffset();
}

OnboardGlorpDesc* GlorpBoard::GetGlorpAt(int row, int col)
{
    return IsInGrid(row, col) ? &m_grid[row][col] : nullptr;
}

bool GlorpBoard::IsSpaceOccupied(int row, int col) const
{
    return IsInGrid(row, col) && !m_grid[row][col].glorp.IsEmpty();
}

Vec3 GlorpBoard::GetSpacePos(int row, int col) const
{
    // The centre of the cell, with an offset row shifted right by half a cell: row 3, col 2 gives
    // y 224 and x 160, or x 192 when the row is offset.
    float x = float(CELL_SIZE * col + (IsRowOffset(row) ? CELL_SIZE : CELL_SIZE / 2));
    float y = float(CELL_SIZE * row + CELL_SIZE / 2);
    return Vec3(x, y, 0);
}

Rect GlorpBoard::GetSpaceBounds(const BoardSpace& space) const
{
    float left = float(CELL_SIZE * space.col + (IsRowOffset(space.row) ? CELL_SIZE / 2 : 0));
    float top = float(CELL_SIZE * space.row);
    return Rect(left, top, left + CELL_SIZE, top + CELL_SIZE);
}

BoardSpace GlorpBoard::GetSpaceByPos(const Vec3& position) const
{
    // Undoes the push level first, because the row must be known before its offset can be taken
    // off x. At push level 2, y 300 becomes 172 and falls in row 2; in an offset row x 170 becomes
    // 138, col 2.
    float y = position.y - float(CELL_SIZE * m_pushLevel);
    int row = ToIndex(y / CELL_SIZE, m_gridRows - 1);
    float x = IsRowOffset(row) ? position.x - CELL_SIZE / 2 : position.x;
    int col = ToIndex(x / CELL_SIZE, m_cols - 1);
    return BoardSpace(row, col);
}

void GlorpBoard::PutGlorp(int row, int col, Glorp glorp)
{
    VERIFY(!glorp.IsEmpty());
    VERIFY(glorp.kind > GLORP_NONE && glorp.kind < GLORP_KIND_COUNT);
    if (!IsInGrid(row, col)) {
        return;
    }
    // Only the call that opened the batch closes it, so inside a caller's batch this stays silent
    // until the caller ends it.
    bool opened = !m_batchOpen;
    if (opened) {
        BeginChanges();
    }
    OnboardGlorpDesc* desc = &m_grid[row][col];
    // A piece already in the cell is taken off first, so that its group and the counts let go of
    // it before the new kind overwrites it.
    if (!desc->glorp.IsEmpty()) {
        RemoveGlorp(row, col);
    }
    desc->glorp = glorp;
    desc->row = row;
    desc->col = col;
    desc->position = GetSpacePos(row, col);
    desc->changeTime = m_application->GetCurrentTime();
    desc->marker = 0;
    // The piece must be in the cell by now, since the new group takes its kind from it.
    Regroup(desc);
    if (row > m_lowestRow) {
        m_lowestRow = row;
    }
    ++m_glorpCount;
    ++m_kindCounts[int(glorp.kind)];
    if (opened) {
        EndChanges();
    }
}

// One piece can join several groups: put between groups of 3 and 2 of its own kind, it ends in a
// single group of 6. The cell must not belong to a group when this is called.
void GlorpBoard::Regroup(OnboardGlorpDesc* desc)
{
    m_groups.push_back(std::make_unique<GlorpGroup>());
    GlorpGroup* group = m_groups.back().get();
    group->AddGlorp(desc);
    bool offset = m_grid[desc->row].IsOffset();
    for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
        int row = 0;
        int col = 0;
        GetNeighborCell(desc->row, desc->col, offset, slot, &row, &col);
        if (!IsInGrid(row, col)) {
            continue;
        }
        GlorpGroup* neighbor = m_grid[row][col].group;
        // The same group can touch the piece on several sides; once merged, it is this group and
        // is skipped at the later slots. Cells without a group, such as empty ones, are skipped
        // too.
        if (neighbor != nullptr && neighbor != group && neighbor->GetGlorpType() == group->GetGlorpType()) {
            group->MergeGroup(neighbor);
            DeleteGroup(neighbor);
        }
    }
}

void GlorpBoard::DeleteGroup(GlorpGroup* group)
{
    auto found = std::find_if(m_groups.begin(), m_groups.end(),
                              [group](const std::unique_ptr<GlorpGroup>& g) { return g.get() == group; });
    VERIFY(found != m_groups.end());
    m_groups.erase(found);
}

void GlorpBoard::RemoveGlorp(int row, int col)
{
    if (!IsInGrid(row, col) || m_grid[row][col].glorp.IsEmpty()) {
        return;
    }
    // A batch of its own, so that the regrouping notifies once.
    bool opened = !m_batchOpen;
    if (opened) {
        BeginChanges();
    }
    OnboardGlorpDesc* desc = &m_grid[row][col];
    uint32_t now = m_application->GetCurrentTime();
    if (GlorpGroup* group = desc->group) {
        group->RemoveGlorp(desc);
        // Copied out because the group is emptied and deleted before its members are regrouped.
        // Taking the middle piece from a chain of three leaves two groups of one. A member whose
        // turn has not come has no group yet, and is joined when its own turn comes.
        std::vector<OnboardGlorpDesc*> others(group->Begin(), group->End());
        group->Clear();
        DeleteGroup(group);
        // The rest regroup into connected groups; each counts as changed.
        for (OnboardGlorpDesc* other : others) {
            other->changeTime = now;
            other->marker = 0;
            Regroup(other);
        }
    }
    --m_glorpCount;
    // The count is lowered while the cell still holds its kind, which the next line wipes.
    --m_kindCounts[int(desc->glorp.kind)];
    desc->glorp = Glorp::NULL_GLORP;
    desc->changeTime = now;
    desc->marker = 0;
    // Only emptying the lowest row can raise the mark; the climb passes over empty rows and stops
    // at row 0.
    if (row == m_lowestRow) {
        while (m_lowestRow > 0 && m_grid[m_lowestRow].IsEmpty()) {
            --m_lowestRow;
        }
    }
    if (opened) {
        EndChanges();
    }
}

void GlorpBoard::RemoveGroup(GlorpGroup* group)
{
    bool opened = !m_batchOpen;
    if (opened) {
        BeginChanges();
    }
    // Every member goes, so nothing is left to regroup.
    std::vector<OnboardGlorpDesc*> members(group->Begin(), group->End());
    group->Clear();
    DeleteGroup(group);
    uint32_t now = m_application->GetCurrentTime();
    for (OnboardGlorpDesc* desc : members) {
        --m_glorpCount;
        --m_kindCounts[int(desc->glorp.kind)];
        desc->glorp = Glorp::NULL_GLORP;
        desc->changeTime = now;
        desc->marker = 0;
    }
    // A group can span many rows, so the mark is searched for afresh once every member is gone.
    RecomputeLowestRow();
    if (opened) {
        EndChanges();
    }
}

void GlorpBoard::RecomputeLowestRow()
{
    // Stays at -1 when no piece is left, so a later put in any row, row 0 included, raises it.
    m_lowestRow = -1;
    for (int row = m_gridRows - 1; row >= 0; --row) {
        if (!m_grid[row].IsEmpty()) {
            m_lowestRow = row;
            return;
        }
    }
}

void GlorpBoard::AddTopRow()
{
    bool opened = !m_batchOpen;
    if (opened) {
        BeginChanges();
    }
    // The bottom row is empty in a running game; a piece left there would
    // keep its group pointing into a deleted row, so it is taken off first.
    int bottom = m_gridRows - 1;
    for (int col = 0; col < m_cols; ++col) {
        RemoveGlorp(bottom, col);
    }
    // A row goes in at the top and one out at the bottom, so the grid keeps its row count while
    // each surviving row's index grows by one.
    m_grid.PushTopRow();
    m_grid.RemoveBottomRow();
    m_pendingRows += 1;
    // The pieces moved down one index with their rows; on an empty board there is no piece for the
    // mark to follow.
    if (m_glorpCount > 0) {
        ++m_lowestRow;
    }
    // Every cell still carries the address and centre of its old index. The groups need no
    // rebuilding, since the pieces keep their neighbours.
    for (int row = 0; row < m_gridRows; ++row) {
        SetCellAddress(row);
    }
    if (opened) {
        EndChanges();
    }
}

void GlorpBoard::PushDown()
{
    // Only the level changes: cell positions stay in board units, and GetSpaceByPos and
    // GlorpIntersect subtract the push themselves.
    ++m_pushLevel;
    DispatchBoardChanged();
}

void GlorpBoard::FlipRowOffsets()
{
    for (int row = 0; row < m_gridRows; ++row) {
        m_grid[row].SetOffset(!m_grid[row].IsOffset());
        // Cell centres depend on the offset flag, so they are worked out again after it turns.
        SetCellAddress(row);
    }
}

void GlorpBoard::BeginChanges()
{
    // A flag and not a depth count: the first EndChanges closes the batch however often it was
    // begun. Hence the board's operations look at it before opening one.
    m_batchOpen = true;
}

void GlorpBoard::EndChanges()
{
    // Must be cleared before the dispatch, which returns at once while a batch is open.
    m_batchOpen = false;
    DispatchBoardChanged();
}

void GlorpBoard::DispatchBoardChanged()
{
    if (m_batchOpen) {
        return;
    }
    // The rows added since the last notification, 0 for other changes. Reset before the listeners
    // run, so a change made by one of them does not report the same rows again.
    float amount = m_pendingRows;
    m_pendingRows = 0;
    // Walk a copy, pinning each listener for its call; one removed by an
    // earlier listener is not called.
    std::vector<RefPtr<BoardChangedHandler>> listeners = m_listeners;
    for (const RefPtr<BoardChangedHandler>& listener : listeners) {
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) {
            listener->OnBoardChanged(this, amount);
        }
    }
}

void GlorpBoard::AddBoardChangedHandler(BoardChangedHandler* handler)
{
    VERIFY(handler != nullptr);
    m_listeners.push_back(RefPtr<BoardChangedHandler>(handler));
}

void GlorpBoard::RemoveBoardChangedHandler(BoardChangedHandler* handler)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), handler), m_listeners.end());
}

void GlorpBoard::GetNeighborGlorps(Neighbors<OnboardGlorpDesc>& out, int row, int col, signed char kind)
{
    // The offset of the row decides which columns its neighbours above and below have.
    bool offset = IsRowOffset(row);
    for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
        out[slot] = nullptr;
        int r = 0;
        int c = 0;
        GetNeighborCell(row, col, offset, slot, &r, &c);
        // Each slot is written, with null for a cell outside the grid or of another kind, so
        // callers can test all of them.
        if (IsInGrid(r, c) && (kind == GLORP_NONE || m_grid[r][c].glorp.kind == kind)) {
            out[slot] = &m_grid[r][c];
        }
    }
}

void GlorpBoard::GetNeighborGroups(Neighbors<GlorpGroup>& out, int row, int col, signed char kind)
{
    Neighbors<OnboardGlorpDesc> cells;
    GetNeighborGlorps(cells, row, col, kind);
    for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
        out[slot] = nullptr;
        if (cells[slot] != nullptr && !cells[slot]->glorp.IsEmpty()) {
            GlorpGroup* group = cells[slot]->group;
            // An occupied cell without a group means that the groups and the grid have come apart.
            VERIFY(group != nullptr && group->GetGlorpType() < GLORP_KIND_COUNT);
            out[slot] = group;
        }
    }
}

void GlorpBoard::GetNeighborGroups(GlorpGroupCollection* out, int row, int col)
{
    Neighbors<GlorpGroup> groups;
    GetNeighborGroups(groups, row, col, GLORP_NONE);
    for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
        GlorpGroup* group = groups[slot];
        // One group may fill several slots; marking it at the first adds it once.
        if (group != nullptr && !group->IsVisited()) {
            group->SetVisited(true);
            out->Add(group);
        }
    }
}

void GlorpBoard::GetNeighborGroups(GlorpGroupCollection* out, GlorpGroup* group)
{
    for (auto it = group->Begin(); it != group->End(); ++it) {
        Neighbors<GlorpGroup> groups;
        GetNeighborGroups(groups, (*it)->row, (*it)->col, GLORP_NONE);
        for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
            GlorpGroup* neighbor = groups[slot];
            // The group being searched from is skipped but not marked, so a later search from one
            // of its neighbours can still add it.
            if (neighbor != nullptr && neighbor != group && !neighbor->IsVisited()) {
                neighbor->SetVisited(true);
                out->Add(neighbor);
            }
        }
    }
}

void GlorpBoard::GetGroupsByType(GlorpGroupCollection* out, signed char kind) const
{
    for (const std::unique_ptr<GlorpGroup>& group : m_groups) {
        if (group->GetGlorpType() == kind) {
            out->Add(group.get());
        }
    }
}

void GlorpBoard::Unvisit()
{
    for (const std::unique_ptr<GlorpGroup>& group : m_groups) {
        group->SetVisited(false);
    }
}

void GlorpBoard::FilterDetachedGroups(GlorpGroupCollection* groups)
{
    // Starts from the groups touching row 0 and spreads through neighbours of any kind; whatever
    // is never reached is detached.
    GlorpGroupCollection attached;
    for (int col = 0; col < m_cols; ++col) {
        if (GlorpGroup* group = m_grid[0][col].group) {
            attached.Add(group);
        }
    }
    // Old flags would hide groups from the search and make attached ones look detached.
    Unvisit();
    // The collection grows while it is walked, so the count is read anew each round. The walk ends
    // because each group is marked when found and is not found twice.
    for (int i = 0; i < attached.GetCount(); ++i) {
        GetNeighborGroups(&attached, attached[i]);
    }
    groups->Subtract(&attached);
}

void GlorpBoard::GetAttachedGroups(GlorpGroupCollection* out, GlorpGroup* group)
{
    out->Add(group);
    for (int i = 0; i < out->GetCount(); ++i) {
        GetNeighborGroups(out, (*out)[i]);
    }
    // The starting group was not marked, so its neighbours may have added it again as well.
    out->Remove(group);
}

float GlorpBoard::GlorpIntersect(const Vec3& start, const Vec3& direction) const
{
    // Moves the start up by the push instead of moving every cell down, as the bounds are in board
    // units.
    Vec3 origin(start.x, start.y - float(CELL_SIZE * m_pushLevel), start.z);
    float nearest = FLT_MAX;
    for (int row = 0; row < m_gridRows; ++row) {
        const GlorpRow& cells = m_grid[row];
        for (int col = 0; col < m_cols; ++col) {
            if (cells[col].glorp.IsEmpty()) {
                continue;
            }
            float distance = VecRectIntersect(origin, direction, GetSpaceBounds(BoardSpace(row, col))) - 1;
            nearest = std::min(nearest, distance);
        }
    }
    // With the 1 taken off above, a square met at distance 200 gives 183. On an empty board the
    // result stays FLT_MAX, where taking off 16 is lost in rounding.
    return nearest - 16;
}
