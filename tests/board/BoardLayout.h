#pragma once

// Boards for tests written as text, one string per row from the top: '.' an
// empty cell, '1' to '9' and 'A' to 'C' the kinds 1 to 12 (S for the skull,
// 8, reads better).

#include <string>
#include <vector>

#include "board/GlorpBoard.h"
#include "board/GlorpGroup.h"
#include "board/OnboardGlorpDesc.h"

inline signed char LayoutKind(char c)
{
    if (c >= '1' && c <= '9') {
        return static_cast<signed char>(c - '0');
    }
    if (c == 'S') {
        return GLORP_SKULL;
    }
    if (c >= 'A' && c <= 'C') {
        return static_cast<signed char>(10 + (c - 'A'));
    }
    return GLORP_NONE;
}

inline void FillBoard(GlorpBoard* board, const std::vector<std::string>& rows)
{
    for (int row = 0; row < int(rows.size()); ++row) {
        for (int col = 0; col < int(rows[row].size()); ++col) {
            signed char kind = LayoutKind(rows[row][col]);
            if (kind != GLORP_NONE) {
                board->PutGlorp(row, col, Glorp(kind));
            }
        }
    }
}

// The board's kinds as layout text, every grid row.
inline std::vector<std::string> ReadBoard(GlorpBoard* board)
{
    static const char KIND_CHARS[] = ".1234567S9ABC";
    std::vector<std::string> rows;
    for (int row = 0; row < board->GetOccupiableRowCount(); ++row) {
        std::string text;
        for (int col = 0; col < board->GetColCount(); ++col) {
            text += KIND_CHARS[int(board->GetGlorpAt(row, col)->glorp.kind)];
        }
        rows.push_back(text);
    }
    return rows;
}

inline GlorpGroup* GroupAt(GlorpBoard* board, int row, int col)
{
    return board->GetGlorpAt(row, col)->group;
}
