/*
 * Applies turbulence to a position and draws random vectors in a fixed order.
 */
#include "game/effects/emitters/GfParticleMath.h"

#include "engine/particles/SlParticleForces.h"

void GsTurbulence::Stir(ScPoint3d& position, float life) const {
    position += ScParticleForces::GetTurbulenceForce(life, strength, frequency, scale, position);
}

ScVector GrRandomXYZ() {
    const float x = SrRandomSigned();
    const float y = SrRandomSigned();
    const float z = SrRandomSigned();
    return {x, y, z};
}

ScVector GrRandomZYX() {
    const ScVector drawn = GrRandomXYZ();
    // The first value drawn goes to z and the last to x.
    return {drawn.z, drawn.y, drawn.x};
}
