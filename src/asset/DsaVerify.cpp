// The package's key and signature formats are the old DSA ones, whose calls
// OpenSSL 3 deprecates but still provides; they are used here and nowhere
// else in the program.
#define OPENSSL_SUPPRESS_DEPRECATED 1

#include "asset/DsaVerify.h"

#include <openssl/dsa.h>

bool DsaVerify(const unsigned char* digest, int digestLength, const unsigned char* signature,
               int signatureLength, const unsigned char* publicKey, int publicKeyLength)
{
    const unsigned char* p = publicKey;
    DSA* key = d2i_DSAPublicKey(nullptr, &p, publicKeyLength);
    if (key == nullptr) {
        return false;
    }
    int result = DSA_verify(0, digest, digestLength, signature, signatureLength, key);
    DSA_free(key);
    return result > 0;
}
