#pragma once

// The board of one level: the grid of offset rows (the playable rows and two
// spare rows below them), the groups of connected same-kind pieces kept up to
// date on every change, the searches over them, pushing down and adding rows
// at the top, and the notification of listeners after a batch of changes.
// Cells are 64 units square; positions are board units unless a function says
// it takes a playfield position (board units plus 64 x push level in y).

#include <memory>
#include <vector>

#include "board/BoardSpace.h"
#include "board/Glorp.h"
#include "board/GlorpGrid.h"
#include "board/Neighbors.h"
#include "util/RefPtr.h"
#include "util/Rect.h"
#include "util/Vec3.h"

class Application;
class BoardChangedHandler;
class GlorpGroup;
class GlorpGroupCollection;

class GlorpBoard {
public:
    static const int CELL_SIZE = 64;
    static const int SPARE_ROWS = 2;

    // `application` gives the clock that stamps each change; it outlives the board.
    GlorpBoard(Application* application, int rows, int cols);
    ~GlorpBoard();
    GlorpBoard(const GlorpBoard&) = delete;
    GlorpBoard& operator=(const GlorpBoard&) = delete;

    int GetColCount() const { return m_cols; }
    int GetRowCount() const { return m_gridRows - SPARE_ROWS; }  // playable rows
    int GetOccupiableRowCount() const { return m_gridRows; }
    GlorpGrid& GetGrid() { return m_grid; }
    int GetLowestRow() const { return m_lowestRow; }
    int GetPushLevel() const { return m_pushLevel; }
    void SetPushLevel(int pushLevel) { m_pushLevel = pushLevel; }  // no notification
    int GetGlorpsLeft() const { return m_glorpCount; }
    int GetGlorpsLeft(signed char kind) const;
    // How many of the normal kinds have a piece on the board.
    int GetNumTypesLeft() const;
    int GetWidth() const { return int((m_cols + 0.5f) * CELL_SIZE); }
    int GetHeight() const { return GetRowCount() * CELL_SIZE; }
    bool IsRowOffset(int row) const;
    // True when the board hangs into the spare rows.
    bool IsTooLow() const { return m_pushLevel + m_lowestRow >= GetRowCount(); }

    // Null outside the grid.
    OnboardGlorpDesc* GetGlorpAt(int row, int col);
    OnboardGlorpDesc* GetGlorpAt(const BoardSpace& space) { return GetGlorpAt(space.row, space.col); }
    bool IsSpaceOccupied(int row, int col) const;
    bool IsSpaceOccupied(const BoardSpace& space) const { return IsSpaceOccupied(space.row, space.col); }
    Vec3 GetSpacePos(int row, int col) const;
    Vec3 GetSpacePos(const BoardSpace& space) const { return GetSpacePos(space.row, space.col); }
    Rect GetSpaceBounds(const BoardSpace& space) const;
    // The cell under a playfield position, limited to the grid.
    BoardSpace GetSpaceByPos(const Vec3& position) const;

    // Putting kind 0 is a broken invariant; a cell outside the grid is ignored.
    void PutGlorp(int row, int col, Glorp glorp);
    void PutGlorp(const BoardSpace& space, Glorp glorp) { PutGlorp(space.row, space.col, glorp); }
    // An empty cell or one outside the grid is left alone.
    void RemoveGlorp(int row, int col);
    void RemoveGlorp(const BoardSpace& space) { RemoveGlorp(space.row, space.col); }
    void RemoveGroup(GlorpGroup* group);
    void DropGroup(GlorpGroup* group) { RemoveGroup(group); }
    void ClearGroup(GlorpGroup* group) { RemoveGroup(group); }
    // A new empty top row; the bottom grid row goes.
    void AddTopRow();
    void PushDown();
    // Turns the offset flag of every grid row over. The groups are stale
    // until every occupied cell has been put again (the mulligan does so).
    void FlipRowOffsets();

    // Inside a batch nothing is notified; EndChanges closes it and notifies
    // once. The board's own operations open a batch only when none is open.
    void BeginChanges();
    void EndChanges();
    void DispatchBoardChanged();
    void AddBoardChangedHandler(BoardChangedHandler* handler);
    // Removes every registration of the handler.
    void RemoveBoardChangedHandler(BoardChangedHandler* handler);

    // Kind 0 takes every cell in the grid, empty ones included.
    void GetNeighborGlorps(Neighbors<OnboardGlorpDesc>& out, int row, int col, signed char kind);
    void GetNeighborGroups(Neighbors<GlorpGroup>& out, int row, int col, signed char kind);
    // Append the unvisited neighbour groups, marking them visited.
    void GetNeighborGroups(GlorpGroupCollection* out, int row, int col);
    void GetNeighborGroups(GlorpGroupCollection* out, GlorpGroup* group);
    void GetGroupsByType(GlorpGroupCollection* out, signed char kind) const;
    void Unvisit();
    // Leaves in the collection only the groups not connected to row 0.
    void FilterDetachedGroups(GlorpGroupCollection* groups);
    // Appends every group connected to `group`, itself excluded. The caller
    // clears the visited flags first.
    void GetAttachedGroups(GlorpGroupCollection* out, GlorpGroup* group);
    // From a playfield position along a unit direction: the distance at which
    // a shot stops, 17 units short of the square of the first piece it meets.
    float GlorpIntersect(const Vec3& start, const Vec3& direction) const;

    // Every group on the board, in the board's order.
    const std::vector<std::unique_ptr<GlorpGroup>>& GetGroups() const { return m_groups; }

private:
    bool IsInGrid(int row, int col) const { return row >= 0 && row < m_gridRows && col >= 0 && col < m_cols; }
    void SetCellAddress(int row);
    // Makes a one-piece group for the cell and merges its same-kind neighbours into it.
    void Regroup(OnboardGlorpDesc* desc);
    void DeleteGroup(GlorpGroup* group);
    void RecomputeLowestRow();

    Application* m_application;
    GlorpGrid m_grid;
    int m_gridRows;
    int m_cols;
    int m_lowestRow = 0;
    int m_pushLevel = 0;
    int m_glorpCount = 0;
    int m_kindCounts[GLORP_KIND_COUNT] = {};
    std::vector<std::unique_ptr<GlorpGroup>> m_groups;
    bool m_batchOpen = false;
    float m_pendingRows = 0;
    std::vector<RefPtr<BoardChangedHandler>> m_listeners;  // in registration order
};
