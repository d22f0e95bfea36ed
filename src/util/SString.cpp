/*
 * Builds and compares strings whose text stays unchanged once a constructor or Substring has
 * filled its block. Most new text goes through NewBlock and BoundedCopy, copies only raise the
 * block's count, and Release frees a block when its last holder lets go. Between calls m_block
 * points to a block, the shared blank one for null text and moved-from strings, so methods read it
 * without a null check. Assignments build a temporary and swap it in, leaving the old block to the
 * temporary's destructor.
 */
#include "util/SString.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// The shared empty block. It starts with one reference more than `blank`
// holds, so it is never freed, whatever order the statics die in.
SString::Block s_blankBlock = {0, {0}, {2}, {0}};

const unsigned long LENGTH_OF_TEXT = ~0UL;

char* TextOf(SString::Block* block)
{
    return reinterpret_cast<char*>(block) + offsetof(SString::Block, text);
}

SString::Block* Retained(SString::Block* block)
{
    block->count.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void Release(SString::Block* block)
{
    // fetch_sub returns the count before the decrement, so 1 marks the last holder; the blank
    // block is static and must never reach operator delete.
    if (block->count.fetch_sub(1, std::memory_order_acq_rel) == 1 && block != &s_blankBlock) {
        block->~Block();
        ::operator delete(block);
    }
}

// A new block of `length` text bytes with hash 0 and count 1; the caller
// fills the text, the terminator is already there.
SString::Block* NewBlock(unsigned long length)
{
    // The one-byte text array in Block already leaves room for the terminator, so only the length
    // is added.
    void* memory = ::operator new(sizeof(SString::Block) + length);
    SString::Block* block = new (memory) SString::Block{static_cast<uint32_t>(length), {0}, {1}, {0}};
    TextOf(block)[length] = 0;
    return block;
}

// Bytes from `source` up to `length` or its first zero byte, zeros after.
void BoundedCopy(char* target, const char* source, unsigned long length)
{
    unsigned long i = 0;
    for (; i < length && source[i] != 0; ++i) {
        target[i] = source[i];
    }
    // Clears the rest, which operator new leaves undefined: "ab" copied with length 4 becomes a,
    // b, 0, 0.
    std::memset(target + i, 0, length - i);
}

}  // namespace

const SString SString::blank(&s_blankBlock);

SString::SString() : m_block(Retained(&s_blankBlock)) {}

SString::SString(const char* text) : m_block(nullptr)
{
    Create(text, LENGTH_OF_TEXT);
}

SString::SString(const char* text, unsigned length) : m_block(nullptr)
{
    Create(text, length);
}

SString::SString(int number) : m_block(nullptr)
{
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%d", number);
    Create(buffer, LENGTH_OF_TEXT);
}

SString::SString(unsigned number) : m_block(nullptr)
{
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%u", number);
    Create(buffer, LENGTH_OF_TEXT);
}

SString::SString(const SString& first, const SString& second) : m_block(nullptr)
{
    unsigned long firstLength = first.GetLength();
    m_block = NewBlock(firstLength + second.GetLength());
    BoundedCopy(TextOf(m_block), first.GetText(), firstLength);
    BoundedCopy(TextOf(m_block) + firstLength, second.GetText(), second.GetLength());
}

SString::SString(const SString& first, const char* second) : SString(first, SString(second)) {}

SString::SString(const char* first, const SString& second) : SString(SString(first), second) {}

SString::SString(const SString& other) : m_block(Retained(other.m_block)) {}

SString::SString(SString&& other) noexcept : m_block(other.m_block)
{
    other.m_block = Retained(&s_blankBlock);
}

SString::~SString()
{
    Release(m_block);
}

SString& SString::operator=(const SString& other)
{
    SString copy(other);
    Swap(copy);
    return *this;
}

SString& SString::operator=(SString&& other) noexcept
{
    SString moved(std::move(other));
    Swap(moved);
    return *this;
}

SString& SString::operator=(const char* text)
{
    SString copy(text);
    Swap(copy);
    return *this;
}

SString& SString::operator+=(const SString& other)
{
    SString joined(*this, other);
    Swap(joined);
    return *this;
}

void SString::Swap(SString& other) noexcept
{
    Block* block = m_block;
    m_block = other.m_block;
    other.m_block = block;
}

