#pragma once

// The two rules the game shares with the score service, both HMAC-SHA-256
// under the service key of the build:
// - the challenge answer: the digest of "challenge c0 c1 c2 c3" (the four
//   challenge numbers in decimal); its first 16 bytes read as four
//   big-endian signed 32-bit numbers, written in decimal one after another;
// - the check value: the CRC-32 of the name followed by the eleven game
//   values, each after a blank in decimal; the digest of "check <pass> <crc>"
//   (the CRC unsigned); its first 4 bytes as a big-endian signed number.
// The account's pass enters only the check value's digest, so it never
// crosses the wire and a submission does not give it away.

#include <cstdint>

#include "util/SString.h"

const int CHALLENGE_NUMBERS = 4;
const int GAME_VALUES = 11;

// The key the game was built with.
SString GetScoreServiceKey();

SString ComputeChallengeAnswer(const SString& key, const int32_t challenge[CHALLENGE_NUMBERS]);
// `values` in the order of the submission: score, mode, difficulty, game
// time, pieces launched, magic pieces, drops, skull drops, bounces, game
// streak, drop streak.
int32_t ComputeCheckValue(const SString& key, const SString& name, const int32_t values[GAME_VALUES], int32_t pass);
