/*
 * Steers a walker over a graph in which polygons are nodes and portals are arcs. ReadNode turns a
 * file into a node, RegisterEdges enters it in one shared table, and ComputeDirection searches
 * that table depth first for a portal to head for. The table holds bare pointers, so a node has to
 * be unregistered before it moves or dies.
 */
#include "game/combat/ai/GfPathFind.h"

#include <algorithm>

#include "engine/foundation/core/SfByteReader.h"
#include "game/combat/collision/GfBoundingPoly.h"

namespace {

constexpr std::size_t kPortalSize = 48;
constexpr std::size_t kMaxPortals = 200;
constexpr std::size_t kPointPadding = 4;  // after x, y and z

bool IsNode(std::int32_t number) { return number >= 0 && number < GcPathFind::kMaxNodes; }

ScPoint3d ReadPaddedPoint(ScByteReader& record) {
    const ScPoint3d point = SrReadVector(record);
    record.Skip(kPointPadding);
    return point;
}

struct PortalRecord {
    ScPoint3d start;
    ScPoint3d end;
    std::int32_t node = 0;
    std::int32_t neighbour = 0;
};

PortalRecord ReadPortal(ScByteReader record) {
    return {.start = ReadPaddedPoint(record),
            .end = ReadPaddedPoint(record),
            .node = record.S32(),
            .neighbour = record.S32()};
}

// An exchange sort: of portals that are equally near, this decides which is taken.
ScHeapVector<GcPathEdge> NearestFirst(ScHeapVector<GcPathEdge> portals, const ScPoint3d& point) {
    const auto distance = [&](const GcPathEdge& portal) { return SrDistanceBetweenPoints(portal.GetMiddle(), point); };
    // With distances 5, 5 and 3, the 3 changes places with the first 5, which so ends up behind
    // the second. A library sort may leave equals in another order and change the route.
    for (auto place = portals.begin(); place != portals.end(); ++place) {
        for (auto later = place + 1; later != portals.end(); ++later) {
            if (distance(*later) < distance(*place)) std::iter_swap(place, later);
        }
    }
    return portals;
}

}  // namespace

// The list ends with a record of another node, which is cut short after that number.
GsPathNode GcPathFind::ReadNode(ScByteReader& file) {
    GsPathNode node;
    node.number = ReadPortal(file.At(0)).node;
    if (!IsNode(node.number)) file.Fail();

    while (file.Remaining() >= kPortalSize && node.portals.size() < kMaxPortals) {
        const PortalRecord record = ReadPortal(file.Take(kPortalSize));
        if (record.node != node.number) break;
        // A neighbour out of range is dropped here, as the search uses it unchecked as an index
        // into the marks and nodes.
        if (IsNode(record.neighbour)) node.portals.push_back({record.start, record.end, record.neighbour});
    }
    return node;
}

void GcPathFind::UnregisterEdges(const GsPathNode& node) {
    // A newer node may have taken over the number, and it must stay registered when the older one
    // goes.
    if (mNode[node.number] == &node) mNode[node.number] = nullptr;
}

std::optional<ScPoint3d> GcPathFind::ComputeDirection(std::int32_t from, const ScPoint3d& fromPosition, std::int32_t to,
                                                      const ScPoint3d& toPosition, std::int32_t avoid) {
    if (from == to) return std::nullopt;
    // From a node that was forgotten the straight line passes for a path, except for whoever comes from node 0.
    if (!mNode[from]) return avoid != 0 ? std::optional(toPosition) : std::nullopt;

    const auto leadsToGoal = [&](const GcPathEdge& portal) {
        // Each portal gets fresh marks, since a failed search leaves its own behind. Marking the
        // start keeps a path from leading back through it.
        Marks visited{};
        visited[from] = true;
        if (IsNode(avoid)) visited[avoid] = true;
        return ComputePath(portal.mNeighbour, to, visited);
    };
    for (const GcPathEdge& portal : mNode[from]->portals) {
        const bool isAhead = GrLinesIntersect(fromPosition, toPosition, portal.mStart, portal.mEnd).has_value();
        if (isAhead && leadsToGoal(portal)) return toPosition;
    }
    for (const GcPathEdge& portal : NearestFirst(mNode[from]->portals, toPosition)) {
        if (leadsToGoal(portal)) return portal.GetMiddle();
    }
    return std::nullopt;
}

bool GcPathFind::ComputePath(std::int32_t node, std::int32_t goal, Marks& visited) {
    // The marks are tested before the goal, so a goal that is also the node to avoid is not
    // reached. They also end the recursion where portals form a circle.
    if (std::exchange(visited[node], true)) return false;
    if (node == goal) return true;
    return mNode[node] && std::ranges::any_of(mNode[node]->portals, [&](const GcPathEdge& portal) {
               return ComputePath(portal.mNeighbour, goal, visited);
           });
}
