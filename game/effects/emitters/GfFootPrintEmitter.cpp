/*
 * Keeps footprints as ageing particles that change colour. The script first sets the life and the
 * two colours, then adds prints one at a time; each new print gets its life and first colour from
 * the emitter's settings and its place and angle from the call. In every frame the emitter works
 * out one colour step, which UpdateParticle adds to each print.
 */
#include "game/effects/emitters/GfFootPrintEmitter.h"

#include "engine/foundation/math/SfAngle.h"
#include "game/effects/emitters/GfEmitterScript.h"

namespace {

constexpr GsParticleColor kDefaultColor{0.75f, 0.75f, 0.75f, 0.5f};
constexpr float kFullTurn = 360;

}  // namespace

void GcFootPrintEmitter::RegisterScriptClass() {
    GrEmitterClass<GcFootPrintEmitter>("GcFootPrintEmitter")
        .Function<&Create>("Create")
        .Function<&GcFootPrintEmitter::SetBehavior>("SetBehavior")
        .Function<&GcFootPrintEmitter::AddFootPrint>("AddFootPrint");
}

GcFootPrintEmitter::GcFootPrintEmitter() { mColor.start = kDefaultColor; }

void GcFootPrintEmitter::SetBehavior(float life, float, float, StRGBABytes startColor, StRGBABytes endColor) {
    mLife = life;
    mColor.Set(startColor, endColor, life);
}

void GcFootPrintEmitter::AddFootPrint(const ScPoint3d& position, float degrees, bool mirrored) {
    auto* print = static_cast<Particle*>(AddParticle());
    if (!print) return;
    // Takes one turn off angles above 180, so 270 becomes -90 while 180 stays as it is. An input
    // from 0 to 360 thus ends between -180 and 180 before it becomes radians.
    const float angle = (degrees > kFullTurn / 2 ? degrees - kFullTurn : degrees) * kDegreesToRadians;
    print->mirrored = mirrored;
    print->angle = mirrored ? -angle : angle;
    print->position = position;
}

void GcFootPrintEmitter::InitParticle(Particle& print) const {
    print.mLife = mLife;
    print.color = mColor.start;
}

SeParticleFate GcFootPrintEmitter::UpdateParticle(Particle& print) const {
    print.color += mColor.step;
    return SeParticleFate::kKeep;
}
