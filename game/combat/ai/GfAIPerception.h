#pragma once

#include <array>
#include <cstdint>

#include "game/characters/GfCharacterLink.h"
#include "game/combat/ai/GfAIRules.h"
#include "game/effects/projectiles/GfProjectile.h"

class ScOSIVariant;

// What a computer fighter knows: the rule inputs, the things that it has noticed, and the clocks that feed the inputs.
// All times are in seconds.
class GcAIPerception {
public:
    explicit GcAIPerception(GcCharacter& owner) : mOwner(owner) {}

    // Once a decision. It tells the script if the target is out of the fight, and then knows nothing of a target.
    void ComputeVars(const ScOSIVariant& scriptResult, bool mayPauseAtDistance, float deltaTime);
    float Get(GeAIInput input) const { return mVars[static_cast<std::size_t>(input)]; }

    // For a new set of rules.
    void ResetClocks();

    // In every turn to think, whether or not it comes to a decision.
    void AdvanceClocks(float deltaTime);
    void CountBlocking(float deltaTime) { mBlockTime += deltaTime; }
    bool MayUseSpecialMove() const;

    // An even chance of being allowed one taunt.
    void PossibleTaunt();
    void OnTaunt();

    // The nearest of each kind that it could lift.
    GcCharacterLink mNearestThrowie;
    GcCharacterLink mNearestSwingie;
    GcCharacterLink mNearestThugie;

    GcCharacterLink mThrownObject;                   // what its target held as it began the throw that it is in
    ScAutoRefPtr<GcProjectile> mIncomingProjectile;  // one of its target's that it could dodge, on its way here

private:
    struct Survey;
    struct Bearing;

    static constexpr float kAttackMemory = 4;
    static constexpr std::int32_t kNoAttackCount = 666;

    void Set(GeAIInput input, float value) { mVars[static_cast<std::size_t>(input)] = value; }
    void Raise(GeAIInput input, bool condition) {
        if (condition) Set(input, 1);
    }

    void SenseSelf();
    void SenseSurroundings();
    void NoticePickup(GcCharacter& item, Survey& survey);
    void SenseHistory();

    void SenseTarget(const GcCharacter& target, bool mayPauseAtDistance, float deltaTime);
    void SenseTargetState(const GcCharacter& target);
    bool HasSomethingToTurnTo() const;
    void SenseTargetMove(const GcCharacter& target);
    void SenseThreats(const GcCharacter& target, float deltaTime);
    void SenseProjectile(const GcCharacter& target);
    void SenseTargetPlace(const GcCharacter& target, const Bearing& bearing);
    void SenseTaunt(const Bearing& bearing, float deltaTime);

    GcCharacter& mOwner;
    std::array<float, kNumAIInputs> mVars{};

    float mTargetAttackTime = kAttackMemory;         // since its target began an attack
    float mBlockTime = 0;                            // spent blocking; below 0, a rest from it that is still to run
    float mAttackCountTime = 0;                      // since its count of special moves reached a multiple of four
    std::int32_t mLastAttackCount = kNoAttackCount;  // that multiple
    bool mCanTaunt = false;
    float mTimeSinceSplit = 0;  // since its last taunt
    float mTauntRollTime = 0;   // since its last chance of one
};
