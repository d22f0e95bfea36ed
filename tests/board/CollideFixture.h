#pragma once

// A game model on a board written out in the test, with helpers to land a
// piece at a cell (directly through its kind's action, or the way a flight
// ends) and to look at the effects and sounds that followed.

#include <string>
#include <vector>

#include "board/BoardLayout.h"
#include "board/CollideActions.h"
#include "board/ModelFixture.h"
#include "util/VecPath.h"

// The 1 at (0, 3) is the only neighbour of (0, 4); the four 4s hang from it
// alone and touch nothing that (0, 4) touches.
inline std::vector<std::string> StoneBoard()
{
    return {"...1.....3",
            ".44.......",
            ".44......."};
}

class CollideFixture : public ModelFixture {
protected:
    struct Outcome {
        int score;
        int danger;
    };

    GameModel* Start(const std::vector<std::string>& layout, int cols = 10)
    {
        rules->cols = cols;
        rules->generate = [layout](GameModel*, GlorpBoard* board, Random*) { FillBoard(board, layout); };
        return MakeModel();
    }

    Vec3 Pan(int col) { return Vec3(2.0f * col / Board()->GetColCount() - 1, 0, 0); }

    // The kind's action alone, with the score and danger it reports.
    Outcome Act(Glorp glorp, int row, int col)
    {
        Outcome outcome{0, 0};
        GLORP_COLLIDE_ACTIONS[int(glorp.kind)](&outcome.score, &outcome.danger, &app, model.get(), glorp, row, col,
                                               Pan(col));
        return outcome;
    }

    // The end of a flight over the cell: the action, then the model adds the
    // score and the danger.
    void Land(Glorp glorp, int row, int col)
    {
        Vec3 position = Board()->GetSpacePos(row, col);
        position.y += float(Board()->GetPushLevel() * GlorpBoard::CELL_SIZE);
        RefPtr<VecPath> path = MakeRef<VecPath>();
        RefPtr<OffboardGlorpDesc> desc = MakeRef<OffboardGlorpDesc>(glorp, position, path.Get(), 0, false);
        model->AddOffboardGlorp(desc.Get());
        model->CollideOffboardGlorp(desc.Get());
    }

    // The off-board pieces of a kind, in the order added.
    std::vector<OffboardGlorpDesc*> Offboard(signed char kind)
    {
        std::vector<OffboardGlorpDesc*> found;
        for (auto it = model->OffboardBegin(); it != model->OffboardEnd(); ++it) {
            if ((*it)->GetGlorp().kind == kind) {
                found.push_back(it->Get());
            }
        }
        return found;
    }

    std::vector<int> SoundNumbers() const
    {
        std::vector<int> numbers;
        for (const auto& entry : screen.sounds) {
            numbers.push_back(entry.first);
        }
        return numbers;
    }

    // No kind has a negative count, and the pieces counted are the pieces on the cells.
    bool CountsAreSound()
    {
        int total = 0;
        for (int kind = 1; kind < GLORP_KIND_COUNT; ++kind) {
            int cells = 0;
            for (int row = 0; row < Board()->GetOccupiableRowCount(); ++row) {
                for (int col = 0; col < Board()->GetColCount(); ++col) {
                    cells += Board()->GetGlorpAt(row, col)->glorp.kind == kind ? 1 : 0;
                }
            }
            if (Board()->GetGlorpsLeft(static_cast<signed char>(kind)) < 0) {
                return false;
            }
            total += cells;
        }
        return total == Board()->GetGlorpsLeft();
    }
};
