#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>

class ScHeap;

// Seven pools of equal blocks, carved out of the heap once, which serve small requests in constant time.
class ScMemoryPools {
public:
    void Initialize(ScHeap& heap);

    // Null when the size has no pool or its pool is empty.
    void* Allocate(std::size_t size) {
        if (size >= kPoolOfSize.size()) return nullptr;
        FreeBlock*& head = mPools[kPoolOfSize[size]].head;
        FreeBlock* block = head;
        if (block) head = block->next;
        return block;
    }

    // False when the block is no pool's.
    bool Free(void* block) {
        const auto address = reinterpret_cast<std::uintptr_t>(block);
        if (address < mStart || address >= mPools[kPoolCount - 1].end) return false;
        Pool* pool = mPools.data();
        while (address >= pool->end) ++pool;
        pool->head = new (block) FreeBlock{pool->head};
        return true;
    }

private:
    struct Shape {
        std::uint32_t blockSize;
        std::uint32_t count;
    };
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Pool {
        FreeBlock* head = nullptr;
        std::uintptr_t end = 0;  // the pools lie in ascending order
    };

    static constexpr std::size_t kPoolCount = 7;
    static constexpr std::array<Shape, kPoolCount> kShapes{
        {{32, 20480}, {48, 3072}, {64, 3584}, {96, 2764}, {128, 2048}, {192, 2048}, {272, 2252}}};

    // The last pool is kept for records that hold a name of 255 characters, which come in just these two sizes.
    static constexpr std::array<std::size_t, 2> kLastPoolSizes{268, 272};

    // A size with no pool is sent to an extra one that is always empty.
    static constexpr auto kPoolOfSize = [] {
        std::array<std::uint8_t, kShapes.back().blockSize + 1> table{};
        for (std::size_t size = 0; size < table.size(); ++size) {
            while (size > kShapes[table[size]].blockSize) ++table[size];
            if (table[size] == kPoolCount - 1) table[size] = kPoolCount;
        }
        for (std::size_t size : kLastPoolSizes) table[size] = kPoolCount - 1;
        return table;
    }();

    std::array<Pool, kPoolCount + 1> mPools{};
    std::uintptr_t mStart = 0;
};
