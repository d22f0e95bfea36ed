// The DSA calls are deprecated in OpenSSL 3 but still provided; their
// declarations are only compared against here.
#define OPENSSL_SUPPRESS_DEPRECATED 1

#include "util/CryptoLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <type_traits>

#include <openssl/crypto.h>
#include <openssl/dsa.h>
#include <openssl/hmac.h>
#include <openssl/opensslv.h>

namespace {

static_assert(OPENSSL_VERSION_MAJOR == 3, "the library's name below is OpenSSL 3's");
const char* const LIBRARY_NAME = "libcrypto.so.3";

static_assert(std::is_same<decltype(CryptoLibrary::HMAC), decltype(&::HMAC)>::value);
static_assert(std::is_same<decltype(CryptoLibrary::d2i_DSAPublicKey), decltype(&::d2i_DSAPublicKey)>::value);
static_assert(std::is_same<decltype(CryptoLibrary::DSA_verify), decltype(&::DSA_verify)>::value);
static_assert(std::is_same<decltype(CryptoLibrary::DSA_free), decltype(&::DSA_free)>::value);

template <typename Function>
bool Find(void* library, const char* name, Function* function)
{
    *function = reinterpret_cast<Function>(dlsym(library, name));
    if (*function == nullptr) {
        std::fprintf(stderr, "%s has no %s\n", LIBRARY_NAME, name);
        return false;
    }
    return true;
}

const CryptoLibrary* Open()
{
    // Never closed: the calls stay valid to the end of the run.
    void* library = dlopen(LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "Cannot open %s: %s\n", LIBRARY_NAME, dlerror());
        return nullptr;
    }
    // Nothing the game keeps in the library needs tearing down at exit, and
    // its own clean-up there costs every exit about half a millisecond.
    decltype(&::OPENSSL_init_crypto) initialize = nullptr;
    if (!Find(library, "OPENSSL_init_crypto", &initialize) || initialize(OPENSSL_INIT_NO_ATEXIT, nullptr) != 1) {
        return nullptr;
    }
    static CryptoLibrary calls;
    bool found = Find(library, "EVP_MD_CTX_new", &calls.EVP_MD_CTX_new) &&
                 Find(library, "EVP_MD_CTX_free", &calls.EVP_MD_CTX_free) &&
                 Find(library, "EVP_DigestInit_ex", &calls.EVP_DigestInit_ex) &&
                 Find(library, "EVP_DigestUpdate", &calls.EVP_DigestUpdate) &&
                 Find(library, "EVP_DigestFinal_ex", &calls.EVP_DigestFinal_ex) &&
                 Find(library, "EVP_sha1", &calls.EVP_sha1) && Find(library, "EVP_sha256", &calls.EVP_sha256) &&
                 Find(library, "HMAC", &calls.HMAC) && Find(library, "d2i_DSAPublicKey", &calls.d2i_DSAPublicKey) &&
                 Find(library, "DSA_verify", &calls.DSA_verify) && Find(library, "DSA_free", &calls.DSA_free);
    return found ? &calls : nullptr;
}

}  // namespace

const CryptoLibrary* GetCryptoLibrary()
{
    static const CryptoLibrary* const library = Open();
    return library;
}
