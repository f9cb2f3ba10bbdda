/*
 * Works out forces from the arguments and keeps nothing here between calls. The two gravity fields
 * share one exponential falloff, while turbulence multiplies noise sampled in space and in time.
 */
#include "engine/particles/SlParticleForces.h"

#include "engine/particles/SlNoise.h"

namespace {

constexpr float kTurbulenceTimeScale = 0.01f;

// With a falloff of 0.5 at distance 2 the factor is e^-1, about 0.37.
float Attenuation(float falloff, float distance) {
    return falloff == 0 ? 1 : static_cast<float>(std::exp(static_cast<double>(-falloff * distance)));
}

}  // namespace

ScVector ScParticleForces::GetGravityForcePlanar(const ScVector& direction, float falloff, const ScPoint3d& point) {
    // The dot product is signed. Behind the origin it is negative, so with a positive falloff the
    // force there is stronger than the direction itself.
    return direction * Attenuation(falloff, SrDotProduct(direction, point));
}

ScVector ScParticleForces::GetGravityForceSpherical(float strength, float falloff, const ScPoint3d& point) {
    const float distance = SrDistanceBetweenPoints(point, kZeroPoint3d);
    // The origin gives no direction to pull in, and the division below would be by zero.
    if (distance == 0) return kZeroVector;
    return -point / distance * strength * Attenuation(falloff, distance);
}

// Each component is the product of the noise of the three axes, with time in the place of its own axis.
ScVector ScParticleForces::GetTurbulenceForce(float time, float strength, float frequency, float scale,
                                              const ScPoint3d& point) {
    if (strength == 0) return kZeroVector;

    const auto noiseAt = [](float x, float y, float z) {
        // Without the offsets, noiseAt(t, t, t) would give three equal components.
        return ScVector(ScNoise::Noise1d(x), ScNoise::Noise1d(y + ScNoise::kMagicNumber1),
                        ScNoise::Noise1d(z + ScNoise::kMagicNumber2));
    };
    const float t = time * kTurbulenceTimeScale * frequency * scale;
    const ScVector here = noiseAt(point.x * scale, point.y * scale, point.z * scale);
    const ScVector now = noiseAt(t, t, t);
    return {strength * here.z * now.x * here.y, strength * here.z * here.x * now.y, strength * now.z * here.x * here.y};
}
