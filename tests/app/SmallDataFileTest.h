#pragma once

// A fixture for the tests of the game's small data files (an id of four
// letters, then little-endian 32-bit values): a private folder holding the
// one file, and the file's exact bytes.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/SString.h"

class SmallDataFileTest : public ::testing::Test {
protected:
    using Bytes = std::vector<unsigned char>;

    // The id's four letters followed by the values.
    static Bytes File(const char* magic, const std::vector<int32_t>& values)
    {
        Bytes bytes(magic, magic + 4);
        for (int32_t value : values) {
            const uint32_t bits = static_cast<uint32_t>(value);
            for (int shift = 0; shift < 32; shift += 8) {
                bytes.push_back(static_cast<unsigned char>(bits >> shift));
            }
        }
        return bytes;
    }

    explicit SmallDataFileTest(const char* fileName) : m_fileName(fileName) {}
    void SetUp() override
    {
        char folder[] = "/tmp/glorp-data.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = std::string(folder) + "/";
    }
    void TearDown() override { std::system(("rm -rf '" + m_folder + "'").c_str()); }

    std::string Path() const { return m_folder + m_fileName; }
    // With a trailing '/', as the per-user folder is given.
    SString Folder() const { return SString(m_folder.c_str()); }
    void Write(const Bytes& bytes) const
    {
        std::ofstream file(Path(), std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes Read() const
    {
        std::ifstream file(Path(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    std::string m_folder;

private:
    std::string m_fileName;
};
