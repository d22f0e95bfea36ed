/*
 * Moves each load request from the main thread to the loading thread and back. LoadGroup queues a
 * request and signals; the loading thread walks the group, queues one record per entry and then
 * the request itself; FinalizeAssets drains both queues on the main thread, where textures, audio
 * buffers and callbacks belong. The asset table is shared by both threads and counts one use per
 * group entry. No lock is held while decoding, and the result and table locks are released before
 * callbacks run. Shutdown joins the thread before it drains what is left.
 */
#include "asset/AssetLoader.h"

#include <unistd.h>

#include <cstdio>

#include <SDL_thread.h>

#include "app/Application.h"
#include "asset/Asset.h"
#include "asset/FileAssetIO.h"
#include "asset/FileLoaderError.h"
#include "asset/PackageFile.h"
#include "graphics/Image.h"
#include "sound/Sound.h"
#include "util/DataFile.h"
#include "util/Platform.h"
#include "util/Verify.h"

namespace {

const char* const PACKAGE_NAME = "Glorp.gpk";
const char* const LOAD_ERROR_TITLE = "Asset Load Error";

}  // namespace

AssetLoader::AssetLoader(Application* application)
    : m_application(application), m_packagePath(application->GetAbsolutePath(PACKAGE_NAME))
{
    // Started in the body, when every member is built: the thread reads m_packagePath and posts
    // m_packageChecked straight away.
    m_thread = SDL_CreateThread(&AssetLoader::RunLoadingAsset, this);
    VERIFY(m_thread != nullptr);
}

void AssetLoader::WaitForPackage()
{
    // The flag only spares later calls the semaphore. Each waiter puts back the one count it took,
    // so the count is 1 again for whoever comes next.
    if (!m_packageKnown) {
        // One check, any number of waiters (the loading thread's decoders
        // read members too): the signal is passed on to the next.
        m_packageChecked.Wait();
        m_packageChecked.Post();
        m_packageKnown = true;
    }
    if (!m_package) {
        // Only the main thread gets here: the loading thread ended after
        // its check, and the alert runs alone.
        if (m_thread != nullptr) {
            SDL_WaitThread(m_thread, nullptr);
            m_thread = nullptr;
        }
        PackageFile::Fail(static_cast<PackageFile::Problem>(m_packageProblem));
    }
}

AssetLoader::~AssetLoader()
{
    Shutdown();
}

void AssetLoader::RegisterFileLoader(SString extension, FileLoader* loader)
{
    // The table has no lock and Decode reads it on the loading thread, so a registration during a
    // load would race with that lookup.
    m_decoders[extension] = loader;
}

AssetGroup* AssetLoader::CreateGroup()
{
    return new AssetGroup(this);
}

void AssetLoader::LoadGroup(AssetGroup* group, AssetLoadHandler* handler)
{
    // A new load cancels an unload that was asked for while an earlier one was under way.
    group->SetUnloadOnFinalize(false);
    if (m_thread == nullptr) {
        return;  // shut down: nothing would ever complete the request
    }
    AssetGroupParameters request;
    request.group = group;
    request.handler = handler;
    // Walking a group that is loaded or queued again would count its
    // assets twice, and they would never be freed.
    request.walk = !group->IsLoaded() && !group->IsPending();
    // Counted before the request is queued, so a second call sees the group as pending. Two calls
    // in a row give a count of 2: the first request walks the entries, the second only delivers
    // its OnGroupLoaded.
    group->AddPendingRequest();
    m_requestLock.Wait();
    m_requests.push_back(request);
    m_requestLock.Post();
    // The loading thread pops one request per signal without testing for an empty queue, so each
    // request needs exactly one post. A held request is counted here and gets its post later:
    // three held requests mean three posts in ReleaseRequests.
    if (m_holding) {
        ++m_heldRequests;
    } else {
        m_workSignal.Post();
    }
}

void AssetLoader::HoldRequests()
{
    m_holding = true;
}

void AssetLoader::ReleaseRequests()
{
    m_holding = false;
    for (; m_heldRequests > 0; --m_heldRequests) {
        m_workSignal.Post();
    }
}

