/*
 * Writes vertices as display list bytes, decodes such bytes with the current vertex input and
 * gives the triangles to the renderer. From GXBegin to GXEnd the bytes gather in sCommands, and
 * GXEnd draws and drops them. Between GXBeginDisplayList and GXEndDisplayList they stay, over
 * several primitives, and become a GXDisplayList. The calls for a vertex must match the types set
 * by GXSetVtxDesc and follow the decoder's order, since the bytes carry no marks between
 * attributes.
 */
#include "platform/GXGeometry.h"

#include <bit>
#include <list>

#include "platform/graphics/Renderer.h"
#include "platform/graphics/Statistics.h"

using namespace platform;

namespace {

// Vertices that are sent one by one take the form of a display list too, so that there is one decoder.
std::vector<std::byte> sCommands;
bool sRecording = false;

// Kept between draws for its memory.
Mesh sDecoded;

// Sends the lowest bytes, highest first, as the decoder reads them: 0x0102 with size 2 becomes 01,
// 02.
void Send(std::uint32_t value, int size) {
    for (int i = size - 1; i >= 0; --i) sCommands.push_back(static_cast<std::byte>(value >> 8 * i));
}

void Send(float value) { Send(std::bit_cast<std::uint32_t>(value), sizeof value); }

void DecodeAndDraw(Renderer& renderer, std::span<const std::byte> commands) {
    DecodeDisplayList(commands, Pipeline().input, sDecoded);
    renderer.Draw(Pipeline(), sDecoded);
}

}  // namespace

// Keeps the triangles that it gave with each set of constant arrays; few lists meet more than one.
class platform::DisplayList {
public:
    explicit DisplayList(std::span<const std::byte> commands) : mCommands(commands.begin(), commands.end()) {}

    void Draw(Renderer& renderer) {
        if (Pipeline().input.IsConstant()) {
            renderer.Draw(Pipeline(), KeptMesh(Pipeline().input));
        } else {
            // A changing array can hold new values at the same address, so its triangles are
            // decoded at each draw.
            DecodeAndDraw(renderer, mCommands);
        }
    }

private:
    struct Kept {
        VertexInput input{};
        MeshBuffer mesh{};
    };

    // Searches by equivalence, so a list called again with the same arrays is neither decoded nor
    // loaded again.
    const MeshBuffer& KeptMesh(const VertexInput& input) {
        for (const Kept& kept : mKept) {
            if (kept.input.IsEquivalent(input)) return kept.mesh;
        }
        DecodeDisplayList(mCommands, input, sDecoded);
        ++gGraphicsStatistics.constantListsDecoded;

        Kept& kept = mKept.emplace_back();
        kept.input = input;
        // Welding costs time once here and pays off at each later draw; streamed meshes go without
        // it.
        kept.mesh.Load(Welded(sDecoded), GXArrayUse::kConstant);
        return kept.mesh;
    }

    std::vector<std::byte> mCommands{};
    std::list<Kept> mKept{};
};

void GXClearVtxDesc() {
    // Arrays, strides and uses stay, so setting a type again is enough to read the same array.
    for (AttributeInput& attribute : Pipeline().input.attributes) attribute.type = GXAttrType::kNone;
}

void GXSetVtxDesc(GXAttr attribute, GXAttrType type) { Pipeline().input[attribute].type = type; }

void GXSetVtxColorFmt(int vertexFormat, GXColorType type) { Pipeline().input.colorTypes.at(vertexFormat) = type; }

void GXSetArray(GXAttr attribute, std::span<const std::byte> array, std::size_t stride, GXArrayUse use) {
    AttributeInput& input = Pipeline().input[attribute];
    // Keeps the type, which GXSetVtxDesc owns. Only a view of the array is stored, so its memory
    // must last until the draws that read it.
    input = {input.type, array, stride, use};
}

void GXLoadPosNrmMtx(const Mtx matrix, int slot) { Pipeline().palette.Load(slot, matrix); }

void GXSetCurrentMtx(int slot) { Pipeline().currentMatrix = slot; }

void GXBegin(GXPrimitive primitive, int vertexFormat, std::uint16_t vertexCount) {
    // One byte holds both: the vertex format in the low bits, the primitive in the bits above.
    Send(static_cast<std::uint32_t>(primitive) | vertexFormat, 1);
    Send(vertexCount, sizeof vertexCount);
}

void GXEnd() {
    // A recording goes on over many primitives, so the bytes must stay for GXEndDisplayList.
    if (sRecording) return;
    if (Renderer* renderer = ActiveRenderer()) DecodeAndDraw(*renderer, sCommands);
    sCommands.clear();
}

void GXPosition(float x, float y, float z) {
    for (const float component : {x, y, z}) Send(component);
}

void GXTexCoord(float s, float t) {
    for (const float component : {s, t}) Send(component);
}

void GXIndex16(std::uint16_t index) { Send(index, sizeof index); }

GXDisplayList::GXDisplayList(std::span<const std::byte> commands) : mList(std::make_shared<DisplayList>(commands)) {}

void GXCallDisplayList(const GXDisplayList& list) {
    Renderer* renderer = ActiveRenderer();
    if (renderer && list.mList) list.mList->Draw(*renderer);
}

void GXBeginDisplayList() { sRecording = true; }

GXDisplayList GXEndDisplayList() {
    // The list takes its own copy, so the buffer can be emptied for the next primitive.
    GXDisplayList list(sCommands);
    sCommands.clear();
    sRecording = false;
    return list;
}
