/*
 * Opens the selected puzzle set as a stream, takes its checksum and levels, and repeats the same
 * steps on the default set when that fails. ReadSet serves both attempts and treats a null stream
 * as a failed read, so the opening functions can pass null along.
 */
#include "game/PlayedPuzzleSet.h"

#include "asset/AssetLoader.h"
#include "asset/FileAssetIO.h"
#include "board/GameplayStateArgs.h"
#include "board/PuzzleFile.h"
#include "records/PuzzleSetInfo.h"
#include "util/DataFile.h"

namespace {

RefPtr<AssetIO> OpenPackageMember(AssetLoader* loader, const SString& path)
{
    RefPtr<AssetIO> stream;
    stream.Own(loader->GetPackageAsset(path));
    return stream;
}

// The checksum is taken first: reading closes the stream.
bool ReadSet(AssetIO* stream, PlayedPuzzleSet* set)
{
    if (stream == nullptr) {
        return false;
    }
    set->hash = ComputePuzzleHash(stream);
    set->levels = ReadPlayablePuzzleFile(stream);
    return set->levels != nullptr;
}

}  // namespace

RefPtr<AssetIO> OpenPuzzleSet(AssetLoader* loader, const PuzzleSetInfo* set)
{
    if (set->IsBuiltIn()) {
        return OpenPackageMember(loader, set->GetPath());
    }
    FileError error;
    // Whatever the reason the file does not open, the package is tried next; the error is not
    // examined.
    if (FILE* file = OpenDataFile(set->GetPath(), &error)) {
        RefPtr<AssetIO> stream;
        stream.Own(new FileAssetIO(file));
        return stream;
    }
    return OpenPackageMember(loader, set->GetPath());
}

PlayedPuzzleSet ReadPlayedPuzzleSet(AssetLoader* loader, const PuzzleSetInfo* selected, GameplayStateArgs* args)
{
    PlayedPuzzleSet set;
    if (selected != nullptr && ReadSet(OpenPuzzleSet(loader, selected).Get(), &set)) {
        return set;
    }
    args->continueSaved = 0;
    // A set that opened but did not parse has left its checksum in `set`; this second read
    // overwrites it, so hash and levels belong together.
    if (!ReadSet(OpenPackageMember(loader, DEFAULT_PUZZLE_RESOURCE).Get(), &set)) {
        loader->FatalLoadFailure(DEFAULT_PUZZLE_RESOURCE);
    }
    return set;
}
