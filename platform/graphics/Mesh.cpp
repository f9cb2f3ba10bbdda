/*
 * Turns display list bytes into a list of vertices and three indices for each triangle.
 * DecodeDisplayList takes one command at a time from a CommandReader, ReadPrimitive appends the
 * vertices, and Triangulate adds the corners that refer to them. A primitive that runs out of
 * bytes, or has a vertex that points outside its array or the palette, is dropped whole, while the
 * ones before it stay. The checks on VertexInput tell whether a result may be kept, and Welded
 * makes a kept one smaller.
 */
#include "platform/graphics/Mesh.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace platform {
namespace {

constexpr std::uint32_t kPadding = 0;
// Works as a mask only while the count is a power of two.
constexpr std::uint32_t kVertexFormatMask = kGXVertexFormatCount - 1;
constexpr int kRowsInMatrix = 3;

// Reads big-endian values. Past the end it gives zeros, and remembers.
class CommandReader {
public:
    explicit CommandReader(std::span<const std::byte> commands) : mRest(commands) {}

    bool AtEnd() const { return mRest.empty(); }
    bool RanOut() const { return mRanOut; }

    // Takes at most four bytes, highest first: 01, 02 gives 258. A value that is cut short also
    // uses up the rest, so AtEnd turns true and the decoding loop ends.
    std::uint32_t Unsigned(std::size_t size) {
        if (size > mRest.size()) {
            mRest = {};
            mRanOut = true;
            return 0;
        }
        std::uint32_t value = 0;
        for (const std::byte byte : mRest.first(size)) value = value << 8 | std::to_integer<std::uint32_t>(byte);
        mRest = mRest.subspan(size);
        return value;
    }

    void Read(float& value) { value = std::bit_cast<float>(Unsigned(sizeof value)); }
    void Read(std::uint8_t& value) { value = static_cast<std::uint8_t>(Unsigned(sizeof value)); }

private:
    std::span<const std::byte> mRest;
    bool mRanOut = false;
};

// Returns false for an index past the array.
template <typename Component>
bool ReadAttribute(CommandReader& reader, const AttributeInput& input, std::span<Component> components) {
    if (input.IsIndexed()) {
        // Index 3 with a stride of 12 gives offset 36; three floats from there need an array of at
        // least 48 bytes.
        const std::size_t offset = reader.Unsigned(input.type == GXAttrType::kIndex8 ? 1 : 2) * input.stride;
        if (offset + components.size_bytes() > input.array.size()) return false;
        // Array values are taken in the host's byte order, unlike direct ones, which the reader
        // turns from big-endian. Copying bytes also allows any alignment.
        std::memcpy(components.data(), input.array.data() + offset, components.size_bytes());
    } else if (input.type == GXAttrType::kDirect) {
        for (Component& component : components) reader.Read(component);
    }
    // An absent attribute reads nothing, so the vertex keeps its default, such as white for the
    // colour.
    return true;
}

// Reads the whole vertex even if it is unusable, since the next primitive comes after it.
bool ReadVertex(CommandReader& reader, const VertexInput& input, GXColorType colorType, Vertex& vertex) {
    if (input[GXAttr::kMatrixIndex].type != GXAttrType::kNone) {
        vertex.matrixRow = static_cast<std::int32_t>(reader.Unsigned(1));
    }
    const std::size_t colorSize = colorType == GXColorType::kRGB8 ? 3 : 4;

    // The index counts rows, not matrices. A matrix takes three, so the last slot's first row is
    // the highest that stays inside the palette.
    bool usable = vertex.matrixRow <= (kGXMatrixSlotCount - 1) * kRowsInMatrix;
    // Unlike &&, this still calls ReadAttribute after a failure, which keeps the reader in step.
    usable &= ReadAttribute<float>(reader, input[GXAttr::kPosition], vertex.position);
    usable &= ReadAttribute<float>(reader, input[GXAttr::kNormal], vertex.normal);
    // A three-byte colour leaves the alpha at its default of 255.
    usable &= ReadAttribute(reader, input[GXAttr::kColor0], std::span(vertex.color).first(colorSize));
    usable &= ReadAttribute<float>(reader, input[GXAttr::kTexCoord0], vertex.texCoord);
    return usable;
}

bool IsKnown(GXPrimitive primitive) {
    using enum GXPrimitive;
    return primitive == kQuads || primitive == kTriangles || primitive == kTriangleStrip || primitive == kTriangleFan;
}

// Every triangle keeps the winding of the primitive's first.
void Triangulate(GXPrimitive primitive, std::uint32_t first, std::uint32_t count, std::vector<std::uint32_t>& corners) {
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        corners.insert(corners.end(), {first + a, first + b, first + c});
    };
    switch (primitive) {
    case GXPrimitive::kQuads:
        // Vertices left over after the last full quad give no triangle: six vertices make one
        // quad.
        for (std::uint32_t i = 0; i + 3 < count; i += 4) {
            add(i, i + 1, i + 2);
            add(i, i + 2, i + 3);
        }
        break;
    case GXPrimitive::kTriangles:
        for (std::uint32_t i = 0; i + 2 < count; i += 3) add(i, i + 1, i + 2);
        break;
    case GXPrimitive::kTriangleStrip:
        // Odd triangles swap their first two corners, or they would face the other way: 0, 1, 2 is
        // followed by 2, 1, 3.
        for (std::uint32_t i = 0; i + 2 < count; ++i) add(i + i % 2, i + 1 - i % 2, i + 2);
        break;
    case GXPrimitive::kTriangleFan:
        for (std::uint32_t i = 0; i + 2 < count; ++i) add(0, i + 1, i + 2);
        break;
    }
}

