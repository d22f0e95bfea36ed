#pragma once

// Checks a DSA signature (DER, as DSA_sign makes it) of a digest against a
// public key in the DER form d2i_DSAPublicKey reads. True only for a
// signature that verifies; a key that cannot be decoded fails.
bool DsaVerify(const unsigned char* digest, int digestLength, const unsigned char* signature,
               int signatureLength, const unsigned char* publicKey, int publicKeyLength);
