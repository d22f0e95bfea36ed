#pragma once

// Puzzle-set bytes for the editor tests and a private folder to write them in.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/SString.h"

std::string FileInt(int value);
// One level as the file holds it.
std::string FileLevel(const std::string& name, int rows, int cols, const std::string& cells, int danger,
                      int allowed);
// The levels one after another after the offsets.
std::string FileSet(const std::vector<std::string>& levels);

class EditorFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    SString PathOf(const char* name) const { return SString((m_folder + "/" + name).c_str()); }
    SString WriteFile(const char* name, const std::string& bytes) const;
    std::string ReadFile(const SString& path) const;

    std::string m_folder;
};
