#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/core/SfAutoPtr.h"
#include "engine/foundation/math/SfFastMatrix.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "engine/render/scene/SfRenderNode.h"
#include "engine/script/SfOSIVariant.h"
#include "game/characters/GfCharacterFlags.h"
#include "game/characters/GfCharacterIDs.h"
#include "game/characters/GfCharacterLink.h"
#include "game/characters/animation/GfAnimationEvent.h"
#include "game/combat/collision/GfCollisionFlags.h"
#include "game/combat/moves/GfMoveFlags.h"
#include "game/combat/moves/GfReactions.h"
#include "game/combat/targeting/GfTargetKinds.h"
#include "game/shell/GfInputStates.h"

class GcAnimationEventFile;
class GcBoundingPoly;
class GcCharacterAI;
class GcCharacterInfo;
class GcCharacterShadow;
class GcCharacterWater;
class GcCollisionPhysics;
class GcFighterGepetto;
class GcModelSwitcher;
class GcMotionBlur;
class GcMoveInterpreter;
class GcTargetingSystem;
class ScAIController;
class ScChain;
class ScDrawableModel;
class ScGamePad;
class ScModelHierarchy;
struct GcLightRecord;
struct GcMoveListBasicEntry;
struct GsFloor;

// The game's one kind of actor: every fighter, weapon, pick-up and piece of an arena, built from the files that are
// stored under its character id. It is in two places. Its mover (the move interpreter's position and yaw) is what
// motion and collisions move; its body is animated around the mover, and GetPosition follows the body.
//
// Much of what a character does raises script events, in which any character may be removed, this one too. Whoever
// calls such a function holds a reference to the character for the length of the call.
class GcCharacter : public ScRenderNodeGroup {
public:
    SR_DECLARE_TYPE(GcCharacter);

    static constexpr std::int32_t kNoBone = -1;

    // A model's slot is its level of detail, but for the last two.
    static constexpr std::size_t kMainModelSlot = 0;
    static constexpr std::size_t kReflectionModelSlot = 4;
    static constexpr std::size_t kShadowModelSlot = 5;
    static constexpr std::size_t kNumModelSlots = 6;

    static constexpr std::uint32_t kRumbleLength = 12;  // frames

    struct BoneScale {
        ScIdentifier bone;
        ScPoint3d scale = kOnePoint3d;
    };

    struct ShadowLight {
        const GcLightRecord* light = nullptr;
        float strength = 0;  // up to 128
    };

    // Construction (object/GfCharacterConstruction.cpp).

    // An id of 0 asks for an automatic one; an animation set of 0 means the character id.
    GcCharacter(std::string_view name, ScIdentifier characterID, bool isHuman, ScIdentifier id,
                ScIdentifier animationSetID);
    GcCharacter();  // loads nothing, and has no components
    ~GcCharacter() override;

    void SetInputState(ScIdentifier state);

    // For the director. A script may go on holding the character, but every link to it reads null from here on.
    void MarkRemoved();
    bool IsRemoved() const { return mLinkTarget.IsCut(); }

    // State (object/GfCharacterState.cpp).

    bool HasFlag(GeCharacterFlag flag) const { return mFlags.Has(flag); }
    void SetFlag(GeCharacterFlag flag, bool on = true) { mFlags.Set(flag, on); }
    void ClearFlag(GeCharacterFlag flag) { mFlags.Clear(flag); }

    // As scripts and animation events address them.
    std::uint32_t GetFlags(std::uint32_t word) const { return mFlags.GetWord(word); }
    void SetFlags(std::uint32_t mask, std::uint32_t word) { mFlags.SetWord(word, GetFlags(word) | mask); }
    void ClearFlags(std::uint32_t mask, std::uint32_t word) { mFlags.SetWord(word, GetFlags(word) & ~mask); }
    void ToggleFlags(std::uint32_t mask, std::uint32_t word) { mFlags.SetWord(word, GetFlags(word) ^ mask); }

