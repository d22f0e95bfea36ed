/*
 * Decodes the key, verifies with it and frees it, returning false when the crypto library is
 * unavailable.
 */
#include "asset/DsaVerify.h"

#include "util/CryptoLibrary.h"

bool DsaVerify(const unsigned char* digest, int digestLength, const unsigned char* signature,
               int signatureLength, const unsigned char* publicKey, int publicKeyLength)
{
    const CryptoLibrary* crypto = GetCryptoLibrary();
    if (crypto == nullptr) {
        return false;
    }
    const unsigned char* p = publicKey;
    DSA* key = crypto->d2i_DSAPublicKey(nullptr, &p, publicKeyLength);
    if (key == nullptr) {
        return false;
    }
    int result = crypto->DSA_verify(0, digest, digestLength, signature, signatureLength, key);
    crypto->DSA_free(key);
    // DSA_verify returns -1 on error, which a plain nonzero test would take for success.
    return result > 0;
}
