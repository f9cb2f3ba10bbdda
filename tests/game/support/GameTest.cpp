#include "tests/game/support/GameTest.h"

#include <unistd.h>

#include "game/shell/GfAppMain.h"
#include "game/shell/GfStartup.h"
#include "platform/system/Device.h"

namespace {

// Switching off ends the process with status 0, which would pass for success. Only a death test's child may do it.
class SwitchOffGuard final : public platform::Device {
public:
    void OnSwitchOff() override {
        if (getpid() != mTestProcess) return;
        std::fputs("The console was switched off in the middle of the test\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }

private:
    pid_t mTestProcess = getpid();
};

}  // namespace

void GameTest::Boot(std::initializer_list<std::string_view> events) {
    mOptions.disc = mDisc.Master();
    platform::PowerOn(mOptions);
    static SwitchOffGuard guard;
    platform::Attach(guard);
    for (std::string_view event : events) Do(event);
    GrStartUp();
    GrBeginGame();
}

void GameTest::DoAfter(std::uint32_t retraces, std::string_view event) {
    platform::ScheduleEvent(platform::RetraceCount() + retraces, event);
}

void GameTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) GrRunFrame();
}
