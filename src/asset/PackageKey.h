#pragma once

// The signature of the asset package shipped with this build and the public
// key that checks it. Both are made when the package is built (glorp-sign) and
// live in a generated source of the key library the program links.

// DER: SEQUENCE { INTEGER r, INTEGER s }, both 20 bytes.
constexpr int ASSET_SIG_SIZE = 46;
// DER as d2i_DSAPublicKey reads it: SEQUENCE { y, p, q, g }, 512-bit p.
constexpr int SIG_VALIDATE_KEY_SIZE = 226;

extern const unsigned char ASSET_SIG[ASSET_SIG_SIZE];
extern const unsigned char SIG_VALIDATE_KEY[SIG_VALIDATE_KEY_SIZE];
