// The loader over a real test package, with decoders that need no renderer
// or sound device (TestAssets.h).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TestAssets.h"
#include "app/FakeApplication.h"
#include "asset/AssetGroup.h"
#include "asset/AssetIO.h"
#include "asset/AssetLoader.h"
#include "asset/LoaderFixtures.h"

namespace {

using namespace fixture;
using Events = std::vector<std::string>;

class AssetLoaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Fatal failures must only print their line, never wait at an alert.
        unsetenv("DISPLAY");
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    void SetUp() override
    {
        m_app.SetResourceFolder(LOADER_RESOURCES "/");
        m_loader = new AssetLoader(&m_app);
        m_images = MakeRef<TestDecoder>(ASSET_IMAGE);
        m_loader->RegisterFileLoader("tst", m_images.Get());
    }

    void TearDown() override
    {
        for (AssetGroup* group : m_groups) {
            delete group;
        }
        delete m_loader;
        EXPECT_EQ(TestImage::s_live, 0);
        EXPECT_EQ(TestSound::s_live, 0);
    }

    AssetGroup* Group(std::initializer_list<const char*> paths)
    {
        AssetGroup* group = m_loader->CreateGroup();
        for (const char* path : paths) {
            group->Add(path, AssetGroup::PACKAGE_MEMBER);
        }
        m_groups.push_back(group);
        return group;
    }

    void Load(AssetGroup* group, AssetLoadHandler* handler = nullptr)
    {
        m_loader->LoadGroup(group, handler);
        m_loader->WaitForLoad(group);
    }

    int Handle(const char* path) { return m_loader->GenerateHandle(path); }

    // A group of one image whose decode the loading thread has begun and
    // now waits at the gate to finish.
    AssetGroup* StartGatedLoad(const char* path, AssetLoadHandler* handler)
    {
        m_images->SetGated(true);
        AssetGroup* group = Group({path});
        m_loader->LoadGroup(group, handler);
        m_images->WaitUntilBlocked();
        return group;
    }

    // Finishes frames until the handler has seen `count` events; gives up
    // after a few seconds rather than hang a broken build.
    void FinalizeUntil(const RecordingHandler& handler, size_t count)
    {
        for (int frame = 0; frame < 5000 && handler.events.size() < count; ++frame) {
            m_loader->FinalizeAssets();
            usleep(1000);
        }
    }

    FakeApplication m_app;
    AssetLoader* m_loader = nullptr;
    RefPtr<TestDecoder> m_images;
    std::vector<AssetGroup*> m_groups;
};

TEST_F(AssetLoaderTest, GroupLoadsOnTheThreadWithProgressInEntryOrder)
{
    AssetGroup* group = Group({LOADER_A, LOADER_SOUND, LOADER_B, LOADER_C});
    // Newest first: the walk, and so the progress indexes, follow that order.
    std::vector<std::string> order;
    for (auto it = group->GetBegin(); it != group->GetEnd(); ++it) {
        order.push_back(it->path.GetText());
    }
    EXPECT_EQ(order, (std::vector<std::string>{LOADER_C, LOADER_B, LOADER_SOUND, LOADER_A}));

    RefPtr<RecordingHandler> handler = MakeRef<RecordingHandler>();
    Load(group, handler.Get());
    EXPECT_EQ(handler->events, (Events{"progress 1", "progress 2", "progress 3", "progress 4", "loaded"}));
    EXPECT_TRUE(group->IsLoaded());
    EXPECT_EQ(m_images->GetDecodeCount(), 4);

    Image* c = m_loader->GetImage(Handle(LOADER_C));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetWidth(), 3);
    EXPECT_EQ(static_cast<TestImage*>(c)->GetLoadedCalls(), 1);
    EXPECT_EQ(c->GetAssetHandle(), Handle(LOADER_C));
    EXPECT_NE(m_loader->GetSound(Handle(LOADER_SOUND)), nullptr);
    // Each kind only through its own getter.
    EXPECT_EQ(m_loader->GetImage(Handle(LOADER_SOUND)), nullptr);
    EXPECT_EQ(m_loader->GetSound(Handle(LOADER_A)), nullptr);

    m_loader->UnloadGroup(group);
    EXPECT_FALSE(group->IsLoaded());
    EXPECT_EQ(m_loader->GetImage(Handle(LOADER_C)), nullptr);
    EXPECT_EQ(TestImage::s_live, 0);
    EXPECT_EQ(TestSound::s_live, 0);
}

