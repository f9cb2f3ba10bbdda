#pragma once

#include <cstddef>

// Nodes for the engine's maps and lists. A pool grows by chunks and never shrinks, so that containers which churn every
// frame leave the heap alone.
class ScNodePool {
public:
    static constexpr std::size_t kNodeSize = 32;

    constexpr ScNodePool(std::size_t firstChunkNodes, std::size_t laterChunkNodes)
        : mFirstChunkNodes(firstChunkNodes), mLaterChunkNodes(laterChunkNodes) {}

    // Room for one node, not yet constructed.
    template <class Node>
    void* Take() {
        static_assert(sizeof(Node) <= kNodeSize, "these containers are for pointers and small values");
        return TakeSlot();
    }
    void Give(void* node);

    void Grow();

private:
    struct Link {
        Link* next;
    };

    void* TakeSlot();

    Link* mFree = nullptr;
    Link* mChunks = nullptr;
    std::size_t mFirstChunkNodes;
    std::size_t mLaterChunkNodes;
};

extern ScNodePool gMapNodePool;
extern ScNodePool gListNodePool;

// Start-up functions. Neither pool is given back on stopping, since static containers outlive the stop.
void SrInitIdentifierMapsBase(bool stop);
void SrInitList(bool stop);
