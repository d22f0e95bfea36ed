#pragma once

// OpenSSL's libcrypto, opened when first needed instead of at start: it is
// the largest library the game uses, about 2 ms of every start before
// main, and only the package check (on the loading thread, beside the
// window's opening) and the score service's rules need it. Only the calls
// the game makes are looked up.

#include <openssl/evp.h>
#include <openssl/types.h>

struct CryptoLibrary {
    decltype(&::EVP_MD_CTX_new) EVP_MD_CTX_new;
    decltype(&::EVP_MD_CTX_free) EVP_MD_CTX_free;
    decltype(&::EVP_DigestInit_ex) EVP_DigestInit_ex;
    decltype(&::EVP_DigestUpdate) EVP_DigestUpdate;
    decltype(&::EVP_DigestFinal_ex) EVP_DigestFinal_ex;
    decltype(&::EVP_sha1) EVP_sha1;
    decltype(&::EVP_sha256) EVP_sha256;
    unsigned char* (*HMAC)(const EVP_MD* md, const void* key, int keyLength, const unsigned char* data,
                           size_t dataLength, unsigned char* out, unsigned* outLength);
    // The package's old DSA key and signature format.
    DSA* (*d2i_DSAPublicKey)(DSA** key, const unsigned char** bytes, long length);
    int (*DSA_verify)(int type, const unsigned char* digest, int digestLength, const unsigned char* signature,
                      int signatureLength, DSA* key);
    void (*DSA_free)(DSA* key);
};

// The library's calls, or null when it cannot be opened or lacks one of
// them (said once on standard error). Any thread; the first call opens it.
const CryptoLibrary* GetCryptoLibrary();