TEST_F(AssetLoaderTest, HandlesFollowThePathTextAlone)
{
    int a = Handle(LOADER_A);
    EXPECT_GE(a, 1);
    AssetGroup* group = Group({});
    EXPECT_EQ(group->Add(LOADER_A, AssetGroup::DISK_FILE), a);
    EXPECT_EQ(group->Add(LOADER_A, AssetGroup::PACKAGE_MEMBER), a);
    EXPECT_EQ(group->GetAssetCount(), 2);
    group->Remove(LOADER_A);
    group->Remove("not there");
    EXPECT_EQ(group->GetAssetCount(), 1);
    EXPECT_EQ(Handle(LOADER_A), a);
    int b = Handle(LOADER_B);
    EXPECT_NE(b, a);
    EXPECT_EQ(Handle(LOADER_B), b);
}

TEST_F(AssetLoaderTest, SharedFileIsCountedOncePerGroupAndFreedWithTheLastGroup)
{
    AssetGroup* first = Group({LOADER_A, LOADER_B});
    AssetGroup* second = Group({LOADER_A});
    Load(first);
    Image* shared = m_loader->GetImage(Handle(LOADER_A));
    ASSERT_NE(shared, nullptr);

    RefPtr<RecordingHandler> handler = MakeRef<RecordingHandler>();
    Load(second, handler.Get());
    // Already in the table: shared, not decoded again.
    EXPECT_EQ(m_images->GetDecodeCount(), 2);
    EXPECT_EQ(handler->events, (Events{"progress 1", "loaded"}));
    EXPECT_EQ(m_loader->GetImage(Handle(LOADER_A)), shared);

    m_loader->UnloadGroup(first);
    EXPECT_EQ(m_loader->GetImage(Handle(LOADER_A)), shared);
    EXPECT_EQ(m_loader->GetImage(Handle(LOADER_B)), nullptr);
    m_loader->UnloadGroup(second);
    EXPECT_EQ(m_loader->GetImage(Handle(LOADER_A)), nullptr);
    EXPECT_EQ(TestImage::s_live, 0);

    // Unloaded groups load again, decoding afresh.
    Load(second);
    EXPECT_NE(m_loader->GetImage(Handle(LOADER_A)), nullptr);
    EXPECT_EQ(m_images->GetDecodeCount(), 3);
}

// Before a copy is finished nothing is in the table, so groups loaded in one
// frame decode their common path each; both copies are counted.
TEST_F(AssetLoaderTest, GroupsSharingAPathInOneFrameDecodeItTwice)
{
    m_images->SetGated(true);
    AssetGroup* first = Group({LOADER_A});
    AssetGroup* second = Group({LOADER_A});
    m_loader->LoadGroup(first, nullptr);
    m_loader->LoadGroup(second, nullptr);
    // The second decode starts before this thread finishes anything: waiting
    // first could put the first copy in the table before the loading thread
    // looks for it.
    m_images->WaitUntilBlocked();
    m_images->OpenGate();
    EXPECT_TRUE(m_images->WaitUntilBlockedFor(10000)) << "the second group shared the unfinished copy";
    m_images->SetGated(false);
    m_images->OpenGate();
    m_loader->WaitForLoad(second);
    EXPECT_TRUE(first->IsLoaded());
    EXPECT_EQ(m_images->GetDecodeCount(), 2);
    m_loader->UnloadGroup(first);
    EXPECT_NE(m_loader->GetImage(Handle(LOADER_A)), nullptr);
    m_loader->UnloadGroup(second);
    EXPECT_EQ(m_loader->GetImage(Handle(LOADER_A)), nullptr);
}

