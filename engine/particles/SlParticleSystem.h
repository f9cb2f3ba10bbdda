#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/particles/SlParticleEmitter.h"

// Keeps the particles of many emitters in one block of memory, and runs the emitters, type by type. Free room is not
// recorded: it is whatever lies between the emitters' arrays.
class ScParticleSystem : public ScRenderObject {
public:
    ScParticleSystem() = default;
    ScParticleSystem(const ScParticleSystem&) = delete;
    ScParticleSystem& operator=(const ScParticleSystem&) = delete;
    ~ScParticleSystem() override;

    // Once. The table and its groups must outlive the system; the groups from one of type kEndOfGroups on are not in
    // it. Without memory for the arena, it takes no emitters.
    void init(std::span<ScParticleTypeGroup* const> groups, std::uint32_t bytes);

    // Holds the emitter until it is killed, or ignores it if no group has the type. The array is placed so that it can
    // grow to `count` particles (10 for 0). That is no limit, and no promise: a neighbour may take the room.
    void AddEmitter(eParticleType type, ScParticleEmitter& emitter, std::int32_t count);

    // While an emitter is processed, the system holds exactly this many references to it.
    static constexpr std::int32_t kReferencesWhileProcessed = 2;

    bool Process(float time, float deltaTime, ScRenderNode* node) override;
    int Render(ScRenderNode* node) override;

    // Kills every emitter.
    void reset();

    std::int32_t GetNumEmitters() const { return mNumEmitters; }

private:
    friend class ScParticleEmitter;

    // The room between two neighbouring arrays, rounded inwards. A null neighbour is an end of the arena.
    struct Gap {
        ScParticleEmitter* below = nullptr;
        ScParticleEmitter* above = nullptr;
        std::byte* bottom = nullptr;
        std::byte* top = nullptr;

        std::ptrdiff_t Size() const { return top > bottom ? top - bottom : 0; }
    };

    std::byte* StartOf(const ScParticleEmitter* above) const {
        return above ? above->mArrayStart : mArena + mArenaSize;
    }
    std::byte* EndOf(const ScParticleEmitter* below) const { return below ? below->GetArrayEnd() : mArena; }
    Gap GapBetween(ScParticleEmitter* below, ScParticleEmitter* above) const;
    Gap GapBelow(ScParticleEmitter& emitter) const { return GapBetween(emitter.mPrevInArena, &emitter); }
    Gap GapAbove(ScParticleEmitter& emitter) const { return GapBetween(&emitter, emitter.mNextInArena); }

    void NewParticleArray(ScParticleEmitter& emitter, std::int32_t count);
    bool ShiftParticleArrays(ScParticleEmitter& emitter);
    void ShiftDownInto(const Gap& gap, ScParticleEmitter& emitter);
    void ShiftUpInto(const Gap& gap, ScParticleEmitter& emitter);
    void Unlink(ScParticleEmitter& emitter);

    std::span<ScParticleTypeGroup* const> mGroups;
    std::int32_t mNumEmitters = 0;
    ScParticleEmitter* mFirstEmitter = nullptr;   // has the lowest array
    ScParticleEmitter* mNextToProcess = nullptr;  // moves on when that emitter is killed before its turn
    std::byte* mArena = nullptr;
    std::ptrdiff_t mArenaSize = 0;
};
