#pragma once

// The asset package "Glorp.gpk": the game's art, sounds, music and built-in
// puzzle sets behind a directory of named members. Opening it checks the
// SHA-1 digest of the whole file against the signature and public key the
// program carries before it reads the directory; a missing or damaged
// package, or anything but a regular file at its path, does not open (the
// program then shows an alert and ends). The file stays open while the package lives and is shared by the
// member streams, which take turns on it through one lock.
//
// The file: "GPK0", the member count, then per member its name (32-bit
// length and bytes), its offset from the file's start and its size; all
// integers 32-bit little-endian. Names compare byte for byte; a name given
// twice keeps the later entry.

#include <cstdio>

#include "util/HashTable.h"
#include "util/RefCounter.h"
#include "util/SString.h"
#include "util/Semaphore.h"

class AssetIO;

extern const char* const PACKAGE_NOT_FOUND_TITLE;
extern const char* const PACKAGE_NOT_FOUND_MESSAGE;
extern const char* const PACKAGE_NOT_VERIFIED_TITLE;
extern const char* const PACKAGE_NOT_VERIFIED_MESSAGE;

class PackageFile final : public RefCounter {
public:
    struct FileEntry {
        int offset = 0;  // from the start of the package file
        int size = 0;
    };

    static constexpr char MAGIC_ID[4] = {'G', 'P', 'K', '0'};

    // Why a package did not open.
    enum Problem { PACKAGE_OK, PACKAGE_NOT_FOUND, PACKAGE_NOT_VERIFIED };

    // Opens and checks the package: null when it is missing or damaged, with
    // the reason in *problem. It shows nothing, so it may run on any thread.
    static PackageFile* Open(SString path, Problem* problem);
    // Shows the problem's alert and ends the program with status 1.
    [[noreturn]] static void Fail(Problem problem);

    // Open, or Fail: returns only for a package that is there and verifies.
    explicit PackageFile(SString path);

    // A new stream over the named member (the caller owns its reference),
    // or null when there is no such member.
    AssetIO* GetAssetIO(SString name);

protected:
    ~PackageFile() override;

private:
    PackageFile();
    Problem Load(SString path);
    // Reads the directory; false when it does not fit the file.
    bool ReadDirectory(long long fileLength);
    bool DigestFile(unsigned char* digest, unsigned* digestLength);
    bool VerifySignature();

    HashTable<SString, FileEntry, SelfHasher> m_directory;
    FILE* m_file = nullptr;
    Semaphore m_lock;
};
