#pragma once

// The members of the test packages, shared by the program that writes them
// at build time and the tests that read them back.

#include <string>

namespace fixture {

// Packed by glorp-pack from two member lists.
const char* const TEN_NAME = "Themes/default/ten.bin";
const char* const TEN_DATA = "0123456789";
// Spaces, apostrophes and a comma, in the member name and in the file path.
const char* const SPACED_NAME = "BGM/Can't Stop, Won't Stop.ogg";
const char* const SPACED_DATA = "not really music";
const char* const CASE_NAME = "Case/Name.txt";
const char* const CASE_DATA = "case";
const char* const EMPTY_NAME = "empty.bin";
// Larger than one 64 KiB digest block, so damage deep in the data is covered.
const char* const BIG_NAME = "Big/noise.bin";
const int BIG_SIZE = 200000;

inline std::string BigData()
{
    std::string data(BIG_SIZE, '\0');
    unsigned state = 12345;
    for (char& c : data) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return data;
}

// Written directly, with a directory in no order, gaps between members and
// the name "dup" given twice.
const char* const LAYOUT_DUP_NAME = "dup";
const char* const LAYOUT_DUP_OLD = "old!";
const char* const LAYOUT_DUP_NEW = "the later entry";
const char* const LAYOUT_ZETA_NAME = "zeta";
const char* const LAYOUT_ZETA_DATA = "ZETA";
const char* const LAYOUT_ALPHA_NAME = "alpha";
const char* const LAYOUT_ALPHA_DATA = "ALPHA";
// Size 0 at the very end of the file.
const char* const LAYOUT_EDGE_NAME = "edge";

}  // namespace fixture
