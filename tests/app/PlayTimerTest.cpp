/*
 * Checks the play timer against a fake application whose clock the tests set and advance by hand,
 * in milliseconds. The fixture passes its own application to PlayTimer::Init before it fetches the
 * shared instance, so each test's timer reads that test's clock. The tests cover no limit, a
 * running countdown, a forced expiry and a reset.
 */
#include <gtest/gtest.h>

#include "app/FakeApplication.h"
#include "app/PlayTimer.h"

namespace {

class PlayTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_app.SetTime(123456);
        PlayTimer::Init(&m_app);
        m_timer = PlayTimer::GetInstance();
        m_timer->SetExpiredText("Last Game");
    }

    FakeApplication m_app;
    PlayTimer* m_timer = nullptr;
};

TEST_F(PlayTimerTest, StartsWithNoLimit)
{
    EXPECT_FALSE(m_timer->IsSet());
    EXPECT_FALSE(m_timer->IsExpired());
    m_app.AdvanceTime(1000000);
    EXPECT_FALSE(m_timer->IsExpired());
}

TEST_F(PlayTimerTest, CountdownTimeLeft)
{
    struct Case {
        int minutes;
        unsigned int elapsed;
        const char* text;
        unsigned int left;
        bool expired;
    } const cases[] = {
        {5, 61000, "0:03:59", 239000, false},
        {60, 0, "1:00:00", 3600000, false},
        {60, 1, "0:59:59", 3599999, false},
        {66, 51000, "1:05:09", 3909000, false},
        {15, 14 * 60000 + 50500, "0:00:09", 9500, false},
        {1, 59999, "0:00:00", 1, false},
        {1, 60000, "Last Game", 0, true},  // the deadline itself counts as passed
        {1, 90000, "Last Game", 0, true},
        {600, 0, "10:00:00", 36000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        SCOPED_TRACE(c.elapsed);
        // The clock goes back to 5000 for each row, and SetCountdown replaces the previous limit
        // without a Reset. The 600-minute row follows an expired one and must be running again.
        // Partial seconds are cut off: 9500 ms left reads as 0:00:09.
        m_app.SetTime(5000);
        m_timer->SetCountdown(c.minutes);
        m_app.AdvanceTime(c.elapsed);
        EXPECT_TRUE(m_timer->IsSet());
        EXPECT_STREQ(m_timer->GetTimeLeftFormatted().GetText(), c.text);
        EXPECT_EQ(m_timer->GetTimeLeft(), c.left);
        EXPECT_EQ(m_timer->IsExpired(), c.expired);
    }
}

TEST_F(PlayTimerTest, ExpireAndReset)
{
    m_timer->SetCountdown(30);
    // Expiry is forced with all 30 minutes left: the limit stays set, but nothing remains of it.
    m_timer->Expire();
    EXPECT_TRUE(m_timer->IsSet());
    EXPECT_TRUE(m_timer->IsExpired());
    EXPECT_EQ(m_timer->GetTimeLeft(), 0u);
    EXPECT_STREQ(m_timer->GetTimeLeftFormatted().GetText(), "Last Game");

    m_timer->Reset();
    EXPECT_FALSE(m_timer->IsSet());
    EXPECT_FALSE(m_timer->IsExpired());

    // A new limit after a reset counts from now.
    m_app.AdvanceTime(7000);
    m_timer->SetCountdown(5);
    EXPECT_FALSE(m_timer->IsExpired());
    EXPECT_STREQ(m_timer->GetTimeLeftFormatted().GetText(), "0:05:00");
}

}  // namespace