    bool IsShown() const { return GetParentNode() != nullptr; }
    bool IsAlive() const { return mVars[kHealthVar]->AsNumber() > 0; }
    bool IsInAir() const;
    bool IsLevelWith(const GcCharacter& other) const;  // on the same polygon, or both in the air
    bool IsOpponent(const GcCharacter& other) const;   // a living fighter of another team
    bool IsArena() const;                              // it has more than one polygon

    // All zero for a character without moves.
    const GcMoveListBasicEntry& GetCurrentMove() const;

    GcCharacterLink& GetTarget(GeTargetKind kind);
    GcCharacter* GetAIOpponent() const;  // null unless the script has named a character that is not removed

    GcCharacter* GetHolder() const { return mHolder; }
    GeItemClass GetItemClass() const { return GrItemClass(mFlags); }
    std::int32_t GetWeight() const;
    bool HoldsHeavyItem() const;  // it weighs as much as this character can lift

    ScGamePad* GetGamePad() const;  // null if it has none, or while that is unplugged
    void StartRumble();             // only a human's pad, and only if rumble is enabled

    // Each frame (object/GfCharacterProcess.cpp).

    // Before the collision pass: advances the clocks, fires animation events and changes the move.
    void PreProcess(float time, float deltaTime);
    // After it: moves the character and poses its bones.
    bool Process(float time, float deltaTime) override;

    // How far the animation will carry the pelvis over the ground in this frame. It poses that one bone to find out.
    ScVector PredictRootMotion();

    // Tells the script when another opponent, of those that count, is the nearest within mTargetingRadius, or none is.
    using OpponentFilter = bool (*)(const GcCharacter& watcher, const GcCharacter& opponent);
    void WatchRadius(OpponentFilter counts);

    bool IsOutOfView() const { return mOutOfView; }

    // Position and orientation (object/GfCharacterPosition.cpp). Local is relative to the parent character while this
    // one is nested, and the same as world otherwise.

    bool IsNested() const;
    const ScPoint3d& GetLocalPosition() const;
    ScPoint3d GetPosition() const;
    ScPoint3d GetReferencePosition() const;  // lower by the hang drop while it hangs
    ScPoint3d GetTransPosition() const;      // with the post transform
    const ScPoint3d& GetOldPosition() const { return mOldPosition; }

    // These three carry the bones along with the mover.
    void SetPosition(const ScPoint3d& position);
    void SetPositionRaw(const ScPoint3d& position);
    void SetLocalPosition(const ScPoint3d& position);
    // Places the mover, and leaves the bones where they are.
    void SetLocalPositionRaw(const ScPoint3d& position);
    // A leap that collides with nothing on the way.
    void MoveToPosition(const ScPoint3d& position);
    // Makes the place of its collision volumes the one from which the next step starts.
    void StoreOldPosition();

    float GetOrientation() const;  // yaw, in degrees
    void SetOrientation(float degrees);
    const ScVector& GetForwardVector() const { return mForward; }
    void UpdateForwardVector();  // from the yaw

    void ApplyPostTransform(ScFastMatrix& matrix) const;
    // Places a character without bones: by scale, angles, spin and post transform, or in its holder's hand.
    ScFastMatrix ComputeRigidMatrix(bool standUpright) const;

    void AnimatePoint(ScIdentifier bone, const ScPoint3d& point);  // into mAnimatedPoint
    void OrientPoint(const ScPoint3d& point);                      // into mOrientedPoint

    // Bones (object/GfCharacterBones.cpp).

    ScDrawableModel* GetModel() const { return mModels[mLOD].Get(); }  // the one that is drawn; may be null
    ScModelHierarchy* GetHierarchy() const;                            // of that model; may be null

    std::int32_t GetBoneIndex(ScIdentifier bone) const;           // or kNoBone
    const ScFastMatrix* GetBoneMatrix(std::int32_t index) const;  // null if there is no such bone
    ScFastMatrix GetHoldMatrix() const;  // where it carries things: at its position, if it lacks that bone

