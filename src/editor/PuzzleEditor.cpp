/*
 * Keeps a list of stored levels and a separate working copy of one of them. SetCurrentPuzzle
 * builds the board from the list, edits touch the board alone, and CommitCurrentBoard writes it
 * back, which happens when another level is chosen or the set is saved. Changes of level, name or
 * board go through Changed, which tells the observers and clears the saved flag; piece and danger
 * edits just clear the flag. Code that ends with a saved set must therefore raise the flag last.
 */
#include "editor/PuzzleEditor.h"

#include <cerrno>
#include <cstdio>

#include "asset/FileAssetIO.h"
#include "board/GlorpBoard.h"
#include "board/PuzzleFile.h"
#include "board/PuzzleLevelData.h"
#include "editor/PuzzleEditorChangeHandler.h"
#include "util/DataFile.h"
#include "util/Vec3.h"

namespace {

// Callers may pass null when they do not want the reason.
void Tell(SString* reason, const SString& text)
{
    if (reason != nullptr) {
        *reason = text;
    }
}

// The first level (counted from 1) holding a kind the palette does not
// offer, or 0 when there is none.
int FirstLevelBeyondPalette(const PuzzleLevelData& set)
{
    for (int i = 0; i < set.GetLevelCount(); ++i) {
        for (signed char kind : set.GetLevel(i).cells) {
            if (kind > PuzzleEditor::LAST_PALETTE_KIND) {
                return i + 1;
            }
        }
    }
    return 0;
}

}  // namespace

PuzzleEditor::PuzzleEditor(Application* application) : m_application(application) {}

PuzzleEditor::~PuzzleEditor() = default;

// With three stored levels and index 3, the count is 3 until a size is chosen and 4 once the board
// exists.
int PuzzleEditor::GetPuzzleCount() const
{
    int stored = int(m_levels.size());
    return m_currentIndex == stored && m_currentBoard ? stored + 1 : stored;
}

int PuzzleEditor::GetCurrentRowCount() const
{
    return m_currentBoard ? m_currentBoard->GetRowCount() : -1;
}

int PuzzleEditor::GetCurrentColCount() const
{
    return m_currentBoard ? m_currentBoard->GetColCount() : -1;
}

void PuzzleEditor::SetCurrentName(SString name)
{
    m_currentName = name;
    Changed();
}

void PuzzleEditor::SetCurrentDangerSteps(int steps)
{
    // Setting the value already held leaves a saved set saved.
    if (steps != m_currentDangerSteps) {
        m_currentDangerSteps = steps;
        m_saved = false;
    }
}

void PuzzleEditor::PutGlorp(int row, int col, char kind)
{
    if (!m_currentBoard) {
        return;
    }
    // The eraser's value lies above the palette's range, so it must be handled before the range
    // check, which would drop it.
    if (kind == ERASER) {
        RemoveGlorp(BoardSpace(row, col));
        return;
    }
    if (kind < 1 || kind > LAST_PALETTE_KIND) {
        return;  // the board must never receive kind 0
    }
    m_currentBoard->PutGlorp(row, col, Glorp(static_cast<signed char>(kind)));
    m_saved = false;
}

void PuzzleEditor::RemoveGlorp(const BoardSpace& space)
{
    // Erasing an empty cell is no edit and leaves the saved flag alone.
    if (!m_currentBoard || !m_currentBoard->IsSpaceOccupied(space)) {
        return;
    }
    m_currentBoard->RemoveGlorp(space);
    m_saved = false;
}

BoardSpace PuzzleEditor::GetSpaceAt(int x, int y) const
{
    // The width reaches half a cell past the last column: 8 columns accept x below 8.5 * 64 = 544.
    // Ten rows accept y below 640.
    if (!m_currentBoard || x < 0 || y < 0 ||
        float(x) >= (float(m_currentBoard->GetColCount()) + 0.5f) * GlorpBoard::CELL_SIZE ||
        y >= m_currentBoard->GetRowCount() * GlorpBoard::CELL_SIZE) {
        return BoardSpace::Invalid;
    }
    return m_currentBoard->GetSpaceByPos(Vec3(float(x), float(y), 0));
}

// The name, index and danger steps stay as they are. The new board enters the level list at the
// next commit.
void PuzzleEditor::GenerateCurrentBoard(int rows, int cols)
{
    m_currentBoard = std::make_unique<GlorpBoard>(m_application, rows, cols);
    Changed();
}

void PuzzleEditor::SetCurrentPuzzle(int index)
{
    // This must come before the index moves, since the commit writes to the slot m_currentIndex
    // names. Choosing the same index again skips it and rebuilds the board from the stored copy.
    if (index != m_currentIndex && m_currentBoard) {
        CommitCurrentBoard();
    }
    // Counted after the commit, which may have appended a level. Leaving new slot 3 of a
    // three-level set for index 4 makes the count 4, so 4 is then the valid new slot.
    int stored = int(m_levels.size());
    if (index < 0 || index > stored) {
        return;
    }
    m_currentIndex = index;
    if (index < stored) {
        const PuzzleDefinition& level = m_levels[size_t(index)];
        m_currentName = level.name;
        m_currentDangerSteps = level.dangerIncrements;
        m_currentPiecesAllowed = level.glorpsAllowed;
        m_currentBoard = MakeBoard(level);
    } else {
        m_currentBoard.reset();
        m_currentName = SString();
        m_currentPiecesAllowed = NEW_LEVEL_PIECES_ALLOWED;
    }
    Changed();
}

