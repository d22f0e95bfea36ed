#pragma once

// Helpers for the records tests: a private folder for the data files, and a
// builder for the exact bytes a file should hold.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "util/SString.h"

// A fresh folder, by default under the system's temporary folder, removed
// with its files.
class TempFolder {
public:
    explicit TempFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::string pattern = (base / "glorp-records-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()))
            m_path = std::string(name.data()) + "/";
    }
    ~TempFolder() {
        if (!m_path.empty())
            std::filesystem::remove_all(m_path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // With a trailing '/', as the per-user folder is given.
    SString Path() const { return SString(m_path.c_str()); }
    std::string File(const char* name) const { return m_path + name; }

    std::string Read(const char* name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void Write(const char* name, const std::string& bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    bool Exists(const char* name) const { return std::filesystem::exists(File(name)); }
    // The names of everything in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string m_path;
};

// Memory-backed when the system has it: the writers sync every file, which
// on a disk would slow the fuzz targets down tenfold.
inline std::filesystem::path FastTempBase() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error))
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// Little-endian values appended in file order. Mark() remembers the current
// length, so a test can tell which records a cut file still holds whole.
class Bytes {
public:
    Bytes& Raw(const std::string& bytes) {
        m_data += bytes;
        return *this;
    }
    Bytes& Byte(uint8_t value) {
        m_data += char(value);
        return *this;
    }
    Bytes& Int(int32_t value) {
        uint32_t bits = uint32_t(value);
        for (int i = 0; i < 4; ++i)
            m_data += char((bits >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes& Text(const std::string& text) {
        Int(int32_t(text.size()));
        return Raw(text);
    }
    Bytes& Mark() {
        m_marks.push_back(m_data.size());
        return *this;
    }

    const std::string& Data() const { return m_data; }
    // How many marks lie within the first `length` bytes.
    int MarksWithin(size_t length) const {
        int count = 0;
        for (size_t mark : m_marks)
            count += mark <= length ? 1 : 0;
        return count;
    }

private:
    std::string m_data;
    std::vector<size_t> m_marks;
};
