#pragma once

#include "engine/foundation/math/SfVector.h"

// Force fields for particles and projectiles.
class ScParticleForces {
public:
    ScParticleForces() = delete;

    // The direction, weakening exponentially along itself.
    static ScVector GetGravityForcePlanar(const ScVector& direction, float falloff, const ScPoint3d& point);

    // Towards the origin, weakening exponentially with the distance. Zero at the origin itself.
    static ScVector GetGravityForceSpherical(float strength, float falloff, const ScPoint3d& point);

    // No component exceeds the strength. The scale is the frequency in space; the one in time grows with it too.
    static ScVector GetTurbulenceForce(float time, float strength, float frequency, float scale,
                                       const ScPoint3d& point);
};
