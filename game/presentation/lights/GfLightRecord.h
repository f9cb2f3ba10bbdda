#pragma once

#include <array>
#include <cstdint>

#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/math/SfColor.h"
#include "engine/foundation/math/SfVector.h"
#include "game/characters/GfCharacterLink.h"
#include "game/presentation/lights/GfLightTypes.h"

// One slot of the light director's pool.
struct GcLightRecord {
    bool IsInUse() const { return mType != 0; }
    GeLightType GetType() const { return GrLightType(mType); }
    bool IsForCharactersOnly() const { return (mType & kLightForCharactersOnly) != 0; }

    std::uint32_t mType = 0;  // the whole type word
    ScPoint3d mPosDir{};      // a point light's position, or a directional light's direction, of any length
    StRGBABytes mColor{};     // alpha is unused
    float mNearAttenStart = 0;
    float mNearAttenEnd = 0;
    float mFarAttenStart = 0;  // a point light's weight falls off from this distance
    float mFarAttenEnd = 0;    // to nothing at this one, which is also its range when drawing
    float mIntensity = 0;
    float mBrightness = 0;  // the intensity times the strongest of the colours, out of 1

    // The fade. Its colours run from 0 to 255.
    float mFadeTime = 0;  // seconds; 0 while none runs
    ScRGBFloats mCurrentColor{};
    ScRGBFloats mTargetColor{};
    float mTargetFarAttenEnd = 0;
    float mTargetIntensity = 0;

    // The bone that it follows.
    GcCharacterLink mCharacter{};
    ScIdentifier mBone{};
    ScPoint3d mOffset{};  // in the bone's frame
};

// The lights of one model, strongest first. Any of them may be null.
using GcReturnLights = std::array<const GcLightRecord*, 4>;
