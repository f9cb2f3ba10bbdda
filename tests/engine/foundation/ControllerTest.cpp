/*
 * Plays text events such as "pad 1 press A" into the console's pads and checks what the controller
 * group makes of them: slot values, press and release flags, and reports of pads lost, returned or
 * new. The fixture inherits from the group, which lets its tests reach protected members and put a
 * pad of their own in place. Each of those tests calls InitControllers before it reads a
 * controller, and After or Settle then stands for one frame. The last test needs no console, as it
 * sets the buttons of an AI controller directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/input/SfAIController.h"
#include "engine/foundation/input/SfControllerGroup.h"
#include "platform/Console.h"
#include "platform/input/Pads.h"

namespace {

using Events = ScControllerGroup::Events;

// As in "255 pressed".
std::string Describe(StButton button) {
    return std::to_string(button.value) + (button.pressed ? " pressed" : "") + (button.released ? " released" : "");
}

// The helpers are static and call the group's functions without an object, so the group's state
// isn't tied to one fixture. PowerOn and InitControllers give each test its starting point.
class Controllers : public testing::Test, protected ScControllerGroupGCN {
protected:
    Controllers() { platform::PowerOn({}); }

    static Events After(std::string_view event) {
        platform::ApplyEvent(event);
        return Settle();
    }

    // One frame: the pads are polled before the group checks for changes, and the events of that
    // check are returned. Calling it with no new input shows whether a flag or a report goes away
    // by itself.
    static Events Settle() {
        PollControllers();
        CheckControllers();
        return GetEvents();
    }

    // The controller must be connected, since the pointer is used unchecked. `number` is the
    // logical number, counted from 0.
    static std::string Button(int number, int button) {
        return Describe(GetConnectedController(number)->GetButton(button));
    }
};

TEST_F(Controllers, EachInputReachesItsSlots) {
    InitControllers();
    const std::vector<int> atRest = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 127, 128, 127, 128};
    const struct {
        const char* action;
        std::vector<std::pair<int, int>> changes;
    } cases[] = {
        {"press RIGHT", {{0, 255}}},
        {"press LEFT", {{1, 255}}},
        {"press UP", {{2, 255}}},
        {"press DOWN", {{3, 255}}},
        {"press B", {{4, 255}}},
        {"press X", {{5, 255}}},
        {"press Y", {{6, 255}}},
        {"press A", {{7, 255}}},
        {"press L", {{8, 225}}},
        {"press R", {{9, 225}, {10, 225}}},
        {"press START", {{13, 255}}},
        {"press Z", {{11, 255}, {12, 255}}},
        {"stick 1 1", {{14, 255}, {15, 0}}},
        {"cstick -1 -1", {{16, 0}, {17, 255}}},
    };
    // Nothing is released between cases, so the changes pile up. Comparing all slots each time
    // also shows that an input leaves the others alone. R and Z fill two slots each, and pushing a
    // stick up lowers its second slot to 0.
    std::vector<int> expected = atRest;
    for (const auto& [action, changes] : cases) {
        After(std::string("pad 1 ") + action);
        for (const auto& [slot, value] : changes) expected[slot] = value;
        for (int slot = 0; slot < ScGamePad::kSlotCount; ++slot) {
            EXPECT_EQ(GetConnectedController(0)->GetButton(slot).value, expected[slot]) << action << ", " << slot;
        }
    }
}

TEST_F(Controllers, PressAndReleaseLastOneFrame) {
    InitControllers();
    After("pad 1 press A");
    EXPECT_EQ(Button(0, ScGamePad::kA), "255 pressed");
    // A stick at rest has a value other than 0 and still must not count as pressed.
    EXPECT_EQ(Button(0, ScGamePad::kStickX), "127");
    Settle();
    EXPECT_EQ(Button(0, ScGamePad::kA), "255");
    After("pad 1 release A");
    EXPECT_EQ(Button(0, ScGamePad::kA), "0 released");
    Settle();
    EXPECT_EQ(Button(0, ScGamePad::kA), "0");
}

TEST_F(Controllers, RestoreKeepsAPressMadeMeanwhile) {
    InitControllers();
    After("pad 1 press B");
    After("pad 1 release B");
    // At this point B has just been released, so that flag is saved with it, while A is still up.
    SaveButtonStates();
    After("pad 1 press A");
    // This frame uses up both flags: A would now read "255" and B "0". Restoring brings back B's
    // release and compares A with its saved state, so the press counts as new.
    Settle();
    RestoreButtonStates();
    EXPECT_EQ(Button(0, ScGamePad::kA), "255 pressed");
    EXPECT_EQ(Button(0, ScGamePad::kB), "0 released");
}

TEST_F(Controllers, ChangesAreReportedOnceByLogicalNumber) {
    platform::ApplyEvent("pad 3 plug");
    // Pads 1 and 3 are plugged in and get the logical numbers 0 and 1. The motors are counted by
    // port, so pad 3 is motor 2.
    ASSERT_EQ(InitControllers(), 2);
    GetConnectedController(1)->Rumble(PADMotor::kRumble);
    EXPECT_TRUE(platform::GetPadMotor(2).running);

    EXPECT_EQ(After("pad 3 unplug"), (Events{.lost = {false, true}}));
    EXPECT_EQ(Settle(), Events{});
    EXPECT_EQ(GetConnectedController(1), nullptr);
    // A pad that returns gets its old number back. Pad 2 had none, so it is reported as new and
    // the count stays at 2.
    EXPECT_EQ(After("pad 3 plug"), (Events{.back = {false, true}}));
    EXPECT_EQ(After("pad 2 plug"), Events{.newController = true});
    EXPECT_EQ(Settle(), Events{});
    EXPECT_EQ(GetNumControllers(), 2);
    // Pad 2 has no logical number, so its loss isn't reported, yet plugging it in again is.
    EXPECT_EQ(After("pad 2 unplug"), Events{});
    EXPECT_EQ(After("pad 2 plug"), Events{.newController = true});
}

TEST_F(Controllers, ReinitializingDropsTheLostAndSeatsTheNew) {
    platform::ApplyEvent("pad 3 plug");
    InitControllers();
    // Kept across the reinitialization, to check below that the old pointer can still be read and
    // shows a released button.
    const ScGamePad* first = GetConnectedController(0);
    After("pad 1 unplug");
    After("pad 2 plug");
    After("pad 3 press A");

    ReinitializeControllers();
    ASSERT_EQ(GetNumControllers(), 2);
    // Pad 3 still holds A, but its state starts afresh and reads 0 until the next poll. That poll
    // then reports the held button as a new press.
    EXPECT_EQ(GetConnectedController(1)->GetButton(ScGamePad::kA).value, 0);
    // Pad 2 now has number 0 and pad 3 number 1, in the order of their ports, and neither is
    // reported as new any more.
    EXPECT_EQ(After("pad 2 press B"), Events{});
    EXPECT_EQ(Button(0, ScGamePad::kB), "255 pressed");
    EXPECT_EQ(Button(1, ScGamePad::kA), "255 pressed");
    EXPECT_EQ(first->GetButton(ScGamePad::kA).value, 0) << "a fighter may still hold the dropped pad";
}

TEST_F(Controllers, FailedPollLosesTheController) {
    struct BrokenPad : ScGamePad {
        using ScGamePad::ScGamePad;
        bool Poll() override { return false; }
    } pad(0, mStatus[0]);
    InitControllers();
    // The swap must follow InitControllers, which sets up the group's own pads. CheckControllers
    // isn't called, so the loss can come only from the failed poll.
    mControllers[0] = &pad;
    PollControllers();
    EXPECT_EQ(GetEvents(), Events{.lost = {true}});
    EXPECT_EQ(GetConnectedController(0), nullptr);
}

TEST(AIController, ButtonsGoThroughTheMap) {
    ScAIController controller;
    // Button 0 goes to slot 5 and button 1 to slot 6. Button 2 leads to a slot that doesn't exist,
    // and button 20 lies beyond the map: both are ignored when set and read as 0.
    controller.SetButtonMap({5, 6, 200});
    controller.SetButtonDown(0);
    controller.SetButtonUp(1);
    for (std::size_t unmapped : {2, 20}) {
        controller.SetButtonDown(unmapped);
        EXPECT_EQ(Describe(controller.GetButton(unmapped)), "0");
    }
    EXPECT_EQ(Describe(controller.GetButton(0)), "255 pressed");

    // With the default map, 5 and 6 name the slots themselves, which shows where the earlier calls
    // ended up.
    controller.SetDefaultButtonMap();
    controller.Poll();
    EXPECT_EQ(Describe(controller.GetButton(5)), "255");
    EXPECT_EQ(Describe(controller.GetButton(6)), "0 released");
    // Clearing counts as a release only for slot 5, which was down. Slot 6 was already up and
    // loses its flag.
    controller.ClearAll();
    EXPECT_EQ(Describe(controller.GetButton(5)), "0 released");
    EXPECT_EQ(Describe(controller.GetButton(6)), "0");
}

}  // namespace