void SString::Create(const char* text, unsigned long length)
{
    // Null gives the empty string whatever length was asked for.
    if (text == nullptr) {
        m_block = Retained(&s_blankBlock);
        return;
    }
    if (length == LENGTH_OF_TEXT) {
        length = std::strlen(text);
    }
    m_block = NewBlock(length);
    BoundedCopy(TextOf(m_block), text, length);
}

// The hash is cached in the block for every string sharing it, and 0 means not yet computed.
// Threads racing here store the same value, so relaxed order is enough. "a" gives 5381 * 33 + 97 =
// 177670.
uint32_t SString::GetHash() const
{
    uint32_t hash = m_block->hash.load(std::memory_order_relaxed);
    if (hash != 0) {
        return hash;
    }
    hash = 5381;
    for (const char* p = GetText(); *p != 0; ++p) {
        // Signed bytes: 0x80 and above lower the hash.
        hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
    }
    m_block->hash.store(hash, std::memory_order_relaxed);
    return hash;
}

int SString::CompareTo(const SString& other) const
{
    if (m_block == other.m_block) {
        return 0;
    }
    // The wrapped unsigned difference turns negative in the cast: lengths 3 and 5 give -2, so "b"
    // orders before "aa".
    if (GetLength() != other.GetLength()) {
        return static_cast<int32_t>(GetLength() - other.GetLength());
    }
    const unsigned char* a = reinterpret_cast<const unsigned char*>(GetText());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(other.GetText());
    for (unsigned i = 0; i < GetLength(); ++i) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
        // Both bytes are zero here; what follows is ignored, as in GetHash, so equal strings hash
        // alike.
        if (a[i] == 0) {
            break;
        }
    }
    return 0;
}

int SString::Find(const SString& pattern, int start) const
{
    int length = static_cast<int>(GetLength());
    int patternLength = static_cast<int>(pattern.GetLength());
    // An empty pattern is never found. A start equal to the length is accepted but finds nothing,
    // as happens in Split after a trailing separator.
    if (length == 0 || patternLength == 0 || start < 0 || start > length) {
        return -1;
    }
    for (int i = start; i + patternLength <= length; ++i) {
        if (std::memcmp(GetText() + i, pattern.GetText(), patternLength) == 0) {
            return i;
        }
    }
    return -1;
}

SString SString::Substring(int start, int end) const
{
    int length = static_cast<int>(GetLength());
    if (end == -1 || end > length) {
        end = length;
    }
    if (start < 0) {
        start = 0;
    }
    // Crossed or out-of-range indices give an empty piece: with length 5, start 7 moves both to 5,
    // and start 4 with end 2 makes both 4.
    if (end < start) {
        end = start > length ? length : start;
        start = end;
    }
    if (start == 0 && end == length) {
        return *this;
    }
    SString piece;
    // The default constructor retained the blank block, so that reference is given back before the
    // pointer is overwritten.
    Release(piece.m_block);
    piece.m_block = NewBlock(static_cast<unsigned long>(end - start));
    std::memcpy(TextOf(piece.m_block), GetText() + start, static_cast<size_t>(end - start));
    return piece;
}

void SString::Split(std::list<SString>& pieces, char separator) const
{
    pieces.clear();
    int length = static_cast<int>(GetLength());
    int pieceStart = 0;
    for (int i = 0; i < length; ++i) {
        if (GetText()[i] == separator) {
            pieces.push_back(Substring(pieceStart, i));
            pieceStart = i + 1;
        }
    }
    // The rest after the last separator is added even when empty: "a,,b" gives "a", "", "b", and
    // "," gives two empty pieces.
    pieces.push_back(Substring(pieceStart));
}

void SString::Split(std::list<SString>& pieces, const SString& separator) const
{
    pieces.clear();
    if (separator.IsEmpty()) {
        pieces.push_back(*this);
        return;
    }
    int pieceStart = 0;
    int found = Find(separator, 0);
    while (found != -1) {
        pieces.push_back(Substring(pieceStart, found));
        // Continues behind the whole separator, so matches do not overlap: "aaa" split by "aa"
        // gives "" and "a".
        pieceStart = found + static_cast<int>(separator.GetLength());
        found = Find(separator, pieceStart);
    }
    pieces.push_back(Substring(pieceStart));
}
