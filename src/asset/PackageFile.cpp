#include "asset/PackageFile.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "asset/DsaVerify.h"
#include "asset/PackageAssetIO.h"
#include "asset/PackageKey.h"
#include "util/CryptoLibrary.h"
#include "util/DataFile.h"
#include "util/FileValue.h"
#include "util/Platform.h"

const char* const PACKAGE_NOT_FOUND_TITLE = "Missing data file";
const char* const PACKAGE_NOT_FOUND_MESSAGE =
    "The application could not find a required file.\nPlease re-install and try again.";
const char* const PACKAGE_NOT_VERIFIED_TITLE = "Corrupt data file";
const char* const PACKAGE_NOT_VERIFIED_MESSAGE =
    "One of the application's data files has become corrupt.\nPlease re-install and try again.";

namespace {

// A directory entry is at least its name length, offset and size.
const long long SMALLEST_ENTRY = 12;
const size_t DIGEST_BLOCK = 65536;

}  // namespace

namespace {

// Anything but a regular file (a FIFO would hold the start up for good) is
// no package.
FILE* OpenPackage(const SString& path)
{
    FileError error;
    return OpenDataFile(path, &error);
}

}  // namespace

PackageFile::PackageFile() : m_lock(1) {}

PackageFile::PackageFile(SString path) : m_lock(1)
{
    Problem problem = Load(path);
    if (problem != PACKAGE_OK) {
        Fail(problem);
    }
}

PackageFile* PackageFile::Open(SString path, Problem* problem)
{
    PackageFile* package = new PackageFile();
    *problem = package->Load(path);
    if (*problem != PACKAGE_OK) {
        package->Release();
        return nullptr;
    }
    return package;
}

PackageFile::Problem PackageFile::Load(SString path)
{
    m_file = OpenPackage(path);
    if (m_file == nullptr) {
        return PACKAGE_NOT_FOUND;
    }
    long long fileLength = -1;
    if (fseeko(m_file, 0, SEEK_END) == 0) {
        fileLength = ftello(m_file);
    }
    rewind(m_file);
    char magic[4];
    // The signature is checked first, streaming the file through the
    // digest: a crafted directory is never read, whatever it claims to hold.
    if (fileLength < 0 || fread(magic, 1, 4, m_file) != 4 || memcmp(magic, MAGIC_ID, 4) != 0 ||
        !VerifySignature() || fseeko(m_file, sizeof(MAGIC_ID), SEEK_SET) != 0 || !ReadDirectory(fileLength)) {
        return PACKAGE_NOT_VERIFIED;
    }
    return PACKAGE_OK;
}

PackageFile::~PackageFile()
{
    if (m_file != nullptr) {
        fclose(m_file);
    }
}

AssetIO* PackageFile::GetAssetIO(SString name)
{
    if (!m_directory.Contains(name)) {
        return nullptr;
    }
    const FileEntry& entry = m_directory[name];
    return new PackageAssetIO(m_file, m_lock, entry.offset, entry.size);
}

bool PackageFile::ReadDirectory(long long fileLength)
{
    // Even a signed directory is checked: every entry must lie inside the
    // file before a stream may use it.
    bool ok = true;
    int count = ReadInt(m_file, &ok);
    if (!ok || count < 0 || count > (fileLength - 8) / SMALLEST_ENTRY) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        SString name = ReadSString(m_file, &ok);
        FileEntry entry;
        entry.offset = ReadInt(m_file, &ok);
        entry.size = ReadInt(m_file, &ok);
        if (!ok || entry.offset < 0 || entry.size < 0 ||
            static_cast<long long>(entry.offset) + entry.size > fileLength) {
            return false;
        }
        m_directory[name] = entry;
    }
    return true;
}

bool PackageFile::DigestFile(unsigned char* digest, unsigned* digestLength)
{
    const CryptoLibrary* crypto = GetCryptoLibrary();
    if (crypto == nullptr) {
        return false;
    }
    rewind(m_file);
    EVP_MD_CTX* context = crypto->EVP_MD_CTX_new();
    if (context == nullptr || crypto->EVP_DigestInit_ex(context, crypto->EVP_sha1(), nullptr) != 1) {
        printf("DigestInit failed\n");
        crypto->EVP_MD_CTX_free(context);
        return false;
    }
    std::vector<unsigned char> block(DIGEST_BLOCK);
    bool ok = true;
    size_t read;
    while (ok && (read = fread(block.data(), 1, block.size(), m_file)) > 0) {
        ok = crypto->EVP_DigestUpdate(context, block.data(), read) == 1;
    }
    ok = ok && ferror(m_file) == 0 && crypto->EVP_DigestFinal_ex(context, digest, digestLength) == 1;
    crypto->EVP_MD_CTX_free(context);
    return ok;
}

bool PackageFile::VerifySignature()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned digestLength = 0;
    return DigestFile(digest, &digestLength) &&
           DsaVerify(digest, static_cast<int>(digestLength), ASSET_SIG, ASSET_SIG_SIZE, SIG_VALIDATE_KEY,
                     SIG_VALIDATE_KEY_SIZE);
}

void PackageFile::Fail(Problem problem)
{
    if (problem == PACKAGE_NOT_FOUND) {
        SystemErrorMessage(PACKAGE_NOT_FOUND_TITLE, PACKAGE_NOT_FOUND_MESSAGE);
    } else {
        SystemErrorMessage(PACKAGE_NOT_VERIFIED_TITLE, PACKAGE_NOT_VERIFIED_MESSAGE);
    }
    // _exit: other threads (sound, the renderer's) may be running, and the
    // static destructors under them could crash instead of ending with 1.
    fflush(nullptr);
    _exit(1);
}
