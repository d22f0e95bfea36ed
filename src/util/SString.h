#pragma once

// The game's immutable byte string. A string is one pointer to a counted
// block that copies share; every operation yielding other text builds a new
// block. Counts are atomic because the loading thread copies strings too.

#include <atomic>
#include <cstdint>
#include <list>

class SString {
public:
    SString();
    SString(const char* text);  // NOLINT: implicit on purpose, literals are strings
    // Exactly `length` bytes: the text up to its first zero byte, then zero bytes.
    SString(const char* text, unsigned length);
    explicit SString(int number);
    explicit SString(unsigned number);
    SString(const SString& first, const SString& second);
    SString(const SString& first, const char* second);
    SString(const char* first, const SString& second);
    SString(const SString& other);
    SString(SString&& other) noexcept;
    ~SString();

    SString& operator=(const SString& other);
    SString& operator=(SString&& other) noexcept;
    SString& operator=(const char* text);
    SString& operator+=(const SString& other);

    unsigned GetLength() const { return m_block->length; }
    const char* GetText() const { return m_block->text; }  // zero-terminated
    bool IsEmpty() const { return m_block->length == 0; }

    // Computed once per block (djb2 over signed bytes up to the first zero).
    uint32_t GetHash() const;
    // Shorter strings order first; equal lengths compare bytes up to the first zero.
    int CompareTo(const SString& other) const;

    // Index of the first occurrence at or after `start`, or -1.
    int Find(const SString& pattern, int start = 0) const;
    // Bytes [start, end); end -1 means the length. Indices are clamped to the text.
    SString Substring(int start, int end = -1) const;
    // Empties `pieces`, then fills it with the pieces between separators
    // (empty pieces kept; no separator gives one piece).
    void Split(std::list<SString>& pieces, char separator) const;
    void Split(std::list<SString>& pieces, const SString& separator) const;

    void Swap(SString& other) noexcept;

    static const SString blank;

    struct Block {
        uint32_t length;
        std::atomic<uint32_t> hash;
        std::atomic<int32_t> count;
        char text[1];  // length bytes and the terminator follow
    };

private:
    explicit constexpr SString(Block* block) : m_block(block) {}
    void Create(const char* text, unsigned long length);

    Block* m_block;
};

inline bool operator==(const SString& a, const SString& b) { return a.CompareTo(b) == 0; }
inline bool operator!=(const SString& a, const SString& b) { return a.CompareTo(b) != 0; }
inline bool operator<(const SString& a, const SString& b) { return a.CompareTo(b) < 0; }
inline SString operator+(const SString& a, const SString& b) { return SString(a, b); }
inline SString operator+(const SString& a, const char* b) { return SString(a, b); }
inline SString operator+(const char* a, const SString& b) { return SString(a, b); }
