// Any bytes as a picture the player chose, through the game's own decoder:
// the check, the helper process and the shrinking. Whatever the bytes, the
// game gets an image no larger than 512 a side or a clean failure; never a
// crash, a hang or a large allocation of its own.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzWithoutOutput.h"
#include "TestRenderer.h"
#include "app/FakeApplication.h"
#include "asset/Asset.h"
#include "asset/FileLoaderError.h"
#include "asset/loader/SDLImageLoader.h"
#include "board/MemoryAssetIO.h"
#include "util/RefPtr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static PixelGraphics graphics;
    static FakeApplication app;
    app.SetGraphics(&graphics);
    RefPtr<SDLImageLoader> decoder = MakeRef<SDLImageLoader>();
    RefPtr<AssetIO> stream = MakeRef<MemoryAssetIO>(std::string(reinterpret_cast<const char*>(data), size));
    try {
        RefPtr<Asset> asset;
        asset.Own(decoder->LoadAsset(&app, stream.Get()));
        PixelImage* image = static_cast<PixelImage*>(asset.Get());
        if (image->GetWidth() < 1 || image->GetHeight() < 1 || image->GetWidth() > 512 || image->GetHeight() > 512)
            abort();
    } catch (FileLoaderError) {
    }
    return 0;
}
