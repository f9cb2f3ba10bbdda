/*
 * Connects the kinds of emitter to the particle system and to the script. A template makes one
 * type group for each listed kind, which turns the general emitter and particle into the kind's
 * own types and calls its functions directly. The same list yields the array of groups and the
 * script registration, so that a kind added to it gets both.
 */
#include "game/effects/emitters/GfEmitterKinds.h"

#include <new>
#include <type_traits>

#include "game/effects/emitters/Gf3DBurstEmitter.h"
#include "game/effects/emitters/Gf3DStreamEmitter.h"
#include "game/effects/emitters/GfBurstEmitter.h"
#include "game/effects/emitters/GfCGlowEmitter.h"
#include "game/effects/emitters/GfCameraShakeEmitter.h"
#include "game/effects/emitters/GfCloudsEmitter.h"
#include "game/effects/emitters/GfDustEmitter.h"
#include "game/effects/emitters/GfFireEmitter.h"
#include "game/effects/emitters/GfFlameThrowerEmitter.h"
#include "game/effects/emitters/GfFootPrintEmitter.h"
#include "game/effects/emitters/GfImplosionEmitter.h"
#include "game/effects/emitters/GfLensFlareEmitter.h"
#include "game/effects/emitters/GfShockwave2DEmitter.h"
#include "game/effects/emitters/GfShockwaveEmitter.h"
#include "game/effects/emitters/GfSparkleEmitter.h"
#include "game/shell/GfScriptClasses.h"

namespace {

// The type group of a kind: hands each particle to its emitter, as the record that it is.
template <class Kind>
class GcParticleType final : public ScParticleTypeGroup {
public:
    constexpr GcParticleType() : ScParticleTypeGroup(Kind::kKind.type, Kind::kKind.recordSize) {}

    // The record is built in place before InitParticle sees it, so a field with an initialiser
    // starts from that value even if the kind does not set it.
    void init(ScParticleEmitter& emitter) override { Own(emitter).InitParticle(*new (&emitter.GetCurrent()) Particle); }
    SeParticleFate update(ScParticleEmitter& emitter) override {
        return Own(emitter).UpdateParticle(emitter.GetCurrent<Particle>());
    }
    void draw(ScParticleEmitter& emitter) override { Own(emitter).DrawParticle(emitter.GetCurrent<Particle>()); }

private:
    using Particle = typename Kind::Particle;

    // The placement new has no matching destructor call here; a trivially copyable record needs
    // none.
    static_assert(std::is_trivially_copyable_v<Particle>);
    // The size must be a multiple of the alignment, so that records laid end to end stay aligned:
    // at 36 bytes and an alignment of 4, they begin at 0, 36 and 72.
    static_assert(sizeof(Particle) <= Kind::kKind.recordSize && Kind::kKind.recordSize % alignof(Particle) == 0);

    // The cast is unchecked. It holds because Launch adds an emitter under its own kind's type, so
    // two kinds must not share a type.
    static Kind& Own(ScParticleEmitter& emitter) { return static_cast<Kind&>(emitter); }
};

template <class Kind>
GcParticleType<Kind> gTypeGroup;

template <class... Kinds>
struct KindList {
    static constexpr ScParticleTypeGroup* kTypeGroups[] = {&gTypeGroup<Kinds>...};

    static void RegisterScriptClasses() { (Kinds::RegisterScriptClass(), ...); }
};

// Later kinds are drawn over earlier ones.
// clang-format off
using GroupedKinds = KindList<
    GcFireEmitter,
    GcBurstEmitter,
    GcShockwaveEmitter,
    GcCGlowEmitter,
    GcFlameThrowerEmitter,
    GcShockwave2DEmitter,
    GcFootPrintEmitter,
    GcLensFlareEmitter,
    GcImplosionEmitter,
    Gc3DStreamEmitter,
    GcCloudsEmitter,
    GcSparkleEmitter,
    GcCameraShakeEmitter,
    GcDustEmitter
>;
// clang-format on

}  // namespace

std::span<ScParticleTypeGroup* const> GrGetEmitterTypeGroups() { return GroupedKinds::kTypeGroups; }

void GrRegisterEmitters() {
    GroupedKinds::RegisterScriptClasses();
    // This kind has a script class but no place in the list, so it is registered by hand.
    Gc3DBurstEmitter::RegisterScriptClass();
}