TEST_F(AssetLoaderTest, PathAddedTwiceCountsTwice)
{
    AssetGroup* group = Group({LOADER_A, LOADER_A});
    AssetGroup* other = Group({LOADER_A});
    Load(group);
    Load(other);
    m_loader->UnloadGroup(group);
    // Both of the group's entries were released, the other group's remains.
    EXPECT_NE(m_loader->GetImage(Handle(LOADER_A)), nullptr);
    m_loader->UnloadGroup(other);
    EXPECT_EQ(m_loader->GetImage(Handle(LOADER_A)), nullptr);
}

TEST_F(AssetLoaderTest, FailuresGoToTheHandlerAndTheGroupStillCompletes)
{
    RefPtr<TestDecoder> upper = MakeRef<TestDecoder>(ASSET_IMAGE);
    m_loader->RegisterFileLoader("TSTX", upper.Get());  // not the extension of UPPER.TST
    char missingFile[] = "/tmp/glorp-no-such-file.XXXXXX";
    int fd = mkstemp(missingFile);
    close(fd);
    unlink(missingFile);
    // Opened the plain way, a FIFO would hold the loading thread until a
    // writer came.
    char fifoFolder[] = "/tmp/glorp-fifo-asset.XXXXXX";
    ASSERT_NE(mkdtemp(fifoFolder), nullptr);
    std::string fifoFile = std::string(fifoFolder) + "/piece.tst";
    ASSERT_EQ(mkfifo(fifoFile.c_str(), 0644), 0);
    alarm(20);

    struct Failure {
        const char* path;
        AssetGroup::PathType type;
    };
    const Failure failures[] = {
        {LOADER_MISSING, AssetGroup::PACKAGE_MEMBER},      // no such member
        {LOADER_BAD, AssetGroup::PACKAGE_MEMBER},          // the decoder's own error
        {LOADER_OOM, AssetGroup::PACKAGE_MEMBER},          // std::bad_alloc
        {LOADER_ODD, AssetGroup::PACKAGE_MEMBER},          // something else thrown
        {LOADER_NULL, AssetGroup::PACKAGE_MEMBER},         // no asset and no error
        {LOADER_NO_EXTENSION, AssetGroup::PACKAGE_MEMBER}, // no decoder
        {LOADER_UPPER, AssetGroup::PACKAGE_MEMBER},        // extensions match case
        {missingFile, AssetGroup::DISK_FILE},              // a file that does not open
        {fifoFile.c_str(), AssetGroup::DISK_FILE},         // no regular file
        {"Loader", AssetGroup::PACKAGE_MEMBER},            // not even a name with a dot
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.path);
        AssetGroup* group = m_loader->CreateGroup();
        m_groups.push_back(group);
        group->Add(LOADER_A, AssetGroup::PACKAGE_MEMBER);
        group->Add(failure.path, failure.type);
        RefPtr<RecordingHandler> handler = MakeRef<RecordingHandler>();
        Load(group, handler.Get());
        EXPECT_EQ(handler->events,
                  (Events{std::string("fail ") + failure.path, "progress 1", "progress 2", "loaded"}));
        EXPECT_TRUE(group->IsLoaded());
        EXPECT_EQ(m_loader->GetImage(Handle(failure.path)), nullptr);
        EXPECT_NE(m_loader->GetImage(Handle(LOADER_A)), nullptr);
        m_loader->UnloadGroup(group);
        EXPECT_EQ(m_loader->GetImage(Handle(LOADER_A)), nullptr);
    }
    EXPECT_EQ(upper->GetDecodeCount(), 0);
    alarm(0);
    unlink(fifoFile.c_str());
    rmdir(fifoFolder);
}

