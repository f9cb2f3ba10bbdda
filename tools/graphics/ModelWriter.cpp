/*
 * Turns a mesh into big-endian model bytes, and its bounds into a short little-endian record. The
 * triangles are first shared out over groups whose bones fit one matrix palette. The groups'
 * display lists are then written, and each vertex written there registers its attributes in vertex
 * arrays shared by the whole model, which hand back the indices to store. The arrays are complete
 * only after the last list, so they have to come last, and one writer object serves one model.
 */
#include "tools/graphics/ModelWriter.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/render/drawables/SfModelFormat.h"
#include "platform/GXGeometry.h"

namespace tools {
namespace {

constexpr std::size_t kMaxBonesInGroup = kGXMatrixSlotCount;
// A draw holds its vertex count in 16 bits: 21845 triangles make exactly 65535 vertices. Longer
// lists are split into several draws.
constexpr std::size_t kMaxTrianglesInDraw = 0xFFFF / 3;
// The loader looks for markers among the display lists' bytes too; indices below this cannot spell one.
constexpr std::size_t kMaxArrayElements = 0xAD00;

constexpr auto kDrawTriangles = static_cast<std::uint8_t>(GXPrimitive::kTriangles);
constexpr std::uint8_t kRowsInMatrix = 3;

// The triangles that are drawn with one palette of matrices.
struct Group {
    std::vector<std::uint8_t> bones;
    std::map<std::uint8_t, std::vector<const Triangle*>> byMaterial;

    // Works on a copy, so that HasRoomFor can try a triangle without changing the group. New bones
    // go to the end, which keeps the palette slots of the earlier ones.
    std::vector<std::uint8_t> BonesWith(const Triangle& triangle) const {
        std::vector<std::uint8_t> all = bones;
        for (const Vertex& vertex : triangle.corners) {
            if (std::ranges::find(all, vertex.bone) == all.end()) all.push_back(vertex.bone);
        }
        return all;
    }

    // A material that is new to the group costs a further list. A group with all its lists in use
    // still takes triangles of the materials it has.
    bool HasRoomFor(const Triangle& triangle) const {
        return BonesWith(triangle).size() <= kMaxBonesInGroup &&
               (byMaterial.size() < kMaxListsInModelGroup || byMaterial.contains(triangle.material));
    }
};

// First fit: a triangle joins the earliest group with room, so the order of drawing can differ
// from the mesh's. The groups point into mesh.triangles, which must outlive them.
std::vector<Group> MakeGroups(const Mesh& mesh) {
    std::vector<Group> groups;
    for (const Triangle& triangle : mesh.triangles) {
        const auto found = std::ranges::find_if(groups, [&](const Group& group) { return group.HasRoomFor(triangle); });
        // A new group needs no test for room, as one triangle names at most three bones and one
        // material.
        Group& group = found == groups.end() ? groups.emplace_back() : *found;
        group.bones = group.BonesWith(triangle);
        group.byMaterial[triangle.material].push_back(&triangle);
    }
    // Refusing an empty mesh here also guarantees that each group has a bone and each array in use
    // a value; the maximum in WriteModel and the division in VertexArray::Write rely on that.
    if (groups.empty() || groups.size() > kMaxModelGroups) throw std::length_error("a model has 1 to 24 groups");
    return groups;
}

void WriteVector(ByteWriter& out, Vector3 v) { out.F32(v.x).F32(v.y).F32(v.z); }

// The distinct values of one attribute, numbered in order of first use.
template <typename Value>
class VertexArray {
public:
    std::uint16_t IndexOf(const Value& value) {
        const auto [entry, isNew] = mIndices.try_emplace(value, mValues.size());
        if (isNew) mValues.push_back(value);
        // Tested after the insertion, so the highest index handed out is 0xACFF, which also fits
        // the 16 bits of the map's values.
        if (mValues.size() > kMaxArrayElements) throw std::length_error("too many vertices for one model");
        return entry->second;
    }

    template <typename WriteValue>
    void Write(ByteWriter& out, SeVertexArray attribute, WriteValue writeValue) const {
        ByteWriter data(std::endian::big);
        for (const Value& value : mValues) writeValue(data, value);
        // The header precedes the data but needs its size, hence the separate buffer. The size of
        // an element is the total over the count: 5 positions take 60 bytes, so 12 each.
        out.U32(static_cast<std::uint32_t>(attribute)).U32(data.Size() / mValues.size()).U32(mValues.size()).U32(0);
        out.Append(data.Data()).Align(kModelRecordSize);
    }

private:
    std::map<Value, std::uint16_t> mIndices;
    std::vector<Value> mValues;
};

// One model being written: the display lists fill the vertex arrays, which end the file.
class ModelWriter {
public:
    ModelWriter(VertexColors colors, bool skinned) : mColors(colors), mSkinned(skinned) {}

