#pragma once

// The gameplay screen over the game's real package: the application double
// with its clock and the recording renderer, the real asset loader whose
// images are size-only fakes (a file whose content starts with "BROKEN"
// does not decode), a settings store with its defaults, and the
// play-time limit. A test enters the screen as GotoState would and runs
// frames on the application's clock.

#include <memory>
#include <string>
#include <vector>

#include "asset/AssetLoader.h"
#include "board/GameplayStateArgs.h"
#include "game/GameImages.h"
#include "game/GameViewsFixture.h"
#include "game/GameplayState.h"
#include "records/HighScores.h"
#include "records/PreferenceServices.h"

// Records what the game does with its music.
class StreamRecordingSoundPlayer : public RecordingSoundPlayer {
public:
    void PlayStream(SString path, bool loop) override
    {
        calls.push_back(std::string("PlayStream ") + path.GetText() + (loop ? " loop" : ""));
    }
    void StopStream() override { calls.push_back("StopStream"); }
    void PauseStream() override { calls.push_back("PauseStream"); }
    void ResumeStream() override { calls.push_back("ResumeStream"); }
};

class GameplayFixture : public GameViewsFixture {
protected:
    GameplayFixture();
    ~GameplayFixture() override;

    static GameplayStateArgs Args(int mode, int difficulty = DIFF_MEDIUM, int gameNumber = 1234);
    // Preload, the state's own group loaded, Activate.
    void Enter(GameplayStateArgs args);
    void Enter(int mode, int difficulty = DIFF_MEDIUM) { Enter(Args(mode, difficulty)); }
    // One frame `ms` later: finished loads are finalised, then the updates run.
    void Frame(unsigned ms = 16);
    void RunFrames(unsigned totalMs, unsigned step = 16);
    // Blocks until the level's background loads, retries included, are done.
    void FinishLoads();
    // Lets the loads finish, then runs frames until `done` holds, at most
    // `limitMs` of the clock.
    template <class Done>
    bool RunUntil(Done done, unsigned limitMs = 5000)
    {
        FinishLoads();
        for (unsigned t = 0; t < limitMs; t += 16) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }
    // The game's enabled backgrounds are exactly these (path, imported).
    void UseBackgrounds(const std::vector<std::pair<std::string, bool>>& backgrounds);
    // A file in the test folder.
    std::string WriteFile(const std::string& name, const std::string& content);
    bool KeyRelease(KeyCode key);
    bool Click(int x, int y);
    bool IsOnUpdateList(const UpdateHandler* handler);
    int CountUpdates() { return static_cast<int>(app.GetStacks().GetUpdateHandlers().size()); }
    SString BackgroundPath() { return state->GetBackgroundAssetGroup()->GetBegin()->path; }

    StreamRecordingSoundPlayer music;
    RecordingServices services;
    std::unique_ptr<AssetLoader> loader;
    HighScores highScores;
    std::unique_ptr<GameplayState> state;
    GameplayStateArgs args;
};
