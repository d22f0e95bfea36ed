/*
 * Hashes a progress key for table lookup.
 */
#include "records/ProgressDataKey.h"

uint32_t ProgressDataKey::GetHash() const {
    const uint32_t words[2] = {type.GetHash(), uint32_t(number)};
    uint32_t hash = 5381;
    for (uint32_t word : words) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            // Sign extension makes byte 0xFF add -1, not 255, modulo 2^32.
            int8_t byte = int8_t(uint8_t(word >> shift));
            hash = hash * 33 + uint32_t(int32_t(byte));
        }
    }
    return hash;
}
