/*
 * Feeds the pads from three sources, which are scripted events, keys and SDL's virtual game
 * controllers, and checks what the game would read after clamping. Scripted events and keys go
 * straight to the console, while changes to virtual controllers wait in SDL's queue until
 * DeliverHostEvents passes them on. Event texts count pads from 1 but Read counts ports from 0, so
 * "pad 1" is Read(0).
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "platform/Console.h"
#include "platform/PAD.h"
#include "platform/input/Pads.h"
#include "platform/system/Power.h"

namespace {

PADStatus Read(int port) {
    std::array<PADStatus, PAD_MAX_CONTROLLERS> status;
    PADRead(status);
    PADClamp(status);
    return status[port];
}

void SetKey(SDL_Scancode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = key;
    platform::DispatchHostEvent(event);
}

void DeliverHostEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) platform::DispatchHostEvent(event);
}

// The test's controllers carry this vendor and product.
constexpr Uint16 kTestVendor = 0x1209, kTestProduct = 0x0001;

// Returns the device index. The controller writes the strength of its motor to `motor`.
int AttachController(Uint16& motor) {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.vendor_id = kTestVendor;
    description.product_id = kTestProduct;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // SDL keeps this pointer and the motor callback writes through it, so `motor` must outlive the
    // attached controller.
    description.userdata = &motor;
    description.Rumble = [](void* strength, Uint16 low, Uint16) {
        *static_cast<Uint16*>(strength) = low;
        return 0;
    };
    const int device = SDL_JoystickAttachVirtualEx(&description);
    // The console learns of the new controller only from SDL's queued events, so they are
    // delivered before the caller reads a pad.
    DeliverHostEvents();
    return device;
}

class Pads : public testing::Test {
protected:
    Pads() { platform::PowerOn({}); }
};

TEST_F(Pads, SticksAndTriggersHaveADeadZoneAndALimit) {
    platform::ApplyEvent("pad 1 stick -1 0.1");
    platform::ApplyEvent("pad 1 cstick 0.5 1");
    platform::ApplyEvent("pad 1 press R");
    const PADStatus pad = Read(0);
    // Full deflection is limited to 72 on the main stick and 59 on the C stick, while 0.1 falls
    // within the dead zone and reads as 0.
    EXPECT_EQ(pad.stickX, -72);
    EXPECT_EQ(pad.stickY, 0);
    EXPECT_EQ(pad.cStickX, 35);
    EXPECT_EQ(pad.cStickY, 59);
    EXPECT_EQ(pad.triggerLeft, 0);
    EXPECT_EQ(pad.triggerRight, 150);
}

TEST_F(Pads, KeyboardSharesPadOneWithOtherSources) {
    platform::ApplyEvent("pad 2 plug");
    platform::ApplyEvent("pad 1 press B");
    platform::ApplyEvent("pad 1 stick 0 1");
    // J stands for button A, W for stick up and A for stick left. The stick is already held up by
    // the event, and the two together still give 72, not 144.
    for (SDL_Scancode key : {SDL_SCANCODE_J, SDL_SCANCODE_W, SDL_SCANCODE_A}) SetKey(key, true);
    EXPECT_EQ(Read(0).buttons, PAD_BUTTON_A | PAD_BUTTON_B);
    EXPECT_EQ(Read(0).stickX, -72);
    EXPECT_EQ(Read(0).stickY, 72);
    EXPECT_EQ(Read(1).buttons, 0);

    SetKey(SDL_SCANCODE_J, false);
    EXPECT_EQ(Read(0).buttons, PAD_BUTTON_B);
}

TEST_F(Pads, GameControllersComeRumbleAndGo) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // The host's own controllers are hidden, so that the test's take the ports (SDL hides no virtual controller).
    char onlyTheTests[16];
    // Gives "0x1209/0x0001", which is 13 characters and the terminator, so 16 bytes are enough.
    std::snprintf(onlyTheTests, sizeof onlyTheTests, "0x%04x/0x%04x", kTestVendor, kTestProduct);
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, onlyTheTests);
    platform::OpenGameControllers();

    std::array<Uint16, 2> motors{};
    // The first controller takes port 0, which it shares with the keyboard, so port 1 stays empty
    // until the second arrives.
    AttachController(motors[0]);
    EXPECT_EQ(Read(1).error, PADError::kNoController);
    const int second = AttachController(motors[1]);
    ASSERT_EQ(Read(1).error, PADError::kNone);

    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(second));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    // SDL's vertical axis grows downward and the pad's upward, so the minimum here reads as +72.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    DeliverHostEvents();
    EXPECT_EQ(Read(1).buttons, PAD_BUTTON_START);
    EXPECT_EQ(Read(1).stickY, 72);
    EXPECT_EQ(Read(0).buttons, 0);

    PADControlMotor(1, PADMotor::kRumble);
    EXPECT_EQ(motors[0], 0);
    EXPECT_GT(motors[1], 0);
    PADControlMotor(1, PADMotor::kStop);
    EXPECT_EQ(motors[1], 0);

    // Detaching a device shifts the indices after it, so counting down keeps those still to be
    // visited valid.
    for (int device = SDL_NumJoysticks() - 1; device >= 0; --device) {
        if (SDL_JoystickIsVirtual(device)) SDL_JoystickDetachVirtual(device);
    }
    DeliverHostEvents();
    EXPECT_EQ(Read(0).error, PADError::kNone) << "the keyboard is still there";
    EXPECT_EQ(Read(1).error, PADError::kNoController);
}

}  // namespace