template <class Done>
void AssetLoader::WaitUntil(AssetGroup* group, Done done)
{
    WaitForPackage();
    // A request still held would never be taken, and the wait below would not end.
    ReleaseRequests();
    for (;;) {
        // The loading thread looks at the waited-for group under the wait
        // lock after queueing a completed group, so finishing and deciding
        // to sleep under that lock cannot miss the signal.
        m_waitLock.Wait();
        FinalizeAssets();
        if (done()) {
            m_waitLock.Post();
            return;
        }
        m_waitedGroup = group;
        m_waitLock.Post();
        // One wake-up stands for one completed request. If the group has two pending and the
        // caller waits for none, the first wake-up leaves `done` false and the loop registers the
        // group again.
        m_groupDone.Wait();
        FinalizeAssets();
        if (done()) {
            return;
        }
    }
}

void AssetLoader::WaitForLoad(AssetGroup* group)
{
    // The second condition ends the wait for a group that was never queued, or whose request was
    // dropped by Shutdown.
    WaitUntil(group, [group] { return group->IsLoaded() || !group->IsPending(); });
}

void AssetLoader::WaitForRequests(AssetGroup* group)
{
    // From inside one of the group's own progress callbacks its load cannot
    // finish first.
    VERIFY(group != m_callbackGroup);
    // Being loaded is not enough here: a repeated request for a loaded group is still in the
    // queues and points at the group, which is about to be destroyed.
    WaitUntil(group, [group] { return !group->IsPending(); });
}

void AssetLoader::ForgetGroup(AssetGroup* group)
{
    // CompleteRequest compares this field after its callback; clearing it tells that call not to
    // touch the group again.
    if (m_callbackGroup == group) {
        m_callbackGroup = nullptr;
    }
}

void AssetLoader::UnloadGroup(AssetGroup* group)
{
    if (!group->IsLoaded()) {
        group->SetUnloadOnFinalize(true);
        return;
    }
    for (auto it = group->GetBegin(); it != group->GetEnd(); ++it) {
        RefPtr<Asset> asset = std::move(it->asset);
        if (!asset) {
            continue;
        }
        RefPtr<Asset> dropped;
        m_assetTableLock.Wait();
        int handle = asset->GetAssetHandle();
        if (m_assets.Contains(handle)) {
            AssetEntry& entry = m_assets[handle];
            // With a path held by two groups the count is 2: unloading the first leaves 1 and the
            // asset stays in the table, unloading the second reaches 0 and removes it.
            if (--entry.useCount <= 0) {
                dropped = std::move(entry.asset);
                m_assets.Remove(handle);
            }
        }
        m_assetTableLock.Post();
        // `asset` and `dropped` are released here, outside the lock.
    }
    group->SetLoaded(false);
}

void AssetLoader::FinalizeAssets()
{
    WaitForPackage();
    m_resultLock.Wait();
    for (;;) {
        while (!m_finishedAssets.empty()) {
            // Copied and removed before the lock is released, so a callback that finalizes again
            // cannot process the same record twice. The loading thread can go on handing over
            // records meanwhile.
            FinalizedAssetParameters record = m_finishedAssets.front();
            m_finishedAssets.pop_front();
            m_resultLock.Post();
            FinalizeRecord(record);
            m_resultLock.Wait();
        }
        // A group completes only once every record handed over before it
        // has been finished, also when more arrived during the callbacks.
        if (m_completedGroups.empty()) {
            break;
        }
        AssetGroupParameters request = m_completedGroups.front();
        m_completedGroups.pop_front();
        m_resultLock.Post();
        CompleteRequest(request);
        m_resultLock.Wait();
    }
    m_resultLock.Post();
}

void AssetLoader::FinalizeRecord(const FinalizedAssetParameters& record)
{
    if (record.status == LOAD_STATUS_LOADED) {
        // Finished before it enters the table, since LoadEntry shares whatever it finds there
        // without a further OnLoaded.
        record.asset->OnLoaded();
        m_assetTableLock.Wait();
        int handle = record.asset->GetAssetHandle();
        if (!m_assets.Contains(handle)) {
            AssetEntry& entry = m_assets[handle];
            entry.asset = record.asset;
            entry.useCount = 1;
        } else {
            // A second copy, decoded before the first was finished.
            AssetEntry& entry = m_assets[handle];
            // The table now holds the newer copy with a count of 2, while the first group's entry
            // keeps the older copy alive through its own reference. Unloading goes by handle, so
            // both entries still count down correctly.
            entry.asset = record.asset;
            ++entry.useCount;
        }
        m_assetTableLock.Post();
    }
    AssetGroup* group = record.request.group;
    AssetLoadHandler* handler = record.request.handler.Get();
    // Callbacks can nest when one of them waits for another group, so the previous value is
    // restored afterwards.
    AssetGroup* outer = m_callbackGroup;
    m_callbackGroup = group;
    if (record.status == LOAD_STATUS_FAILED) {
        // The call does not return, so the handler is not null below. Without a handler any failed
        // entry is fatal.
        if (handler == nullptr) {
            FatalLoadFailure(record.path);
        }
        handler->OnLoadFail(group, record.path);
    }
    if (handler != nullptr) {
        handler->OnLoadProgress(group, record.index);
    }
    m_callbackGroup = outer;
}

