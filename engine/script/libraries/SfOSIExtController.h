#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/foundation/core/SfFlags.h"
#include "engine/foundation/input/SfControllerGroup.h"
#include "engine/script/SfOSIVM.h"

// What a script hears of a button or of a stick's direction. A definition asks for these by the same bits.
enum class SeInputKind : std::uint8_t { kReleased = 1, kPressed = 2, kHeld = 4 };

// A button or a stick that a script wants to hear of.
struct StInputEvent {
    static constexpr std::uint8_t kEveryController = 255;
    static constexpr std::uint8_t kNone = 255;

    std::uint8_t input = 0;  // a button's number, or that of a stick's x axis
    std::uint8_t mask = 0;   // tested only while the filter has one of these bits
    std::uint8_t controller = kEveryController;
    ScFlags<SeInputKind> kinds{};  // for a stick, kHeld asks for all that its directions do
    std::uint8_t threshold = 0;

    // For a stick: its y axis, and the codes that stand for its directions.
    std::uint8_t secondInput = kNone;
    std::uint8_t xNegativeCode = kNone, xPositiveCode = kNone, yNegativeCode = kNone, yPositiveCode = kNone;
};

// Turns the state of the pads into calls of one entry point: (controller, code, kind), and for a stick also x and y.
class ScSLOSIController {
public:
    static constexpr std::size_t kMaxInputEvents = 300;

    // Starts afresh, with no definitions. The name is not copied.
    void Init(ScOSIVirtualMachine* machine, const char* functionName);

    void SetEventFilter(std::uint8_t filter) { mFilter = filter; }

    // Ignored once the list is full.
    void AddInputEvent(const StInputEvent& event);

    // Once a frame. The script runs inside it, and a filter that it sets holds from the next definition on.
    void ProcessInput();

private:
    static constexpr std::uint8_t kEveryMask = 255;
    static constexpr std::size_t kDirectionCount = 4;

    void ProcessController(const StInputEvent& event, int number, const ScGamePad& pad);
    void ProcessStick(const StInputEvent& event, int number, const ScGamePad& pad);
    void Report(int number, std::uint8_t code, SeInputKind kind, std::same_as<float> auto... position) const;

    ScAutoRefPtr<ScOSIVirtualMachine> mMachine;
    const char* mFunctionName = "";
    std::array<StInputEvent, kMaxInputEvents> mEvents{};
    std::size_t mCount = 0;
    std::uint8_t mFilter = kEveryMask;

    // By controller: the directions that were beyond the threshold when last tested. All sticks share them.
    std::array<std::array<bool, kDirectionCount>, ScControllerGroup::kMaxControllers> mDirectionHeld{};
};
