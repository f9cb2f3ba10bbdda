// The move interpreter: condenses the controller and the character's situation into key actions and a motion request.
#include <algorithm>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "game/characters/GfCharacter.h"
#include "game/combat/moves/GfGrabButton.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"

namespace {

constexpr float kStickRange = 128;
constexpr float kRunDeflection = 0.7f;  // up to here the stick walks

struct GsButtonAction {
    GeButton button;
    GeKeyAction action;
};

constexpr GsButtonAction kButtonActions[] = {
    {GeButton::kAttack1, GeKeyAction::kAttack1}, {GeButton::kAttack2, GeKeyAction::kAttack2},
    {GeButton::kJump, GeKeyAction::kJumpButton}, {GeButton::kGrab, GeKeyAction::kGrabButton},
    {GeButton::kBlock1, GeKeyAction::kBlock1},   {GeButton::kRecord, GeKeyAction::kRecord},
    {GeButton::kBlock2, GeKeyAction::kBlock2},   {GeButton::kSpecial, GeKeyAction::kSpecialButton},
    {GeButton::kSpare, GeKeyAction::kSpare},     {GeButton::kStart, GeKeyAction::kStart},
};

constexpr GeKeyAction kSpecialActions[] = {GeKeyAction::kSpecial1, GeKeyAction::kSpecial2, GeKeyAction::kSpecial3,
                                           GeKeyAction::kSpecial4, GeKeyAction::kSpecial5};

constexpr std::size_t ToIndex(GeKeyAction action) { return static_cast<std::size_t>(action); }

GeButtonState StateOf(bool so) { return so ? GeButtonState::kPressed : GeButtonState::kReleased; }

// A raw value of 64 above the centre gives 64 / 128 = 0.5.
float ToDeflection(StButton axis) { return static_cast<float>(axis.value - kStickCentre) / kStickRange; }

// Up on the stick is away from the camera.
ScVector ToWorldDirection(const ScVector& inView) {
    // The transpose of a rotation is its inverse, so the transposed view matrix leads from the
    // view back to the world. A tilted camera gives the result a vertical part; dropping that
    // shortens the vector, hence the second normalization.
    ScVector direction = inView.Normalized();
    SrVectorXMatrix(direction, GcGame::sMainCamera->GetViewMatrix().Transposed());
    return direction.Horizontal().Normalized();
}

}  // namespace

// A transition row's condition is cast straight from the number in the file, so it may lie outside
// the array. SetKeyAction has no such check: its callers must pass an action that exists.
GeButtonState GcMoveInterpreter::GetKeyAction(GeKeyAction action) const {
    return ToIndex(action) < mKeyActions.size() ? mKeyActions[ToIndex(action)] : GeButtonState::kIdle;
}

void GcMoveInterpreter::SetKeyAction(GeKeyAction action, GeButtonState state) { mKeyActions[ToIndex(action)] = state; }

// The order of the steps matters. The single buttons are stored first; the pairs then silence some
// of them, the replay overwrites the attacks, and the special and swing actions copy what is left.
bool GcMoveInterpreter::GenerateKeyActionStates() {
    // Read before the array is wiped, because a pair's new state depends on its previous one.
    const GeButtonState attackAndJump = GetKeyAction(GeKeyAction::kAttack1AndJump);
    const GeButtonState attackAndGrab = GetKeyAction(GeKeyAction::kAttack1AndGrab);
    mKeyActions = {};
    // When the hang is answered, every other action stays idle for this step, so no button
    // competes with it.
    if (AnswerHangRequest()) return false;

    for (const GsButtonAction& entry : kButtonActions) SetKeyAction(entry.action, GetButtonState(entry.button));
    ReadPairAction(GeKeyAction::kAttack1AndJump, GeButton::kJump, GeKeyAction::kJumpButton, attackAndJump);
    ReadPairAction(GeKeyAction::kAttack1AndGrab, GeButton::kGrab, GeKeyAction::kGrabButton, attackAndGrab);
    MarkLastAttackButton();
    ReplayRecordedCombo();
    ReadJumpActions();
    ReadSpecialAction();
    ReadSwingActions();

    const GcMoveListBasicEntry& move = GetCurrentMove();
    // A grab pressed as part of the pair with attack 1 does not count here, since ReadPairAction
    // has set kGrabButton to idle by now.
    const bool grabs = GetKeyAction(GeKeyAction::kGrabButton) == GeButtonState::kPressed &&
                       move.Is(GeMoveType::kBasic) && move.enabledButtons.Has(GeButtonMask::kGrab);
    const GsGrabOutcome grab = grabs ? GrPressGrabButton(mCharacter) : GsGrabOutcome{};

    // The script may have taken the controller away, on hearing of the grab.
    if (mController) ReadDirection(grab.holdsStill);
    return grab.startedMove;
}

