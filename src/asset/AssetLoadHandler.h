#pragma once

// The callbacks of one group load, all run on the main thread from
// AssetLoader::FinalizeAssets. Both threads hold the handler while the load
// is under way, hence the thread-safe count.

#include "util/RefCounterTS.h"
#include "util/SString.h"

class AssetGroup;

class AssetLoadHandler : public RefCounterTS {
public:
    // After every entry's progress; the group is loaded by then.
    virtual void OnGroupLoaded(AssetGroup* group) = 0;
    // Once per entry, index 1 to n in entry order, whatever its outcome.
    virtual void OnLoadProgress(AssetGroup* group, int index) = 0;
    // Just before the progress of an entry that failed. By default the
    // failure is fatal (AssetLoader::FatalLoadFailure).
    virtual void OnLoadFail(AssetGroup* group, SString path);

protected:
    AssetLoadHandler() = default;
    ~AssetLoadHandler() override = default;
};
