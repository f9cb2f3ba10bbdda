// The way from one floor polygon to another. Each polygon with an ".aip" file is a node, and its portals are the arcs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/foundation/math/SfVector.h"
#include "engine/foundation/memory/SfAllocator.h"

class ScByteReader;

// An edge over which one can walk into another polygon. It is in the world, wherever its polygon's owner is.
struct GcPathEdge {
    ScPoint3d GetMiddle() const { return (mStart + mEnd) * 0.5f; }

    ScPoint3d mStart{};
    ScPoint3d mEnd{};
    std::int32_t mNeighbour = 0;
};

// A polygon's ".aip" file. Node numbers are all in range.
struct GsPathNode {
    std::int32_t number = 0;
    ScHeapVector<GcPathEdge> portals;
};

class GcPathFind {
public:
    static constexpr std::int32_t kNoNode = -1;
    static constexpr std::int32_t kMaxNodes = 200;

    static GsPathNode ReadNode(ScByteReader& file);

    // Forgets all nodes, also those of polygons that live on.
    static void Init() { mNode = {}; }

    // The node replaces any other of its number, and must stay where it is until it is unregistered.
    static void RegisterEdges(const GsPathNode& node) { mNode[node.number] = &node; }
    static void UnregisterEdges(const GsPathNode& node);

    // The point to head for, on a path that does not pass through `avoid`: the goal itself if the straight line leaves
    // by a portal that leads there, else the middle of such a portal. Nothing within one node, or without a path.
    static std::optional<ScPoint3d> ComputeDirection(std::int32_t from, const ScPoint3d& fromPosition, std::int32_t to,
                                                     const ScPoint3d& toPosition, std::int32_t avoid = kNoNode);

private:
    using Marks = std::array<bool, kMaxNodes>;

    // Whether the goal can be reached through nodes that are not marked yet.
    static bool ComputePath(std::int32_t node, std::int32_t goal, Marks& visited);

    static inline std::array<const GsPathNode*, kMaxNodes> mNode{};
};
