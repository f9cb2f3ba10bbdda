/*
 * Polls the game pads against a list of input definitions and calls one script function with what
 * it finds. Init wipes the filter and the list, so both have to be set after it. ProcessInput
 * pairs definitions with connected pads, ProcessController tests buttons, and ProcessStick handles
 * analog sticks; both end in Report. Button changes come from the pad's own flags, stick changes
 * from comparison with the flags kept since the last test.
 */
#include "engine/script/libraries/SfOSIExtController.h"

#include <utility>

namespace {

constexpr int kAxisCentre = 128;

// A raw 0 becomes -128 and a raw 255 becomes 127.
int ReadAxis(const ScGamePad& pad, std::uint8_t input) { return pad.GetButton(input).value - kAxisCentre; }

// From -1 to 1, though the axis reaches one step less far on its positive side.
float AsFraction(int axis) { return axis == kAxisCentre - 1 ? 1 : static_cast<float>(axis) / kAxisCentre; }

}  // namespace

void ScSLOSIController::Init(ScOSIVirtualMachine* machine, const char* functionName) {
    const ScAutoRefPtr<ScOSIVirtualMachine> keepAlive = machine;  // it may be the one that is about to be released
    *this = {};
    // Set after the reset, which would clear it.
    mMachine = keepAlive;
    mFunctionName = functionName;
}

void ScSLOSIController::AddInputEvent(const StInputEvent& event) {
    // The array never moves, so a definition that the script adds during ProcessInput leaves the
    // reference in use there valid, and is still reached in the same pass.
    if (mCount < kMaxInputEvents) mEvents[mCount++] = event;
}

void ScSLOSIController::Report(int number, std::uint8_t code, SeInputKind kind,
                               std::same_as<float> auto... position) const {
    mMachine->Call(mFunctionName, number, code, kind, position...);
}

void ScSLOSIController::ProcessInput() {
    for (std::size_t i = 0; i < mCount; ++i) {
        const StInputEvent& event = mEvents[i];
        // A mask of 0 never passes. A stick that is filtered out keeps its held flags, so its
        // release is reported only when the filter lets it through again.
        if ((event.mask & mFilter) == 0) continue;
        for (int number = 0; number < ScControllerGroup::GetNumControllers(); ++number) {
            if (event.controller != StInputEvent::kEveryController && event.controller != number) continue;
            if (const ScGamePad* pad = ScControllerGroup::GetConnectedController(number)) {
                ProcessController(event, number, *pad);
            }
        }
    }
}

void ScSLOSIController::ProcessController(const StInputEvent& event, int number, const ScGamePad& pad) {
    using enum SeInputKind;
    if (event.kinds.Has(kPressed) && pad.GetButton(event.input).pressed) Report(number, event.input, kPressed);
    if (event.kinds.Has(kHeld)) {
        // On a pad that is not analog, a stick's definition is tested as a plain button under its
        // first input.
        if (event.secondInput != StInputEvent::kNone && pad.IsAnalog()) {
            ProcessStick(event, number, pad);
        } else if (pad.GetButton(event.input).value > event.threshold) {
            Report(number, event.input, kHeld);
        }
    }
    if (event.kinds.Has(kReleased) && pad.GetButton(event.input).released) Report(number, event.input, kReleased);
}

void ScSLOSIController::ProcessStick(const StInputEvent& event, int number, const ScGamePad& pad) {
    const int x = ReadAxis(pad, event.input);
    const int y = ReadAxis(pad, event.secondInput);
    // The order fixes which flag in mDirectionHeld belongs to which direction. As the threshold is
    // never negative, x and -x cannot both be beyond it.
    const std::pair<std::uint8_t, int> directions[kDirectionCount] = {
        {event.xPositiveCode, x}, {event.xNegativeCode, -x}, {event.yPositiveCode, y}, {event.yNegativeCode, -y}};

    for (std::size_t i = 0; i < kDirectionCount; ++i) {
        const auto [code, travel] = directions[i];
        const bool held = travel > event.threshold;
        // The new state is stored before the script is called.
        const bool wasHeld = std::exchange(mDirectionHeld[number][i], held);
        if (held) {
            // With a threshold of 50, a raw x of 228 gives a travel of 100, so the direction is
            // held and x is reported as 100 / 128 = 0.78125. A diagonal makes two calls with the
            // same position.
            Report(number, code, wasHeld ? SeInputKind::kHeld : SeInputKind::kPressed, AsFraction(x), AsFraction(y));
        } else if (wasHeld) {
            Report(number, code, SeInputKind::kReleased, 0.0f, 0.0f);
        }
    }
}
