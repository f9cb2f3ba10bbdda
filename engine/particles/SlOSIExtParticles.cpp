// The script classes of the particle library.
#include "engine/particles/SlOSIEmitter.h"
#include "engine/particles/SlParticleForces.h"
#include "engine/script/SfOSIClass.h"

namespace {

// Drops the pointer that AddParticle returns, so no script gets hold of a record, which can move
// or go.
void OSIScSLOSIEmitterAddParticle(ScSLOSIEmitter& emitter) { emitter.AddParticle(); }

// Acts on the one system that Create adds every scripted emitter to, not on a single emitter, and
// needs that system to exist.
void OSIScSLOSIParticleSystemKill() { gScriptedParticleSystem->reset(); }

// A script has a force worked out, and then asks for its components.
struct ScSLOSIParticleForces {
    // Like the other two Find functions, this overwrites the stored force, so a script has to
    // fetch the components before it asks for another one.
    static void FindGravityForcePlanar(const ScVector& direction, float falloff, const ScPoint3d& point) {
        retVal = ScParticleForces::GetGravityForcePlanar(direction, falloff, point);
    }
    static void FindGravityForceSpherical(float strength, float falloff, const ScPoint3d& point) {
        retVal = ScParticleForces::GetGravityForceSpherical(strength, falloff, point);
    }
    static void FindTurbulenceForce(float time, float strength, float frequency, float scale, const ScPoint3d& point) {
        retVal = ScParticleForces::GetTurbulenceForce(time, strength, frequency, scale, point);
    }
    static ScVector GetForce() { return retVal; }

    // One value serves all emitters, although each has a machine of its own: a script that asks
    // for components without a Find call of its own gets whatever force was worked out last.
    static inline ScVector retVal;
};

}  // namespace

void SrRegisterParticleLibraries() {
    // The quoted names are what script files refer to, so they have to stay even if a C++ name
    // changes.
    ScOSIClass<ScSLOSIEmitter>("ScSLOSIEmitter")
        .Function<&ScSLOSIEmitter::Create>("Create")
        .Function<&OSIScSLOSIEmitterAddParticle>("AddParticle")
        .Function<&ScSLOSIEmitter::kill>("kill")
        .Function<&ScSLOSIEmitter::GetNumParticles>("GetNumParticles")
        .Property<&ScSLOSIEmitter::mScriptVariable>("mScriptVariable");

    // The life goes through functions, which look the particle up at each call, while the
    // variables are the container's own and reach the record only by the swap after the call.
    ScOSIClass<ScSLOSIParticleContainer>("ScSLOSIParticleContainer")
        .Function<&ScSLOSIParticleContainer::GetLife>("GetLife")
        .Function<&ScSLOSIParticleContainer::SetLife>("SetLife")
        .Properties<&ScSLOSIParticleContainer::mVars>("mVar");

    ScOSIClass<>("ScSLOSIParticleSystem").Function<&OSIScSLOSIParticleSystemKill>("kill");

    // The vector is not handed over whole: each of the three getters gives one component of what
    // GetForce returns.
    ScOSIClass<>("ScSLOSIParticleForces")
        .Function<&ScSLOSIParticleForces::FindGravityForcePlanar>("FindGravityForcePlanar")
        .Function<&ScSLOSIParticleForces::FindGravityForceSpherical>("FindGravityForceSpherical")
        .Function<&ScSLOSIParticleForces::FindTurbulenceForce>("FindTurbulenceForce")
        .Components<&ScSLOSIParticleForces::GetForce>("GetX", "GetY", "GetZ");
}
