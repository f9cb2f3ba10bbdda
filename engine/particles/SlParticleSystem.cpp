/*
 * Packs the particle arrays of many emitters into one arena and runs the emitters group by group.
 * Each emitter is in two linked lists: its group's, in the order of adding, which Process and
 * Render follow, and the arena's, in the order of addresses, from which the gaps are worked out.
 * AddEmitter enters it in both and Unlink takes it out of both. When an array has no room to grow,
 * ShiftParticleArrays slides its neighbours aside. An emitter can be added only after init.
 */
#include "engine/particles/SlParticleSystem.h"

#include <algorithm>
#include <cstring>

#include "engine/render/scene/SfRenderNode.h"

namespace {

constexpr std::int32_t kDefaultReservation = 10;  // particles

// Arrays are placed and moved in steps of this many bytes, so each keeps the alignment of its records.
constexpr std::ptrdiff_t kGrain = 8;

constexpr std::ptrdiff_t RoundDown(std::ptrdiff_t bytes) { return bytes / kGrain * kGrain; }
// 13 bytes become 16, and 16 stay 16.
constexpr std::ptrdiff_t RoundUp(std::ptrdiff_t bytes) { return RoundDown(bytes + kGrain - 1); }

}  // namespace

ScParticleSystem::~ScParticleSystem() {
    // The arrays lie in the arena, so the emitters must go before it is freed.
    reset();
    SrFree(mArena);
}

void ScParticleSystem::init(std::span<ScParticleTypeGroup* const> groups, std::uint32_t bytes) {
    mArenaSize = RoundUp(bytes);
    mArena = static_cast<std::byte*>(SrMalloc(mArenaSize));
    // With no groups, AddEmitter finds no match and returns at once.
    if (!mArena) return;
    const auto end = std::ranges::find(groups, eParticleType::kEndOfGroups, &ScParticleTypeGroup::mType);
    mGroups = {groups.begin(), end};
}

void ScParticleSystem::AddEmitter(eParticleType type, ScParticleEmitter& emitter, std::int32_t count) {
    const auto group = std::ranges::find(mGroups, type, &ScParticleTypeGroup::mType);
    if (group == mGroups.end()) return;

    emitter.AddReference();
    emitter.mSystem = this;
    emitter.mTypeGroup = *group;

    // Following the links themselves, not the emitters, makes an empty group and an append the
    // same case. The previous pointer ends at the last emitter passed.
    ScParticleEmitter** tail = &(*group)->mEmitters;
    for (; *tail; tail = &(*tail)->mNextInGroup) emitter.mPrevInGroup = *tail;
    *tail = &emitter;

    NewParticleArray(emitter, count != 0 ? count : kDefaultReservation);
    ++mNumEmitters;
}

// An emitter that is added while the last of its group runs waits for the next frame.
bool ScParticleSystem::Process(float time, float deltaTime, ScRenderNode* node) {
    for (const ScParticleTypeGroup* group : mGroups) {
        mNextToProcess = group->mEmitters;
        // This reference is the second of kReferencesWhileProcessed. It keeps the emitter alive if
        // it is killed during its own turn.
        while (const ScAutoRefPtr<ScParticleEmitter> emitter = mNextToProcess) {
            // The successor is taken first, because the emitter may leave the list while it runs.
            // If the successor is killed meanwhile, Unlink moves this pointer on.
            mNextToProcess = emitter->mNextInGroup;
            emitter->Process(time, deltaTime, node);
        }
    }
    return true;
}

int ScParticleSystem::Render(ScRenderNode* node) {
    for (const ScParticleTypeGroup* group : mGroups) {
        for (ScParticleEmitter* emitter = group->mEmitters; emitter; emitter = emitter->mNextInGroup) {
            emitter->Render(node);
        }
    }
    return ScRenderNode::kDonePriority;
}

void ScParticleSystem::reset() {
    for (const ScParticleTypeGroup* group : mGroups) {
        for (ScParticleEmitter* emitter = group->mEmitters; emitter;) {
            if (emitter->mBeingKilled) {  // one of its hooks has called here; it leaves when that returns
                emitter = emitter->mNextInGroup;
            } else {
                emitter->kill();
                // Killing runs hooks that may change the list, so a successor saved beforehand
                // could be stale. The walk starts again from the head.
                emitter = group->mEmitters;
            }
        }
    }
}

