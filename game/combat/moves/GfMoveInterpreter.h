#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/foundation/input/SfController.h"
#include "engine/render/transforms/SfTransformer.h"
#include "game/combat/moves/GfComboRecorder.h"
#include "game/combat/moves/GfDirectionInput.h"
#include "game/combat/moves/GfMoveData.h"
#include "game/combat/moves/GfMoveList.h"
#include "game/combat/moves/GfMoveRoles.h"

class GcCharacter;
class ScSOOPTransform;

// Turns a controller into moves, and moves into motion. It is also its character's mover: the transformer that holds
// its position and yaw. Every character has one, though a prop's has no moves.
class GcMoveInterpreter : public ScTransformer {
public:
    explicit GcMoveInterpreter(GcCharacter& owner);
    ~GcMoveInterpreter() override;

    bool Process(float, float, ScRenderNode*) override { return true; }

    // Tables (GfMoveInterpreter.cpp).

    // Loads <prefix>movedata.slb and <prefix>movelist.slb. True if both are there.
    bool GetMoveData(std::string_view prefix);
    // Makes the list's first move current, and files every move under its role. Once, after loading.
    void RegisterAnimations();

    bool HasMoveList() const { return !mMoveList.IsNULL(); }
    const GcMoveListBasicEntry* MoveListLookUp(ScIdentifier id) const;  // null also without a list

    // All zero where there is none.
    const GcMoveListBasicEntry& GetCurrentMove() const { return mCurrentMove ? *mCurrentMove : kNoMove; }
    const GsMoveData& GetData() const { return mMoveData ? mMoveData->mData : kNoMoveData; }

    // Input (GfMoveInput.cpp, GfMoveKeyActions.cpp).

    void SetInputState(ScIdentifier state);
    // Once a frame: reads the controller, and requests the move that the current one's rows lead to.
    void ProcessInput();
    void RemapButton(std::uint8_t slot, std::uint8_t button);  // ignores a button that does not exist

    // Idle without a controller, and for a button that the move does not listen to.
    GeButtonState GetButtonState(GeButton button);
    bool IsBlockHeld();  // either block button
    // Two buttons pressed together; the previous state is the pair's of the last step.
    GeButtonState GetDoubleButtonState(GeButton first, GeButton second, GeButtonState previous) const;

    // Key actions last for one step. One that does not exist reads as idle.
    GeButtonState GetKeyAction(GeKeyAction action) const;
    void SetKeyAction(GeKeyAction action, GeButtonState state = GeButtonState::kPressed);

    // At a change of move: a strike uses up one press of the recorded combo, and any other move ends it.
    void AdvanceRecordedCombo();

    // Choosing moves (GfMoveTransitions.cpp). A role that no move fills gives kNoAnimation.

    // The one way to request a move. It replaces any earlier request; kNoAnimation just withdraws that.
    void SetSplitAnimation(ScIdentifier move, float switchTime);
    // The move that is due, which is then current already; or kNoAnimation.
    ScIdentifier GetAnim(float animationTime, bool animationDone);
    // False if the list has no such move.
    bool SetCurrentAnimationID(ScIdentifier move);
    void ProcessAnimationFlags();

    ScIdentifier GetStandardMove(GeStandardMove role, GeItemClass item = GeItemClass::kNone) const;
    ScIdentifier GetSpecialReaction(GeReaction type) const;
    // Counts a juggle if the character is in the air. The unset identifier means that no reaction is wanted.
    ScIdentifier GetReactionID(GeReaction type, GeHitDirection direction, GeHitLevel level, ScIdentifier partner);

    // Motion (GfMoveMotion.cpp).

    // Writes the wanted yaw, and those components of the step that it works out. It changes the velocity as it goes.
    void ComputeMotion(ScVector& delta, float& yaw, float deltaTime);
    bool IsCirclingPole() const;
    void SetMotionData(const ScVector& direction, float magnitude, float stickX, float stickY);
    void ClearMotionData() { SetMotionData(kZeroVector, 0, 0, 0); }
    void SetVelocity(const ScVector& velocity) { mVelocity = mBaseVelocity = velocity; }

    const ScPoint3d& GetPosition() const { return mPosition; }
    void SetPosition(const ScPoint3d& position);
    float GetOrientation() const { return mOrientation; }
    void SetOrientation(float degrees);
    void TurnToFace(const ScPoint3d& point);

