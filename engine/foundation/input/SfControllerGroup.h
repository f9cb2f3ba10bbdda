#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/foundation/input/SfGamePad.h"

// The players' pads. The game names them by logical number: the pads that were there when the ports were last dealt
// out count from 0 in port order, and each keeps its number while it is unplugged.
class ScControllerGroup {
public:
    static constexpr int kMaxControllers = PAD_MAX_CONTROLLERS;

    // What happened since the last GetEvents. The arrays go by logical number.
    struct Events {
        std::array<bool, kMaxControllers> back{};
        std::array<bool, kMaxControllers> lost{};
        bool newController = false;  // in a port that has no logical number yet

        bool operator==(const Events&) const = default;
    };

    // Also counts those that are lost.
    static int GetNumControllers() { return mNumControllers; }

    // Null if there is no such controller, or while it is lost. A pointer that was handed out stays valid for good.
    static ScGamePad* GetConnectedController(int number);

    // Returns the pending events and clears them.
    static Events GetEvents();

    static void SaveButtonStates();
    static void RestoreButtonStates();
    static void StopAllRumble();

protected:
    static std::optional<int> FindNumberOfPort(int port);
    static void MarkLost(int port, int number);

    // By port.
    static std::array<ScGamePad*, kMaxControllers> mControllers;
    static std::array<PADStatus, kMaxControllers> mStatus;
    static std::array<bool, kMaxControllers> mAddList;  // a new controller has been announced
    static std::array<bool, kMaxControllers> mDisconnected;

    // The port of each logical number below mNumControllers.
    static std::array<int, kMaxControllers> mDefaultControllerMap;
    static int mNumControllers;

    static Events mEvents;
};

// The side of the group that talks to the console's ports.
class ScControllerGroupGCN : public ScControllerGroup {
public:
    // Waits for the ports to answer, and returns the number of controllers.
    static int InitControllers();

    // Raises events for the pads that came or went, as the last PollControllers saw them.
    static void CheckControllers();

    static void PollControllers();

    // Deals the numbers out again: lost controllers are dropped, and announced ones join.
    static void ReinitializeControllers();

private:
    static void AssignPorts();
};