// A climber that has reached a ceiling changes over to it.
bool GcMoveInterpreter::AnswerHangRequest() {
    if (!mCharacter.HasFlag(GeCharacterFlag::kHangRequest)) return false;
    // The request is used up even if it cannot be met, so it does not linger into a later step.
    mCharacter.ClearFlag(GeCharacterFlag::kHangRequest);
    if (!mCharacter.mHangFromTarget || !mClimbing) return false;

    SetKeyAction(GeKeyAction::kHang);
    mCharacter.Hang();
    return true;
}

// Of the two attack buttons, the first wins when both went down in the same step.
void GcMoveInterpreter::MarkLastAttackButton() {
    if (!GetCurrentMove().Is(GeMoveType::kBlock)) {
        mLastAttackButton = {};
        return;
    }
    const auto mark = [this](GeKeyAction action, GeAttackButtonMark button) {
        if (GetKeyAction(action) != GeButtonState::kPressed) return;
        mLastAttackButton = {};
        mLastAttackButton[button] = GeButtonState::kPressed;
    };
    // Each mark clears the other, so the later call wins. This runs before the replay, so that
    // replayed presses leave no mark; and an attack 1 that a pair has silenced leaves the earlier
    // mark as it was.
    mark(GeKeyAction::kAttack2, kAttack2Mark);
    mark(GeKeyAction::kAttack1, kAttack1Mark);
}

// The first attack button together with another. The pair hides both of its buttons' own actions.
void GcMoveInterpreter::ReadPairAction(GeKeyAction pair, GeButton partner, GeKeyAction partnerAction,
                                       GeButtonState previous) {
    const GeButtonState state = GetDoubleButtonState(GeButton::kAttack1, partner, previous);
    SetKeyAction(pair, state);
    // An idle pair leaves the single actions as they were read. Any other state, a release
    // included, silences both, so that one gesture is not also answered as two separate buttons.
    if (state == GeButtonState::kIdle) return;
    SetKeyAction(GeKeyAction::kAttack1, GeButtonState::kIdle);
    SetKeyAction(partnerAction, GeButtonState::kIdle);
}

void GcMoveInterpreter::ReplayRecordedCombo() {
    std::optional<GeKeyAction> attack;
    // Taken from the buttons and not from the key actions, because a pair may have silenced attack
    // 1 there. If both were pressed, attack 1 replaces attack 2.
    if (GetButtonState(GeButton::kAttack2) == GeButtonState::kPressed) attack = GeKeyAction::kAttack2;
    if (GetButtonState(GeButton::kAttack1) == GeButtonState::kPressed) attack = GeKeyAction::kAttack1;
    mComboRecorder.Record(GrIsActive(GetKeyAction(GeKeyAction::kRecord)), attack);
    if (!mComboRecorder.IsActive()) return;

    // During a replay the player's own attack buttons have no effect: both actions read as
    // released unless the recorder supplies a press.
    SetKeyAction(GeKeyAction::kAttack1, GeButtonState::kReleased);
    SetKeyAction(GeKeyAction::kAttack2, GeButtonState::kReleased);
    // Tapped in every other frame, the press falls into whatever window the move has.
    if (const std::optional<GeKeyAction> press = mComboRecorder.GetReplayedPress()) {
        SetKeyAction(*press, StateOf(ScGraphicsDriver::mDefaultContext->GetFrameParity() != 0));
    }
}

void GcMoveInterpreter::AdvanceRecordedCombo() {
    const GcMoveListBasicEntry& move = GetCurrentMove();
    // A strike that has kKeepsReplayIndex takes neither branch: the combo goes on, but the same
    // press is offered again for the next move.
    if (!move.aiFlags2.HasAny(kStrikeFlags)) {
        mComboRecorder.Stop();
    } else if (!move.aiFlags1.Has(GeMoveAIFlag1::kKeepsReplayIndex)) {
        mComboRecorder.Advance();
    }
}

void GcMoveInterpreter::ReadJumpActions() {
    const GeButtonState button = GetButtonState(GeButton::kJump);
    const bool heavy = mCharacter.HoldsHeavyItem();

    // The state comes from the button itself, so the pair of attack 1 and jump, which silences
    // kJumpButton, does not silence these actions. Only one of the two is written; the other keeps
    // the idle of the wipe. With a heavy item kJump is therefore never pressed, and the test below
    // does not detach a climber.
    SetKeyAction(heavy ? GeKeyAction::kHeavyJump : GeKeyAction::kJump, button);
    if (mClimbing && GetKeyAction(GeKeyAction::kJump) == GeButtonState::kPressed) mCharacter.DetachFromParent();

    // StartJump sets mAirMoveUsed when the character is already in the air, and that withdraws
    // this offer.
    if (mCharacter.HasFlag(GeCharacterFlag::kCanJumpInAir) && !mCharacter.mAirMoveUsed) {
        SetKeyAction(heavy ? GeKeyAction::kHeavyAirJump : GeKeyAction::kAirJump, button);
    }
}

