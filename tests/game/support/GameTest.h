#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/Console.h"
#include "tests/support/TestDisc.h"

// Boots the game inside the test's process, and runs the real main loop a frame at a time on the virtual clock.
// A process can boot only once. A reset or a panic fails the test, unless it happens inside EXPECT_EXIT.
class GameTest : public testing::Test {
protected:
    // Powers the console on with mDisc and mOptions, applies the events, and sets the game up. No frame runs yet.
    void Boot(std::initializer_list<std::string_view> events = {});

    // Takes a line of an events file without its retrace number, as in "pad 1 press A".
    static void Do(std::string_view event) { platform::ApplyEvent(event); }
    // The same, once that many more retraces have passed: for what must happen while the game waits.
    static void DoAfter(std::uint32_t retraces, std::string_view event);

    static void RunFrames(int count = 1);

    TestDisc mDisc;
    platform::Options mOptions;
};
