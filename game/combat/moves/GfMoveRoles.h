#pragma once

#include <array>

#include "game/combat/moves/GfMoveList.h"

// The moves that the code starts by their role, not by their id: standard moves and reactions. A role that no move
// fills, or that does not exist, gives kNoAnimation.
class GcMoveRoles {
public:
    GcMoveRoles();

    // The move must outlive this object.
    void Register(const GcMoveListBasicEntry& move);

    ScIdentifier GetStandardMove(GeStandardMove role, GeItemClass item) const;

    ScIdentifier GetReaction(GeReaction type, GeHitDirection direction, GeHitLevel level, GeItemClass held) const;
    ScIdentifier GetSpecialReaction(GeReaction type) const;
    ScIdentifier GetHeldBlockReaction(GeHitDirection direction) const;
    // The answer to a grab or a pick-up by that animation set, or null.
    const GcMoveListBasicEntry* FindPartnerReaction(GeReaction type, ScIdentifier partner) const;

private:
    // Stun, knock-down and stagger; stun again with each class of item in hand; and blocked.
    static constexpr std::size_t kNumReactionRows = 8;

    void RegisterBasicMove(const GcMoveListBasicEntry& move);
    void RegisterAttack(const GcMoveListBasicEntry& move);
    void RegisterReaction(const GcMoveListBasicEntry& move);

    std::array<ScIdentifier, kNumStandardMoves> mStandardMoves;
    std::array<ScIdentifier, kNumReactionRows * kNumHitDirections * kNumHitLevels> mReactions;
    std::array<ScIdentifier, kNumReactionTypes> mSpecialReactions;
    std::array<ScIdentifier, kNumHitDirections> mHeldBlockReactions;
    ScHeapVector<const GcMoveListBasicEntry*> mPartnerReactions;
};
