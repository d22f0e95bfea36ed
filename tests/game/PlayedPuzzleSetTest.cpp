/*
 * Checks which puzzle set is played for a given selection, and whether a saved game may still be
 * continued. Sets are told apart by hash: the one returned is compared with that of a package
 * member, read through the same loader. Player files are written to a temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/FakeApplication.h"
#include "asset/AssetIO.h"
#include "asset/AssetLoader.h"
#include "board/GameplayStateArgs.h"
#include "board/PuzzleFile.h"
#include "game/PlayedPuzzleSet.h"
#include "records/PuzzleSetInfo.h"
#include "records/RecordsTestFiles.h"

namespace {

class PlayedPuzzleSetTest : public ::testing::Test {
protected:
    PlayedPuzzleSetTest()
    {
        app.SetResourceFolder(GAME_RESOURCES "/");
        loader = std::make_unique<AssetLoader>(&app);
    }
    ~PlayedPuzzleSetTest() override { loader->Shutdown(); }

    unsigned PackageHash(const char* path)
    {
        RefPtr<AssetIO> stream;
        stream.Own(loader->GetPackageAsset(path));
        return ComputePuzzleHash(stream.Get());
    }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        std::string path = std::string(folder.Path().GetText()) + name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string ReadPackage(const char* path)
    {
        RefPtr<AssetIO> stream;
        stream.Own(loader->GetPackageAsset(path));
        std::string bytes;
        char buffer[4096];
        int read;
        while ((read = stream->Read(buffer, 1, sizeof(buffer))) > 0) {
            bytes.append(buffer, static_cast<size_t>(read));
        }
        return bytes;
    }

    // Members are destroyed in reverse order, so the loader, which was given the application's
    // address, goes before the application, and the folder goes last.
    TempFolder folder;
    FakeApplication app;
    std::unique_ptr<AssetLoader> loader;
};

}  // namespace

TEST_F(PlayedPuzzleSetTest, TheSelectedSetOrTheDefaultOne)
{
    // A copy of a package set, so the hash expected for the player's file can be taken from the
    // package member.
    std::string own = Write("mine.gpz", ReadPackage("Puzzles/pyramid.gpz"));
    std::string damaged = Write("damaged.gpz", "GPZ0 not really");
    struct Case {
        const char* name;
        RefPtr<PuzzleSetInfo> selected;
        const char* playedMember;  // whose bytes are played
        bool keepsContinue;
    };
    const Case cases[] = {
        {"built in", MakeRef<PuzzleSetInfo>("Puzzles/warm up.gpz", true), "Puzzles/warm up.gpz", true},
        {"file", MakeRef<PuzzleSetInfo>(own.c_str(), false), "Puzzles/pyramid.gpz", true},
        // A player's set whose file is gone but whose path the package holds.
        {"gone, in the package", MakeRef<PuzzleSetInfo>("Puzzles/diamond.gpz", false), "Puzzles/diamond.gpz", true},
        {"gone", MakeRef<PuzzleSetInfo>((own + ".gone").c_str(), false), DEFAULT_PUZZLE_RESOURCE, false},
        {"damaged", MakeRef<PuzzleSetInfo>(damaged.c_str(), false), DEFAULT_PUZZLE_RESOURCE, false},
        {"built in, missing", MakeRef<PuzzleSetInfo>("Puzzles/nowhere.gpz", true), DEFAULT_PUZZLE_RESOURCE, false},
        {"none selected", RefPtr<PuzzleSetInfo>(), DEFAULT_PUZZLE_RESOURCE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameplayStateArgs args;
        // Set anew for each case, because the call clears it when it falls back to the default
        // set. With the file gone and no such path in the package, the default's hash comes back
        // and this becomes 0; the diamond set is found in the package, so it stays 1.
        args.continueSaved = 1;
        PlayedPuzzleSet set = ReadPlayedPuzzleSet(loader.get(), c.selected.Get(), &args);
        ASSERT_NE(set.levels, nullptr);
        EXPECT_GT(set.levels->GetLevelCount(), 0);
        EXPECT_EQ(set.hash, PackageHash(c.playedMember));
        EXPECT_EQ(args.continueSaved, c.keepsContinue ? 1 : 0);
    }
}
