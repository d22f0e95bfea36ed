#include "editor/EditorFiles.h"

#include <cstdlib>
#include <unistd.h>

std::string FileInt(int value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[size_t(i)] = char((unsigned(value) >> (8 * i)) & 0xFF);
    }
    return bytes;
}

std::string FileLevel(const std::string& name, int rows, int cols, const std::string& cells, int danger,
                      int allowed)
{
    return FileInt(int(name.size())) + name + FileInt(rows) + FileInt(cols) + FileInt(danger) + FileInt(allowed) +
           cells;
}

std::string FileSet(const std::vector<std::string>& levels)
{
    std::string bytes = "GPZ0" + FileInt(int(levels.size()));
    int offset = 8 + 4 * int(levels.size());
    for (const std::string& level : levels) {
        bytes += FileInt(offset);
        offset += int(level.size());
    }
    for (const std::string& level : levels) {
        bytes += level;
    }
    return bytes;
}

void EditorFolder::SetUp()
{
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