TEST_F(AssetLoaderTest, DiskFilesLoadByTheirPath)
{
    char path[] = "/tmp/glorp-disk-asset.XXXXXX.tst";
    int fd = mkstemps(path, 4);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "12345", 5), 5);
    close(fd);
    AssetGroup* group = m_loader->CreateGroup();
    m_groups.push_back(group);
    int handle = group->Add(path, AssetGroup::DISK_FILE);
    Load(group);
    Image* image = m_loader->GetImage(handle);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 5);
    unlink(path);
}

TEST_F(AssetLoaderTest, EmptyGroupCompletesWithoutProgress)
{
    AssetGroup* group = Group({});
    RefPtr<RecordingHandler> handler = MakeRef<RecordingHandler>();
    Load(group, handler.Get());
    EXPECT_EQ(handler->events, (Events{"loaded"}));
    EXPECT_TRUE(group->IsLoaded());
}

TEST_F(AssetLoaderTest, WaitingNeedsNoSignalForLoadedOrUnqueuedGroups)
{
    AssetGroup* group = Group({LOADER_A});
    // Never queued: nothing would wake a waiter, so it returns at once.
    m_loader->WaitForLoad(group);
    EXPECT_FALSE(group->IsLoaded());
    Load(group);
    m_loader->WaitForLoad(group);
    EXPECT_TRUE(group->IsLoaded());
}

TEST_F(AssetLoaderTest, UnloadDuringTheLoadTakesEffectAfterOnGroupLoaded)
{
    m_images->SetGated(true);
    AssetGroup* group = Group({LOADER_A, LOADER_B});
    RefPtr<RecordingHandler> handler = MakeRef<RecordingHandler>();
    m_loader->LoadGroup(group, handler.Get());
    m_images->WaitUntilBlocked();
    m_loader->UnloadGroup(group);
    m_images->OpenGate();
    m_images->OpenGate();
    m_loader->WaitForLoad(group);
    // Loaded just for the callback, then unloaded with its assets released.
    EXPECT_EQ(handler->events, (Events{"progress 1", "progress 2", "loaded"}));
    EXPECT_FALSE(group->IsLoaded());
    EXPECT_EQ(m_loader->GetImage(Handle(LOADER_A)), nullptr);
    EXPECT_EQ(TestImage::s_live, 0);
}

TEST_F(AssetLoaderTest, LoadingAQueuedOrLoadedGroupAgainOnlyReportsItLoaded)
{
    m_images->SetGated(true);
    AssetGroup* group = Group({LOADER_A, LOADER_B});
    RefPtr<RecordingHandler> first = MakeRef<RecordingHandler>();
    RefPtr<RecordingHandler> second = MakeRef<RecordingHandler>();
    m_loader->LoadGroup(group, first.Get());
    m_loader->LoadGroup(group, second.Get());
    m_images->OpenGate();
    m_images->OpenGate();
    m_loader->WaitForLoad(group);
    m_images->SetGated(false);
    // The second request completes after the first, without walking again.
    FinalizeUntil(*second, 1);
    EXPECT_EQ(first->events, (Events{"progress 1", "progress 2", "loaded"}));
    EXPECT_EQ(second->events, (Events{"loaded"}));
    EXPECT_EQ(m_images->GetDecodeCount(), 2);

    RefPtr<RecordingHandler> third = MakeRef<RecordingHandler>();
    m_loader->LoadGroup(group, third.Get());
    FinalizeUntil(*third, 1);
    EXPECT_EQ(third->events, (Events{"loaded"}));
    EXPECT_EQ(m_images->GetDecodeCount(), 2);
    // Counted once: one unload frees everything.
    m_loader->UnloadGroup(group);
    EXPECT_EQ(m_loader->GetImage(Handle(LOADER_A)), nullptr);
    EXPECT_EQ(TestImage::s_live, 0);
}

