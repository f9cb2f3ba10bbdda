/*
 * Numbers the connected pads, polls them and collects events about pads that are lost, back or
 * new. InitControllers comes first and gives out the numbers. PollControllers then refreshes the
 * port status that CheckControllers judges. A pad in a port without a number is only reported, and
 * gets its number when ReinitializeControllers runs. Pads, status and flags are indexed by port,
 * and the map leads from number to port.
 */
#include "engine/foundation/input/SfControllerGroup.h"

#include <algorithm>
#include <utility>

#include "platform/VI.h"

namespace {

// Characters keep plain pointers to their pads, so a port's pad always lives at the same place.
std::array<std::optional<ScGamePad>, ScControllerGroup::kMaxControllers> sPadStorage;

// An empty port has answered too, so start-up does not wait for a pad to be plugged in.
bool HasAnswered(const PADStatus& status) {
    return status.error != PADError::kNotReady && status.error != PADError::kTransfer;
}

}  // namespace

std::array<ScGamePad*, ScControllerGroup::kMaxControllers> ScControllerGroup::mControllers{};
std::array<PADStatus, ScControllerGroup::kMaxControllers> ScControllerGroup::mStatus{};
std::array<bool, ScControllerGroup::kMaxControllers> ScControllerGroup::mAddList{};
std::array<bool, ScControllerGroup::kMaxControllers> ScControllerGroup::mDisconnected{};
std::array<int, ScControllerGroup::kMaxControllers> ScControllerGroup::mDefaultControllerMap{};
int ScControllerGroup::mNumControllers = 0;
ScControllerGroup::Events ScControllerGroup::mEvents{};

ScGamePad* ScControllerGroup::GetConnectedController(int number) {
    if (number < 0 || number >= mNumControllers) return nullptr;
    // With pads in ports 1 and 3 only, number 0 leads to port 1 and number 1 to port 3.
    const int port = mDefaultControllerMap[number];
    return mDisconnected[port] ? nullptr : mControllers[port];
}

// Taking the events clears them, so each is handed out once.
ScControllerGroup::Events ScControllerGroup::GetEvents() { return std::exchange(mEvents, {}); }

void ScControllerGroup::SaveButtonStates() {
    // Goes by port, so it also covers numbered pads that are lost at the moment.
    for (ScGamePad* pad : mControllers) {
        if (pad) pad->SaveButtonState();
    }
}

void ScControllerGroup::RestoreButtonStates() {
    for (ScGamePad* pad : mControllers) {
        if (pad) pad->RestoreButtonState();
    }
}

void ScControllerGroup::StopAllRumble() {
    for (int number = 0; number < mNumControllers; ++number) {
        if (ScGamePad* pad = GetConnectedController(number)) pad->Rumble(PADMotor::kStop);
    }
}

std::optional<int> ScControllerGroup::FindNumberOfPort(int port) {
    for (int number = 0; number < mNumControllers; ++number) {
        if (mDefaultControllerMap[number] == port) return number;
    }
    return std::nullopt;
}

void ScControllerGroup::MarkLost(int port, int number) {
    mDisconnected[port] = true;
    mEvents.lost[number] = true;
}

int ScControllerGroupGCN::InitControllers() {
    PADInit();
    PADRead(mStatus);
    while (!std::ranges::all_of(mStatus, HasAnswered)) {
        VIWaitForRetrace();
        PADRead(mStatus);
    }
    mAddList.fill(true);
    AssignPorts();
    return mNumControllers;
}

void ScControllerGroupGCN::CheckControllers() {
    std::uint32_t emptyChannels = 0;
    for (int port = 0; port < kMaxControllers; ++port) {
        const std::optional<int> number = FindNumberOfPort(port);
        if (mStatus[port].error == PADError::kNoController) {
            if (number && !mDisconnected[port]) MarkLost(port, *number);
            mAddList[port] = false;
            emptyChannels |= PADChannelBit(port);
        } else if (mStatus[port].error == PADError::kNone) {
            // The add list remembers that this pad was reported, so the event is not raised again
            // until the port has been empty or the pads are renumbered.
            if (!number && !std::exchange(mAddList[port], true)) mEvents.newController = true;
            if (number && std::exchange(mDisconnected[port], false)) mEvents.back[*number] = true;
        }
    }
    PADReset(emptyChannels);
}

void ScControllerGroupGCN::PollControllers() {
    PADRead(mStatus);
    PADClamp(mStatus);
    for (int number = 0; number < mNumControllers; ++number) {
        ScGamePad* pad = GetConnectedController(number);
        if (pad && !pad->Poll()) MarkLost(mDefaultControllerMap[number], number);
    }
}

void ScControllerGroupGCN::ReinitializeControllers() {
    // AssignPorts drops any port that is not on the list, so the numbered ones must join the new
    // arrivals there.
    for (int number = 0; number < mNumControllers; ++number) mAddList[mDefaultControllerMap[number]] = true;
    AssignPorts();
}

// Numbers the ports of the add list that hold a pad.
void ScControllerGroupGCN::AssignPorts() {
    mNumControllers = 0;
    for (int port = 0; port < kMaxControllers; ++port) {
        ScGamePad*& pad = mControllers[port];
        if (mAddList[port] && mStatus[port].error == PADError::kNone) {
            // A pad already in use is kept as it is; otherwise a new one is built at the port's
            // fixed address.
            if (!pad) pad = &sPadStorage[port].emplace(port, mStatus[port]);
            pad->ClearAllButtonData();
            // Numbers close up: with pads 0 and 1 in ports 0 and 2, losing port 0 makes the pad in
            // port 2 number 0.
            mDefaultControllerMap[mNumControllers++] = port;
        } else {
            pad = nullptr;
        }
    }
    mAddList.fill(false);
    mDisconnected.fill(false);
}
