// The graphics processor's textures, and the coordinates at which they are read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace platform {
class Texture;
}

// The values of these three are the ones that texture files hold.
enum class GXTexFormat : std::uint32_t {
    kI4 = 0,
    kI8 = 1,
    kIA4 = 2,
    kIA8 = 3,
    kRGB565 = 4,
    kRGB5A3 = 5,
    kRGBA8 = 6,
    kC4 = 8,
    kC8 = 9,
    kC14X2 = 10,
    kCMPR = 14,
};
enum class GXTlutFormat : std::uint32_t { kIA8 = 0, kRGB565 = 1, kRGB5A3 = 2 };
enum class GXWrapMode : std::uint32_t { kClamp = 0, kRepeat = 1, kMirror = 2 };

// A picture in the console's tiled, big-endian layout. Either span may run on past the data that it starts with.
struct GXTexImage {
    std::span<const std::byte> texels{};
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    GXTexFormat format = GXTexFormat::kRGBA8;
    GXWrapMode wrapS = GXWrapMode::kClamp;
    GXWrapMode wrapT = GXWrapMode::kClamp;

    // The colour table of kC4, kC8 and kC14X2, two bytes an entry. An index past its end is transparent black.
    std::span<const std::byte> tlut{};
    GXTlutFormat tlutFormat = GXTlutFormat::kIA8;
};

enum class GXTexMap : std::uint8_t { k0, k1, kNone };

// A texture with its colour table, filtered linearly, without mipmaps. It needs nothing of the image that it was made
// from, and lives until its last copy is gone and no map holds it. A default one is white.
class GXTexObj {
public:
    GXTexObj() = default;

    // Empty for an unknown format or wrap mode, a side of 0 or over 1024, too few texels or a missing colour table.
    static std::optional<GXTexObj> Create(const GXTexImage& image);

private:
    friend void GXLoadTexObj(const GXTexObj& texture, GXTexMap map);

    std::shared_ptr<const platform::Texture> mTexture{};
};

void GXLoadTexObj(const GXTexObj& texture, GXTexMap map);

// ---- Texture coordinates: (0, 0) is the picture's top left corner.

enum class GXTexCoordID : std::uint8_t { k0, k1 };
enum class GXTexGenSource : std::uint8_t { kTexCoord0, kNormal };  // as (s, t, 0, 1); as (x, y, z, 1), untransformed
enum class GXTexMtx : std::uint8_t { k0, k1, kIdentity };

// By default both coordinates are the vertex's own.
void GXSetTexCoordGen(GXTexCoordID coordinate, GXTexGenSource source, GXTexMtx matrix);

// An Mtx will do too: its third row is not used.
void GXLoadTexMtx(const float matrix[2][4], GXTexMtx slot);