TEST_F(AssetLoaderTest, DestroyingAGroupWhileItLoadsWaitsForTheLoad)
{
    m_images->SetGated(true);
    AssetGroup* running = m_loader->CreateGroup();
    running->Add(LOADER_A, AssetGroup::PACKAGE_MEMBER);
    AssetGroup* queued = m_loader->CreateGroup();
    queued->Add(LOADER_B, AssetGroup::PACKAGE_MEMBER);
    RefPtr<RecordingHandler> handler = MakeRef<RecordingHandler>();
    m_loader->LoadGroup(running, handler.Get());
    m_loader->LoadGroup(queued, nullptr);
    m_images->WaitUntilBlocked();
    std::thread releaser([this] {
        m_images->OpenGate();
        m_images->WaitUntilBlocked();
        m_images->OpenGate();
    });
    delete queued;   // waits behind the running group, then for its own load
    delete running;  // already complete by now
    releaser.join();
    EXPECT_EQ(handler->events, (Events{"progress 1", "loaded"}));
    EXPECT_EQ(m_loader->GetImage(Handle(LOADER_A)), nullptr);
    EXPECT_EQ(m_loader->GetImage(Handle(LOADER_B)), nullptr);
    EXPECT_EQ(TestImage::s_live, 0);

    // The loader goes on working.
    m_images->SetGated(false);
    AssetGroup* after = Group({LOADER_C});
    Load(after);
    EXPECT_NE(m_loader->GetImage(Handle(LOADER_C)), nullptr);
}

TEST_F(AssetLoaderTest, GroupDestroyedInItsOwnOnGroupLoaded)
{
    AssetGroup* group = m_loader->CreateGroup();
    group->Add(LOADER_A, AssetGroup::PACKAGE_MEMBER);
    RefPtr<RecordingHandler> handler = MakeRef<RecordingHandler>();
    handler->onLoaded = [](AssetGroup* g) { delete g; };
    m_images->SetGated(true);
    m_loader->LoadGroup(group, handler.Get());
    m_images->WaitUntilBlocked();
    m_loader->UnloadGroup(group);  // the loader must not unload it after the callback deleted it
    m_images->OpenGate();
    FinalizeUntil(*handler, 2);
    EXPECT_EQ(handler->events, (Events{"progress 1", "loaded"}));
    EXPECT_EQ(TestImage::s_live, 0);
}

TEST_F(AssetLoaderTest, ShutdownFinishesTheCurrentRequestAndDropsTheQueue)
{
    RefPtr<RecordingHandler> currentHandler = MakeRef<RecordingHandler>();
    RefPtr<RecordingHandler> queuedHandler = MakeRef<RecordingHandler>();
    AssetGroup* current = StartGatedLoad(LOADER_A, currentHandler.Get());
    AssetGroup* queued = Group({LOADER_B});
    m_loader->LoadGroup(queued, queuedHandler.Get());
    // The current decode may only go on once shutdown has begun, or the
    // thread would rightly take the queued group next.
    std::thread releaser([this] {
        while (!m_loader->IsShuttingDown()) {
            std::this_thread::yield();
        }
        m_images->OpenGate();
    });
    m_loader->Shutdown();
    releaser.join();
    EXPECT_EQ(currentHandler->events, (Events{"progress 1", "loaded"}));
    EXPECT_EQ(queuedHandler->events, Events{});
    EXPECT_FALSE(queued->IsLoaded());
    EXPECT_FALSE(queued->IsPending());
    // Loads after the end are not queued, and nothing waits for them.
    m_loader->LoadGroup(queued, queuedHandler.Get());
    m_loader->WaitForLoad(queued);
    EXPECT_EQ(queuedHandler->events, Events{});
    m_loader->UnloadGroup(current);
}

