#pragma once

// The spider of a two-player game: a piece of its own kind that the second
// player moves over the board. A cursor picks one of the spider's
// neighbouring cells; a move swaps the spider with the piece there, or moves
// it into the empty cell and leaves the spider's next piece behind. A group
// of four or more made by the piece that lands in the spider's former cell
// clears, and the points go to the spider player. Owned by the spider rule
// set; the game screen draws it from the getters.

#include "board/BoardSpace.h"
#include "board/Glorp.h"

class Application;
class GameModel;

class Spider {
public:
    enum CursorDirection {
        CURSOR_UP = 0,
        CURSOR_LEFT = 1,
        CURSOR_RIGHT = 2,
        CURSOR_DOWN = 3,
    };

    // From the spider towards the cursor, in sixths of a turn.
    enum Facing {
        FACING_RIGHT = 0,
        FACING_DOWN_RIGHT = 1,
        FACING_DOWN_LEFT = 2,
        FACING_LEFT = 3,
        FACING_UP_LEFT = 4,
        FACING_UP_RIGHT = 5,
    };

    // Spider and cursor at `start`; the next piece is drawn from the model's
    // game random. The model outlives the spider's moves.
    Spider(GameModel* model, const BoardSpace& start);
    Spider(const Spider&) = delete;
    Spider& operator=(const Spider&) = delete;

    Glorp GetNextGlorp() const { return m_nextGlorp; }
    // The piece carried during the current move.
    Glorp GetWebbedGlorp() const { return m_webbedGlorp; }
    int GetWebFrame() const { return m_webFrame; }  // 0 to 2
    void SetWebFrame(int frame) { m_webFrame = frame; }
    float GetMoveProgress() const { return m_moveProgress; }  // 0 to 1
    void SetMoveProgress(float progress) { m_moveProgress = progress < 1 ? progress : 1; }
    bool IsMoving() const { return m_moving; }
    int GetAngle() const { return m_facing; }
    int GetScore() const { return m_score; }
    void AddScore(int points) { m_score += points; }
    const BoardSpace& GetSpiderSpace() const { return m_spiderSpace; }
    // Equal to the spider's cell while the cursor rests on the spider.
    const BoardSpace& GetCursorSpace() const { return m_cursorSpace; }

    // False once the level is lost or won: the spider then stays put.
    bool IsInPlay() const;
    // Steps the cursor within the spider's neighbourhood and the playable
    // rows; does nothing during a move.
    void MoveCursor(CursorDirection direction);
    // Starts a move onto the cursor cell; refused (false) during a move, out
    // of play, or when the cursor is not on a playable neighbour.
    bool BeginMove();
    // Ends the move begun by BeginMove: swaps or moves in, clears, scores.
    void MoveToCursor(Application* application);
    // Carries the spider to `space` at once, the cursor with it.
    void MoveToSpace(const BoardSpace& space);

private:
    int GetLastPlayableRow() const;
    // The cursor is on a playable cell other than the spider's, in play.
    bool IsCursorTargetValid() const;
    void StepCursor(CursorDirection direction);
    bool ShouldPassSpider(CursorDirection direction) const;
    void UpdateFacing();
    void EndMove();
    // Clears the group the piece in `space` belongs to when it is four or
    // more, drops what no longer hangs from the top; returns the points.
    int ClearFrom(const BoardSpace& space);

    GameModel* m_model;
    BoardSpace m_spiderSpace;
    BoardSpace m_cursorSpace;
    int m_facing = FACING_RIGHT;
    int m_webFrame = 0;
    float m_moveProgress = 0;
    bool m_moving = false;
    int m_score = 0;
    Glorp m_nextGlorp;
    Glorp m_webbedGlorp;
};
