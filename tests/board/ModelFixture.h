#pragma once

// A game model on the test doubles, with helpers to play a launch through.

#include <gtest/gtest.h>

#include <memory>

#include "app/FakeApplication.h"
#include "board/FakeGameplayScreen.h"
#include "board/FakeRules.h"
#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "board/OffboardGlorpDesc.h"

class ModelFixture : public ::testing::Test {
protected:
    ModelFixture() : rules(MakeRef<FakeRules>()) { app.SetTime(5000); }
    ~ModelFixture() override { model.reset(); }

    GameModel* MakeModel(int seed = 77, int startScore = 0)
    {
        model.reset();
        model = std::make_unique<GameModel>(&app, &screen, rules.Get(), seed, startScore);
        return model.get();
    }

    GlorpBoard* Board() { return model->GetBoard(); }

    int OffboardCount() const
    {
        int count = 0;
        for (auto it = model->OffboardBegin(); it != model->OffboardEnd(); ++it) {
            ++count;
        }
        return count;
    }

    // Runs frames until the launched piece has landed (or a second has passed).
    void RunUntilSettled()
    {
        for (int frame = 0; frame < 2000 && !model->IsShotSettled(); ++frame) {
            app.AdvanceTime(16);
            app.RunUpdates();
        }
    }

    FakeApplication app;
    FakeGameplayScreen screen;
    RefPtr<FakeRules> rules;
    std::unique_ptr<GameModel> model;
};
