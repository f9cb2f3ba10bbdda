/*
 * Gives emitters their frame. The times are stored before Advance, and the base class processes
 * the particles after it, so that both work with the same mDeltaTime and the particles see
 * whatever Advance has prepared.
 */
#include "game/effects/emitters/GfEmitter.h"

#include "engine/particles/SlParticleSystem.h"
#include "engine/render/scene/SfRenderNode.h"
#include "engine/script/SfOSIArray.h"
#include "game/shell/GfEvents.h"
#include "game/shell/GfGame.h"

bool GcEmitter::Process(float time, float deltaTime, ScRenderNode* node) {
    mElapsed += deltaTime;
    mDeltaTime = deltaTime;
    Advance();
    return ScParticleEmitter::Process(time, deltaTime, node);
}

int GcEmitter::Render(ScRenderNode*) { return ScRenderNode::kNormalPriority; }

void GcEmitter::AddParticles(std::int32_t count) {
    while (count > 0 && AddParticle()) --count;
}

bool GcEmitter::IsAbandoned() const { return GetReferenceCount() == ScParticleSystem::kReferencesWhileProcessed; }

void GcEmitter::ReportHits(const ScAutoRefPtr<ScOSIArray>& characters) const {
    GrSendEvent(GeEvent::kEmitterHit, mVar, characters);
}

void GcEmitter::JoinMainSystem(const GsEmitterKind& kind) {
    GcGame::sParticleSystem->AddEmitter(kind.type, *this, kind.reservation);
}
