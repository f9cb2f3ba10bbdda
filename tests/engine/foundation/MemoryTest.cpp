/*
 * Checks memory from the bottom up: a heap over a plain buffer, the fixed-size pools that take
 * their room from such a heap, and SrMalloc, which tries the pools, then the heap, and then asks a
 * recovery function for memory back. Most checks compare addresses, because the distance between
 * two neighbouring blocks shows their real size. Under the address sanitizer the arena is not
 * used, so the layout test is replaced by one that checks just that. The arena and the recovery
 * function are shared by the whole process.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/foundation/memory/SfHeap.h"
#include "engine/foundation/memory/SfMemory.h"
#include "engine/foundation/memory/SfMemoryPools.h"

namespace {

class Heap : public testing::Test {
protected:
    Heap() { heap.Initialize(memory); }

    std::byte* Allocate(std::size_t size) { return static_cast<std::byte*>(heap.Allocate(size)); }

    // A block that will not merge with the next one when it is freed.
    std::byte* AllocateFenced(std::size_t size) {
        std::byte* block = Allocate(size);
        Allocate(1);
        return block;
    }

    std::vector<std::byte> memory = std::vector<std::byte>(4 << 20);
    ScHeap heap;
};

TEST_F(Heap, RoundsRequestsUpToAlignedBlocks) {
    // 55 bytes fit a block of 64 and 56 do not, and 120 need more than 128, so at least 9 bytes of
    // each block are not available to the caller.
    for (auto [request, blockSize] : {std::pair{16, 64}, {55, 64}, {56, 128}, {57, 128}, {120, 192}}) {
        const std::byte* block = Allocate(request);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 64, 0u);
        // The small second request lands right behind the first block, so the distance is that
        // block's size.
        EXPECT_EQ(Allocate(1) - block, blockSize) << request;
    }
    EXPECT_EQ(Allocate(memory.size() - 200), nullptr);
    // Rounding the largest possible size up would wrap round to a small one, so it must be refused
    // before that.
    EXPECT_EQ(Allocate(~std::size_t{0}), nullptr);
}

TEST_F(Heap, TakesTheBestFitAtTheLowestAddressAndSplitsOnlyAUsefulRest) {
    std::byte* of256 = AllocateFenced(200);
    std::byte* lowOf192 = AllocateFenced(150);
    std::byte* highOf192 = AllocateFenced(150);
    // Freed in mixed order, so that neither the first nor the last block freed is right by chance
    // at each step.
    for (std::byte* block : {lowOf192, of256, highOf192}) heap.Free(block);

    // 100 bytes need a block of 128. The freed blocks of 192 fit better than the one of 256, and
    // the lower of the two comes first. Their rest of 64 is not split off, but the rest of 128 in
    // the larger block is.
    EXPECT_EQ(Allocate(100), lowOf192);
    EXPECT_EQ(Allocate(100), highOf192);
    EXPECT_EQ(Allocate(100), of256);
    EXPECT_EQ(Allocate(1), of256 + 128);  // the 192-byte blocks left no 64 bytes behind
}

TEST_F(Heap, SurvivesChurnAndMergesBackIntoOneBlock) {
    std::mt19937 random(1);
    // With 200 blocks each index fits in one byte, so a block can be filled with its own index as
    // a mark.
    std::vector<std::span<std::byte>> blocks(200);
    const auto release = [&](std::size_t i) {
        if (!blocks[i].data()) return;
        // A changed byte means that the heap or another block wrote into this one while it was in
        // use.
        ASSERT_EQ(std::ranges::count(blocks[i], std::byte(i)), std::ssize(blocks[i]));
        heap.Free(blocks[i].data());
    };
    for (int round = 0; round < 5000; ++round) {
        const std::size_t i = random() % blocks.size();
        const std::size_t size = random() % 2000;
        release(i);
        blocks[i] = {Allocate(size), size};
        std::ranges::fill(blocks[i], std::byte(i));
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) release(i);

    EXPECT_EQ(heap.UsedBytes(), 0u);
    // Such a large request fits only if all the freed pieces have merged again.
    EXPECT_NE(Allocate(memory.size() - 256), nullptr);
}

TEST_F(Heap, PoolsServeTheirOwnSizesUntilTheyAreEmpty) {
    ScMemoryPools pools;
    pools.Initialize(heap);
    const auto allocate = [&](std::size_t size) { return static_cast<std::byte*>(pools.Allocate(size)); };

    for (auto [request, blockSize] : {std::pair{0, 32}, {33, 48}, {64, 64}, {65, 96}, {192, 192}, {268, 272}}) {
        std::byte* block = allocate(request);
        EXPECT_EQ(allocate(blockSize) - block, blockSize) << request;
        EXPECT_TRUE(pools.Free(block));
        // The block freed last is handed out first.
        EXPECT_EQ(allocate(request), block);
    }
    // 193 and 270 get nothing although a block of 272 could hold them: a pool does not serve every
    // size that would fit.
    for (std::size_t size : {193, 270, 273}) EXPECT_EQ(allocate(size), nullptr);
    // Free answers false for a block that came from elsewhere, which lets a caller pass it on to
    // the heap.
    EXPECT_FALSE(pools.Free(Allocate(1)));

    int offered = 0;
    while (allocate(128)) ++offered;
    // None of the requests above used the blocks of 128 bytes, so this counts the whole pool.
    EXPECT_EQ(offered, 2047);
}

#ifdef __SANITIZE_ADDRESS__
// So that the sanitizers see every object, the arena is never used.
TEST(Memory, UnderTheSanitizersTheHostServesEveryBlock) {
    alignas(64) static std::byte arena[3 << 20];
    SrInitMemory(arena, sizeof arena);
    void* block = SrMalloc(16);
    ASSERT_NE(block, nullptr);
    // Compared as integers, because the order of pointers into different objects is not defined.
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    const auto start = reinterpret_cast<std::uintptr_t>(arena);
    EXPECT_TRUE(address < start || address >= start + sizeof arena);
    SrFree(block);
}
#else
TEST(Memory, ServesFromThePoolsThenTheHeapAndRetriesAfterRecovery) {
    constexpr std::size_t kHalfMegabyte = 512 << 10;
    alignas(64) static std::byte arena[3 << 20];  // the pools leave room for one half megabyte, but not for two
    const auto allocate = [](std::size_t size) { return static_cast<std::byte*>(SrMalloc(size)); };

    // Taken before the arena is set up, this block comes from the host, and SrFree must still know
    // that afterwards. The test therefore needs a process whose memory has not been set up before.
    void* fromHost = SrMalloc(16);
    SrInitMemory(arena, sizeof arena);
    SrFree(fromHost);

    // The heap's first block is 64 bytes in, and the first pool's first block 32 bytes into that.
    for (int block = 0; block < 20479; ++block) ASSERT_EQ(allocate(16), arena + 96 + 32 * block);
    // The pool for small blocks is now empty, so the heap serves 16 bytes with a whole block of
    // 64.
    const std::byte* fromHeap = allocate(16);
    EXPECT_EQ(allocate(16), fromHeap + 64);

    static void* spare = SrMalloc(kHalfMegabyte);
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(SrMalloc(kHalfMegabyte), nullptr);
    // The function frees the one large block, so the retry finds room at exactly that address.
    SrRegisterRecoveryFunc([](SeMemoryRecoveryPriority) { SrFree(spare); });
    EXPECT_EQ(SrMalloc(kHalfMegabyte), spare);
}
#endif

TEST(Memory, AFailingRequestAsksForMemoryBackGentlyAndThenUrgently) {
    static std::vector<SeMemoryRecoveryPriority> asked;
    SrRegisterRecoveryFunc([](SeMemoryRecoveryPriority priority) { asked.push_back(priority); });

    // A request that succeeds must not call the function, so only the failing one of 1 GiB appears
    // in the record. Nothing is freed, so both stages are tried.
    SrFree(SrMalloc(100));
    EXPECT_EQ(SrMalloc(std::size_t{1} << 30), nullptr);
    EXPECT_THAT(asked, testing::ElementsAre(SeMemoryRecoveryPriority::kGentle, SeMemoryRecoveryPriority::kUrgent));
}

}  // namespace
