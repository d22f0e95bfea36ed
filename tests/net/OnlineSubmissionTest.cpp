/*
 * Takes a finished game through PostScoreOnline to a reference score service, then checks the
 * requests it logged, the games it stored, the files left in the folder and the words shown to the
 * player. The fixture's Post records the name in the score table and posts it with a new GlorpNet,
 * so an account carries over between posts through the Preference store alone. A first post
 * therefore asks for an account and later ones reuse it. The tests after the fixture's own build
 * their objects themselves, to vary the setting or the service's faults.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FakeApplication.h"
#include "board/GameStatistics.h"
#include "net/GlorpNet.h"
#include "net/OnlineSubmission.h"
#include "net/ReferenceService.h"
#include "net/ScriptedServer.h"
#include "records/HighScores.h"
#include "records/HighScoresFile.h"
#include "records/Preference.h"
#include "records/PreferenceTestDoubles.h"
#include "records/RecordsTestFiles.h"
#include "util/RefPtr.h"
#include "util/UnreadablePaths.h"

namespace {

const GameType TYPE(PLAYER_SINGLE, MODE_ARMAGEDDON, DIFF_HARD);

// The values differ from one another, so two fields swapped on the way would show in the stored
// line.
GameStatistics Statistics()
{
    GameStatistics statistics;
    statistics.score = 4321;
    statistics.gameTime = 90000;
    statistics.glorpsUsed = 120;
    statistics.magicGlorps = 4;
    statistics.dropCount = 17;
    statistics.skullDropCount = 2;
    statistics.bounceCount = 33;
    statistics.gameStreak = 9;  // never sent: the game streak goes as 0
    statistics.dropStreak = 6;
    return statistics;
}

// What the service stores for the game above, after the user and the name.
const char STORED_VALUES[] = "4321 1 3 90000 120 4 17 2 33 0 6";

class OnlineSubmissionTest : public ::testing::Test {
protected:
    // The service is given the path of the settings file, and its log lines say "absent" or
    // "present", which lets a test see when the file appears between requests. Members are built
    // in the order declared, so folder has to stay ahead of service; it is also destroyed after
    // it.
    OnlineSubmissionTest()
        : service(folder.File("PrefSaver.dat"))
    {
        app.SetSoundPlayer(&sound);
        store = std::make_unique<Preference>(&app, folder.Path());
    }

    void SetUp() override { ASSERT_TRUE(service.IsRunning()) << service.GetError(); }

    // Records the name in the table, as the high-score entry does, then posts.
    bool Post(const char* name)
    {
        scores.GetScoreTable(TYPE)->RecordScore(name, unsigned(Statistics().score), false, false);
        RefPtr<GlorpNet> net;
        net.Own(new GlorpNet(HttpHost("127.0.0.1", service.GetPort())));
        // Returns whether the service took the game; the score is in the table either way.
        return PostScoreOnline(net.Get(), store.get(), &scores, name, TYPE, Statistics(), folder.Path());
    }

    // The account the settings file holds now.
    PlayerData StoredAccount()
    {
        // Reads from disk through a second Preference, so an account held just in the memory of
        // store would not pass.
        Preference reread(&app, folder.Path());
        return reread.GetPlayerData();
    }

    TempFolder folder;
    FakeApplication app;
    RecordingSoundPlayer sound;
    ReferenceService service;
    std::unique_ptr<Preference> store;
    HighScores scores;
};

}  // namespace

TEST_F(OnlineSubmissionTest, AFirstSubmissionStoresTheAccountBeforeTheGameIsSent) {
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Post("Glorp"));
    std::string printed = testing::internal::GetCapturedStdout();

    // Two pairs of requests: a challenge and the account, then a new challenge and the game. The
    // change from "absent" to "present" between the second and third lines shows that the account
    // was saved before the game was sent; a failure while sending the game would not lose it.
    std::vector<std::string> log = service.GetLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "GET /glorp-brixel/challenge.php absent ");
    // 47 is the length of the expected text up to "chalcode="; what follows is the answer to the
    // challenge, which differs between runs.
    EXPECT_EQ(log[1].substr(0, 47), "POST /glorp-brixel/newacct.php absent chalcode=");
    EXPECT_GT(log[1].size(), 47u);  // a real answer, not an empty one
    EXPECT_EQ(log[2], "GET /glorp-brixel/challenge.php present ");
    EXPECT_EQ(log[3].substr(0, 48), "POST /glorp-brixel/newgame.php present chalcode=");

    PlayerData account = StoredAccount();
    EXPECT_EQ(account.user, 1);
    EXPECT_NE(account.pass, 0);
    EXPECT_EQ(service.GetGames(), std::vector<std::string>{std::string("1 Glorp ") + STORED_VALUES});
    // The pass stays in the settings file, which only its owner may read.
    EXPECT_EQ(log[3].find("pass=" + std::to_string(account.pass) + "&"), std::string::npos);
    // The captured output spans the whole post, so diagnostics of the account request are covered
    // too.
    EXPECT_EQ(printed.find(std::to_string(account.pass)), std::string::npos);
    struct stat info;
    ASSERT_EQ(stat(folder.File("PrefSaver.dat").c_str(), &info), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner and
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(OnlineSubmissionTest, AStoredAccountSendsAChallengeAndTheGameOnly) {
    ASSERT_TRUE(Post("First"));
    ASSERT_TRUE(Post("Second"));
    std::vector<std::string> log = service.GetLog();
    // Four requests for the first post and two for the second, which are entries 4 and 5.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[4], "GET /glorp-brixel/challenge.php present ");
    EXPECT_EQ(log[5].substr(0, 30), "POST /glorp-brixel/newgame.php");
    EXPECT_EQ(service.GetGames().size(), 2u);
}

TEST_F(OnlineSubmissionTest, NamesArriveAsTheyWereTyped) {
    // These hold the characters that form encoding gives a meaning to: a bare plus would arrive as
    // a blank, and "&" or "=" would split the field.
    const char* names[] = {"A+B", "two words", "50% & more=", "-x-"};
    for (const char* name : names)
        EXPECT_TRUE(Post(name)) << name;
    std::vector<std::string> expected;
    // User 1 throughout, because the first post creates the account and the others reuse it.
    for (const char* name : names)
        expected.push_back(std::string("1 ") + name + " " + STORED_VALUES);
    EXPECT_EQ(service.GetGames(), expected);
}

TEST_F(OnlineSubmissionTest, TheServiceRefusesAGameWhoseCheckValueDoesNotMatch) {
    ASSERT_TRUE(Post("Glorp"));
    PlayerData account = store->GetPlayerData();
    // Flipping the lowest bit is sure to give a different pass, 6 becoming 7 for example, while
    // the user number stays valid. The refusal thus comes from the check value and not from an
    // unknown user.
    account.pass ^= 1;
    store->SetPlayerData(account);
    EXPECT_FALSE(Post("Glorp"));
    // Still the one game from the first post: the refused one was not stored.
    EXPECT_EQ(service.GetGames().size(), 1u);
}

TEST_F(OnlineSubmissionTest, WithTheServiceStoppedTheScoreIsKeptAndNoAccountIsStored) {
    service.Stop();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Post("Kept"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Your score was not posted online: the score service could not be reached.\n");
    EXPECT_STREQ(POST_ERROR_TITLE, "Error posting score");

    // A fresh table read from the folder shows that the score was saved to disk although the post
    // failed.
    HighScores reread;
    ReadHighScores(&reread, folder.Path());
    EXPECT_STREQ(reread.GetScoreTable(TYPE)->Begin()->name.GetText(), "Kept");
    EXPECT_TRUE(folder.Exists("PrefSaver.dat"));
    // The settings file exists, but user 0 in it means that there is no account, so a later post
    // can ask for one.
    EXPECT_EQ(StoredAccount().user, 0);
}

// The start-up told the player that a high-score file it could not read is
// left as it is: the score still goes online, and the file stays.
TEST_F(OnlineSubmissionTest, AHighScoreFileThatCouldNotBeReadIsNotWrittenOver) {
    // Counts the rounds that ran, not the table's entries, because some are skipped where they do
    // not apply.
    int posted = 0;
    for (const UnreadablePath& unreadable : UNREADABLE_PATHS) {
        if (!Applies(unreadable))
            continue;
        SCOPED_TRACE(unreadable.what);
        std::string path = folder.File("HighScores.dat");
        // Clears what the round before left at the path, be it a file or a directory.
        std::filesystem::remove_all(path);
        ASSERT_TRUE(unreadable.make(path));
        struct stat before;
        // lstat looks at a link itself and not at its target, so a link replaced by a file would
        // be noticed.
        ASSERT_EQ(lstat(path.c_str(), &before), 0);
        scores.ClearScores();
        FileError error;
        ReadHighScores(&scores, folder.Path(), &error);
        // The read has to fail first, or the round would prove nothing about unreadable files.
        ASSERT_TRUE(error.IsSet());

        EXPECT_TRUE(Post("Glorp"));
        EXPECT_EQ(service.GetGames().size(), size_t(++posted));
        struct stat after;
        ASSERT_EQ(lstat(path.c_str(), &after), 0);
        // A new file renamed over the old one would change the inode number; writing in place
        // would most likely change the size.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
    }
}

// Each of the three requests of a first submission waits in vain; the
// player hears of it once, in words of their own.
TEST_F(OnlineSubmissionTest, ASilentServiceIsToldOnceInThePlayersWords) {
    // One silent step for each of the three requests: the connection is taken and no answer
    // follows.
    ScriptedServer silent(std::vector<ScriptedServer::Step>(3, {"", ScriptedServer::SILENT}));
    HttpHost host("127.0.0.1", silent.GetPort());
    // A short idle limit keeps the three waits to well under a second or so in total.
    host.limits.idleMs = 200;
    RefPtr<GlorpNet> net;
    net.Own(new GlorpNet(host));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(PostScoreOnline(net.Get(), store.get(), &scores, "Glorp", TYPE, Statistics(), folder.Path()));
    // Compares the whole of stderr, so a second message for one of the other requests would fail
    // here.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Your score was not posted online: the score service did not answer in time.\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(silent.GetConnectionCount(), 3);
}

TEST(OnlineSubmitModeTest, OnlyAlwaysAndNeverSkipTheQuestion) {
    FakeApplication app;
    RecordingSoundPlayer sound;
    app.SetSoundPlayer(&sound);
    TempFolder folder;
    Preference store(&app, folder.Path());
    // Values outside 0 to 2, such as -1 or 7 from a damaged settings file, fall back to asking, so
    // nothing is sent without the player's word.
    struct Case {
        int setting;
        OnlineSubmitMode mode;
    } cases[] = {
        {0, ONLINE_SUBMIT_ALWAYS}, {1, ONLINE_SUBMIT_ASK_FIRST}, {2, ONLINE_SUBMIT_NEVER},
        {3, ONLINE_SUBMIT_ASK_FIRST}, {-1, ONLINE_SUBMIT_ASK_FIRST}, {7, ONLINE_SUBMIT_ASK_FIRST},
    };
    for (const Case& c : cases) {
        // A changed setting has to be moved to the stored preferences before GetOnlineSubmitMode
        // is asked.
        store.ChangePreferenceVar(PREF_SCORE_SUBMISSION, c.setting);
        store.MoveTemp2StoredPrefs();
        EXPECT_EQ(GetOnlineSubmitMode(store), c.mode) << c.setting;
    }
}

TEST(OnlineSubmissionFaultTest, TheServicesAnswersDecideTheResult) {
    struct Case {
        const char* fault;
        bool taken;
        std::vector<std::string> requests;
    } cases[] = {
        // The account request still goes out, with no answer; the game does not.
        {"no-challenge", false, {"GET /glorp-brixel/challenge.php", "POST /glorp-brixel/newacct.php",
                                 "GET /glorp-brixel/challenge.php"}},
        {"empty-reply", true, {"GET /glorp-brixel/challenge.php", "POST /glorp-brixel/newacct.php",
                               "GET /glorp-brixel/challenge.php", "POST /glorp-brixel/newgame.php"}},
    };
    for (const Case& c : cases) {
        // New objects for each row, so that it starts without an account and with an empty log.
        TempFolder folder;
        FakeApplication app;
        RecordingSoundPlayer sound;
        app.SetSoundPlayer(&sound);
        Preference store(&app, folder.Path());
        HighScores scores;
        ReferenceService service("", c.fault);
        ASSERT_TRUE(service.IsRunning()) << service.GetError();

        RefPtr<GlorpNet> net;
        net.Own(new GlorpNet(HttpHost("127.0.0.1", service.GetPort())));
        EXPECT_EQ(PostScoreOnline(net.Get(), &store, &scores, "Glorp", TYPE, Statistics(), folder.Path()), c.taken)
            << c.fault;
        // Cuts each log line at its second blank, which leaves the method and the path: "GET
        // /glorp-brixel/challenge.php absent " becomes "GET /glorp-brixel/challenge.php".
        std::vector<std::string> requests;
        for (const std::string& line : service.GetLog())
            requests.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
        EXPECT_EQ(requests, c.requests) << c.fault;
        // The stored games must agree with the returned result: one if taken, none if not.
        EXPECT_EQ(service.GetGames().size(), c.taken ? 1u : 0u) << c.fault;
    }
}
