// Particles whose behaviour is written in a script file of its own.
#pragma once

#include <array>
#include <string_view>

#include "engine/particles/SlParticleSystem.h"
#include "engine/script/SfOSIVariant.h"

class ScOSIVirtualMachine;

// The game makes it and processes it. Nothing draws it.
extern ScAutoRefPtr<ScParticleSystem> gScriptedParticleSystem;

// An emitter with a machine of its own, on which it calls "eProcess" in every frame and "eDie" at its end.
class ScSLOSIEmitter final : public ScParticleEmitter {
public:
    // Without the file it has no behaviour.
    static ScAutoRefPtr<ScSLOSIEmitter> Create(std::string_view scriptFile);
    ~ScSLOSIEmitter() override;

    bool Process(float time, float deltaTime, ScRenderNode* node) override;

    ScOSIOwnedVariant mScriptVariable;

private:
    friend class ScSLOSIParticleType;

    explicit ScSLOSIEmitter(std::string_view scriptFile);
    void die() override;

    // The emitter is the entry point's first argument.
    template <class... Arguments>
    void Call(std::string_view entry, Arguments... arguments);

    float mDeltaTime = 0;
    ScAutoRefPtr<ScOSIVirtualMachine> mMachine;
};

// The record of a scripted particle. It owns its values.
struct ScSLOSIParticle : ScParticle {
    static constexpr std::size_t kNumVars = 10;

    std::array<ScOSIVariant, kNumVars> mVars{};
};

// What a script sees of a particle, for the length of one call. Kept beyond that, it is empty and has no life.
class ScSLOSIParticleContainer final : public SxReferenceCountable {
public:
    // Stands for the emitter's current particle. Its values start as nothing.
    explicit ScSLOSIParticleContainer(ScParticleEmitter& emitter)
        : mEmitter(&emitter), mSlot(emitter.GetCurrentSlot()) {}

    float GetLife() const;
    void SetLife(float life);

    void CopyValuesFromParticle();
    void SwapValuesWithParticle();  // unless the particle has gone meanwhile
    void Detach();

    std::array<ScOSIOwnedVariant, ScSLOSIParticle::kNumVars> mVars;

private:
    ScSLOSIParticle* FindParticle() const;

    ScParticleEmitter* mEmitter = nullptr;
    ScParticleEmitter::Slot mSlot = 0;
};

// Hands each particle to "pInit", "pProcess" and "pDie" of its emitter's script.
class ScSLOSIParticleType final : public ScParticleTypeGroup {
public:
    constexpr ScSLOSIParticleType() : ScParticleTypeGroup(eParticleType::kScripted, sizeof(ScSLOSIParticle)) {}

    void init(ScParticleEmitter& emitter) override;
    SeParticleFate update(ScParticleEmitter& emitter) override;
    void die(ScParticleEmitter& emitter) override;

private:
    template <class... Arguments>
    static void CallAndStore(ScParticleEmitter& emitter, std::string_view entry, Arguments... arguments);
};

// The script classes of this file, and "ScSLOSIParticleForces".
void SrRegisterParticleLibraries();
