// What all kinds of emitter share. A kind is a class derived from GcEmitter that has:
//
//     static constexpr GsEmitterKind kKind
//     struct Particle : ScParticle                           its record
//     InitParticle, UpdateParticle, DrawParticle             whichever it needs, each taking a Particle
//     static void RegisterScriptClass()
//
// and a line in GfEmitterKinds.cpp.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/particles/SlParticleEmitter.h"
#include "engine/script/SfOSIVariant.h"

class ScOSIArray;

struct GsEmitterKind {
    eParticleType type{};
    std::int32_t recordSize = 0;   // the bytes that a particle takes in the arena; its record need not use them all
    std::int32_t reservation = 0;  // particles
};

// An effect in the game's main particle system. It draws nothing; see GfDrawnEmitters.h for those that do.
class GcEmitter : public ScParticleEmitter {
public:
    // The clock, Advance, and then the particles.
    bool Process(float time, float deltaTime, ScRenderNode* node) final;
    int Render(ScRenderNode* node) override;

    // A kind hides these with its own. They must not add particles or call the script.
    void InitParticle(ScParticle&) {}
    SeParticleFate UpdateParticle(ScParticle&) { return SeParticleFate::kKeep; }
    void DrawParticle(const ScParticle&) const {}

    // The script's own value, for the kinds that bind it. It is released when the emitter is killed.
    ScOSIOwnedVariant mVar;

protected:
    // Makes an emitter and adds it to the main particle system: the body of a kind's Create.
    template <class Kind, class... Arguments>
    static ScAutoRefPtr<Kind> Launch(Arguments&&... arguments) {
        ScAutoRefPtr<Kind> emitter = SrNew<Kind>(std::forward<Arguments>(arguments)...);
        emitter->JoinMainSystem(Kind::kKind);
        return emitter;
    }

    // The kind's own work of a frame. It may kill the emitter, which stays valid until the frame's work is over.
    virtual void Advance() = 0;

    // As many as there is room for.
    void AddParticles(std::int32_t count);

    bool HasParticles() const { return GetNumParticles() != 0; }

    // For Advance: whether only the particle system holds the emitter, so that nobody can start it again.
    bool IsAbandoned() const;

    // Tells the script whom the effect touches; null reaches it as nothing. The script may kill the emitter meanwhile.
    void ReportHits(const ScAutoRefPtr<ScOSIArray>& characters) const;

    float mElapsed = 0;    // the sum of the frame times, this frame's included
    float mDeltaTime = 0;  // of this frame; 0 in the game's first

private:
    void JoinMainSystem(const GsEmitterKind& kind);
    void die() final { mVar.Reset(); }
};
