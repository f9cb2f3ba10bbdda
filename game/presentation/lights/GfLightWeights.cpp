// Which lights a model is drawn with.
#include <cstdlib>
#include <optional>
#include <utility>

#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/presentation/lights/GfLightDirector.h"

namespace {

constexpr float kCharactersOnlyShare = 0.5f;

// Linear in the squared distance.
float Falloff(const GcLightRecord& light, const ScPoint3d& position) {
    // Works on squares throughout, which saves a root. With a start of 10 and an end of 20, a
    // light 15 away gives 1 - (225 - 100) / (400 - 100), about 0.58, where a falloff linear in
    // distance would give 0.5.
    const float squared = (position - light.mPosDir).LengthSquared();
    const float start = light.mFarAttenStart * light.mFarAttenStart;
    const float end = light.mFarAttenEnd * light.mFarAttenEnd;
    // Written as a negation so that a distance or end that is no number also gives 0.
    if (!(light.mFarAttenEnd > 0 && squared < end)) return 0;
    // The division is reached only between start and end, so the two differ and the divisor is not
    // 0.
    return squared < start ? 1 : 1 - (squared - start) / (end - start);
}

}  // namespace

// Puts the slots in their own order. Returns the last one to which `weigh` gave a weight.
template <class Weigh>
std::uint32_t GcLightDirector::WeighLights(Weigh weigh) {
    // Stays 0 if no light gets a weight, so callers still have one entry to work on.
    std::uint32_t last = 0;
    for (std::uint32_t light = 0; light <= mLastUsedLight; ++light) {
        const std::optional<float> weight = weigh(mLights[light]);
        mWeights[light] = weight.value_or(0);
        // The last selection left the slots swapped about, so the order is laid out afresh.
        mWeightOrder[light] = light;
        if (weight) last = light;
    }
    return last;
}

GcReturnLights GcLightDirector::GetArenaLights() {
    const std::uint32_t last = WeighLights([](const GcLightRecord& light) -> std::optional<float> {
        if (light.GetType() != GeLightType::kPoint || light.IsForCharactersOnly()) return std::nullopt;
        return light.mBrightness;
    });
    // Not std::sort: a script can make a weight that is no number.
    std::qsort(mWeightOrder.data(), last + 1, sizeof(std::uint32_t), [](const void* a, const void* b) {
        const float first = mWeights[*static_cast<const std::uint32_t*>(a)];
        const float second = mWeights[*static_cast<const std::uint32_t*>(b)];
        // Puts the larger weight first: 0.2 against 0.8 gives 1, which sends the 0.2 behind.
        return (first < second) - (first > second);
    });
    return GetStrongestLights();
}

GcReturnLights GcLightDirector::GetCharacterLights(const GcCharacter& character) {
    // With a crowd, the weighting is skipped and only directional lights are given, each at its
    // own slot number, so entry 0 may be null while entry 1 is not. The stored weights stay as
    // they were, and GetWeightedLight goes on answering from them.
    if (GcCharacterDirector::IsCrowded()) {
        GcReturnLights lights{};
        for (std::uint32_t light = 0; light < kFirstPointLight; ++light) {
            if (mLights[light].GetType() == GeLightType::kDirectional) lights[light] = &mLights[light];
        }
        return lights;
    }
    ComputeCharacterWeights(character);
    return GetStrongestLights();
}

void GcLightDirector::ComputeCharacterWeights(const GcCharacter& character) {
    const ScPoint3d& position = character.mMoveInterpreter->GetPosition();
    SelectStrongest(WeighLights([&](const GcLightRecord& light) -> std::optional<float> {
        // A direction has no distance, so its light weighs its full brightness wherever the
        // character stands.
        if (light.GetType() == GeLightType::kDirectional) return light.mBrightness;
        if (light.GetType() != GeLightType::kPoint) return std::nullopt;
        // A light for characters only, of brightness 0.8 and a falloff of 0.5, weighs 0.8 * 0.5 *
        // 0.5 = 0.2.
        return light.mBrightness * (light.IsForCharactersOnly() ? kCharactersOnlyShare : 1) * Falloff(light, position);
    }));
}

// Orders only the ranks that a model can use. A tie goes to the light that stands earlier.
void GcLightDirector::SelectStrongest(std::uint32_t last) {
    const std::uint32_t numLights = mDirectLights.numInUse + mPointLights.numInUse;
    // A partial selection sort. Weights of 0.2, 0.9 and 0.5 in slots 0 to 2 give the order 1, 0, 2
    // after the first rank and 1, 2, 0 after the second.
    for (std::uint32_t rank = 0; rank < numLights && rank < std::tuple_size_v<GcReturnLights>; ++rank) {
        std::uint32_t best = 0;
        float bestWeight = -1;
        for (std::uint32_t candidate = rank; candidate <= last; ++candidate) {
            const std::uint32_t light = mWeightOrder[candidate];
            // Free slots weigh 0, which beats the starting -1, so they have to be kept out by the
            // second test.
            if (mWeights[light] > bestWeight && mLights[light].IsInUse()) {
                best = candidate;
                bestWeight = mWeights[light];
            }
        }
        std::swap(mWeightOrder[rank], mWeightOrder[best]);
    }
}

const GcLightRecord* GcLightDirector::GetWeightedLight(std::uint32_t rank) {
    if (rank >= kMaxLights) return nullptr;
    const std::uint32_t light = mWeightOrder[rank];
    // The pointer leads to the live record, while its rank is as old as the last weighting.
    return mWeights[light] != 0 ? &mLights[light] : nullptr;
}

GcReturnLights GcLightDirector::GetStrongestLights() {
    GcReturnLights lights{};
    for (std::uint32_t rank = 0; rank < lights.size(); ++rank) lights[rank] = GetWeightedLight(rank);
    return lights;
}
