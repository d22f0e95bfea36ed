/*
 * Gives each editor test its own new folder under /tmp and moves whole files in and out of it as
 * byte strings. The folder and its contents go again after the test.
 */
#include "editor/EditorFiles.h"

#include <cstdlib>
#include <unistd.h>

void EditorFolder::SetUp()
{
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char folder[] = "/tmp/glorp-editor-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    m_folder = folder;
}

void EditorFolder::TearDown()
{
    std::string command = "rm -rf '" + m_folder + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

SString EditorFolder::WriteFile(const char* name, const std::string& bytes) const
{
    SString path = PathOf(name);
    FILE* file = std::fopen(path.GetText(), "wb");
    EXPECT_NE(file, nullptr);
    if (file) {
        EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        std::fclose(file);
    }
    return path;
}

std::string EditorFolder::ReadFile(const SString& path) const
{
    std::string bytes;
    // A file that cannot be opened reads as empty, which tests take as "nothing saved".
    if (FILE* file = std::fopen(path.GetText(), "rb")) {
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
            bytes.append(buffer, got);
        }
        std::fclose(file);
    }
    return bytes;
}
