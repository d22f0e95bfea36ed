// Prints how long the game's package takes to open and verify, to read
// whole, how long the theme's groups take to load with the real decoders
// (renderer and sound player replaced by ones that keep the data), and how
// long a builder set takes to become a piece sheet, and how long the
// preferences' Background page takes to load its thumbnails of the built-in
// backgrounds.
// Run by hand: asset_benchmark
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "TestRenderer.h"
#include "builder/BasicPieces.h"
#include "builder/CustomGlorp.h"
#include "builder/CustomGlorpSet.h"
#include "app/FakeApplication.h"
#include "asset/AssetGroup.h"
#include "asset/AssetIO.h"
#include "asset/AssetLoader.h"
#include "asset/PackageFile.h"
#include "asset/Theme.h"
#include "asset/ThemeMappings.h"
#include "asset/loader/GBImageLoader.h"
#include "asset/loader/OggSoundLoader.h"
#include "asset/loader/SDLImageLoader.h"
#include "records/ImageInfoPref.h"
#include "records/Preference.h"

namespace {

double Milliseconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main()
{
    const std::string folder = GLORP_RESOURCES_DIR;
    const int rounds = 5;

    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        RefPtr<PackageFile> package;
        package.Own(new PackageFile((folder + "/Glorp.gpk").c_str()));
    }
    printf("open and verify Glorp.gpk: %.1f ms (mean of %d)\n", Milliseconds(start) / rounds, rounds);

    RefPtr<PackageFile> package;
    package.Own(new PackageFile((folder + "/Glorp.gpk").c_str()));
    start = std::chrono::steady_clock::now();
    long long bytes = 0;
    std::vector<char> buffer(1 << 16);
    for (const ThemeMapping* row = ThemeMappings; row->name != THEME_ASSET_END; ++row) {
        RefPtr<AssetIO> stream;
        stream.Own(package->GetAssetIO((std::string(THEME_ROOT) + "default" + row->path).c_str()));
        int n;
        while (stream && (n = stream->Read(buffer.data(), 1, static_cast<int>(buffer.size()))) > 0) {
            bytes += n;
        }
    }
    double readMs = Milliseconds(start);
    printf("read every theme row's member: %lld bytes in %.1f ms (%.0f MB/s)\n", bytes, readMs,
           static_cast<double>(bytes) / 1e3 / readMs);

    FakeApplication app;
    PixelGraphics graphics;
    SampleSoundPlayer player;
    app.SetGraphics(&graphics);
    app.SetSoundPlayer(&player);
    app.SetResourceFolder((folder + "/").c_str());
    AssetLoader loader(&app);
    RefPtr<SDLImageLoader> images = MakeRef<SDLImageLoader>();
    RefPtr<OggSoundLoader> sounds = MakeRef<OggSoundLoader>();
    for (const char* extension : {"bmp", "png", "jpg", "jpeg", "tif", "tiff", "gif"}) {
        loader.RegisterFileLoader(extension, images.Get());
    }
    loader.RegisterFileLoader("ogg", sounds.Get());
    start = std::chrono::steady_clock::now();
    RefPtr<Theme> theme;
    theme.Own(new Theme(&loader, "default"));
    printf("theme construction (group 0): %.1f ms\n", Milliseconds(start));
    for (int state : {STATE_MAIN_MENU, STATE_GAMEPLAY, STATE_PIECE_BUILDER, STATE_PUZZLE_EDITOR}) {
        AssetGroup* group = theme->GetAssetGroup(state);
        start = std::chrono::steady_clock::now();
        loader.LoadGroup(group, nullptr);
        loader.WaitForLoad(group);
        double ms = Milliseconds(start);
        printf("group %d: %d entries loaded in %.1f ms\n", state, group->GetAssetCount(), ms);
        loader.UnloadGroup(group);
    }
    // Seven basic pieces, and seven whose every part is scaled at the largest
    // size a set may hold.
    GBImageLoader::MemberOpener open = [&package](const SString& path) { return package->GetAssetIO(path); };
    RefPtr<CustomGlorpSet> basic = fixture::MakeBasicSet();
    RefPtr<CustomGlorpSet> largest = fixture::MakeBasicSet();
    for (int i = 0; i < CUSTOM_GLORP_COUNT; ++i) {
        for (const fixture::BasicPart& part : fixture::BASIC_PARTS) {
            largest->GetCustomGlorp(i)->AddGlorpPart(part.feature, nullptr, nullptr, part.smallName, part.largeName, 0,
                                                     part.color, Size(1024, 1024), Vec3(-700, -700, 0));
        }
    }
    for (const auto& run : {std::make_pair("basic", basic.Get()), std::make_pair("largest parts", largest.Get())}) {
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < rounds; ++i) {
            GBImageLoader::ComposeSheet(run.second, open);
        }
        printf("builder set to piece sheet (%s): %.1f ms (mean of %d)\n", run.first, Milliseconds(start) / rounds,
               rounds);
    }

    // The built-in backgrounds of a store with no settings file, in one
    // group as the Background page loads them.
    Preference store(&app, "/nonexistent-glorp-benchmark/");
    double thumbnailMs = 0;
    int thumbnailCount = 0;
    for (int round = 0; round < rounds; ++round) {
        AssetGroup thumbnails(&loader);
        for (const RefPtr<ImageInfoPref>& entry : store.GetImageInfoPrefs()) {
            thumbnails.Add(entry->GetPath(), AssetGroup::PACKAGE_MEMBER);
        }
        thumbnailCount = thumbnails.GetAssetCount();
        start = std::chrono::steady_clock::now();
        loader.LoadGroup(&thumbnails, nullptr);
        loader.WaitForLoad(&thumbnails);
        thumbnailMs += Milliseconds(start);
    }
    printf("Background page thumbnails: %d built-in backgrounds in %.1f ms (mean of %d)\n", thumbnailCount,
           thumbnailMs / rounds, rounds);

    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    printf("peak resident size: %ld MB\n", usage.ru_maxrss / 1024);
    theme = nullptr;
    return 0;
}
