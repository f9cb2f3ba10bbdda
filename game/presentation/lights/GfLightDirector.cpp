/*
 * Runs the pool of lights: it hands out slots, changes their records and moves them on each frame.
 * CreateLight takes a slot from the bank of the light's type, and the setters then reach the
 * record by slot number through Find. Process advances fades and bone following for the slots up
 * to mLastUsedLight, which the weighting code also uses as its limit. A record's type word marks
 * its slot as taken, so the counts in the banks must change together with it.
 */
#include "game/presentation/lights/GfLightDirector.h"

#include <algorithm>
#include <span>

#include "engine/foundation/core/SfNumeric.h"
#include "game/characters/GfCharacter.h"
#include "game/presentation/lights/GfLightsSLK.h"

namespace {

constexpr float kFullColor = 255;

ScRGBFloats ToFloats(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return {static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue)};
}

// Must run after each change of colour or intensity, since the weighting reads only the stored
// result. Intensity 2 with colour 51, 102, 0 gives 2 * 102 / 255 = 0.8.
void UpdateBrightness(GcLightRecord& light) {
    const std::uint8_t strongest = std::max({light.mColor.red, light.mColor.green, light.mColor.blue});
    light.mBrightness = light.mIntensity * strongest / kFullColor;
}

// The colour is kept as floats beside the bytes because a fade moves by fractions, which the bytes
// would lose from frame to frame.
void ApplyCurrentColor(GcLightRecord& light) {
    const ScRGBFloats& color = light.mCurrentColor;
    light.mColor = {SrWrap<std::uint8_t>(color.red), SrWrap<std::uint8_t>(color.green),
                    SrWrap<std::uint8_t>(color.blue)};
    UpdateBrightness(light);
}

// Moves each value by a share of what is left. With a fade time of 1 and frames of 0.25, a value
// going from 0 to 100 reaches 25, then 43.75, as mFadeTime is not lowered on the way. The caller
// makes sure that mFadeTime is not 0, because it is the divisor.
void Fade(GcLightRecord& light, float deltaTime) {
    const bool arrives = deltaTime > light.mFadeTime;
    const float share = deltaTime / light.mFadeTime;
    const auto approach = [&](float& value, float target) {
        value = arrives ? target : value + share * (target - value);
    };
    approach(light.mCurrentColor.red, light.mTargetColor.red);
    approach(light.mCurrentColor.green, light.mTargetColor.green);
    approach(light.mCurrentColor.blue, light.mTargetColor.blue);
    approach(light.mFarAttenEnd, light.mTargetFarAttenEnd);
    approach(light.mIntensity, light.mTargetIntensity);
    // Zero ends the fade: Process then skips it.
    if (arrives) light.mFadeTime = 0;
    // Comes after the intensity has moved, so that the brightness is worked out from the new
    // value.
    ApplyCurrentColor(light);
}

void FollowBone(GcLightRecord& light) {
    // AnimatePoint leaves its result in the character's mAnimatedPoint, which is read at once. It
    // replaces the light's position, so a SetPosDir on an attached light lasts only until the next
    // followed frame.
    light.mCharacter->AnimatePoint(light.mBone, light.mOffset);
    light.mPosDir = light.mCharacter->mAnimatedPoint;
}

// A fade that starts before any SetColor starts from the colour of the slot's last light.
void Reset(GcLightRecord& light, std::uint32_t typeWord) {
    // The new record is complete before it is assigned, so the old colour can still be read here.
    // All else is cleared, including a running fade and the link to a character.
    light = {.mType = typeWord, .mIntensity = 1, .mCurrentColor = light.mCurrentColor};
}

}  // namespace

constinit std::array<GcLightRecord, GcLightDirector::kMaxLights> GcLightDirector::mLights;
constinit GcLightDirector::Bank GcLightDirector::mDirectLights{.first = 0, .size = kFirstPointLight};
constinit GcLightDirector::Bank GcLightDirector::mPointLights{.first = kFirstPointLight,
                                                              .size = kMaxLights - kFirstPointLight};

std::uint32_t GcLightDirector::CreateLight(std::uint32_t typeWord) {
    std::uint32_t light = 0;
    if (GrLightType(typeWord) == GeLightType::kPoint) light = TakeSlot(mPointLights);
    if (GrLightType(typeWord) == GeLightType::kDirectional) light = TakeSlot(mDirectLights);
    if (GcLightRecord* record = Find(light)) {
        // Must come before Reset, which overwrites the type that says which bank to lower. A slot
        // fresh from TakeSlot has type 0, so nothing is lowered for it.
        Uncount(*record);  // a light of unknown type takes the place of what slot 0 holds
        Reset(*record, typeWord);
    }
    return light;
}

