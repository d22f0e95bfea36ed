#pragma once

// Loads groups of images and sounds. One loading thread reads and decodes;
// the main thread finishes each decoded asset and runs the callbacks once per
// frame (FinalizeAssets). The same path always gets the same handle, and an
// asset already loaded is shared by counting it once more. The loader also
// owns the verified asset package and the decoders by file extension.
//
// Every operation runs on the main thread. The queues and the asset table
// are guarded by semaphores, as listed with the fields.

#include <atomic>
#include <list>

#include "asset/AssetGroup.h"
#include "asset/AssetLoadHandler.h"
#include "asset/FileLoader.h"
#include "util/HashTable.h"
#include "util/RefPtr.h"
#include "util/SString.h"
#include "util/Semaphore.h"

class Application;
class Asset;
class AssetIO;
class Image;
class PackageFile;
class Sound;
struct SDL_Thread;

class AssetLoader {
public:
    enum AssetLoadStatus {
        LOAD_STATUS_LOADED = 0,          // decoded now
        LOAD_STATUS_ALREADY_LOADED = 1,  // shared from the asset table
        LOAD_STATUS_FAILED = 2,
    };

    // One handle's asset and how many group entries hold it.
    struct AssetEntry {
        RefPtr<Asset> asset;
        int useCount = 1;
    };

    // One load request.
    struct AssetGroupParameters {
        AssetGroup* group = nullptr;
        RefPtr<AssetLoadHandler> handler;  // may be empty
        // False for a request of a group already loaded or queued: it only
        // delivers OnGroupLoaded, in order, without walking the group again.
        bool walk = true;
    };

    // What the loading thread hands over for one group entry.
    struct FinalizedAssetParameters {
        RefPtr<Asset> asset;  // only for LOAD_STATUS_LOADED
        AssetLoadStatus status = LOAD_STATUS_FAILED;
        SString path;
        AssetGroupParameters request;
        int index = 0;  // 1-based position in the walk over the group
    };

    // Starts the loading thread, which first opens and checks the package
    // "Glorp.gpk" in the resource folder while the caller goes on (opening
    // the window). Nothing reads a member before the check has passed; the
    // first call that needs the package waits for it, and a missing or
    // damaged package then ends the program with its alert.
    explicit AssetLoader(Application* application);
    // Shuts down if that has not happened yet.
    ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // Replaces the decoder for the extension (without the dot, matched byte
    // for byte). Register every decoder before the first load.
    void RegisterFileLoader(SString extension, FileLoader* loader);

    // A new, empty group bound to this loader; the caller owns it.
    AssetGroup* CreateGroup();
    // Queues the group and returns at once; the handler may be null.
    void LoadGroup(AssetGroup* group, AssetLoadHandler* handler);
    // Blocks until the group is loaded; returns at once for a group that is
    // neither loaded nor queued. Lifts a hold first.
    void WaitForLoad(AssetGroup* group);
    // While held, groups are queued but the loading thread starts none of
    // them (the one it is on goes on): decoding beside the renderer's first
    // frame slows that frame by about a third. Any wait for a group lifts
    // the hold; Shutdown drops held groups as it drops any queued one.
    void HoldRequests();
    void ReleaseRequests();
    // Releases the group's assets; a group still loading is unloaded right
    // after its OnGroupLoaded.
    void UnloadGroup(AssetGroup* group);
    // Finishes what the loading thread handed over and runs the callbacks.
    void FinalizeAssets();

    // The loaded image or sound of a handle, or null (also for the other
    // kind). Not counted: valid while a group holding the handle stays loaded.
    Image* GetImage(int handle);
    Sound* GetSound(int handle);

    // Waits for the loading thread's check of the package; a missing or
    // damaged one ends the program with its alert.
    void WaitForPackage();

    // A new stream over a package member (the caller owns it), or null.
    AssetIO* GetPackageAsset(SString path);

    // The path's handle, made on first use; handles start at 1 and are never
    // reused. The text alone is the key, whatever the path type.
    int GenerateHandle(SString path);

    // Shows "Asset Load Error" naming the path and ends the program.
    [[noreturn]] void FatalLoadFailure(SString path);

    // Stops the loading thread after its current request; requests still
    // queued are dropped.
    void Shutdown();
    // True from the moment Shutdown begins: the thread takes no further
    // request after the one it is working on.
    bool IsShuttingDown() const { return m_quit; }

    // For AssetGroup's destructor: blocks until every load request of the
    // group has completed, and makes the loader forget the group.
    void WaitForRequests(AssetGroup* group);
    void ForgetGroup(AssetGroup* group);

private:
    static int RunLoadingAsset(void* loader);
    void LoadingAssetThread();
    void LoadEntry(AssetGroup::AssetEntry& entry, const AssetGroupParameters& request, int index);
    RefPtr<Asset> Decode(const AssetGroup::AssetEntry& entry);
    void HandOver(const FinalizedAssetParameters& record);
    void FinalizeRecord(const FinalizedAssetParameters& record);
    void CompleteRequest(const AssetGroupParameters& request);
    // Finalizes until `done` holds, sleeping on the group-done signal.
    template <class Done>
    void WaitUntil(AssetGroup* group, Done done);
    Asset* FindAsset(int handle);

    Application* m_application;
    HashTable<SString, RefPtr<FileLoader>, SelfHasher> m_decoders;
    HashTable<int, AssetEntry, ValueHasher> m_assets;    // asset-table lock
    std::list<AssetGroupParameters> m_requests;          // request lock
    std::list<AssetGroupParameters> m_completedGroups;   // result lock
    std::list<FinalizedAssetParameters> m_finishedAssets;  // result lock
    SDL_Thread* m_thread = nullptr;
    Semaphore m_workSignal{0};
    bool m_holding = false;
    int m_heldRequests = 0;  // queued while held, not yet signalled
    Semaphore m_groupDone{0};
    Semaphore m_assetTableLock{1};
    Semaphore m_requestLock{1};
    Semaphore m_resultLock{1};
    Semaphore m_waitLock{1};
    std::atomic<bool> m_quit{false};
    AssetGroup* m_waitedGroup = nullptr;  // wait lock
    int m_nextHandle = 1;
    HashTable<SString, int, SelfHasher> m_handles;
    SString m_packagePath;
    // Set by the loading thread before it posts m_packageChecked, read
    // only after waiting for that.
    RefPtr<PackageFile> m_package;
    int m_packageProblem = 0;
    Semaphore m_packageChecked{0};
    std::atomic<bool> m_packageKnown{false};
    // The group whose OnGroupLoaded runs now, cleared if the callback
    // destroys it (main thread only).
    AssetGroup* m_callbackGroup = nullptr;
};