    Bytes Write(const std::vector<Group>& groups) {
        mOut.U32(VertexFormat()).U32(mSkinned ? kModelMatrixIndexFlag : 0);
        for (const Group& group : groups) {
            mOut.U32(static_cast<std::uint32_t>(SeModelMarker::kGroup)).U32(group.bones.size());
            for (std::uint8_t bone : group.bones) mOut.U16(bone);
            mOut.Align(kModelRecordSize);
            for (const auto& [material, triangles] : group.byMaterial) WriteList(group, material, triangles);
        }
        WriteArrays();
        return mOut.Take();
    }

private:
    std::uint8_t VertexFormat() const { return static_cast<std::uint8_t>(mColors); }
    bool HasColors() const { return mColors != VertexColors::kNone; }

    void WriteList(const Group& group, std::uint8_t material, const std::vector<const Triangle*>& triangles) {
        mOut.U32(static_cast<std::uint32_t>(SeModelMarker::kList)).U32(material);
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            // Every full draw is followed by a new header. For 30000 triangles the first announces
            // 65535 vertices and the second 3 * 8155 = 24465.
            if (i % kMaxTrianglesInDraw == 0) {
                mOut.U8(kDrawTriangles | VertexFormat()).U16(3 * std::min(kMaxTrianglesInDraw, triangles.size() - i));
            }
            for (const Vertex& vertex : triangles[i]->corners) WriteVertex(group, vertex);
        }
        mOut.Align(kModelRecordSize);
    }

    void WriteVertex(const Group& group, const Vertex& vertex) {
        // The index counts matrix rows, not matrices: the bone in palette slot 2 is written as 6.
        // The slot is the bone's place in this group's table, so the same bone can have another
        // index elsewhere.
        if (mSkinned) mOut.U8(kRowsInMatrix * (std::ranges::find(group.bones, vertex.bone) - group.bones.begin()));
        // The graphics hardware expects a vertex's attributes in a fixed order: matrix index,
        // position, normal, colour, texture coordinate.
        mOut.U16(mPositions.IndexOf(vertex.position)).U16(mNormals.IndexOf(vertex.normal));
        if (HasColors()) mOut.U16(mVertexColors.IndexOf(vertex.color));
        mOut.U16(mTexCoords.IndexOf(vertex.uv));
    }

    void WriteArrays() {
        // The count has to agree with the arrays that follow; the colours are the optional fourth.
        mOut.U32(static_cast<std::uint32_t>(SeModelMarker::kArrays)).U32(HasColors() ? 4 : 3);
        mPositions.Write(mOut, SeVertexArray::kPosition, WriteVector);
        mNormals.Write(mOut, SeVertexArray::kNormal, WriteVector);
        if (HasColors()) {
            mVertexColors.Write(mOut, SeVertexArray::kColor, [this](ByteWriter& out, Color color) {
                out.U8(color.r).U8(color.g).U8(color.b);
                if (mColors == VertexColors::kRGBA) out.U8(color.a);
            });
        }
        mTexCoords.Write(mOut, SeVertexArray::kTexCoord, [](ByteWriter& out, Vector2 uv) { out.F32(uv.x).F32(uv.y); });
    }

    VertexColors mColors;
    bool mSkinned;
    ByteWriter mOut{std::endian::big};
    VertexArray<Vector3> mPositions;
    VertexArray<Vector3> mNormals;
    VertexArray<Color> mVertexColors;
    VertexArray<Vector2> mTexCoords;
};

}  // namespace

Bytes WriteModel(const Mesh& mesh, VertexColors colors) {
    const std::vector<Group> groups = MakeGroups(mesh);
    // One bone other than 0 in any group gives every vertex of the model a matrix index, as the
    // flag in the file's header covers all the groups.
    const bool skinned = std::ranges::any_of(groups, [](const Group& g) { return std::ranges::max(g.bones) != 0; });
    return ModelWriter(colors, skinned).Write(groups);
}

// Starts from a real corner, not from zero, so that a mesh away from the origin gets a tight box.
// A mesh without triangles makes at() throw. The radius is half the box's diagonal: sides of 3, 4
// and 12 give 6.5.
Bounds BoundsOf(const Mesh& mesh) {
    Vector3 low = mesh.triangles.at(0).corners[0].position;
    Vector3 high = low;
    for (const Triangle& triangle : mesh.triangles) {
        for (const Vertex& vertex : triangle.corners) {
            const Vector3 p = vertex.position;
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
    }
    return {low, high, (low + high) * 0.5f, high - low, Length(high - low) / 2};
}

Bytes WriteBounds(const Bounds& bounds) {
    ByteWriter out(std::endian::little);
    for (Vector3 v : {bounds.minimum, bounds.maximum, bounds.centre, bounds.size}) WriteVector(out, v);
    return out.F32(bounds.radius).Take();
}

}  // namespace tools
