#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// A best-fit heap with boundary tags. Every block starts and ends with a word that holds its size and whether it is in
// use, so that a freed block finds both neighbours at once. The free blocks form one list, ordered by size and then by
// address.
class ScHeap {
public:
    static constexpr std::uint32_t kGranule = 64;  // of block sizes, and the alignment of every result

    // The memory must be smaller than 4 GiB.
    void Initialize(std::span<std::byte> memory);
    bool Exists() const { return mBegin != nullptr; }

    // Null when no free block is large enough.
    void* Allocate(std::size_t size);
    void Free(void* pointer);

    bool Contains(const void* pointer) const;
    std::uint32_t UsedBytes() const { return mUsedBytes; }

private:
    using Block = std::uint32_t;  // an offset from mBegin
    static constexpr Block kNoBlock = ~Block{0};

    std::uint32_t Load(std::uint32_t offset) const;
    void Store(std::uint32_t offset, std::uint32_t word);

    std::uint32_t SizeOf(Block block) const;
    bool IsFree(Block block) const;
    Block Previous(Block block) const;
    Block Next(Block block) const;
    void Tag(Block block, std::uint32_t size, bool allocated);
    void Join(Block previous, Block next);

    Block FindFreeBlock(std::uint32_t size) const;
    void AllocateFreeBlockLow(Block block, std::uint32_t size);
    void LinkFreeBlock(Block block, std::uint32_t size);
    void UnLinkFreeBlock(Block block);

    std::byte* mBegin = nullptr;
    std::uint32_t mSize = 0;
    std::uint32_t mUsedBytes = 0;
    Block mFirstFreeBlock = kNoBlock;
    Block mLastFreeBlock = kNoBlock;
};
