/*
 * Gives scripts random integers, floats and yes-or-no draws. The float functions, Random and
 * SetRandomSeed work on the channel that the script names, while the integer ranges and
 * RandomBoolean accept a channel but draw without it. Seeding a channel therefore does not by
 * itself select what those draw from.
 */
#include "engine/foundation/math/SfRandom.h"
#include "engine/script/SfOSIClass.h"
#include "engine/script/libraries/SfOSILibraries.h"

namespace {

// Channel 0 cannot be used as a channel of its own, as it stands for the default one.
ScIdentifier OrDefault(ScIdentifier channel) { return channel == 0 ? kDefaultChannel : channel; }

// From 0 to max, both included.
std::uint32_t DrawUpTo(std::uint32_t max) { return static_cast<std::uint32_t>(SrRandom() % (std::uint64_t{max} + 1)); }

// The float functions scale a signed fraction, so half of their results lie below the lower bound that they name.
struct ScSLOSIRandom {
    static void SetRandomSeed(std::int32_t seed, ScIdentifier channel) { SrSetRandomSeed(seed, OrDefault(channel)); }

    static std::uint32_t Random(ScIdentifier channel) { return SrRandom(OrDefault(channel)); }
    // DrawUpTo adds 1 in 64 bits: with a max of 4294967295, a 32-bit sum would wrap to 0 and the
    // remainder would divide by zero.
    static std::uint32_t RandomMax(std::uint32_t max, ScIdentifier) { return DrawUpTo(max); }
    static std::uint32_t RandomMinMax(std::uint32_t min, std::uint32_t max, ScIdentifier) {
        // For 10 and 15 it draws 0 to 5 and adds 10. Negative bounds work through wraparound: -5
        // and 5 differ by 10, and the sum wraps back into -5 to 5 when read as signed.
        return min + DrawUpTo(max - min);
    }
    static bool RandomBoolean(std::uint32_t chance, std::uint32_t range, ScIdentifier) {
        // Both ends count: chance 1 of range 3 draws 0 to 3 and succeeds on 0 and 1, two cases in
        // four. A chance of 0 still succeeds on a draw of 0.
        return DrawUpTo(range) <= chance;
    }

    static float RandomFloat(ScIdentifier channel) { return SrRandomSigned(OrDefault(channel)); }
    static float RandomMaxFloat(float max, ScIdentifier channel) { return max * RandomFloat(channel); }
    static float RandomMinMaxFloat(float min, float max, ScIdentifier channel) {
        // For 2 and 6, a signed fraction of 0.5 gives 4 and one of -0.5 gives 0.
        return min + RandomMaxFloat(max - min, channel);
    }
};

}  // namespace

void SrRegisterRandomLibrary() {
    // One count fits all the functions because the channel is the last parameter of each.
    constexpr std::size_t kChannelIsOptional = 1;
    ScOSIClass<>("ScSLOSIRandom")
        .Function<&ScSLOSIRandom::SetRandomSeed>("SetRandomSeed", kChannelIsOptional)
        .Function<&ScSLOSIRandom::Random>("Random", kChannelIsOptional)
        .Function<&ScSLOSIRandom::RandomFloat>("RandomFloat", kChannelIsOptional)
        .Function<&ScSLOSIRandom::RandomMax>("RandomMax", kChannelIsOptional)
        .Function<&ScSLOSIRandom::RandomMaxFloat>("RandomMaxFloat", kChannelIsOptional)
        .Function<&ScSLOSIRandom::RandomMinMax>("RandomMinMax", kChannelIsOptional)
        .Function<&ScSLOSIRandom::RandomMinMaxFloat>("RandomMinMaxFloat", kChannelIsOptional)
        .Function<&ScSLOSIRandom::RandomBoolean>("RandomBoolean", kChannelIsOptional);
}
