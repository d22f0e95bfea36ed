#pragma once

// A rule set under test with a model on the test doubles: the model is
// built from the rule set as the gameplay screen builds it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/FakeApplication.h"
#include "board/FakeGameplayScreen.h"
#include "board/GameModel.h"
#include "board/GameplayStateArgs.h"
#include "board/GlorpBoard.h"
#include "board/OnboardGlorpDesc.h"
#include "board/Rules.h"
#include "records/GlorpProfile.h"
#include "records/ProfileManager.h"
#include "records/ScoreTable.h"

class RulesFixture : public ::testing::Test {
protected:
    RulesFixture()
    {
        app.SetTime(5000);
        args.difficulty = DIFF_MEDIUM;
        args.gameNumber = 42;
        for (int place = 0; place < ScoreTable::ENTRY_COUNT; ++place) {
            table.RecordScore(SString("x"), 1000, false, false);
        }
    }
    ~RulesFixture() override
    {
        model.reset();
        ProfileManager::GetInstance()->SetActiveProfile(nullptr);
    }

    GameModel* MakeModel(Rules* rules, int seed, int startScore = 0)
    {
        model.reset();
        model = std::make_unique<GameModel>(&app, &screen, rules, seed, startScore);
        return model.get();
    }

    // A new active profile, owned by the profile manager.
    GlorpProfile* ActivateProfile()
    {
        GlorpProfile* profile = new GlorpProfile(SString("Tester"), 1, 0, 0);
        ProfileManager::GetInstance()->AddProfile(profile);
        ProfileManager::GetInstance()->SetActiveProfile(profile);
        return profile;
    }

    FakeApplication app;
    FakeGameplayScreen screen;
    GameplayStateArgs args;
    ScoreTable table;  // every place holds 1000
    std::unique_ptr<GameModel> model;
};

// The kinds of every grid cell, row by row.
inline std::vector<signed char> BoardKinds(GlorpBoard* board)
{
    std::vector<signed char> kinds;
    for (int row = 0; row < board->GetOccupiableRowCount(); ++row) {
        for (int col = 0; col < board->GetColCount(); ++col) {
            kinds.push_back(board->GetGlorpAt(row, col)->glorp.kind);
        }
    }
    return kinds;
}
