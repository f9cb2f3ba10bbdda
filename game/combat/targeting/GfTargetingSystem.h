#pragma once

#include <array>

#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/math/SfVector.h"
#include "game/combat/targeting/GfTargetKinds.h"

class GcCharacter;
class GcTargetingGroup;

// Finds a character's targets, with a cylinder around it for each kind. A search is BeginSearch, and then FindTarget
// for every candidate.
class GcTargetingSystem : public SxReferenceCountable {
public:
    // Loads the owner's "_targeting.slb". The owner outlives this object.
    explicit GcTargetingSystem(GcCharacter& owner);
    ~GcTargetingSystem() override;

    // Without the table, nothing else may be called.
    bool IsLoaded() const { return !mGroup.IsNULL(); }

    // Back to the origin.
    void ResetTransform();
    void Transform(const ScVector& move);

    // Forgets the best scores. The owner's combat target becomes its previous one, and its targets are cleared, with
    // those of their flags that last for one search.
    void BeginSearch();
    // Makes the candidate the owner's target of each kind for which it is the best so far. True if it is in reach.
    bool FindTarget(GcCharacter& candidate);

private:
    class Trial;

    GcCharacter& mOwner;
    ScAutoRefPtr<GcTargetingGroup> mGroup;
    float mLastCombatDistance = 0;  // of the combat target, when it last won on its score

    // Of this search. The lower score is the better.
    std::array<float, kNumTargetKinds> mBestScore{};  // of each target
    float mHeightRuleScore = 0;                       // the lowest of any pick-up, chosen or not
    float mHeightRuleHeight = 0;                      // of the pick-up target
};