    // A bone that it lacks is at the origin.
    ScPoint3d GetBonePosition(ScIdentifier bone) const;
    ScPoint3d GetBoneLocalPosition(ScIdentifier bone) const;
    float GetLowestBodyHeight() const;  // of the upper spine and the feet, local

    const ScPoint3d& GetBoneScale(ScIdentifier bone) const;
    void SetBoneScale(ScIdentifier bone, const ScPoint3d& scale);

    // The floor (object/GfCharacterFloor.cpp).

    void DetectFloor(bool force);
    void SnapToFloor(bool startLanding);
    float GetFloorUnderCharacter(float fallback) const;
    GcBoundingPoly* GetFloorPolygon() const { return mFloorCharacter ? mFloorPolygon : nullptr; }
    void ForgetFloor();  // and takes its shadow off it

    // Tells the script, unless the platform is null or an arena.
    void StandOn(GcCharacter* platform, std::uint8_t polygon);
    void StandOnNothing() { mStandingOn = nullptr, mStandingPolygon = 0; }
    bool IsStandingOn(const GcCharacter& platform, std::uint8_t polygon) const {
        return mStandingOn == &platform && mStandingPolygon == polygon;
    }

    // Changing moves (animation/GfCharacterAnimation.cpp).

    // Every change of move goes through here, and is a cut. A character without moves ignores it.
    void SwitchAnimation(ScIdentifier animation);
    // Switches the character that it holds to the move whose id ends so, among those for being held by this one.
    void SwitchHeldAnimation(char third, char fourth);

    // Animation events (animation/GfCharacterEvents.cpp).

    void InitializeAnimationEvents();
    void SetAnimationEvents(ScIdentifier animation);
    void ProcessAnimationEvents();
    void CleanupAnimationEvents();

    // Reactions (animation/GfCharacterReactions.cpp). They return the reaction that was applied.

    GeReaction React(GcCharacter* attacker);
    GeReaction ForceReaction(GeReaction type, GeHitDirection direction, GeHitLevel level, const ScPoint3d& source,
                             GcCharacter* attacker);
    void Pushback(GcCharacter* from, float amount);

    // The start of a grab: the victim takes this character's yaw, has it as its thrower, and the two meet at their
    // next change of move.
    void Seize(GcCharacter& victim);

    // Holding, climbing and falling (animation/GfCharacterHolding.cpp, animation/GfCharacterClimbing.cpp).

    void Pickup();  // mPickupTarget
    void Drop();
    void Plant();
    void Throw(bool guided);
    void UnGrab();  // lets go of whatever it climbs, hangs from or holds

    void Climb();  // mClimbTarget
    void Unclimb();
    void Hang();  // from mHangFromTarget
    void Unhang();
    // Ends a climb or a hang where it is, without a fall, and is solid again if it was before.
    void DetachFromParent();

    void Fall();
    void Land(GcCharacter* onto, std::uint8_t polygon);

    // Drawing (rendering/GfCharacterRender.cpp, rendering/GfCharacterDropShadows.cpp).

    int Render() override;
    // The transparent list sorts a character by its body, processed in this frame or not.
    StZOrderKey GetZOrderKey() const override { return {.position = GetPosition()}; }
    void SetTransparency(float value) { mTransparency = value < mMaxTransparency ? mMaxTransparency : value; }

    // Ribbons (rendering/GfCharacterMotionBlur.cpp). The material is one of the main model's; without that model there
    // are no ribbons.

    // The edges lie at the two offsets along the bone. Unless it is shown at once, the ribbon shrinks away.
    void AddMotionBlur(ScIdentifier bone, std::uint32_t material, float duration, std::int32_t offset1,
                       std::int32_t offset2);
    void RemoveMotionBlur(ScIdentifier bone);  // the oldest on that bone
    void ShowMotionBlur(ScIdentifier bone);    // the newest
    void HideMotionBlur(ScIdentifier bone);    // the newest, which shrinks away and is then removed

