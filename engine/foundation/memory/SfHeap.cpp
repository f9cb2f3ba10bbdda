/*
 * Manages one span of memory through 32-bit offsets from mBegin. Allocate takes the smallest free
 * block that fits and splits off what is left; Free merges a block with its free neighbours before
 * it links the result, so no two free blocks lie side by side. A block must leave the free list
 * before its size changes, because the list is sorted by size. Nothing here locks, so callers must
 * keep calls from overlapping.
 */
#include "engine/foundation/memory/SfHeap.h"

#include <cstring>

namespace {

constexpr std::uint32_t kWord = sizeof(std::uint32_t);
constexpr std::uint32_t kAllocatedBit = 1;

// A free block keeps its links after its leading tag.
constexpr std::uint32_t kPreviousLink = kWord;
// Both links lie in the bytes that an allocated block gives to its caller, so they mean something
// only while the block is free.
constexpr std::uint32_t kNextLink = 2 * kWord;

// How far the contents of a block at this address would lie past a granule boundary.
std::size_t Misalignment(const std::byte* address) {
    return (reinterpret_cast<std::uintptr_t>(address) + kWord) % ScHeap::kGranule;
}

}  // namespace

void ScHeap::Initialize(std::span<std::byte> memory) {
    std::byte* end = memory.data() + memory.size();
    // Both ends are placed one word before a granule boundary, which makes the total a multiple of
    // 64 and aligns the contents after each leading tag. Memory at 0x1000 has a misalignment of 4,
    // so mBegin is 0x103C and the first contents lie at 0x1040.
    end -= Misalignment(end);

    *this = {};
    mBegin = memory.data() + kGranule - Misalignment(memory.data());
    mSize = static_cast<std::uint32_t>(end - mBegin);
    LinkFreeBlock(0, mSize);
}

void* ScHeap::Allocate(std::size_t size) {
    // Also keeps the cast below from cutting off a size of more than 32 bits.
    if (size >= mSize) return nullptr;
    // Adds both tags and rounds up, to one granule at least. 55 bytes take 64, but 56 take 128,
    // since an exact fit also moves on to the next granule.
    const auto blockSize = static_cast<std::uint32_t>(kGranule * ((size + 2 * kWord) / kGranule + 1));

    const Block block = FindFreeBlock(blockSize);
    if (block == kNoBlock) return nullptr;
    AllocateFreeBlockLow(block, blockSize);
    // Read back from the tag, because the block may have kept a spare granule.
    mUsedBytes += SizeOf(block);
    return mBegin + block + kWord;
}

void ScHeap::Free(void* pointer) {
    auto block = static_cast<Block>(static_cast<std::byte*>(pointer) - kWord - mBegin);
    std::uint32_t size = SizeOf(block);
    mUsedBytes -= size;

    // The last block has no successor: its end equals mSize.
    if (const Block successor = block + size; successor < mSize && IsFree(successor)) {
        UnLinkFreeBlock(successor);
        size += SizeOf(successor);
    }
    // The predecessor's closing tag reads like its leading one.
    if (const Block closingTag = block - kWord; block > 0 && IsFree(closingTag)) {
        // Steps back to the predecessor's start. For the first block the tag's offset would wrap,
        // hence the test of block > 0.
        block -= SizeOf(closingTag);
        UnLinkFreeBlock(block);
        size += SizeOf(block);
    }
    LinkFreeBlock(block, size);
}

bool ScHeap::Contains(const void* pointer) const {
    // An address below mBegin wraps to a huge difference, so one comparison checks both ends.
    // Before Initialize the size is 0 and nothing is contained.
    return reinterpret_cast<std::uintptr_t>(pointer) - reinterpret_cast<std::uintptr_t>(mBegin) < mSize;
}

std::uint32_t ScHeap::Load(std::uint32_t offset) const {
    std::uint32_t word;
    std::memcpy(&word, mBegin + offset, kWord);
    return word;
}

void ScHeap::Store(std::uint32_t offset, std::uint32_t word) { std::memcpy(mBegin + offset, &word, kWord); }

// Sizes are multiples of 64, which leaves the lowest bit free for the flag.
std::uint32_t ScHeap::SizeOf(Block block) const { return Load(block) & ~kAllocatedBit; }

bool ScHeap::IsFree(Block block) const { return (Load(block) & kAllocatedBit) == 0; }

ScHeap::Block ScHeap::Previous(Block block) const { return Load(block + kPreviousLink); }

ScHeap::Block ScHeap::Next(Block block) const { return Load(block + kNextLink); }

void ScHeap::Tag(Block block, std::uint32_t size, bool allocated) {
    const std::uint32_t tag = allocated ? size | kAllocatedBit : size;
    Store(block, tag);
    Store(block + size - kWord, tag);
}

// Makes two blocks neighbours in the free list; kNoBlock stands for an end of the list.
void ScHeap::Join(Block previous, Block next) {
    if (previous == kNoBlock) {
        mFirstFreeBlock = next;
    } else {
        Store(previous + kNextLink, next);
    }
    if (next == kNoBlock) {
        mLastFreeBlock = previous;
    } else {
        Store(next + kPreviousLink, previous);
    }
}

ScHeap::Block ScHeap::FindFreeBlock(std::uint32_t size) const {
    // The last block is the largest, so this test guarantees that the loop below finds one before
    // the list ends.
    if (mLastFreeBlock == kNoBlock || SizeOf(mLastFreeBlock) < size) return kNoBlock;
    Block block = mFirstFreeBlock;
    while (SizeOf(block) < size) block = Next(block);
    return block;
}

void ScHeap::AllocateFreeBlockLow(Block block, std::uint32_t size) {
    UnLinkFreeBlock(block);
    const std::uint32_t rest = SizeOf(block) - size;
    // A single granule is not worth a place in the free list.
    if (rest <= kGranule) return Tag(block, size + rest, true);
    Tag(block, size, true);
    LinkFreeBlock(block + size, rest);
}

void ScHeap::LinkFreeBlock(Block block, std::uint32_t size) {
    Tag(block, size, false);
    Block next = FindFreeBlock(size);
    while (next != kNoBlock && SizeOf(next) == size && next < block) next = Next(next);
    // Previous(next) must be read before the second Join overwrites that link with the new block.
    Join(next == kNoBlock ? mLastFreeBlock : Previous(next), block);
    Join(block, next);
}

void ScHeap::UnLinkFreeBlock(Block block) { Join(Previous(block), Next(block)); }
