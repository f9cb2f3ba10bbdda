/*
 * Lets a script drive particles: the type group's hooks wrap the current particle in a container,
 * call the emitter's machine with it, and keep what the script left there. A script may add
 * particles, which moves records, or kill the emitter, so the container remembers a slot and looks
 * the record up at each access. It is detached after the call, since the script may hold on to it.
 */
#include "engine/particles/SlOSIEmitter.h"

#include <new>

#include "engine/script/SfOSISystem.h"
#include "engine/script/SfOSIVM.h"

namespace {

constexpr std::int32_t kReservation = 500;  // particles

// Records are moved with memcpy and never destroyed, so a member with a destructor or a copy
// constructor of its own would break ownership.
static_assert(std::is_trivially_copyable_v<ScSLOSIParticle>);

// The cast is unchecked, and relies on the scripted type having no other kind of emitter.
ScSLOSIEmitter& AsScripted(ScParticleEmitter& emitter) { return static_cast<ScSLOSIEmitter&>(emitter); }

}  // namespace

constinit ScAutoRefPtr<ScParticleSystem> gScriptedParticleSystem;

ScAutoRefPtr<ScSLOSIEmitter> ScSLOSIEmitter::Create(std::string_view scriptFile) {
    ScAutoRefPtr<ScSLOSIEmitter> emitter = new ScSLOSIEmitter(scriptFile);
    gScriptedParticleSystem->AddEmitter(eParticleType::kScripted, *emitter, kReservation);
    return emitter;
}

ScSLOSIEmitter::ScSLOSIEmitter(std::string_view scriptFile) : mMachine(ScOSISystem::CreateVM(scriptFile)) {}

ScSLOSIEmitter::~ScSLOSIEmitter() = default;

template <class... Arguments>
void ScSLOSIEmitter::Call(std::string_view entry, Arguments... arguments) {
    if (mMachine) mMachine->Call(entry, this, arguments...);
}

bool ScSLOSIEmitter::Process(float time, float deltaTime, ScRenderNode* node) {
    const ScAutoRefPtr<ScSLOSIEmitter> held = this;  // the script may kill it
    Call("eProcess", time, deltaTime);
    // Set before the base class runs, because that calls update for each particle, and update
    // passes this value to "pProcess".
    mDeltaTime = deltaTime;
    return ScParticleEmitter::Process(time, deltaTime, node);
}

// The base class calls this at the end of kill, when the particles have had their "pDie" and the
// emitter has left its system, so "eDie" can add no more. The variable is let go here because a
// holder may keep the emitter itself alive for longer.
void ScSLOSIEmitter::die() {
    Call("eDie");
    mScriptVariable.Reset();
}

float ScSLOSIParticleContainer::GetLife() const {
    const ScParticle* particle = FindParticle();
    return particle ? particle->mLife : ScParticle::kDead;
}

void ScSLOSIParticleContainer::SetLife(float life) {
    if (ScParticle* particle = FindParticle()) particle->mLife = life;
}

void ScSLOSIParticleContainer::CopyValuesFromParticle() {
    // The particle must exist, as there is no check for null; CallAndStore calls this before any
    // script code can remove it.
    const ScSLOSIParticle& particle = *FindParticle();
    for (std::size_t i = 0; i < mVars.size(); ++i) mVars[i].Reset(particle.mVars[i].Duplicate());
}

void ScSLOSIParticleContainer::SwapValuesWithParticle() {
    ScSLOSIParticle* particle = FindParticle();
    if (!particle) return;
    // Ownership changes hands without a copy: the record gets the script's values, and the
    // container gets the old ones, which Detach then releases.
    for (std::size_t i = 0; i < mVars.size(); ++i) std::swap(mVars[i].Slot(), particle->mVars[i]);
}

void ScSLOSIParticleContainer::Detach() {
    mEmitter = nullptr;
    for (ScOSIOwnedVariant& value : mVars) value.Reset();
}

ScSLOSIParticle* ScSLOSIParticleContainer::FindParticle() const {
    return mEmitter ? static_cast<ScSLOSIParticle*>(mEmitter->FindParticle(mSlot)) : nullptr;
}

// The record keeps its own values during the call: if the script kills the emitter, "pDie" needs them.
template <class... Arguments>
void ScSLOSIParticleType::CallAndStore(ScParticleEmitter& emitter, std::string_view entry, Arguments... arguments) {
    const auto container = SrNew<ScSLOSIParticleContainer>(emitter);
    container->CopyValuesFromParticle();
    AsScripted(emitter).Call(entry, container.Get(), arguments...);
    // If the script has killed the emitter, no record is found and nothing is swapped; Detach then
    // releases the copies.
    container->SwapValuesWithParticle();
    container->Detach();
}

void ScSLOSIParticleType::init(ScParticleEmitter& emitter) {
    // The place holds leftover bytes, which CallAndStore would otherwise duplicate as if they were
    // values. Constructing the record empties them without releasing anything.
    new (&emitter.GetCurrent()) ScSLOSIParticle;
    CallAndStore(emitter, "pInit");
}

SeParticleFate ScSLOSIParticleType::update(ScParticleEmitter& emitter) {
    CallAndStore(emitter, "pProcess", AsScripted(emitter).mDeltaTime);
    // A script ends a particle through its life instead: after SetLife(0), ageing leaves 0, and
    // Process kills the particle in the same pass.
    return SeParticleFate::kKeep;
}

void ScSLOSIParticleType::die(ScParticleEmitter& emitter) {
    const auto container = SrNew<ScSLOSIParticleContainer>(emitter);
    // A swap, not a copy, takes the values out of the record, because the record is about to be
    // dropped without a destructor. The container then owns them, and Detach releases them after
    // "pDie".
    container->SwapValuesWithParticle();
    AsScripted(emitter).Call("pDie", container.Get());
    container->Detach();
}