std::unique_ptr<GlorpBoard> PuzzleEditor::MakeBoard(const PuzzleLevel& level) const
{
    auto board = std::make_unique<GlorpBoard>(m_application, level.rows, level.cols);
    for (int row = 0; row < level.rows; ++row) {
        for (int col = 0; col < level.cols; ++col) {
            // Cells are stored row by row: row 2, column 3 of an 8-column level is entry 19.
            signed char kind = level.cells[size_t(row) * size_t(level.cols) + size_t(col)];
            if (kind != GLORP_NONE) {
                board->PutGlorp(row, col, Glorp(kind));
            }
        }
    }
    return board;
}

void PuzzleEditor::CommitCurrentBoard()
{
    if (!m_currentBoard) {
        return;
    }
    PuzzleDefinition level(m_currentName, m_currentBoard.get(), m_currentDangerSteps, m_currentPiecesAllowed);
    // On the new-level slot the index equals the list's size, so the level is appended. The index
    // then names a stored entry, and a second commit overwrites it instead of adding a duplicate.
    if (m_currentIndex < int(m_levels.size())) {
        m_levels[size_t(m_currentIndex)] = level;
    } else {
        m_levels.push_back(level);
    }
}

void PuzzleEditor::NewPuzzleSet()
{
    // The board goes without a commit, so the old working copy is dropped with the old list.
    m_levels.clear();
    m_currentBoard.reset();
    m_currentIndex = 0;
    m_currentPiecesAllowed = NEW_LEVEL_PIECES_ALLOWED;
    m_filePath = SString();
    Changed();
}

bool PuzzleEditor::OpenPuzzleSet(SString path, SString* reason)
{
    FileError error;
    FILE* file = OpenDataFile(path, &error);
    if (!file) {
        // A failed open that sets no error is reported as a missing file.
        Tell(reason, (error.IsSet() ? error : FileError::FromErrno(ENOENT)).Describe());
        return false;
    }
    std::unique_ptr<PuzzleLevelData> set = ReadPuzzleFile(MakeRef<FileAssetIO>(file).Get());
    if (!set) {
        Tell(reason, "not a puzzle set file");
        return false;
    }
    // The checks come before NewPuzzleSet because that call discards the current set; a rejected
    // file must leave it in place.
    if (int level = FirstLevelBeyondPalette(*set)) {
        Tell(reason, SString("level ") + SString(level) +
                         " holds magic pieces or the spider, which a puzzle board does not show");
        return false;
    }
    NewPuzzleSet();
    for (int i = 0; i < set->GetLevelCount(); ++i) {
        m_levels.emplace_back(set->GetLevel(i));
    }
    set.reset();
    // NewPuzzleSet left index 0 and no board, so nothing is committed over the loaded levels. A
    // file without levels ends on the new-level slot.
    SetCurrentPuzzle(0);
    // Must follow SetCurrentPuzzle, whose Changed call clears the flag.
    m_saved = true;
    return true;
}

bool PuzzleEditor::SavePuzzleSet(SString* reason)
{
    // Brings the edits on the board into the list, from which the file data is copied. They stay
    // there even if the save then fails.
    CommitCurrentBoard();
    PuzzleLevelData data(int(m_levels.size()));
    for (int i = 0; i < data.GetLevelCount(); ++i) {
        data.GetLevel(i) = m_levels[size_t(i)];
    }
    if (m_filePath.IsEmpty()) {
        Tell(reason, "no file name");
        return false;
    }
    FileError error;
    if (!WritePuzzleFile(m_filePath, &data, &error)) {
        Tell(reason, error.IsSet() ? error.Describe() : SString("the set does not fit a puzzle set file"));
        return false;
    }
    m_saved = true;
    return true;
}

bool PuzzleEditor::SavePuzzleSetAs(SString path, SString* reason)
{
    m_filePath = path;
    return SavePuzzleSet(reason);
}

void PuzzleEditor::AddEditorChangeHandler(PuzzleEditorChangeHandler* handler)
{
    m_changeHandlers.emplace_back(handler);
}

void PuzzleEditor::Changed()
{
    // An observer may call back into the editor; a copy keeps the walk
    // valid whatever it does.
    std::vector<RefPtr<PuzzleEditorChangeHandler>> handlers = m_changeHandlers;
    for (const RefPtr<PuzzleEditorChangeHandler>& handler : handlers) {
        handler->OnPuzzleEditorChanged(this);
    }
    // Cleared after the observers have run, so during the callbacks IsSaved still gives the
    // earlier state.
    m_saved = false;
}