void ReadPrimitive(CommandReader& reader, GXPrimitive primitive, const VertexInput& input, GXColorType colorType,
                   Mesh& mesh) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const std::uint32_t count = reader.Unsigned(2);

    bool usable = true;
    // The count comes from the list and can be far larger than the bytes that follow, so the loop
    // also ends when they do.
    for (std::uint32_t i = 0; i < count && !reader.RanOut(); ++i) {
        usable &= ReadVertex(reader, input, colorType, mesh.vertices.emplace_back());
    }
    if (usable && !reader.RanOut()) {
        Triangulate(primitive, first, count, mesh.corners);
    } else {
        // Takes back this primitive's vertices; no corner refers to them yet.
        mesh.vertices.resize(first);
    }
}

// Compares where arrays are, not what they hold, so it proves equal triangles only for arrays that
// do not change.
bool ReadAlike(const AttributeInput& a, const AttributeInput& b) {
    if (a.type != b.type) return false;
    return !a.IsIndexed() ||
           (a.array.data() == b.array.data() && a.array.size() == b.array.size() && a.stride == b.stride);
}

}  // namespace

bool VertexInput::IsConstant() const {
    return std::ranges::none_of(attributes, [](const AttributeInput& attribute) {
        return attribute.IsIndexed() && attribute.use == GXArrayUse::kChanging;
    });
}

bool VertexInput::IsEquivalent(const VertexInput& other) const {
    return colorTypes == other.colorTypes && std::ranges::equal(attributes, other.attributes, ReadAlike);
}

void DecodeDisplayList(std::span<const std::byte> commands, const VertexInput& input, Mesh& mesh) {
    mesh.vertices.clear();
    mesh.corners.clear();
    // Without positions there is nothing to place, so the mesh stays empty.
    if (input[GXAttr::kPosition].type == GXAttrType::kNone) return;

    for (CommandReader reader(commands); !reader.AtEnd();) {
        const std::uint32_t command = reader.Unsigned(1);
        if (command == kPadding) continue;

        const auto primitive = static_cast<GXPrimitive>(command & ~kVertexFormatMask);
        // The length of an unknown command cannot be told, so there is no way to find the next
        // one.
        if (!IsKnown(primitive)) return;
        ReadPrimitive(reader, primitive, input, input.colorTypes[command & kVertexFormatMask], mesh);
    }
}

Mesh Welded(const Mesh& mesh) {
    Mesh welded;
    std::unordered_map<std::string_view, std::uint32_t> indexOfBytes;
    for (const std::uint32_t corner : mesh.corners) {
        const Vertex& vertex = mesh.vertices[corner];
        // The key is the vertex's own memory, in the source mesh because that does not move while
        // the result grows. This needs a Vertex without padding. Bytes decide, so 0 and -0 stay
        // apart.
        const std::string_view bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
        // The number of vertices so far is the index that a new one will get.
        const auto [entry, isNew] = indexOfBytes.try_emplace(bytes, static_cast<std::uint32_t>(welded.vertices.size()));
        if (isNew) welded.vertices.push_back(vertex);
        welded.corners.push_back(entry->second);
    }
    return welded;
}

}  // namespace platform
