#pragma once

#include "sample/art/Space.h"

// The measures of the temple courtyard, in WORLD space: y is up, the floor is at 0 and the camera looks in from +z.
// The models are built from these, so collision, flames and lights that use them match what is seen.
namespace sample::courtyard {

// A box along the axes.
struct Solid {
    Vector3 minimum{}, maximum{};

    constexpr Vector3 Size() const { return maximum - minimum; }

    // The middle of its underside.
    constexpr Vector3 Base() const { return {(minimum.x + maximum.x) / 2, minimum.y, (minimum.z + maximum.z) / 2}; }
};

// An upright cylinder.
struct Post {
    Vector3 base{};
    float radius = 0;
    float height = 0;

    constexpr Vector3 Top() const { return {base.x, base.y + height, base.z}; }
};

inline constexpr Solid kFloor{{-800, 0, -600}, {800, 0, 600}};

// All are low enough to jump or be thrown over: collision should carry on above them.
inline constexpr Solid kBackWall{{-860, 0, -660}, {860, 360, -600}};
inline constexpr Solid kLeftWall{{-860, 0, -600}, {-800, 220, 600}};
inline constexpr Solid kRightWall{{800, 0, -600}, {860, 220, 600}};
inline constexpr Solid kFrontKerb{{-860, 0, 600}, {860, 20, 640}};

// Half sunk into the walls.
inline constexpr Post kPillars[] = {
    {{-780, 0, -590}, 32, 360}, {{-470, 0, -595}, 32, 360}, {{-160, 0, -595}, 32, 360}, {{160, 0, -595}, 32, 360},
    {{470, 0, -595}, 32, 360},  {{780, 0, -590}, 32, 360},  {{-800, 0, -200}, 28, 250}, {{800, 0, -200}, 28, 250},
    {{-800, 0, 200}, 28, 250},  {{800, 0, 200}, 28, 250},   {{-800, 0, 580}, 28, 250},  {{800, 0, 580}, 28, 250},
};

inline constexpr Solid kBlock{{-640, 0, -440}, {-440, 90, -240}};

// Juts from the back wall; a fighter hangs from its underside.
inline constexpr Solid kLedge{{400, 270, -600}, {800, 300, -360}};

inline constexpr Post kPole{{560, 0, 60}, 6, 440};

// A flame belongs at the top of each.
inline constexpr Post kTorches[] = {
    {{-270, 0, -510}, 22, 150}, {{270, 0, -510}, 22, 150}, {{-735, 0, 0}, 22, 150}, {{735, 0, 380}, 22, 150}};

// The basin's outside, and the water within its rim. The water's surface is not part of the model.
inline constexpr Solid kBasin{{-720, 0, 200}, {-400, 28, 460}};
inline constexpr Solid kWater{{-696, 0, 224}, {-424, 20, 436}};
inline constexpr Solid kBasinRim[] = {
    {kBasin.minimum, {kBasin.maximum.x, kBasin.maximum.y, kWater.minimum.z}},
    {{kBasin.minimum.x, 0, kWater.maximum.z}, kBasin.maximum},
    {{kBasin.minimum.x, 0, kWater.minimum.z}, {kWater.minimum.x, kBasin.maximum.y, kWater.maximum.z}},
    {{kWater.maximum.x, 0, kWater.minimum.z}, {kBasin.maximum.x, kBasin.maximum.y, kWater.maximum.z}}};

// The camera must stay within this distance of the origin, and see twice as far.
inline constexpr float kSkyRadius = 2600;

// The light that is baked into the models, for the fighters' lights to agree with. Colours are red, green and blue,
// with 1 for full brightness.
inline constexpr Vector3 kTowardsSun{-0.7f, 0.5f, 0.51f};
inline constexpr Vector3 kSunColor{0.62f, 0.42f, 0.22f};
inline constexpr Vector3 kSkyColor{0.42f, 0.42f, 0.58f};
inline constexpr Vector3 kTorchColor{1, 0.58f, 0.2f};
inline constexpr float kTorchRange = 460;

}  // namespace sample::courtyard
