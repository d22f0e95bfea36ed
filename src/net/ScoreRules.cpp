/*
 * Builds the texts that both sides must form alike, hashes them under the key and turns digest
 * bytes back into decimal numbers. Both rules share the same hashing and byte-reading helpers, so
 * a change to spacing, number order or byte order in either one makes its result differ from the
 * service's.
 */
#include "net/ScoreRules.h"

#include <zlib.h>

#include "util/CryptoLibrary.h"

namespace {

// SHA-256 fills the first 32 bytes, which is room for indexes 0 to 7 of BigEndianAt.
struct Digest {
    unsigned char bytes[EVP_MAX_MD_SIZE];
};

Digest KeyedHash(const SString& key, const SString& text)
{
    // Without the library the digest stays zero: the service then turns the
    // answer down, as it would any wrong one.
    Digest digest{};
    const CryptoLibrary* crypto = GetCryptoLibrary();
    if (crypto == nullptr) {
        return digest;
    }
    unsigned size = 0;
    crypto->HMAC(crypto->EVP_sha256(), key.GetText(), int(key.GetLength()),
                 reinterpret_cast<const unsigned char*>(text.GetText()), text.GetLength(), digest.bytes, &size);
    return digest;
}

// The index counts groups of four bytes, so index 1 reads bytes 4 to 7. Bytes 00 00 01 02 give 258
// and FF FF FF FF gives -1.
int32_t BigEndianAt(const Digest& digest, int index)
{
    const unsigned char* b = digest.bytes + 4 * index;
    uint32_t value = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
    return int32_t(value);
}

}  // namespace

SString GetScoreServiceKey()
{
    return GLORP_SCORE_KEY;
}

SString ComputeChallengeAnswer(const SString& key, const int32_t challenge[CHALLENGE_NUMBERS])
{
    SString text = "challenge";
    for (int i = 0; i < CHALLENGE_NUMBERS; ++i)
        text = text + " " + SString(int(challenge[i]));
    Digest digest = KeyedHash(key, text);
    SString answer;
    // Nothing separates the numbers: 12, -5, 7 and 0 become "12-570".
    for (int i = 0; i < CHALLENGE_NUMBERS; ++i)
        answer += SString(int(BigEndianAt(digest, i)));
    return answer;
}

int32_t ComputeCheckValue(const SString& key, const SString& name, const int32_t values[GAME_VALUES], int32_t pass)
{
    SString text = name;
    for (int i = 0; i < GAME_VALUES; ++i)
        text = text + " " + SString(int(values[i]));
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(text.GetText()), uInt(text.GetLength()));
    SString keyed = SString("check ") + SString(int(pass)) + " " + SString(unsigned(crc));
    return BigEndianAt(KeyedHash(key, keyed), 0);
}
