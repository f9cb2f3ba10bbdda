// The graphics processor's input: vertices, display lists and the matrix palette.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/MTX.h"

namespace platform {
class DisplayList;
}

// ---- What a vertex is made of

// In the order in which a vertex holds them. Positions and normals are three floats, texture coordinates two.
// A vertex without a colour is white, and one without a matrix index uses the current matrix.
enum class GXAttr { kMatrixIndex, kPosition, kNormal, kColor0, kTexCoord0 };

// Whether a vertex holds the value itself or an index into the attribute's array. A matrix index is always direct: one
// byte, three times its slot in the palette.
enum class GXAttrType : std::uint8_t { kNone, kDirect, kIndex8, kIndex16 };

void GXClearVtxDesc();
void GXSetVtxDesc(GXAttr attribute, GXAttrType type);

// Every primitive names one of the vertex formats, which differ only in their colours. The default is kRGBA8.
inline constexpr int kGXVertexFormatCount = 8;
enum class GXColorType : std::uint8_t { kRGBA8, kRGB8 };
void GXSetVtxColorFmt(int vertexFormat, GXColorType type);

enum class GXArrayUse {
    kChanging,  // read anew by every draw
    kConstant,  // neither changes nor goes away before the display lists called with it do: they read it only once
};

// Floats are in the host's byte order; colours are bytes, red first. The array is not copied. A primitive with an index
// past its end is skipped.
void GXSetArray(GXAttr attribute, std::span<const std::byte> array, std::size_t stride, GXArrayUse use);

template <typename Element, std::size_t kExtent>
void GXSetArray(GXAttr attribute, std::span<Element, kExtent> elements, GXArrayUse use) {
    GXSetArray(attribute, std::as_bytes(elements), sizeof(Element), use);
}

// ---- The matrix palette

inline constexpr int kGXMatrixSlotCount = 10;

// Takes both positions and normals to view space. Normals are brought back to unit length for lighting.
void GXLoadPosNrmMtx(const Mtx matrix, int slot);
void GXSetCurrentMtx(int slot);

// ---- Drawing vertex by vertex

// The values are the commands of a display list.
enum class GXPrimitive : std::uint8_t { kQuads = 0x80, kTriangles = 0x90, kTriangleStrip = 0x98, kTriangleFan = 0xA0 };

// Between the two, send each vertex's attributes in order, as GXSetVtxDesc has them.
void GXBegin(GXPrimitive primitive, int vertexFormat, std::uint16_t vertexCount);
void GXEnd();

void GXPosition(float x, float y, float z);
void GXTexCoord(float s, float t);
void GXIndex16(std::uint16_t index);

// ---- Display lists

// A run of primitives, each a command byte (GXPrimitive + vertex format), a 16-bit vertex count and the vertices, all
// big-endian. Zero bytes between them are padding. Drawing stops at any other command and at a primitive cut short.
class GXDisplayList {
public:
    GXDisplayList() = default;
    explicit GXDisplayList(std::span<const std::byte> commands);  // copies them

private:
    friend void GXCallDisplayList(const GXDisplayList& list);

    std::shared_ptr<platform::DisplayList> mList{};
};

void GXCallDisplayList(const GXDisplayList& list);

// Between the two, primitives are recorded instead of drawn. Changes of state are not: they take effect at once.
void GXBeginDisplayList();
GXDisplayList GXEndDisplayList();
