#pragma once

#include <optional>
#include <string_view>

#include "game/combat/ai/GfAIFuzzySet.h"
#include "game/combat/ai/GfAIPauses.h"
#include "game/combat/ai/GfAIPerception.h"
#include "game/combat/ai/GfPathFind.h"
#include "game/combat/moves/GfKeyActions.h"

class Gc3DStreamEmitter;
struct GsMoveTransition;

// Plays a character as a person would: by working a controller. In each of its turns it senses its situation, lets its
// fuzzy rules weigh all that it could do, and sets the buttons and the stick for the best. Its target is whoever the
// script has put into the character's kAIOpponentVar.
class GcCharacterAI : public SxReferenceCountable {
public:
    // The owner holds it, and has an AI controller.
    explicit GcCharacterAI(GcCharacter& owner) : mPerception(owner), mOwner(owner) {}

    // Deciding (GfCharacterAI.cpp).

    // Without the table, the computer's fighters stand still.
    static void LoadFuzzySets();
    // Adds to the rules that it has.
    void LoadRuleSet(std::string_view name);
    // Forgets the settings of mPauses too.
    void ClearRuleSet();
    // How often it takes the second-best action.
    void SetAIStupidityPercentage(std::uint32_t percentage) { mStupidity = percentage; }

    // One turn. Both may reach the script.
    void ProcessRules(const ScOSIVariant& scriptResult, float deltaTime);
    void CheckTargetingRadius();

    bool CheckAnimType(GsAIAction wanted, const GcMoveListBasicEntry& move) const;

    // The controller, and getting about (GfAISteering.cpp).

    // The buttons that give a key action. They stay so until they are next set.
    void PressButtons(GeKeyAction action);
    void ReleaseButtons(GeKeyAction action);
    void ResetController();

    // For the owner's kSteerAroundRequest.
    void SetObstaclePoint(const ScPoint3d& point) { mObstaclePoint = point; }

    void CloseDistance(const ScPoint3d& point);  // slows down as it nears
    void CloseDistanceFast(const ScPoint3d& point);
    void CloseDistanceSlow(const ScPoint3d& point);
    void GainDistance(const ScPoint3d& point);
    // False if there is no path to follow: it then runs straight.
    bool PathFindToCharacter(GcCharacter& character);

    // Tactics (GfAITactics.cpp).

    // All but kKeepMove and kNothing.
    void RunTactic(GeAITactic tactic, float deltaTime);

    // The boss's set piece (GfBossAI.cpp). Its state is static: there is one boss at a time.
    static constexpr std::size_t kNumBossArches = 10;

    // One run, for the boss's own AI, whatever the rules say.
    void BossProcessAI(float deltaTime);
    // Forgets the boss and its arches, so that the next run sets the piece up afresh.
    static void ResetBossAI();
    // The debris of the falling arches; null until the piece is set up.
    static const Gc3DStreamEmitter* GetBossDebris();

    GcAIPerception mPerception;
    GcAIPauses mPauses;

private:
    class Ballot;

    // A tactic, unless it has a row.
    struct Decision {
        bool Is(GeAITactic wanted) const { return !row && tactic == wanted; }

        GeAITactic tactic = GeAITactic::kNothing;
        const GsMoveTransition* row = nullptr;          // of the current move
        const GcMoveListBasicEntry* rowMove = nullptr;  // where the row leads, if there is such a move
    };

    // Deciding.
    void ApplyRule(const GcRule& rule, Ballot& ballot) const;
    Decision Decide();
    void TendCurrentMove();
    void Hesitate(Decision& decision, float deltaTime);
    void CarryOut(const Decision& decision, float deltaTime);
    void TakeRow(const GsMoveTransition& row, const GcMoveListBasicEntry& next);
    void HoldMoveButtons(bool down);

    // Getting about.
    ScVector OffsetTo(const ScPoint3d& point) const;  // over the ground
    void SetStickAxis(GeButton axis, std::uint8_t value);
    void SetStick(const ScVector& deflection);
    void FaceStickTowards(const ScPoint3d& point);
    void Steer(const ScVector& course, float magnitude);
    void AdvancePathClock(float deltaTime);
    void FollowSegment(const ScPoint3d& waypoint, bool startAnew);
    void RunByPortalsTo(const GcCharacter& character);

    // Tactics.
    void RunTacticOn(GcCharacter& target, GeAITactic tactic);
    void Block(const GcCharacter& target);
    void Counter(const GcCharacter& target);
    void Dodge();
    void DodgeProjectile(const GcProjectile& projectile);
    void Sidestep(const ScPoint3d& position, const ScVector& velocity);
    void PickupThrowie();
    void PickupSwingie();
    void Fetch(GcCharacter* item, GeKeyAction pickUp);
    void PickupThugie();
    void MountPole(const GcCharacter& pole);
    void PoleAttack(const GcCharacter& target);
    void MountCeiling(const GcCharacter& target);
    void CeilingAttack(const GcCharacter& target);
    void JumpAndGrab(bool mayGrab);
    void ThrowieAttack(const GcCharacter& target);

    // The boss's set piece.
    enum class BossState : std::uint32_t;
    struct BossRun;
    static void BossInitAI();
    void BossFallIfDefeated();
    void BossFight(const BossRun& run, float deltaTime);
    void BossTrackDowns(float progress);
    static BossState BossChooseState(const BossRun& run);
    static BossState BossNextState(const BossRun& run);
    void BossAct(const BossRun& run);
    void BossPressAttack(GeKeyAction action);
    void BossWalkAlongArches(const ScPoint3d& goal);
    void BossKeepTargetNear(const ScVector& walking);

    static ScAutoRefPtr<GcAIFuzzySet> mpFuzzySets;

    static constinit inline GcCharacterLink sBoss;
    static constinit inline GcCharacterLink sBossWall;
    static constinit inline std::array<GcCharacterLink, kNumBossArches> sBossArches;
    static constinit inline BossState sBossState{};
    static constinit inline std::uint32_t sBossCurrentArch = 0;  // kNumBossArches once past the last

    GcCharacter& mOwner;
    ScHeapVector<GcRule> mRules;
    std::uint32_t mStupidity = 0;

    ScPoint3d mObstaclePoint;
    bool mRunning = false;  // keeps CloseDistance from dithering between a walk and a run

    GcCharacterLink mPathTarget;  // for some seconds, whatever it is asked to go to meanwhile
    float mPathTime = 0;          // since the path was started
    std::int32_t mPathNode = GcPathFind::kNoNode;
    std::int32_t mPathPrevNode = GcPathFind::kNoNode;
    ScPoint3d mPathStart;  // it crosses a node in the direction from here to mPathAim
    ScPoint3d mPathAim;
};
