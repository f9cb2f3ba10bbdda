// The pads, as the script sees them.
#include "engine/foundation/input/SfControllerGroup.h"
#include "engine/script/libraries/SfOSIExtController.h"
#include "game/characters/director/GfCharacterGroup.h"
#include "game/shell/GfGame.h"
#include "game/shell/GfInputStates.h"
#include "platform/OS.h"

namespace {

// The numbers by which scripts know the buttons and the stick's directions.
enum GeScriptInput : std::uint8_t {
    kRight,
    kLeft,
    kUp,
    kDown,
    kB,
    kX,
    kA,
    kY,
    kLeftTrigger,
    kRightTrigger,
    // Each button's number is an index into kScriptControllerMap, so Z jumps to 11: entry 10 there
    // is the right trigger's copy.
    kZ = 11,
    kStart = 15,
    kStickX,
    kStickY,
    // These four lie past the map's 20 entries, 0 to 19. They serve only as kStickEvent's
    // direction codes, not as buttons to read.
    kStickRight = 20,
    kStickLeft,
    kStickUp,
    kStickDown,
};

// From those numbers to the pad's slots.
constexpr ScController::ButtonMap kScriptControllerMap = {
    ScGamePad::kRight,
    ScGamePad::kLeft,
    ScGamePad::kUp,
    ScGamePad::kDown,
    ScGamePad::kB,
    ScGamePad::kX,
    ScGamePad::kA,
    ScGamePad::kY,
    ScGamePad::kLeftTrigger,
    ScGamePad::kRightTrigger,
    ScGamePad::kRightTriggerCopy,
    ScGamePad::kZ,
    ScGamePad::kRight,
    ScGamePad::kRight,
    ScGamePad::kRightTriggerCopy,
    ScGamePad::kStart,
    ScGamePad::kStickX,
    ScGamePad::kStickY,
    ScGamePad::kCStickX,
    ScGamePad::kCStickY,
};

constexpr std::uint8_t kStickThreshold = 80;  // of 127

constexpr StInputEvent ButtonEvent(std::uint8_t input, std::uint8_t contexts) {
    return {.input = input,
            .mask = contexts,
            .kinds = {SeInputKind::kPressed, SeInputKind::kHeld, SeInputKind::kReleased},
            .threshold = StButton::kThreshold};
}

constexpr StInputEvent kStickEvent = {.input = kStickX,
                                      .mask = GcGame::kAllInputContext,
                                      .kinds = SeInputKind::kHeld,
                                      .threshold = kStickThreshold,
                                      .secondInput = kStickY,
                                      .xNegativeCode = kStickLeft,
                                      .xPositiveCode = kStickRight,
                                      .yNegativeCode = kStickUp,
                                      .yPositiveCode = kStickDown};

// Characters install maps of their own.
void InstallScriptButtonMap() {
    for (int number = 0; number < ScControllerGroup::GetNumControllers(); ++number) {
        if (ScGamePad* pad = ScControllerGroup::GetConnectedController(number)) pad->SetButtonMap(kScriptControllerMap);
    }
}

// A step of the console's counting loop lasts about one cycle of its bus. The game stands still meanwhile, for as long
// as the count says: the largest lasts 13 seconds.
void WaitLoopSteps(std::int32_t steps) {
    // The GameCube's bus runs at 162 MHz and its timer at a quarter of that, so four steps make a
    // tick: 8,100,000 steps become 2,025,000 ticks, a twentieth of a second.
    constexpr std::int32_t kStepsPerTick = kOSBusClock / kOSTicksPerSecond;
    const std::int32_t ticks = steps / kStepsPerTick;
    // The difference is taken unsigned, so it stays right when the counter wraps: from 0xFFFFFFF0
    // to 0x10 is 32 ticks. A count of zero or less ends the wait at once.
    const std::uint32_t start = OSGetTick();
    while (static_cast<std::int32_t>(OSGetTick() - start) < ticks) OSYieldThread();
}

}  // namespace

constinit ScSLOSIController GcGame::sScriptController;

// The virtual machine must exist by now, because the controller is tied to it here.
void GcGame::SetUpScriptController() {
    sScriptController.Init(sVM.Get(), "Input");
    InstallScriptButtonMap();
    for (GeScriptInput button : {kRight, kLeft, kUp, kDown, kB, kX, kA, kY, kLeftTrigger, kRightTrigger, kZ}) {
        sScriptController.AddInputEvent(ButtonEvent(button, kAllInputContext));
    }
    // Start is the one input whose mask also names kStartOnlyContext.
    sScriptController.AddInputEvent(ButtonEvent(kStart, kAllInputContext | kStartOnlyContext));
    sScriptController.AddInputEvent(kStickEvent);
}

void GcGame::SetScriptControllerContext(std::uint8_t context) { sScriptController.SetEventFilter(context); }

void GcGame::ProcessInput() {
    // Put back on each call, before the script's turn: with a character's map still on a pad, the
    // script's numbers would reach other buttons. In a pause the script still gets its input, but
    // the characters don't.
    InstallScriptButtonMap();
    sScriptController.ProcessInput();
    if (!GetPause()) GcCharacterGroup::ProcessInput();
}

// Relies on the eight identifiers being consecutive: "cnt1" gives 0 and "cnt8" gives 7. Any other
// identifier gives kNoController, for which HasController expects the group to have no pad.
std::uint8_t GcGame::ContIdToContNum(ScIdentifier id) {
    return id >= kControllerOne && id <= kControllerEight ? static_cast<std::uint8_t>(id - kControllerOne)
                                                          : kNoController;
}

bool GcGame::HasController(ScIdentifier id) { return IsControllerConnected(ContIdToContNum(id)); }

bool GcGame::IsControllerConnected(std::int32_t number) {
    return ScControllerGroup::GetConnectedController(number) != nullptr;
}

std::uint8_t GcGame::GetControllerButtonValue(std::uint8_t number, std::uint8_t button) {
    ScGamePad* pad = ScControllerGroup::GetConnectedController(number);
    if (!pad) return 0;
    // The button number is the script's, so the script's map has to be on the pad before the read.
    // It stays there afterwards.
    pad->SetButtonMap(kScriptControllerMap);
    return pad->GetButton(button).value;
}

// Blocks the caller until the motor has stopped. Without the wait, the stop would follow the start
// at once. The bool and the byte are ignored.
void GcGame::RumbleController(std::int32_t number, bool, std::uint8_t, std::int32_t loopSteps) {
    const ScGamePad* pad = ScControllerGroup::GetConnectedController(number);
    if (!pad) return;
    pad->Rumble(PADMotor::kRumble);
    WaitLoopSteps(loopSteps);
    pad->Rumble(PADMotor::kStop);
}

// While the loading picture is up, the request is dropped, not put off.
void GcGame::ReinitializeControllers() {
    if (!sLoadingScreenActive) ScControllerGroupGCN::ReinitializeControllers();
}