    // There is one such ribbon at most.
    void StartMotionBlurNoBones(std::uint32_t material, float duration, const ScPoint3d& point1,
                                const ScPoint3d& point2);
    void StopMotionBlurNoBones() { mNoBonesBlurActive = false; }

    // Water (water/GfCharacterWater.cpp). It lies in world space, and is drawn with the character.

    void SetWaterSLK(std::string_view path);  // a missing table leaves it without
    void ClearWaterSLK();

    // Identity. The character's id is that of its node.
    ScFixedStringTemplate<32> mName;
    ScIdentifier mNameHash;
    ScIdentifier mCharacterID;     // names its models and collision files
    ScIdentifier mAnimationSetID;  // names its moves and animations
    ScIdentifier mTeamID;
    bool mIsHuman = false;           // takes input; so do the computer's fighters
    std::uint32_t mHumanNumber = 0;  // staggers the frames in which AIs think
    std::uint32_t mTier = 0;         // see kTierNumberMask

    GcCharacterFlags mFlags;
    std::array<ScOSIOwnedVariant, kNumCharacterVars> mVars;

    // Components. A character that was built from an id always has the first three; the rest depend on its files.
    ScAutoRefPtr<GcMoveInterpreter> mMoveInterpreter;
    ScAutoRefPtr<GcCollisionPhysics> mCollisionPhysics;
    ScAutoRefPtr<GcTargetingSystem> mTargetingSystem;
    ScAutoRefPtr<GcFighterGepetto> mGepetto;  // if it has a move list
    ScAutoRefPtr<GcModelSwitcher> mModelSwitcher;
    ScAutoRefPtr<GcCharacterInfo> mCharacterInfo;
    ScAutoRefPtr<GcCharacterShadow> mShadow;
    ScAutoRefPtr<GcCharacterAI> mAI;  // these two from the first switch to kAIInput
    ScAutoPtr<ScAIController> mAIController;

    // Clocks, in seconds.
    float mAnimationTime = 0;  // since the move changed
    float mCharacterTime = 0;  // gCurrentTime plus mTimeOffset
    float mTimeOffset = 0;
    float mCountdown = 0;  // until this item can be stolen again

    // Moves.
    bool mAnimationSwitched = false;                        // until PreProcess has re-anchored the mover
    ScFlags<GeMoveFlag> mCurrentMoveFlags;                  // of the move that the last switch left
    std::optional<std::uint32_t> mEndedChange;              // the change of move that has ended the move it left
    bool mAirMoveUsed = false;                              // its second jump, until it lands
    bool mKeepMinimumDistance = false;                      // a move with a minimum distance has hit
    GcCharacterLink mFaceTarget;                            // faced for as long as the move asks for it
    GcCharacterLink mSnapToCharacter;                       // after the next switch this one goes to its mover
    GcCharacterLink mSnapCharacterToMe;                     // after the next switch it comes to this one's mover
    std::array<std::int32_t, kNumMoveUsages> mMoveUsage{};  // by GeMoveUsage, while the AI plays

    // Fighting.
    std::uint8_t mStrength = 1;       // the greatest weight that it can lift
    std::uint8_t mSwingie1Combo = 1;  // how many swings it can chain with each kind of item
    std::uint8_t mSwingie2Combo = 1;
    std::uint8_t mThugCombo = 1;
    float mBlockRadius = 160;  // degrees: the arc in front of it that a block covers
    GcCharacterLink mLastHitVictim;
    GcCharacterLink mThrower;           // who threw or seized it, until it lands
    GsHitValues mReactionParameters{};  // what it hits with while thrown
    bool mRumbleEnabled = true;
    std::uint32_t mRumbleFrames = kRumbleLength;  // since the rumble began