    // The speed that a move type names; any other type has none.
    void SetAnimVelocity(GeMoveType channel, float speed);
    float GetAnimVelocity(GeMoveType channel) const;

    // Moves.
    ScAutoRefPtr<GcCharacterMoveList> mMoveList;
    ScAutoRefPtr<GcCharacterMoveData> mMoveData;
    const GcMoveListBasicEntry* mPreviousMove = nullptr;  // may be null at any time
    ScIdentifier mPreviousAnimation = kNoAnimation;
    bool mMoveChanged = false;                           // by the last SetCurrentAnimationID
    std::uint32_t mMoveChanges = 0;                      // counts them, so that each left move ends once
    bool mRowGate = false;                               // open after it has launched an opponent
    std::uint8_t mJuggleCount = 0;                       // hits taken in the air, in a row
    ScHeapMap<ScIdentifier, ScIdentifier> mAnimAliases;  // a request for the key starts the value
    ScIdentifier mInputState;

    // In a block move, kPressed on whichever of the two attack buttons went down last; outside one, both idle.
    enum GeAttackButtonMark : std::uint8_t { kAttack1Mark, kAttack2Mark };
    std::array<GeButtonState, 2> mLastAttackButton{};

    // Motion. Velocities are in units a second.
    ScVector mVelocity;
    ScVector mBaseVelocity;      // of the step before
    ScVector mCollisionPush;     // this frame's step, as the boundary pass has corrected it
    bool mMotionFrozen = false;  // by a contact: the step is mCollisionPush alone
    float mSpeedMultiplier = 1;  // over the ground
    bool mAirborne = false;      // gravity acts
    bool mClimbing = false;
    bool mHanging = false;
    bool mJumpRequest = false;
    bool mAirPushOn = false;
    ScVector mAirPush;  // the velocity that a running jump carries

    // A shove: mPushCount units are still to go along mPushStep, at mPushRate a second.
    ScVector mPushStep;
    float mPushRate = 0;
    std::uint16_t mPushCount = 0;

private:
    // Input.
    void BindPad();
    StButton ReadButton(GeButton button) const;
    bool IsRowOpen(const GsMoveTransition& row) const;
    void RunTransitionRows();

    // Key actions.
    bool GenerateKeyActionStates();  // true if it has started a move itself
    bool AnswerHangRequest();
    void ReadPairAction(GeKeyAction pair, GeButton partner, GeKeyAction partnerAction, GeButtonState previous);
    void MarkLastAttackButton();
    void ReplayRecordedCombo();
    void ReadJumpActions();
    void ReadSpecialAction();
    void ReadSwingActions();
    void ReadDirection(bool holdStill);

    // Moves.
    bool HasPendingMove() const { return mPendingAnimation != kNoAnimation; }
    bool IsPendingMoveDue(float animationTime, bool animationDone) const;

    // Motion.
    bool IsStickActive() const;
    float ComputeOrientation();
    void SetTransVelocities();
    void ClearTransVelocities() { mVelocity = kZeroVector; }
    bool StartJump();
    float ChooseSpeed(bool jumpStarts) const;
    void ApplyAirForces(float deltaTime);
    ScVector ComputeFreeStep(float deltaTime);
    void ComputeClimbStep(ScVector& delta, float deltaTime);

    GcCharacter& mCharacter;

    // Moves.
    const GcMoveListBasicEntry* mCurrentMove = nullptr;
    ScIdentifier mPendingAnimation = kNoAnimation;
    float mPendingSwitchTime = kSwitchAtEnd;
    GcMoveRoles mRoles;

    // The mover, and where the stick wants it to go.
    ScAutoRefPtr<ScSOOPTransform> mPlacement;
    ScPoint3d mPosition;
    float mOrientation = 0;      // degrees
    ScVector mMotionDirection;   // in the world, level and of unit length
    float mMotionMagnitude = 0;  // 0 to 1
    float mStickX = 0;           // -1 to 1
    float mStickY = 0;

    // The controller.
    ScController* mController = nullptr;
    std::optional<std::uint8_t> mControllerIndex;  // its pad's logical number
    ScController::ButtonMap mPadRemap;
    std::array<float, kNumButtons> mButtonTimers{};  // seconds since each was pressed
    std::array<GeButtonState, kNumKeyActions> mKeyActions{};
    GcDirectionInput mDirectionInput;
    GcComboRecorder mComboRecorder;
};
