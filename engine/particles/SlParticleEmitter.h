#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/particles/SlParticle.h"
#include "engine/render/scene/SfRenderObject.h"

class ScParticleSystem;

// Holds particles of one type as an array in a system's arena, ages them and removes the dead. Outside a system, before
// AddEmitter and after kill, it has no particles and takes none.
class ScParticleEmitter : public ScRenderObject {
public:
    // A particle's place in the array. Unlike its address, it holds while particles are added; a removal changes it.
    using Slot = std::int32_t;

    bool Process(float time, float deltaTime, ScRenderNode* node) override;
    int Render(ScRenderNode* node) override;

    // Null when there is no room. Any record of the system may move; the current particle stays the current one.
    ScParticle* AddParticle();

    // Removes the particles and leaves the system, which lets go of the emitter. A second call does nothing.
    void kill();

    bool IsInSystem() const { return mSystem != nullptr; }
    std::uint16_t GetNumParticles() const { return mNumParticles; }

    // The index runs from 0 to below GetNumParticles.
    template <class Record = ScParticle>
    Record& GetParticle(std::int32_t index) const {
        return *reinterpret_cast<Record*>(mArrayStart + index * mTypeGroup->mParticleSize);
    }

    // For the hooks of the type group.
    template <class Record = ScParticle>
    Record& GetCurrent() const {
        return GetParticle<Record>(mCurrent - mFirstSlot);
    }
    Slot GetCurrentSlot() const { return mCurrent; }
    ScParticle* FindParticle(Slot slot) const;  // null if the slot is empty

protected:
    // Runs once, when kill has removed the particles and taken the emitter off the system's lists.
    virtual void die() {}

private:
    friend class ScParticleSystem;

    Slot GetEndSlot() const { return mFirstSlot + mNumParticles; }
    std::byte* GetArrayEnd() const { return mArrayStart + mNumParticles * mTypeGroup->mParticleSize; }

    std::optional<Slot> ExpandParticleArray();
    void KillCurrentParticle();
    void RemoveRecord(Slot slot);

    ScParticleSystem* mSystem = nullptr;
    ScParticleTypeGroup* mTypeGroup = nullptr;
    ScParticleEmitter* mNextInGroup = nullptr;
    ScParticleEmitter* mPrevInGroup = nullptr;
    ScParticleEmitter* mNextInArena = nullptr;  // the array above
    ScParticleEmitter* mPrevInArena = nullptr;

    std::byte* mArrayStart = nullptr;
    std::uint16_t mNumParticles = 0;
    Slot mFirstSlot = 0;  // falls as the array grows downwards
    Slot mCurrent = 0;
    std::optional<Slot> mDyingSlot;  // while the die hook runs
    bool mBeingKilled = false;
};
