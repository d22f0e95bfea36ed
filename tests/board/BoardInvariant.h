/*
 * One pass over the cells compares every piece's group with a flood fill started from that piece
 * and gathers tallies, which are then held against the board's own group list, counts and lowest
 * row. Faults collect in one text instead of ending the check at the first, so a failed assertion
 * shows everything that went wrong together.
 */
#pragma once

// Checks a board against its invariants by recomputing everything from the
// cells: each occupied cell's group is exactly its connected same-kind
// component, the board lists exactly those groups, the counts match the
// cells and no piece lies below the lowest occupied row.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "board/GlorpBoard.h"
#include "board/GlorpGroup.h"
#include "board/Neighbors.h"
#include "board/OnboardGlorpDesc.h"

// Flood fill from an occupied cell, whose kind decides which neighbours belong. The result
// includes the start and is the same set from whichever member the search begins, so it can be
// compared with a group directly.
inline std::set<std::pair<int, int>> ComponentOf(GlorpBoard* board, int row, int col)
{
    signed char kind = board->GetGlorpAt(row, col)->glorp.kind;
    std::set<std::pair<int, int>> seen{{row, col}};
    std::vector<std::pair<int, int>> open{{row, col}};
    while (!open.empty()) {
        auto cell = open.back();
        open.pop_back();
        Neighbors<OnboardGlorpDesc> neighbors;
        board->GetNeighborGlorps(neighbors, cell.first, cell.second, kind);
        for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
            if (neighbors[slot] != nullptr) {
                std::pair<int, int> next{neighbors[slot]->row, neighbors[slot]->col};
                // A cell is marked when it is found, not when it is popped, so a cell reached from
                // two sides is queued once and the search ends.
                if (seen.insert(next).second) {
                    open.push_back(next);
                }
            }
        }
    }
    return seen;
}

inline ::testing::AssertionResult BoardInvariantsHold(GlorpBoard* board)
{
    std::ostringstream fault;
    int pieces = 0;
    int kindCounts[GLORP_KIND_COUNT] = {};
    int lowest = -1;
    std::set<const GlorpGroup*> used;
    for (int row = 0; row < board->GetOccupiableRowCount(); ++row) {
        for (int col = 0; col < board->GetColCount(); ++col) {
            OnboardGlorpDesc* cell = board->GetGlorpAt(row, col);
            if (cell->row != row || cell->col != col || cell->position != board->GetSpacePos(row, col)) {
                fault << "cell (" << row << ", " << col << ") holds a wrong address or centre; ";
            }
            if (cell->glorp.IsEmpty()) {
                if (cell->group != nullptr) {
                    fault << "empty cell (" << row << ", " << col << ") has a group; ";
                }
                continue;
            }
            ++pieces;
            ++kindCounts[int(cell->glorp.kind)];
            // Rows are visited in rising order, so the last assignment is the largest occupied
            // row; -1 remains when there are no pieces.
            lowest = row;
            GlorpGroup* group = cell->group;
            if (group == nullptr) {
                fault << "piece (" << row << ", " << col << ") has no group; ";
                // The piece is already counted at this point; only the group checks, which would
                // dereference null, are skipped.
                continue;
            }
            used.insert(group);
            std::set<std::pair<int, int>> members;
            for (auto it = group->Begin(); it != group->End(); ++it) {
                members.insert({(*it)->row, (*it)->col});
                if ((*it)->group != group) {
                    fault << "a member of the group at (" << row << ", " << col << ") points elsewhere; ";
                }
            }
            // Two separate groups of one kind that touch fail here, because the fill crosses into
            // both, and so does a group that stayed whole after its link was removed.
            if (members != ComponentOf(board, row, col) || group->GetGlorpType() != cell->glorp.kind) {
                fault << "group at (" << row << ", " << col << ") differs from its component; ";
            }
        }
    }
    std::set<const GlorpGroup*> listed;
    for (const std::unique_ptr<GlorpGroup>& group : board->GetGroups()) {
        listed.insert(group.get());
    }
    // A group left in the list after its last piece went makes the sets differ; an entry listed
    // twice collapses in the set and shows only in the size.
    if (listed != used || listed.size() != board->GetGroups().size()) {
        fault << "the board lists " << board->GetGroups().size() << " groups, the cells use " << used.size() << "; ";
    }
    if (pieces != board->GetGlorpsLeft()) {
        fault << "piece count " << board->GetGlorpsLeft() << ", cells hold " << pieces << "; ";
    }
    for (int kind = 0; kind < GLORP_KIND_COUNT; ++kind) {
        if (kindCounts[kind] != board->GetGlorpsLeft(static_cast<signed char>(kind))) {
            fault << "count of kind " << kind << " is " << board->GetGlorpsLeft(static_cast<signed char>(kind))
                  << ", cells hold " << kindCounts[kind] << "; ";
        }
    }
    if (lowest > board->GetLowestRow()) {
        fault << "a piece lies in row " << lowest << " below the lowest row " << board->GetLowestRow() << "; ";
    }
    // With pieces present the row must match exactly, so one left too far down after a removal is
    // caught as well. On an empty board this check is skipped.
    if (pieces > 0 && lowest != board->GetLowestRow()) {
        fault << "lowest row " << board->GetLowestRow() << " but the lowest piece is in row " << lowest << "; ";
    }
    for (int row = 1; row < board->GetOccupiableRowCount(); ++row) {
        if (board->IsRowOffset(row) == board->IsRowOffset(row - 1)) {
            fault << "rows " << row - 1 << " and " << row << " share their offset; ";
        }
    }
    std::string text = fault.str();
    if (text.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << text;
}