    // Targets.
    GcCharacterLink mCombatTarget;
    GcCharacterLink mPickupTarget;
    GcCharacterLink mThrowTarget;
    GcCharacterLink mHighlightTarget;
    GcCharacterLink mClimbTarget;
    GcCharacterLink mHangFromTarget;
    GcCharacterLink mProjectileTarget;
    GcCharacterLink mScriptTarget;
    GcCharacterLink mPreviousCombatTarget;  // before the last search
    ScIdentifier mTargetID;                 // of the combat, highlight or climb target chosen last
    std::uint8_t mHangFromPolygon = 0;      // of mHangFromTarget
    bool mTargetedByAI = false;             // it is some AI's opponent in this frame
    float mTargetingRadius = 0;             // the script hears of opponents that come this near; 0 for never
    GcCharacterLink mTargetInRadius;
    ScPoint3d mTransitionTargetPoint;  // see kGoToTransitionPoint
    GcCharacterLink mObjectParent;     // kept for the script

    // Holding and climbing.
    GcCharacterLink mHeldCharacter;
    GcCharacterLink mHolder;
    GcCharacterLink mMarkedPickup;                      // what it has begun to lift
    GcCharacterFlagSet mHeldSavedFlags;                 // word 1 of the held character, as it was picked up
    ScFlags<GeCollisionFlag> mHeldSavedCollisionFlags;  // and its collision flags before that
    GcCharacterLink mParentCharacter;                   // what it climbs, hangs from or rides
    std::uint8_t mHangPolygon = 0;                      // of mParentCharacter

    // The ground: what carries it, and what lies below it however high it is.
    GcCharacterLink mStandingOn;
    std::uint8_t mStandingPolygon = 0;
    GcCharacterLink mFloorCharacter;
    ScHeapVector<GcCharacterLink> mShadowCharacters;  // those whose floor this character is

    // Placement.
    ScVector mForward = kZAxis;
    ScPoint3d mOldPosition;  // before this frame's motion
    mutable bool mLocalPositionValid = false;
    ScVector mScale = kOnePoint3d;
    float mPitch = 0;           // degrees about x
    float mRoll = 0;            // degrees about z
    ScVector mAngularVelocity;  // radians a second
    ScVector mSpinAngles;       // radians, in [-π, π)
    ScVector mPostRotation;     // radians
    ScVector mPostTranslation;
    bool mHasPostTransform = false;
    ScPoint3d mAnimatedPoint;
    ScPoint3d mOrientedPoint;
    bool mPastCutoff = false;  // it has entered the camera's cut-off box

    // Models and bones. There are as many matrices as the largest of the models has bones, in world space.
    std::array<ScAutoRefPtr<ScDrawableModel>, kNumModelSlots> mModels;
    ScHeapVector<ScFastMatrix> mBoneMatrices;
    ScHeapVector<ScFastMatrix> mRenderBoneMatrices;  // before head tracking and loose chains; shadows use these
    std::uint8_t mLOD = 0;                           // always below kNumModelSlots
    std::uint8_t mForcedLOD = 0;
    std::uint8_t mMinLOD = 0;
    std::uint8_t mMaxLOD = 0;

    // Appearance.
    float mTransparency = 1;                   // 1 is opaque
    float mMaxTransparency = 0;                // the least that mTransparency can be set to
    float mLightValue = 0.5f;                  // follows the light level of the floor
    bool mDrawTransparent = false;             // in the draw under way: blended, without depth writes
    ScFastMatrix mModelMatrix;                 // of a character without bones, as it was last drawn
    std::array<ShadowLight, 2> mShadowLights;  // its drop shadow fades from one to the other

    ScHeapVector<ScAutoPtr<GcCharacterWater>> mWater;
    ScHeapVector<ScAutoRefPtr<GcMotionBlur>> mMotionBlurs;  // those on bones, oldest first
    std::uint32_t mMotionBlurSamplesPerFrame = 2;           // in a sixtieth of a second
    ScAutoRefPtr<GcMotionBlur> mNoBonesBlur;

    // Scripts set these; nothing reads them.
    float mTransparencySphereScale = 1;
    ScVector mTransparencySphereOffset;
    bool mMorphEnabled = false;
    bool mAlwaysMorph = false;

private:
    friend GcCharacterLink;

    struct HeadTrackedBone {
        std::uint32_t parent = 0;
        std::uint32_t bone = 0;
        ScFastMatrix relativeToParent{};
    };

