#include "engine/particles/SlParticleEmitter.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "engine/particles/SlParticleSystem.h"
#include "engine/render/scene/SfRenderNode.h"

namespace {

// Only -1 stands still. Any other life loses the frame's time and stops at 0, so an endless one (or one that is no
// number) lasts as long as its emitter.
float Aged(float life, float deltaTime) {
    if (life == ScParticle::kImmortal) return life;
    const float left = life - deltaTime;
    return left < 0 ? ScParticle::kDead : left;
}

}  // namespace

bool ScParticleEmitter::Process(float, float deltaTime, ScRenderNode*) {
    for (mCurrent = mFirstSlot; IsInSystem() && mCurrent < GetEndSlot();) {
        const SeParticleFate fate = mTypeGroup->update(*this);
        if (!IsInSystem()) break;

        float& life = GetCurrent().mLife;
        life = fate == SeParticleFate::kKill ? ScParticle::kDead : Aged(life, deltaTime);
        if (life == ScParticle::kDead) {
            KillCurrentParticle();  // the last one takes its slot, and is next
        } else {
            ++mCurrent;
        }
    }
    return true;
}

int ScParticleEmitter::Render(ScRenderNode*) {
    const ScAutoRefPtr<ScParticleEmitter> held = this;
    for (mCurrent = mFirstSlot; IsInSystem() && mCurrent < GetEndSlot(); ++mCurrent) {
        if (GetCurrent().mLife != ScParticle::kDead) mTypeGroup->draw(*this);
    }
    return ScRenderNode::kDonePriority;
}

ScParticle* ScParticleEmitter::AddParticle() {
    if (!IsInSystem() || mBeingKilled) return nullptr;

    std::optional<Slot> slot = ExpandParticleArray();
    if (!slot && mSystem->ShiftParticleArrays(*this)) slot = ExpandParticleArray();
    if (!slot) return nullptr;

    const ScAutoRefPtr<ScParticleEmitter> held = this;
    const Slot interrupted = std::exchange(mCurrent, *slot);
    GetCurrent().mLife = ScParticle::kImmortal;
    mTypeGroup->init(*this);
    mCurrent = interrupted;
    return FindParticle(*slot);
}

void ScParticleEmitter::kill() {
    if (!IsInSystem() || mBeingKilled) return;
    mBeingKilled = true;

    // When a die hook is the killer, its own particle must not die a second time.
    if (mDyingSlot) RemoveRecord(*mDyingSlot);
    for (mCurrent = mFirstSlot; mNumParticles != 0;) KillCurrentParticle();

    mSystem->Unlink(*this);
    mSystem = nullptr;
    mTypeGroup = nullptr;
    die();
    RemoveReference();
}

ScParticle* ScParticleEmitter::FindParticle(Slot slot) const {
    return slot >= mFirstSlot && slot < GetEndSlot() ? &GetParticle(slot - mFirstSlot) : nullptr;
}

// Takes the room for one record from above the array if there is any, or else from below it.
std::optional<ScParticleEmitter::Slot> ScParticleEmitter::ExpandParticleArray() {
    const std::int32_t size = mTypeGroup->mParticleSize;
    if (mSystem->StartOf(mNextInArena) - GetArrayEnd() >= size) return mFirstSlot + mNumParticles++;
    if (mArrayStart - mSystem->EndOf(mPrevInArena) < size) return std::nullopt;

    mArrayStart -= size;
    ++mNumParticles;
    return --mFirstSlot;
}

void ScParticleEmitter::KillCurrentParticle() {
    mDyingSlot = mCurrent;
    mTypeGroup->die(*this);
    mDyingSlot.reset();
    if (IsInSystem()) RemoveRecord(mCurrent);
}

void ScParticleEmitter::RemoveRecord(Slot slot) {
    const std::int32_t last = --mNumParticles;
    const std::int32_t index = slot - mFirstSlot;
    if (index != last) std::memcpy(&GetParticle<std::byte>(index), &GetParticle(last), mTypeGroup->mParticleSize);
}
