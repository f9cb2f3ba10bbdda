/*
 * Checks the order and number of turns that a process manager gives in a frame, and the clock that
 * supplies the time step. Each Logger adds its letter to a shared string whenever it runs, and
 * Frame runs the manager once and hands that string over, so a whole frame reads as one word. A
 * body that returns false says that its process is not ready yet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/foundation/process/SfClock.h"
#include "engine/foundation/process/SfProcessManager.h"
#include "platform/Console.h"
#include "platform/OS.h"

namespace {

using enum SeProcessPriority;

class Processes : public testing::Test {
protected:
    struct Logger : ScProcess {
        bool Process(float, float deltaTime) override {
            *log += name;
            lastStep = deltaTime;
            return body();
        }
        std::string* log = nullptr;
        char name = 0;
        float lastStep = 0;
        // The default is ready at once; tests replace it to refuse, or to change the queues in the
        // middle of a frame.
        std::function<bool()> body = [] { return true; };
    };

    // The manager under test becomes the global one, so code that goes through gProcessManager
    // reaches it too.
    Processes() { gProcessManager = &manager; }

    Logger* Add(char name, SeProcessPriority priority) {
        auto* process = new Logger;
        process->log = &log;
        process->name = name;
        manager.AddProcess(process, priority);
        return process;
    }

    std::string Frame() {
        manager.Process();
        // The log is emptied as it is returned, so each frame starts a new word.
        return std::exchange(log, {});
    }

    std::string log;
    ScProcessManager manager;
};

TEST_F(Processes, RunByPriorityNewestFirstAndOnceInAFrame) {
    Logger* a = Add('a', kLast);
    Add('b', kEarly);
    Add('c', kEarly);
    // Now "a" is queued under two priorities, yet it runs only once in a frame.
    manager.AddProcess(a, kNormal);
    EXPECT_EQ(Frame(), "cba");

    Add('d', kFirst);  // its fresh stamp does not match the coming frame's parity
    EXPECT_EQ(Frame(), "cba");
    EXPECT_EQ(Frame(), "dcba");
}

TEST_F(Processes, OneThatIsNotReadyGetsTenMoreTurns) {
    Add('a', kFirst)->body = [] { return false; };
    Add('b', kLast);
    // "a" and "b" have their normal turns first; the ten repeats follow. The limit ends the frame
    // although "a" never becomes ready.
    EXPECT_EQ(Frame(), "abaaaaaaaaaa");
}

TEST_F(Processes, MayBeRemovedAndRequeuedFromInsideAProcess) {
    Logger* a = Add('a', kNormal);
    Logger* b = Add('b', kNormal);
    Logger* c = Add('c', kLate);
    // "b" is newer than "a" and runs first, so "a" is gone before its turn. "b" removes itself
    // while this function, which lives inside it, is still running, so it must not be destroyed
    // before the call returns.
    b->body = [&] {
        manager.RemoveProcess(a, kNormal);
        manager.RemoveProcess(b, kNormal);
        manager.RemoveProcess(c, kNormal);  // not its priority
        manager.ReProcess(c);
        return true;
    };
    // "c" survives the removal under the wrong priority and runs twice, once in its own turn and
    // once for ReProcess.
    EXPECT_EQ(Frame(), "bcc");
    EXPECT_EQ(Frame(), "c");
}

TEST_F(Processes, StepByTheClockUnlessTheRateIsFixed) {
    const Logger* process = Add('a', kNormal);
    platform::WaitTicks(kOSTicksPerSecond);
    // This uses up the second that has just passed; without it the next step would be 1.25 instead
    // of 0.25.
    manager.BeginProcessing();
    EXPECT_EQ(process->lastStep, 0);

    platform::WaitTicks(kOSTicksPerSecond / 4);
    Frame();
    EXPECT_FLOAT_EQ(process->lastStep, 0.25f);

    // With a fixed rate of 30 the step is 1/30, however much time has passed.
    SlowMotion = 30;
    Frame();
    EXPECT_FLOAT_EQ(process->lastStep, 1.0f / 30);
}

TEST(Clock, SavesUpTinyStepsAndSurvivesTheCountersWrap) {
    constexpr std::uint32_t kEightMicroseconds = kOSTicksPerSecond / 125'000;
    platform::WaitTicks(kEightMicroseconds);
    // 8 microseconds are too little to report, but they are kept: after 8 more the clock gives all
    // 16.
    EXPECT_EQ(SrReadClock(), 0);
    platform::WaitTicks(kEightMicroseconds);
    EXPECT_FLOAT_EQ(SrReadClock(), 16e-6f);

    // The end is a smaller number than the start. Subtracting modulo 2^32 gives twice the ticks of
    // a second plus one, which is 2 seconds in single precision.
    EXPECT_FLOAT_EQ(SrSecondsBetween(0xFFFFFFFF - kOSTicksPerSecond, kOSTicksPerSecond), 2);
}

}  // namespace