    // Construction.
    void InitializeMoveList();
    void InitializeModel();
    void InitializeCollisionPhysics();
    void InitializeTargetingSystem();
    void InitializeHeadtracking();
    void InitializeChain();

    GcCharacterLinkTarget mLinkTarget{this};

    // Each frame.
    void ProcessRumble();
    void CheckObjectRadius();

    // The pose (object/GfCharacterPose.cpp, object/GfCharacterHead.cpp, object/GfCharacterChains.cpp).
    std::span<ScFastMatrix> GetBones();  // those of the model that is drawn
    void TakeFirstPose();
    void PoseBones(float deltaTime, std::optional<float> chainTime);  // without a time, chains are left out
    ScFastMatrix PlaceBody();  // from model space to the world; a carried thug also goes to its holder
    void DoCharacterHeadTracking(float deltaTime);
    void ProcessChainMatrix(float deltaTime);
    void ChainEffect(float deltaTime);

    // Position. The two that place a matrix add to what it already does.
    ScPoint3d ToLocalSpace(ScPoint3d point) const;
    void ShiftMoverAndBones(const ScVector& offset);
    ScPoint3d GetSpinCentre() const;
    ScFastMatrix PlaceAtMover(ScFastMatrix matrix, const ScPoint3d& spinPivot) const;
    ScFastMatrix PlaceInHand(ScFastMatrix matrix) const;

    bool mProcessedThisFrame = false;
    bool mOutOfView = true;  // until it is first processed
    mutable ScPoint3d mLocalPosition;
    ScHeapVector<BoneScale> mBoneScales;
    ScHeapVector<ScAutoPtr<ScChain>> mChains;
    ScHeapVector<HeadTrackedBone> mHeadTrackedBones;  // all below the head, parents first
    ScVector mHeadDirection = kYAxis;                 // in the head's space, where y is straight ahead
    float mHeadTurnSign = 1;                          // the side to which it turns for a target behind it

    // The floor.
    void SetFloor(const GsFloor& floor);

    GcBoundingPoly* mFloorPolygon = nullptr;  // belongs to mFloorCharacter
    bool mFloorOnTop = false;                 // else the floor is the polygon's bottom
    ScPoint3d mLastFloorTestPosition;
    ScPoint3d mLastFloorCharacterPosition;

    // Animation events.
    ScAutoRefPtr<GcAnimationEventFile> mAnimationEventFile;
    std::span<const _GcAnimationEvent> mCurrentEventList;
    std::size_t mEventsFired = 0;
    std::uint32_t mEventListSerial = 0;  // counts the lists selected, which shows a switch made inside a handler

    // Reactions.
    struct Hit {
        GeReaction type = GeReaction::kNone;
        GeHitDirection direction = GeHitDirection::kFront;
        GeHitLevel level = GeHitLevel::kLow;
    };

    // Classes the hit by the character's situation, and takes it off any pole or ceiling.
    void TakeHit(Hit& hit, const GcCharacter* attacker, bool forced);
    GeReaction DoReaction(const Hit& hit, GcCharacter* attacker);

    // Holding and climbing.
    template <class Release>
    void ReleaseHeld(Release release);
    void DropFromHang();

    bool mReleasingHeld = false;  // while the script hears of a drop, a plant or a throw

    // Drawing.
    void RenderModel();
    void RenderModel_SetupRenderModes();
    void RenderModel_SetupLights();
    void RenderModel_DrawModel();
    void RenderModel_CleanupRenderModes();
    void RenderModel_DrawWater();
    void RenderWeapons() const;
    void RenderShadowCasters();
    void CalculateShadows();
    void RenderShadow(const GcLightRecord* light, float strength);

    // Ribbons.
    void PoseBonesAndFeedRibbons(float deltaTime);
    void RenderMotionBlur();
    void RenderNoBonesBlur();

    bool mNoBonesBlurActive = false;
    std::array<ScPoint3d, 2> mNoBonesBlurPoints;
};
