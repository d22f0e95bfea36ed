/*
 * Watches reference counting from outside through two numbers: the live count, read by CountOf,
 * and a death counter that the test objects' destructors raise. The RefPtr tests create an object
 * with Own or MakeRef, then copy, assign, move or clear pointers and compare these numbers. The
 * remaining tests use the thread-safe counter from two threads and check that a semaphore counts
 * and wakes a waiter. Death counters are declared before the pointers, so they still exist when a
 * pointer leaving scope runs a destructor that writes to them.
 */
#include "util/RefPtr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "util/RefCounter.h"
#include "util/RefCounterTS.h"
#include "util/Semaphore.h"

namespace {

class Tracked : public RefCounter {
public:
    explicit Tracked(int* deaths) : m_deaths(deaths) {}
    RefPtr<Tracked> child;

protected:
    // Being protected, it stops a test from deleting a Tracked directly or placing one on the
    // stack, so its life ends through Release.
    ~Tracked() override { ++*m_deaths; }

private:
    int* m_deaths;
};

class DerivedTracked final : public Tracked {
public:
    using Tracked::Tracked;
};

// Two counted interfaces on one object, as the handler interfaces are.
class InputSide : public virtual RefCounter {};
class DrawSide : public virtual RefCounter {};
// Virtual inheritance leaves a single RefCounter inside the object, so a reference taken through
// either interface changes the same count.
class BothSides final : public InputSide, public DrawSide {
public:
    explicit BothSides(int* deaths) : m_deaths(deaths) {}
    ~BothSides() override { ++*m_deaths; }

private:
    int* m_deaths;
};

class SharedTracked final : public RefCounterTS {
public:
    explicit SharedTracked(std::atomic<int>* deaths) : m_deaths(deaths) {}
    ~SharedTracked() override { ++*m_deaths; }

private:
    std::atomic<int>* m_deaths;
};

// Works because Retain returns the new count: with two holders it returns 3, so the result is 2,
// and Release restores the balance. The object must be non-null and already held, or that Release
// would delete it.
template <class T>
int CountOf(T* object)
{
    int count = object->Retain() - 1;
    object->Release();
    return count;
}

TEST(RefPtrTest, OwnAdoptsTheFirstReferenceAndTheLastReleaseDeletes)
{
    int deaths = 0;
    {
        RefPtr<Tracked> owner;
        // A new object starts with a count of 1 and Own takes that reference over; retaining again
        // would give 2 and the object would outlive its owner.
        owner.Own(new Tracked(&deaths));
        EXPECT_EQ(CountOf(owner.Get()), 1);
        {
            RefPtr<Tracked> copy(owner);
            EXPECT_EQ(CountOf(owner.Get()), 2);
            EXPECT_TRUE(copy == owner);
        }
        EXPECT_EQ(CountOf(owner.Get()), 1);
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(RefPtrTest, MakeRefHoldsTheOnlyReference)
{
    int deaths = 0;
    RefPtr<Tracked> made = MakeRef<Tracked>(&deaths);
    ASSERT_TRUE(made);
    EXPECT_EQ(CountOf(made.Get()), 1);
    made = nullptr;
    EXPECT_FALSE(made);
    EXPECT_EQ(deaths, 1);
}

TEST(RefPtrTest, AssigningTheHeldObjectNeitherRetainsNorReleases)
{
    int deaths = 0;
    RefPtr<Tracked> held = MakeRef<Tracked>(&deaths);
    Tracked* plain = held.Get();
    held = plain;
    EXPECT_EQ(CountOf(plain), 1);
    RefPtr<Tracked>& alias = held;
    held = alias;
    EXPECT_EQ(CountOf(plain), 1);
    RefPtr<Tracked> second(held);
    // Here two different RefPtr objects hold one target, so comparing the addresses of the
    // pointers would not reveal that nothing changes.
    held = second;
    EXPECT_EQ(CountOf(plain), 2);
    EXPECT_EQ(deaths, 0);
}

TEST(RefPtrTest, AssignmentRetainsTheNewObjectBeforeReleasingTheOldOneThatOwnsIt)
{
    int deaths = 0;
    RefPtr<Tracked> p = MakeRef<Tracked>(&deaths);
    p->child = MakeRef<Tracked>(&deaths);
    // The right side lives inside the object being released. The child's count goes from 1 to 2,
    // then back to 1 when the parent dies.
    p = p->child;  // the parent dies here and with it its reference to the child
    EXPECT_EQ(deaths, 1);
    ASSERT_TRUE(p);
    EXPECT_EQ(CountOf(p.Get()), 1);
    p = nullptr;
    EXPECT_EQ(deaths, 2);
}

TEST(RefPtrTest, MovesTransferTheReference)
{
    int deaths = 0;
    RefPtr<Tracked> source = MakeRef<Tracked>(&deaths);
    Tracked* plain = source.Get();
    RefPtr<Tracked> target(std::move(source));
    EXPECT_FALSE(source);  // NOLINT: checking the moved-from state
    EXPECT_EQ(target.Get(), plain);
    EXPECT_EQ(CountOf(plain), 1);
    RefPtr<Tracked> other = MakeRef<Tracked>(&deaths);
    // The object that other held before loses its only reference and dies, while the moved one
    // stays at 1.
    other = std::move(target);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(other.Get(), plain);
    EXPECT_EQ(CountOf(plain), 1);
}

TEST(RefPtrTest, DerivedPointersConvertToTheirBase)
{
    int deaths = 0;
    RefPtr<Tracked> base = MakeRef<DerivedTracked>(&deaths);
    RefPtr<DerivedTracked> derived = MakeRef<DerivedTracked>(&deaths);
    base = derived;
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(CountOf(derived.Get()), 2);
    EXPECT_TRUE(base == derived.Get());
}

TEST(RefPtrTest, OneObjectWithTwoCountedInterfacesHasOneCount)
{
    int deaths = 0;
    RefPtr<BothSides> object = MakeRef<BothSides>(&deaths);
    // Construction from a plain pointer retains, unlike Own, so the three pointers add up to 3.
    RefPtr<InputSide> input(object.Get());
    RefPtr<DrawSide> draw(object.Get());
    EXPECT_EQ(CountOf(object.Get()), 3);
    object = nullptr;
    input = nullptr;
    EXPECT_EQ(deaths, 0);
    draw = nullptr;
    EXPECT_EQ(deaths, 1);
}

TEST(RefPtrTest, NullPointersAreSafeEverywhere)
{
    RefPtr<Tracked> empty;
    RefPtr<Tracked> copy(empty);
    copy = empty;
    copy = static_cast<Tracked*>(nullptr);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(copy == nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
}

TEST(RefCounterTSTest, RetainAndReleaseFromTwoThreadsKeepTheCount)
{
    std::atomic<int> deaths{0};
    // This first reference stays held during the churn, so the count cannot reach 0 inside a
    // thread.
    SharedTracked* object = new SharedTracked(&deaths);
    auto churn = [object] {
        for (int i = 0; i < 100000; ++i) {
            object->Retain();
            object->Release();
        }
    };
    std::thread first(churn);
    std::thread second(churn);
    first.join();
    second.join();
    EXPECT_EQ(deaths.load(), 0);
    // A result of 2 shows that all the pairs cancelled out and left exactly the first reference.
    EXPECT_EQ(object->Retain(), 2);
    EXPECT_EQ(object->Release(), 1);
    EXPECT_EQ(object->Release(), 0);
    EXPECT_EQ(deaths.load(), 1);
}

TEST(RefCounterTSTest, RefPtrCountsThreadSafeObjects)
{
    std::atomic<int> deaths{0};
    {
        RefPtr<SharedTracked> owner = MakeRef<SharedTracked>(&deaths);
        RefPtr<SharedTracked> copy = owner;
        EXPECT_EQ(CountOf(owner.Get()), 2);
    }
    EXPECT_EQ(deaths.load(), 1);
}

TEST(SemaphoreTest, CountsWaitsAndPosts)
{
    Semaphore semaphore(2);
    EXPECT_EQ(semaphore.Value(), 2u);
    // Neither call blocks, as the value starts at 2; a third would hang the test.
    semaphore.Wait();
    semaphore.Wait();
    EXPECT_EQ(semaphore.Value(), 0u);
    semaphore.Post();
    EXPECT_EQ(semaphore.Value(), 1u);
}

TEST(SemaphoreTest, PostWakesAWaitingThread)
{
    Semaphore ready(0);
    Semaphore done(0);
    std::atomic<bool> passed{false};
    std::thread waiter([&] {
        ready.Wait();
        passed = true;
        done.Post();
    });
    // This holds however the threads are scheduled, since the waiter cannot pass ready before the
    // Post below.
    EXPECT_FALSE(passed.load());
    ready.Post();
    done.Wait();
    waiter.join();
    EXPECT_TRUE(passed.load());
}

}  // namespace