// A decode that starts while requests are held is a fault; the bounded
// waits below only give a broken loader the time to make one.
TEST_F(AssetLoaderTest, HeldRequestsStartOnlyOnRelease)
{
    RefPtr<RecordingHandler> currentHandler = MakeRef<RecordingHandler>();
    RefPtr<RecordingHandler> heldHandler = MakeRef<RecordingHandler>();
    AssetGroup* current = StartGatedLoad(LOADER_A, currentHandler.Get());
    // The request the thread is on goes on through the hold.
    m_loader->HoldRequests();
    AssetGroup* held = Group({LOADER_B});
    m_loader->LoadGroup(held, heldHandler.Get());
    m_images->OpenGate();
    FinalizeUntil(*currentHandler, 2);
    EXPECT_EQ(currentHandler->events, (Events{"progress 1", "loaded"}));
    EXPECT_FALSE(m_images->WaitUntilBlockedFor(50));
    EXPECT_TRUE(held->IsPending());

    m_loader->ReleaseRequests();
    EXPECT_TRUE(m_images->WaitUntilBlockedFor(5000));
    m_images->OpenGate();
    m_loader->WaitForLoad(held);
    EXPECT_EQ(heldHandler->events, (Events{"progress 1", "loaded"}));
    m_loader->UnloadGroup(current);
    m_loader->UnloadGroup(held);
}

TEST_F(AssetLoaderTest, WaitingForAHeldGroupLiftsTheHold)
{
    AssetGroup* first = Group({LOADER_A});
    AssetGroup* second = Group({LOADER_B});
    m_loader->HoldRequests();
    m_loader->LoadGroup(first, nullptr);
    m_loader->LoadGroup(second, nullptr);
    // Would wait for ever if the held requests stayed held.
    m_loader->WaitForLoad(second);
    EXPECT_TRUE(first->IsLoaded());
    EXPECT_TRUE(second->IsLoaded());
    // Lifted for good: a later group loads without a release.
    AssetGroup* later = Group({LOADER_C});
    Load(later);
    EXPECT_TRUE(later->IsLoaded());
    for (AssetGroup* group : {first, second, later}) {
        m_loader->UnloadGroup(group);
    }
}

TEST_F(AssetLoaderTest, PackageMembersOutsideGroups)
{
    RefPtr<AssetIO> stream;
    stream.Own(m_loader->GetPackageAsset(LOADER_C));
    ASSERT_TRUE(stream);
    char bytes[4] = {};
    EXPECT_EQ(stream->Read(bytes, 1, 4), 3);
    EXPECT_STREQ(bytes, "ccc");
    stream.Own(m_loader->GetPackageAsset(LOADER_MISSING));
    EXPECT_FALSE(stream);
}

const std::string LOAD_ERROR_LINE_START = "Asset Load Error: Glorp Brixel could not load the required asset '";
const std::string LOAD_ERROR_LINE_END = "'.\nIf the problem persists, please re-install Glorp Brixel.\n";

TEST_F(AssetLoaderTest, FailureWithoutAHandlerTakingItEndsTheProgram)
{
    struct Case {
        const char* name;
        const char* path;
        bool withHandler;  // a handler that keeps the fatal default
    };
    const Case cases[] = {
        {"missing member, no handler", LOADER_MISSING, false},
        {"undecodable member, no handler", LOADER_BAD, false},
        {"missing member, default handler", LOADER_MISSING, true},
        {"no decoder, default handler", LOADER_NO_EXTENSION, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetGroup* group = Group({LOADER_A, c.path});
        RefPtr<RecordingHandler> handler = MakeRef<RecordingHandler>(true);
        EXPECT_EXIT(Load(group, c.withHandler ? handler.Get() : nullptr), ::testing::ExitedWithCode(1),
                    LOAD_ERROR_LINE_START + c.path + LOAD_ERROR_LINE_END);
    }
}

TEST_F(AssetLoaderTest, EntriesOfALoadedGroupCannotChange)
{
    AssetGroup* group = Group({LOADER_A});
    Load(group);
    EXPECT_DEATH(group->Add(LOADER_B, AssetGroup::PACKAGE_MEMBER), "");
    EXPECT_DEATH(group->Remove(LOADER_A), "");
}

}  // namespace
