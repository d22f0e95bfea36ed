#pragma once

// The puzzle set being edited: its committed levels in file order, and the
// level on the board (its working copy) with its name and danger steps, the
// piece brush, whether the set is saved, and the observers of its changes.
// The current index runs from 0 to the level count; the count itself is the
// new level at the end, appended at its first commit, which has a board only
// once a size has been chosen.

#include <memory>
#include <vector>

#include "board/BoardSpace.h"
#include "editor/PuzzleDefinition.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class Application;
class GlorpBoard;
class PuzzleEditorChangeHandler;

class PuzzleEditor {
public:
    static constexpr char ERASER = 13;  // the brush that removes pieces
    // The palette's kinds run from 1 to this (the skull).
    static constexpr char LAST_PALETTE_KIND = 8;
    static constexpr int NEW_LEVEL_PIECES_ALLOWED = 500;

    explicit PuzzleEditor(Application* application);
    ~PuzzleEditor();
    PuzzleEditor(const PuzzleEditor&) = delete;
    PuzzleEditor& operator=(const PuzzleEditor&) = delete;

    bool IsSaved() const { return m_saved; }
    int GetCurrentPuzzle() const { return m_currentIndex; }
    // The stored levels, and the new level once it has a board.
    int GetPuzzleCount() const;
    const std::vector<PuzzleDefinition>& GetLevels() const { return m_levels; }
    GlorpBoard* GetCurrentBoard() const { return m_currentBoard.get(); }
    // -1 without a board.
    int GetCurrentRowCount() const;
    int GetCurrentColCount() const;
    SString GetCurrentName() const { return m_currentName; }
    void SetCurrentName(SString name);
    int GetCurrentDangerSteps() const { return m_currentDangerSteps; }
    // Edits of the level on the board: they mark the set unsaved but tell no
    // observer, since the board view shows them already.
    void SetCurrentDangerSteps(int steps);
    char GetGlorpBrush() const { return m_brush; }
    void SetGlorpBrush(char brush) { m_brush = brush; }
    // The eraser kind removes the piece; a kind of the palette replaces
    // what is there; any other does nothing.
    void PutGlorp(const BoardSpace& space, char kind) { PutGlorp(space.row, space.col, kind); }
    void PutGlorp(int row, int col, char kind);
    void RemoveGlorp(const BoardSpace& space);
    // The cell under a point in board units (64 a cell); Invalid off the
    // playable rows or without a board.
    BoardSpace GetSpaceAt(int x, int y) const;

    // An empty board of that size in place of the current one.
    void GenerateCurrentBoard(int rows, int cols);
    // Commits the level being left (when it is another), then puts the level
    // at `index` on the board, or no board on the new-level slot. `index`
    // lies in 0 to the level count.
    void SetCurrentPuzzle(int index);
    // Stores the board into the level list; nothing without a board.
    void CommitCurrentBoard();
    void NewPuzzleSet();
    // False, the editor unchanged, when the file cannot be read as a set
    // or holds a piece the palette does not offer (kinds 9 to 12, which a
    // puzzle board never shows); `reason`, when given, then says why.
    bool OpenPuzzleSet(SString path, SString* reason = nullptr);
    // False, the saved flag unchanged, when the file cannot be written;
    // `reason`, when given, then says why.
    bool SavePuzzleSet(SString* reason = nullptr);
    bool SavePuzzleSetAs(SString path, SString* reason = nullptr);
    SString GetFilePath() const { return m_filePath; }

    void AddEditorChangeHandler(PuzzleEditorChangeHandler* handler);
    // Tells every observer, then marks the set unsaved.
    void Changed();

private:
    std::unique_ptr<GlorpBoard> MakeBoard(const PuzzleLevel& level) const;

    Application* m_application;
    SString m_filePath;
    bool m_saved = true;
    int m_currentIndex = 0;
    SString m_currentName;
    std::unique_ptr<GlorpBoard> m_currentBoard;
    int m_currentDangerSteps = 10;
    // The level's own value travels with it, so a level made elsewhere keeps
    // it when it is only looked at.
    int m_currentPiecesAllowed = NEW_LEVEL_PIECES_ALLOWED;
    char m_brush = 1;
    std::vector<PuzzleDefinition> m_levels;
    std::vector<RefPtr<PuzzleEditorChangeHandler>> m_changeHandlers;
};