// Searches the bank once round, from the slot taken last. In the point bank, with nextFree at 199,
// step 0 tries 2 + 197 % 198 = 199 and step 1 tries 2 + 198 % 198 = 2. The slot is counted here
// but becomes taken only when the caller writes its type.
std::uint32_t GcLightDirector::TakeSlot(Bank& bank) {
    for (std::uint32_t step = 0; step < bank.size; ++step) {
        const std::uint32_t light = bank.first + (bank.nextFree - bank.first + step) % bank.size;
        if (mLights[light].IsInUse()) continue;
        bank.nextFree = light;
        ++bank.numInUse;
        mLastUsedLight = std::max(mLastUsedLight, light);
        return light;
    }
    return kNoLight;
}

void GcLightDirector::RemoveLight(std::uint32_t light) {
    GcLightRecord* const record = Find(light);
    if (!record) return;
    // The type must still be there for the count, so it is cleared afterwards. Removing a free
    // slot changes no count.
    Uncount(*record);
    record->mType = 0;
    // Otherwise the next LoadLights would remove whatever light takes this slot later.
    mArenaLights[light] = false;
}

// Only point and directional lights are counted, each in its own bank.
void GcLightDirector::Uncount(const GcLightRecord& light) {
    if (light.GetType() == GeLightType::kPoint) --mPointLights.numInUse;
    if (light.GetType() == GeLightType::kDirectional) --mDirectLights.numInUse;
}

void GcLightDirector::RemoveAllLights() {
    // Needs the old mLastUsedLight, so the limit is lowered only after the loop.
    for (std::uint32_t light = 0; light <= mLastUsedLight; ++light) RemoveLight(light);
    for (Bank* bank : {&mDirectLights, &mPointLights}) *bank = {.first = bank->first, .size = bank->size};
    mLastUsedLight = kLeastLastUsedLight;
}

void GcLightDirector::LoadLights(std::string_view name) {
    // Fetched before anything is removed, so that a missing table leaves the old lights in place.
    const auto table = GcLightsSLK::GetSLKFile(name);
    if (!table) return;

    for (std::uint32_t light = 0; light <= mLastUsedLight; ++light) {
        // Lights that scripts made are not marked and stay.
        if (mArenaLights[light]) RemoveLight(light);
    }
    for (const GsLightInfo& row : table->GetRows()) {
        const std::uint32_t light = CreateLight(row.type);
        // A full bank drops this row only; later rows of the other type can still find a slot.
        if (light == kNoLight) continue;
        SetPosDir(light, row.posDir);
        SetAttenuation(light, row.nearAttenStart, row.nearAttenEnd, row.farAttenStart, row.farAttenEnd);
        SetIntensity(light, row.intensity);
        SetColor(light, row.red, row.green, row.blue);
        mArenaLights[light] = true;
    }
}

void GcLightDirector::SetPosDir(std::uint32_t light, const ScPoint3d& posDir) {
    if (GcLightRecord* record = Find(light)) record->mPosDir = posDir;
}

void GcLightDirector::SetAttenuation(std::uint32_t light, float nearStart, float nearEnd, float farStart,
                                     float farEnd) {
    GcLightRecord* const record = Find(light);
    if (!record) return;
    record->mNearAttenStart = nearStart;
    record->mNearAttenEnd = nearEnd;
    record->mFarAttenStart = farStart;
    record->mFarAttenEnd = farEnd;
}

void GcLightDirector::SetIntensity(std::uint32_t light, float intensity) {
    GcLightRecord* const record = Find(light);
    if (!record) return;
    record->mIntensity = intensity;
    UpdateBrightness(*record);
}

void GcLightDirector::SetColor(std::uint32_t light, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    GcLightRecord* const record = Find(light);
    if (!record) return;
    record->mCurrentColor = ToFloats(red, green, blue);
    ApplyCurrentColor(*record);
}

void GcLightDirector::SetTarget(std::uint32_t light, float time, std::uint8_t red, std::uint8_t green,
                                std::uint8_t blue, float farEnd, float intensity) {
    GcLightRecord* const record = Find(light);
    if (!record) return;
    // A time of 0 starts no fade: the targets are stored, but Process passes them by.
    record->mFadeTime = time;
    record->mTargetColor = ToFloats(red, green, blue);
    record->mTargetFarAttenEnd = farEnd;
    record->mTargetIntensity = intensity;
}

void GcLightDirector::AttachToCharacter(std::uint32_t light, GcCharacter* character, ScIdentifier bone,
                                        const ScPoint3d& offset) {
    GcLightRecord* const record = Find(light);
    if (!record) return;
    record->mCharacter = character;
    record->mBone = bone;
    record->mOffset = offset;
}

void GcLightDirector::Process(float, float deltaTime) {
    // A frame without time moves neither fades nor attached lights.
    if (deltaTime == 0) return;
    for (GcLightRecord& light : std::span(mLights).first(mLastUsedLight + 1)) {
        if (!light.IsInUse()) continue;
        if (light.mFadeTime != 0) Fade(light, deltaTime);
        if (light.mCharacter) FollowBone(light);
    }
}