void AssetLoader::CompleteRequest(const AssetGroupParameters& request)
{
    AssetGroup* group = request.group;
    // Lowered before the callback, so that a handler may destroy the group when this was its last
    // request; its destructor then has nothing to wait for.
    group->RemovePendingRequest();
    // A request that did not walk leaves the flag alone. If the group was unloaded after that
    // request was queued, its entries are empty and it must not count as loaded.
    if (request.walk) {
        group->SetLoaded(true);
    }
    AssetGroup* outer = m_callbackGroup;
    m_callbackGroup = group;
    if (request.handler) {
        request.handler->OnGroupLoaded(group);
    }
    // The callback may have destroyed the group (ForgetGroup cleared it).
    bool alive = m_callbackGroup == group;
    m_callbackGroup = outer;
    if (alive && group->ShouldFinalizerUnload()) {
        group->SetUnloadOnFinalize(false);
        UnloadGroup(group);
    }
}

Asset* AssetLoader::FindAsset(int handle)
{
    m_assetTableLock.Wait();
    // Contains is asked first because indexing creates a missing entry, as FinalizeRecord relies
    // on.
    Asset* asset = m_assets.Contains(handle) ? m_assets[handle].asset.Get() : nullptr;
    m_assetTableLock.Post();
    return asset;
}

Image* AssetLoader::GetImage(int handle)
{
    Asset* asset = FindAsset(handle);
    // The type tag is what makes the cast valid; a sound's handle gives null here.
    return asset != nullptr && asset->GetAssetType() == ASSET_IMAGE ? static_cast<Image*>(asset) : nullptr;
}

Sound* AssetLoader::GetSound(int handle)
{
    Asset* asset = FindAsset(handle);
    return asset != nullptr && asset->GetAssetType() == ASSET_SOUND ? static_cast<Sound*>(asset) : nullptr;
}

AssetIO* AssetLoader::GetPackageAsset(SString path)
{
    WaitForPackage();
    return m_package->GetAssetIO(path);
}

int AssetLoader::GenerateHandle(SString path)
{
    // The first path gets 1, the next 2, and the first asked again still 1. A handle outlives its
    // asset, so unloading and reloading a path keeps it.
    if (m_handles.Contains(path)) {
        return m_handles[path];
    }
    int handle = m_nextHandle++;
    m_handles[path] = handle;
    return handle;
}

void AssetLoader::FatalLoadFailure(SString path)
{
    SystemErrorMessage(LOAD_ERROR_TITLE, SString("Glorp Brixel could not load the required asset '") + path +
                                             "'.\nIf the problem persists, please re-install Glorp Brixel.");
    // _exit: the loading thread may still be decoding, and running the
    // static destructors under it could crash instead of ending with 1.
    fflush(nullptr);
    // _exit does not write out stdio buffers, hence the flush before it.
    _exit(1);
}

void AssetLoader::Shutdown()
{
    if (m_thread == nullptr) {
        return;
    }
    // Set before the post: a thread woken first could read false and pop from an empty queue.
    m_quit = true;
    m_workSignal.Post();
    SDL_WaitThread(m_thread, nullptr);
    m_thread = nullptr;
    // The thread has ended, so this delivers all it completed, callbacks included. The requests
    // dropped below get no callback.
    FinalizeAssets();
    // Requests the thread never took are dropped; their groups are no
    // longer waiting for anything.
    std::list<AssetGroupParameters> dropped;
    m_requestLock.Wait();
    dropped.swap(m_requests);
    m_requestLock.Post();
    for (const AssetGroupParameters& request : dropped) {
        request.group->RemovePendingRequest();
    }
}

int AssetLoader::RunLoadingAsset(void* loader)
{
    static_cast<AssetLoader*>(loader)->LoadingAssetThread();
    return 0;
}

