/*
 * Creates, steps, draws and empties the game's particle systems. SetUpParticleSystems has to run
 * first, because the methods that process, render and kill use the pointers without a test. The
 * scripted system is stepped and emptied along with the other two, but RenderParticleSystems
 * doesn't draw it.
 */
#include "engine/particles/SlOSIEmitter.h"
#include "game/characters/GfCharacter.h"
#include "game/effects/emitters/GfEmitterKinds.h"
#include "game/effects/projectiles/GfProjectile.h"
#include "game/shell/GfEvents.h"
#include "game/shell/GfFrameClock.h"
#include "game/shell/GfGame.h"

namespace {

// In bytes. The scripted arena is sized for 10,000 bytes of 84-byte records, and grows with our wider script values so
// that it holds as many particles.
constexpr std::uint32_t kPackedScriptedRecordSize = 84;
// If a record grew to 168 bytes, the arena would be 10,000 × 168 / 84 = 20,000 bytes, which still
// holds 119 records.
constexpr std::uint32_t kScriptedArenaSize = 10'000 * sizeof(ScSLOSIParticle) / kPackedScriptedRecordSize;
constexpr std::uint32_t kMainArenaSize = 200'000;
constexpr std::uint32_t kRuneArenaSize = 1'000;

ScSLOSIParticleType gScriptedType;
constexpr ScParticleTypeGroup* kScriptedTypeGroups[] = {&gScriptedType};

ScAutoRefPtr<ScParticleSystem> NewSystem(std::span<ScParticleTypeGroup* const> groups, std::uint32_t bytes) {
    auto system = SrNew<ScParticleSystem>();
    system->init(groups, bytes);
    return system;
}

}  // namespace

constinit ScAutoRefPtr<ScParticleSystem> GcGame::sParticleSystem;
constinit ScAutoRefPtr<ScParticleSystem> GcGame::sRuneParticleSystem;

void GcGame::SetUpParticleSystems() {
    gScriptedParticleSystem = NewSystem(kScriptedTypeGroups, kScriptedArenaSize);
    sParticleSystem = NewSystem(GrGetEmitterTypeGroups(), kMainArenaSize);
    // Starts without type groups, unlike the other two.
    sRuneParticleSystem = NewSystem({}, kRuneArenaSize);
}

void GcGame::ProcessParticleSystems() {
    gScriptedParticleSystem->Process(gCurrentTime, gDeltaTime, nullptr);
    sParticleSystem->Process(gCurrentTime, gDeltaTime, nullptr);
    sRuneParticleSystem->Process(gCurrentTime, gDeltaTime, nullptr);
}

void GcGame::RenderParticleSystems() {
    sParticleSystem->Render(nullptr);
    sRuneParticleSystem->Render(nullptr);
}

// Empties all three systems and removes the projectiles too. The arrow matters: it calls the
// system's own reset, so the systems live on and can be used again.
void GcGame::KillParticleSystem() {
    gScriptedParticleSystem->reset();
    sParticleSystem->reset();
    sRuneParticleSystem->reset();
    GcProjectile::KillAll();
}

void GcGame::FireParticleEvent(GcCharacter* first, GcCharacter* second, bool flag, std::uint16_t a, std::uint16_t b,
                               std::uint16_t c, std::uint16_t d) {
    GrSendEvent(GeEvent::kParticle, first, second, flag, a, b, c, d);
}
