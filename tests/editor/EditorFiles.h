#pragma once

// A private folder for the editor tests to write puzzle-set files in (their
// bytes come from board/PuzzleFileBytes.h).

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/PuzzleFileBytes.h"
#include "util/SString.h"

class EditorFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    SString PathOf(const char* name) const { return SString((m_folder + "/" + name).c_str()); }
    SString WriteFile(const char* name, const std::string& bytes) const;
    std::string ReadFile(const SString& path) const;

    std::string m_folder;
};
