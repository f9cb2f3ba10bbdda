// The move interpreter: its controller, the states of the buttons, and the transition rows.
#include "engine/foundation/input/SfAIController.h"
#include "engine/foundation/input/SfControllerGroup.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/animation/GfFighterGepetto.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/shell/GfFrameClock.h"
#include "game/shell/GfGame.h"

namespace {

constexpr float kPairWindow = 0.05f;  // seconds within which two presses count as one

constexpr std::size_t ToIndex(GeButton button) { return static_cast<std::size_t>(button); }

bool ListensTo(const GcMoveListBasicEntry& move, GeButton button) {
    using enum GeButtonMask;
    const ScFlags<GeButtonMask> enabled = move.enabledButtons;
    switch (button) {
    case GeButton::kAttack2: return enabled.HasAny({kAttack2, kAttack1AndAttack2, kAttack2AndGrab});
    case GeButton::kGrab: return enabled.HasAny({kGrab, kAttack2AndGrab});
    case GeButton::kAttack1: return enabled.HasAny({kAttack1, kAttack1AndAttack2});
    case GeButton::kStickX:
    case GeButton::kStickY:
    case GeButton::kCStickX:
    case GeButton::kCStickY: return enabled.Has(kSticks);
    // The cast works because the mask gives each single button the bit of its number. The four
    // stick axes have none of their own and share kSticks.
    default: return enabled.Has(static_cast<GeButtonMask>(GrButtonBit(button)));
    }
}

// Two of the pairs count only in moves that listen for them together.
bool ListensToPair(const GcMoveListBasicEntry& move, GeButton first, GeButton second) {
    const auto isPair = [&](GeButton one, GeButton other) {
        return (first == one && second == other) || (first == other && second == one);
    };
    const ScFlags<GeButtonMask> enabled = move.enabledButtons;
    if (isPair(GeButton::kAttack2, GeButton::kGrab)) return enabled.Has(GeButtonMask::kAttack2AndGrab);
    if (isPair(GeButton::kAttack2, GeButton::kAttack1)) return enabled.Has(GeButtonMask::kAttack1AndAttack2);
    return true;
}

}  // namespace

void GcMoveInterpreter::SetInputState(ScIdentifier state) {
    mInputState = state;
    const std::uint8_t number = GcGame::ContIdToContNum(mCharacter.GetID());
    mControllerIndex = number != GcGame::kNoController ? std::optional(number) : std::nullopt;

    if (state == kNormalInput) {
        BindPad();
    } else if (state == kAIInput) {
        // The pads' map from the start: a map of the computer's own would put the stick that the AI centres
        // at once into the C-stick's slots, and the fighter would run until the AI's first turn.
        mController = mCharacter.mAIController.get();
        if (mController) mController->SetButtonMap(mPadRemap);
    } else {
        // Any other state cuts the fighter off. ProcessInput returns early without a controller,
        // so key actions and velocities left as they were could outlast the change.
        mController = nullptr;
        mVelocity = mBaseVelocity = mAirPush = mCollisionPush = kZeroVector;
        mAirPushOn = false;
        mKeyActions = {};
        ClearMotionData();
    }
}

// A character without a pad number keeps the controller that it had.
void GcMoveInterpreter::BindPad() {
    if (!mControllerIndex) return;
    mController = ScControllerGroup::GetConnectedController(*mControllerIndex);
    if (mController) mController->SetButtonMap(mPadRemap);
}

void GcMoveInterpreter::RemapButton(std::uint8_t slot, std::uint8_t button) {
    // The table is indexed by button and holds slots: RemapButton(6, 3) makes button 3 read slot
    // 6. A button beyond the table is ignored, and the controller gets the change with the next
    // SetButtonMap.
    if (button < mPadRemap.size()) mPadRemap[button] = slot;
}

StButton GcMoveInterpreter::ReadButton(GeButton button) const {
    return mController ? mController->GetButton(ToIndex(button)) : StButton{};
}

