/*
 * Bakes light into vertex colours. `LightAt` adds up sky, sun and torches at each vertex: sky and
 * sun are dimmed by `Openness`, which sends rays past the solids in `kShadowCasters`, while
 * torchlight casts no shadow. Points must be in world space, where those solids and torches are,
 * and normals must have length 1.
 */
#include "sample/art/arena/Lighting.h"

#include <algorithm>

#include "sample/art/arena/Layout.h"

namespace sample::courtyard {
namespace {

constexpr Solid kShadowCasters[] = {kBackWall, kLeftWall, kRightWall, kBlock, kLedge};

bool RayMeets(const Solid& solid, Vector3 from, Vector3 direction) {
    // The ray is inside the solid where its stretches between the three pairs of faces overlap.
    // Starting `enter` at 0 leaves out solids behind it.
    float enter = 0;
    float leave = kSkyRadius;
    for (float Vector3::*axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
        const float toMinimum = (solid.minimum.*axis - from.*axis) / direction.*axis;
        const float toMaximum = (solid.maximum.*axis - from.*axis) / direction.*axis;
        enter = std::max(enter, std::min(toMinimum, toMaximum));
        leave = std::min(leave, std::max(toMinimum, toMaximum));
    }
    return enter < leave;
}

// The share of a cone of rays that gets out. Vertices are far apart, so shadows must be soft.
float Openness(Vector3 from, Vector3 direction, float spread) {
    constexpr Vector3 kOffsets[] = {{1, 1, 1},  {1, 1, -1},  {1, -1, 1},  {1, -1, -1},
                                    {-1, 1, 1}, {-1, 1, -1}, {-1, -1, 1}, {-1, -1, -1}};
    const auto getsOut = [&](Vector3 offset) {
        const auto stops = [&](const Solid& solid) { return RayMeets(solid, from, direction + offset * spread); };
        return std::ranges::none_of(kShadowCasters, stops);
    };
    return static_cast<float>(std::ranges::count_if(kOffsets, getsOut)) / std::size(kOffsets);
}

Vector3 TorchLight(const Post& torch, Vector3 point, Vector3 normal) {
    constexpr Vector3 kFlameMiddle{0, 25, 0};
    const Vector3 toFlame = torch.Top() + kFlameMiddle - point;
    const float nearness = std::max(0.0f, 1 - Length(toFlame) / kTorchRange);
    // Half the range away, a surface facing the flame gets 0.5 of the colour and one facing away
    // 0.1.
    return kTorchColor * (nearness * (0.2f + 0.8f * std::max(0.0f, Dot(normal, Normalized(toFlame)))));
}

Vector3 LightAt(Vector3 point, Vector3 normal) {
    constexpr float kSunSpread = 0.12f, kSkySpread = 0.8f, kClearance = 2;
    // Starting 2 off the surface keeps a wall or block from shading its own face.
    const Vector3 outside = point + normal * kClearance;
    // Even a walled-in spot keeps 0.55 of the first factor.
    const float sky = (0.55f + 0.45f * Openness(outside, normal, kSkySpread)) * (0.9f + 0.1f * normal.y);
    const float sun = std::max(0.0f, Dot(normal, kTowardsSun)) * Openness(outside, kTowardsSun, kSunSpread);
    Vector3 light = kSkyColor * sky + kSunColor * sun;
    for (const Post& torch : kTorches) light = light + TorchLight(torch, point, normal);
    return light;
}

// Too bright a light is dimmed as a whole: clipping its red alone would turn torchlight green.
tools::Color ToColor(Vector3 light) {
    // Light of (2, 1, 0.5) is halved and becomes (255, 127, 63); the 1 in `max` keeps dim light
    // from being raised.
    const Vector3 bytes = light * (255 / std::max({1.0f, light.x, light.y, light.z}));
    return {static_cast<std::uint8_t>(bytes.x), static_cast<std::uint8_t>(bytes.y), static_cast<std::uint8_t>(bytes.z)};
}

}  // namespace

Mesh Lit(Mesh mesh) {
    mesh.ForEachVertex([](tools::Vertex& vertex) { vertex.color = ToColor(LightAt(vertex.position, vertex.normal)); });
    return mesh;
}

}  // namespace sample::courtyard