ScParticleSystem::Gap ScParticleSystem::GapBetween(ScParticleEmitter* below, ScParticleEmitter* above) const {
    // Rounding is by offset from the arena's start. If one array ends at 20 and the next starts at
    // 40, the gap runs from 24 to 40 and has 16 bytes. The rounded ends can cross, which Size
    // counts as 0.
    return {below, above, mArena + RoundUp(EndOf(below) - mArena), mArena + RoundDown(StartOf(above) - mArena)};
}

// The array goes to the top of the lowest gap that has the room, or else of the largest.
void ScParticleSystem::NewParticleArray(ScParticleEmitter& emitter, std::int32_t count) {
    const std::ptrdiff_t need = RoundUp(std::ptrdiff_t{count} * emitter.mTypeGroup->mParticleSize);
    Gap best = GapBetween(nullptr, mFirstEmitter);
    for (Gap gap = best; best.Size() < need && gap.above;) {
        gap = GapAbove(*gap.above);
        // Only a strictly larger gap replaces the best, so the lowest of equal gaps wins.
        if (gap.Size() > best.Size()) best = gap;
    }

    // If the gap runs from offset 0 to 1000 and 80 bytes are needed, the array starts at 920. In a
    // gap that is too small it starts at the bottom.
    emitter.mArrayStart = best.top - std::min(need, best.Size());
    emitter.mPrevInArena = best.below;
    emitter.mNextInArena = best.above;
    (best.below ? best.below->mNextInArena : mFirstEmitter) = &emitter;
    if (best.above) best.above->mPrevInArena = &emitter;
}

// Brings the nearest gap that holds a record next to the emitter's array, from the side where fewer bytes must move.
bool ScParticleSystem::ShiftParticleArrays(ScParticleEmitter& emitter) {
    const std::int32_t size = emitter.mTypeGroup->mParticleSize;
    // Each search walks outwards and may stop at the arena's end with a gap that is still too
    // small, so the sizes are tested again below.
    Gap lower = GapBelow(emitter);
    while (lower.Size() < size && lower.below) lower = GapBelow(*lower.below);
    Gap upper = GapAbove(emitter);
    while (upper.Size() < size && upper.above) upper = GapAbove(*upper.above);

    const bool roomBelow = lower.Size() >= size;
    const bool roomAbove = upper.Size() >= size;
    // These are the bytes between the array and each gap. A tie goes downwards. The emitter's own
    // records stay where they are on either path.
    if (roomBelow && (!roomAbove || emitter.mArrayStart - lower.top <= upper.bottom - emitter.GetArrayEnd())) {
        ShiftDownInto(lower, emitter);
    } else if (roomAbove) {
        ShiftUpInto(upper, emitter);
    }
    return roomBelow || roomAbove;
}

void ScParticleSystem::ShiftDownInto(const Gap& gap, ScParticleEmitter& emitter) {
    // With a gap from 24 to 40 and the emitter at 104, the 64 bytes from 40 on move to 24, which
    // frees 88 to 104. The ranges can overlap, hence memmove. The gap's size is a multiple of
    // kGrain, so the moved records stay aligned.
    std::memmove(gap.bottom, gap.top, emitter.mArrayStart - gap.top);
    for (ScParticleEmitter* moved = gap.above; moved != &emitter; moved = moved->mNextInArena) {
        moved->mArrayStart -= gap.Size();
    }
}

void ScParticleSystem::ShiftUpInto(const Gap& gap, ScParticleEmitter& emitter) {
    std::byte* const first = emitter.GetArrayEnd();
    // The mirror case: what lies between this array's end and the gap moves up. If the gap is
    // already adjacent, no array start changes.
    std::memmove(first + gap.Size(), first, gap.bottom - first);
    for (ScParticleEmitter* moved = gap.below; moved != &emitter; moved = moved->mPrevInArena) {
        moved->mArrayStart += gap.Size();
    }
}

void ScParticleSystem::Unlink(ScParticleEmitter& emitter) {
    // Keeps the loop in Process from running an emitter that has left its group.
    if (mNextToProcess == &emitter) mNextToProcess = emitter.mNextInGroup;

    (emitter.mPrevInGroup ? emitter.mPrevInGroup->mNextInGroup : emitter.mTypeGroup->mEmitters) = emitter.mNextInGroup;
    if (emitter.mNextInGroup) emitter.mNextInGroup->mPrevInGroup = emitter.mPrevInGroup;

    (emitter.mPrevInArena ? emitter.mPrevInArena->mNextInArena : mFirstEmitter) = emitter.mNextInArena;
    // Closing the arena list is enough to free the room, since it now counts as part of the gap
    // between the two neighbours.
    if (emitter.mNextInArena) emitter.mNextInArena->mPrevInArena = emitter.mPrevInArena;
    --mNumEmitters;
}