GeButtonState GcMoveInterpreter::GetButtonState(GeButton button) {
    // A button that the move does not listen to is idle even while held, and its timer is not
    // reset.
    if (!ListensTo(GetCurrentMove(), button)) return GeButtonState::kIdle;

    const StButton state = ReadButton(button);
    if (state.released) return GeButtonState::kReleased;
    if (state.pressed) {
        mButtonTimers[ToIndex(button)] = 0;
        return GeButtonState::kPressed;
    }
    return state.IsDown() ? GeButtonState::kDown : GeButtonState::kIdle;
}

bool GcMoveInterpreter::IsBlockHeld() {
    return GrIsActive(GetButtonState(GeButton::kBlock1)) || GrIsActive(GetButtonState(GeButton::kBlock2));
}

GeButtonState GcMoveInterpreter::GetDoubleButtonState(GeButton first, GeButton second, GeButtonState previous) const {
    if (!ListensToPair(GetCurrentMove(), first, second)) return GeButtonState::kIdle;

    const auto wasJustPressed = [this](GeButton button) {
        const StButton state = ReadButton(button);
        // Timers are reset only in GetButtonState, so the single buttons must be read earlier in
        // the step than their pair, or two presses in one step are missed. With steps of 0.02
        // seconds, a second press two steps after the first finds 0.04 and makes a pair; after
        // three steps it finds 0.06 and does not.
        return (state.pressed || state.IsDown()) && mButtonTimers[ToIndex(button)] < kPairWindow;
    };
    const StButton a = ReadButton(first);
    const StButton b = ReadButton(second);

    if ((a.pressed && wasJustPressed(second)) || (b.pressed && wasJustPressed(first))) return GeButtonState::kPressed;
    // Past the first press, the pair lives on its previous state, which the caller must pass back
    // in. Letting go of one button gives kReleased for one step and then kIdle, as kReleased is
    // not active.
    if (!GrIsActive(previous)) return GeButtonState::kIdle;
    if (a.released || b.released) return GeButtonState::kReleased;
    return a.IsDown() && b.IsDown() ? GeButtonState::kDown : GeButtonState::kIdle;
}

void GcMoveInterpreter::ProcessInput() {
    // No input is read while a move waits to start at once, nor do the timers advance.
    if (!mController || (HasPendingMove() && mPendingSwitchTime == kSwitchAtOnce)) {
        // Trying again here picks up a pad that was not connected before.
        if (mInputState == kNormalInput) BindPad();
        return;
    }

    // Scripts read the same pads through a map of their own. The computer's controller gets this one too.
    mController->SetButtonMap(mPadRemap);
    // Advanced before the buttons are read, so that a press in this step stands at 0 when its pair
    // is tested.
    for (float& timer : mButtonTimers) timer += gDeltaTime;
    if (!GenerateKeyActionStates()) RunTransitionRows();
}

bool GcMoveInterpreter::IsRowOpen(const GsMoveTransition& row) const {
    const float time = mCharacter.mAnimationTime;
    // A bound of 0 leaves that side of the window open; otherwise both ends belong to it.
    if (row.windowStart != 0 && time < row.windowStart) return false;
    if (row.windowEnd != 0 && time > row.windowEnd) return false;
    if (row.switchTime == kSwitchAtEnd && !mCharacter.mGepetto->AnimationDone()) return false;
    return mRowGate || !row.needsRowGate;
}

void GcMoveInterpreter::RunTransitionRows() {
    for (const GsMoveTransition& row : GetCurrentMove().transitions) {
        if (!IsRowOpen(row)) continue;

        const bool always = row.condition == GeKeyAction::kAlways;
        // Here the end is excluded: with a windowEnd of 0.5, a kAlways row no longer matches at
        // 0.5, while a button row still can.
        const bool matches = always ? row.windowEnd == 0 || mCharacter.mAnimationTime < row.windowEnd
                                    : row.states.Has(GetKeyAction(row.condition));
        if (!matches) continue;

        SetSplitAnimation(row.move, row.switchTime);
        // After any other match the loop goes on, and a later row that matches makes its own
        // request after this one.
        if (always || row.condition == GeKeyAction::kAttack1AndJump || row.condition == GeKeyAction::kAttack1AndGrab) {
            return;
        }
    }
}