void AssetLoader::LoadingAssetThread()
{
    PackageFile::Problem problem = PackageFile::PACKAGE_OK;
    m_package.Own(PackageFile::Open(m_packagePath, &problem));
    m_packageProblem = problem;
    m_packageChecked.Post();
    if (!m_package) {
        return;
    }
    for (;;) {
        // Tested on both sides of the wait: here for a quit that came during a long decode, below
        // for one that came while the thread slept.
        if (m_quit) {
            return;
        }
        m_workSignal.Wait();
        if (m_quit) {
            return;
        }
        m_requestLock.Wait();
        AssetGroupParameters request = m_requests.front();
        m_requests.pop_front();
        m_requestLock.Post();

        // The entries are read without a lock. That holds because Add and Remove refuse a pending
        // group, and its destructor waits for its requests.
        if (request.walk) {
            int index = 0;
            for (auto it = request.group->GetBegin(); it != request.group->GetEnd(); ++it) {
                LoadEntry(*it, request, ++index);
            }
        }
        m_resultLock.Wait();
        m_completedGroups.push_back(request);
        m_resultLock.Post();

        m_waitLock.Wait();
        if (m_waitedGroup == request.group) {
            // Cleared with the post, so each registration yields one signal and none is left over
            // to wake a later wait early.
            m_waitedGroup = nullptr;
            m_groupDone.Post();
        }
        m_waitLock.Post();
    }
}

void AssetLoader::LoadEntry(AssetGroup::AssetEntry& entry, const AssetGroupParameters& request, int index)
{
    FinalizedAssetParameters record;
    record.path = entry.path;
    record.request = request;
    record.index = index;
    m_assetTableLock.Wait();
    // Lookup and count happen under one lock, so UnloadGroup cannot remove the asset in between.
    // The record's asset stays empty, which keeps OnLoaded from being run again.
    if (m_assets.Contains(entry.handle)) {
        AssetEntry& shared = m_assets[entry.handle];
        entry.asset = shared.asset;
        ++shared.useCount;
        m_assetTableLock.Post();
        record.status = LOAD_STATUS_ALREADY_LOADED;
    } else {
        // Released before decoding so main-thread lookups need not wait for it. The price is that
        // a path listed twice may be decoded twice, as the first copy enters the table only when
        // finalized.
        m_assetTableLock.Post();
        entry.asset = Decode(entry);
        record.asset = entry.asset;
        record.status = entry.asset ? LOAD_STATUS_LOADED : LOAD_STATUS_FAILED;
    }
    HandOver(record);
}

RefPtr<Asset> AssetLoader::Decode(const AssetGroup::AssetEntry& entry)
{
    // Each failure is thrown and ends as a null result, which LoadEntry reports as a failed entry;
    // the references held so far are released on the way out.
    try {
        bool member = entry.type == AssetGroup::PACKAGE_MEMBER;
        SString extension = m_application->GetExtension(member ? m_application->GetAbsolutePath(entry.path)
                                                               : entry.path);
        if (!m_decoders.Contains(extension)) {
            throw LOAD_ERROR_NO_DECODER;
        }
        RefPtr<FileLoader> decoder = m_decoders[extension];
        RefPtr<AssetIO> stream;
        if (member) {
            // The package is used directly, without WaitForPackage: this thread only gets here
            // after its own check succeeded.
            stream.Own(m_package->GetAssetIO(entry.path));
        } else {
            FileError error;
            if (FILE* file = OpenDataFile(entry.path, &error)) {
                stream = MakeRef<FileAssetIO>(file);
            }
        }
        if (!stream) {
            throw LOAD_ERROR_CANNOT_OPEN;
        }
        RefPtr<Asset> asset;
        asset.Own(decoder->LoadAsset(m_application, stream.Get()));
        if (!asset) {
            throw LOAD_ERROR_CANNOT_DECODE;
        }
        // Stamped before the hand-over, because FinalizeRecord files the asset in the table under
        // this handle.
        asset->SetAssetHandle(entry.handle);
        return asset;
    } catch (FileLoaderError) {
        return nullptr;
    } catch (...) {
        // Anything else a decoder throws (out of memory on a huge file) is
        // a failed decode as well, never the end of the program.
        return nullptr;
    }
}

void AssetLoader::HandOver(const FinalizedAssetParameters& record)
{
    m_resultLock.Wait();
    // Appended in walk order, so the main thread reports progress as 1, 2, 3 and so on.
    m_finishedAssets.push_back(record);
    m_resultLock.Post();
}
