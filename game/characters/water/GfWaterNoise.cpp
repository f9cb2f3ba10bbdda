#include "game/characters/water/GfWaterNoise.h"

#include <array>
#include <cstdint>
#include <utility>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/math/SfRandom.h"

namespace {

constexpr int kPeriod = 256;

float DrawComponent() { return static_cast<float>(SrRand() % (2 * kPeriod) - kPeriod) / kPeriod; }

// A random direction for each point of a lattice that repeats.
class GcGradientLattice {
public:
    GcGradientLattice() {
        // Gradients for one and two dimensions come first in the sequence. Nothing needs them.
        constexpr int kUnusedDraws = 3;
        for (int i = 0; i < kPeriod; ++i) {
            mPermutation[i] = static_cast<std::uint8_t>(i);
            for (int draw = 0; draw < kUnusedDraws; ++draw) SrRand();
            const float x = DrawComponent();
            const float y = DrawComponent();
            const float z = DrawComponent();
            mGradients[i] = ScVector(x, y, z).Normalized();
        }
        for (int i = kPeriod - 1; i > 0; --i) std::swap(mPermutation[i], mPermutation[SrRand() % kPeriod]);
    }

    // None of the three is negative.
    const ScVector& At(int x, int y, int z) const { return mGradients[(Shuffle(Shuffle(x) + y) + z) % kPeriod]; }

private:
    int Shuffle(int index) const { return mPermutation[index % kPeriod]; }

    std::array<std::uint8_t, kPeriod> mPermutation{};
    std::array<ScVector, kPeriod> mGradients{};
};

// Where a coordinate lies in the lattice.
struct GsLatticePlace {
    explicit GsLatticePlace(float coordinate) {
        constexpr float kBias = 4096;  // so that truncating rounds down
        const float biased = coordinate + kBias;
        cell = SrWrap<std::uint8_t>(biased);
        offset = biased - static_cast<float>(SrToInt32(biased));
    }

    // Eases from the value at the cell's near side to that at its far side.
    float Blend(float nearValue, float farValue) const {
        return nearValue + offset * offset * (3 - 2 * offset) * (farValue - nearValue);
    }

    int cell = 0;
    float offset = 0;
};

}  // namespace

float noise3(const ScPoint3d& point) {
    static const GcGradientLattice sLattice;
    const GsLatticePlace x(point.x), y(point.y), z(point.z);

    const auto corner = [&](int i, int j, int k) {
        const ScVector place(static_cast<float>(i), static_cast<float>(j), static_cast<float>(k));
        return SrDotProduct(sLattice.At(x.cell + i, y.cell + j, z.cell + k),
                            ScVector(x.offset, y.offset, z.offset) - place);
    };
    const auto edge = [&](int j, int k) { return x.Blend(corner(0, j, k), corner(1, j, k)); };
    const auto face = [&](int k) { return y.Blend(edge(0, k), edge(1, k)); };
    return z.Blend(face(0), face(1));
}