void GcMoveInterpreter::ReadSpecialAction() {
    const std::uint32_t number = SrToUInt32(mCharacter.mVars[kSpecialMoveVar]->AsNumber());
    // The number counts from 1: 3 picks kSpecial3, at index 2. The test for 0 has to come before
    // the subtraction, which would wrap round in an unsigned number. Out of range, all five
    // actions stay idle.
    if (number < 1 || number > std::size(kSpecialActions)) return;
    SetKeyAction(kSpecialActions[number - 1], GetKeyAction(GeKeyAction::kSpecialButton));
}

void GcMoveInterpreter::ReadSwingActions() {
    const GcCharacter* held = mCharacter.mHeldCharacter;
    if (!held) return;

    const bool armed = held->mFlags.HasAny({GeCharacterFlag::kSwingie1, GeCharacterFlag::kSwingie2});
    if (armed && GetCurrentMove().Is(GeMoveType::kBasic) && !mCharacter.IsInAir() &&
        GetButtonState(GeButton::kAttack2) == GeButtonState::kPressed) {
        SetKeyAction(GeKeyAction::kSwingieAttack2);
    }

    const auto offerSwings = [this](GeKeyAction first, std::size_t count) {
        // Gives the state of attack 1 to the first count actions of a class: with a count of 2, to
        // the first and the one after it. This relies on the actions of one class standing in a
        // row in GeKeyAction, and the cap keeps a large count from running on past them.
        std::fill_n(&mKeyActions[ToIndex(first)], std::min(count, kMaxSwingCombo), GetKeyAction(GeKeyAction::kAttack1));
    };
    offerSwings(GeKeyAction::kSwingie1Combo, mCharacter.mSwingie1Combo);
    offerSwings(GeKeyAction::kSwingie2Combo, mCharacter.mSwingie2Combo);
    offerSwings(GeKeyAction::kThugCombo, mCharacter.mThugCombo);
}

void GcMoveInterpreter::ReadDirection(bool holdStill) {
    const auto isHeld = [this](GeButton button) { return GrIsActive(GetButtonState(button)); };
    // The vertical axis is negated: a raw value below the centre gives a positive y, which counts
    // as up from here on.
    const ScPoint2d stick = mDirectionInput.Update(
        {ToDeflection(ReadButton(GeButton::kStickX)), -ToDeflection(ReadButton(GeButton::kStickY))},
        {.right = isHeld(GeButton::kRight),
         .left = isHeld(GeButton::kLeft),
         .up = isHeld(GeButton::kUp),
         .down = isHeld(GeButton::kDown)});
    if (mInputState == kAIInput) mDirectionInput.EndHoldOver();

    SetKeyAction(GeKeyAction::kStickUp, StateOf(stick.y > GcDirectionInput::kDeadZone));
    SetKeyAction(GeKeyAction::kStickDown, StateOf(stick.y < -GcDirectionInput::kDeadZone));

    if (holdStill) {
        // Held still, kWalk and kRun keep the idle of the wipe, whereas a centred stick sets them
        // to released. A transition row can tell the two apart by its states.
        ClearMotionData();
    } else if (GcDirectionInput::IsInDeadZone(stick.x) && GcDirectionInput::IsInDeadZone(stick.y)) {
        ClearMotionData();
        SetKeyAction(GeKeyAction::kWalk, GeButtonState::kReleased);
        SetKeyAction(GeKeyAction::kRun, GeButtonState::kReleased);
    } else {
        const ScVector inView{stick.x, 0, -stick.y};
        // The length counts, not the single axes: (0.5, 0.5) is about 0.71 long and runs, while
        // (0.4, 0.4), about 0.57, walks. A corner such as (0.8, 0.8) would come to 1.13 and is cut
        // to 1, so that diagonals are no faster.
        const float magnitude = std::min(inView.Length(), 1.0f);
        const bool runs = magnitude > kRunDeflection && !mCharacter.HoldsHeavyItem();
        SetKeyAction(runs ? GeKeyAction::kRun : GeKeyAction::kWalk);
        SetMotionData(ToWorldDirection(inView), magnitude, stick.x, stick.y);
    }
}
