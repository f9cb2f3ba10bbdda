/*
 * Gathers the events file, the keyboard and the host's controllers into four-way port state, and
 * answers the console's PAD calls from it. Device events update the ports and the keyboard as they
 * arrive; PADRead then sums the sources of a plugged port and converts them to PADStatus units.
 * PADClamp is a separate step that the caller runs on those results to remove the dead zones.
 * Motor commands go the other way, through Port::SetMotor, which keeps the count of starts and
 * drives the host's controller.
 */
#include "platform/input/Pads.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/OS.h"
#include "platform/PAD.h"
#include "platform/input/GameController.h"
#include "platform/input/Keyboard.h"
#include "platform/system/Device.h"

namespace platform {
namespace {

// In the units of PADStatus. The travel passes dead zone plus limit, so that a worn stick still reaches the limit.
constexpr int kStickTravel = 100;
constexpr int kStickDeadZone = 15;
constexpr int kTriggerTravel = 200;
constexpr int kTriggerDeadZone = 30;

constexpr int kKeyboardPort = 0;

// A port can be plugged without an open controller, by an events file or as the keyboard's port.
// An open controller does not by itself make the port readable: ReadPort goes by plugged alone.
struct Port {
    bool plugged = false;
    PadState scripted;  // by the events file
    GameController controller;
    PadMotor motor;

    void SetMotor(bool running) {
        // Repeated commands stop here, so starts counts only changes from still to running.
        if (!plugged || running == motor.running) return;
        motor.running = running;
        if (running) ++motor.starts;
        controller.SetMotor(running);
    }

    void Unplug() {
        // The motor must stop while the port still counts as plugged, since SetMotor ignores an
        // unplugged one.
        SetMotor(false);
        plugged = false;
        // Buttons held by the events file are dropped, so that the port is at rest when it is
        // plugged in again.
        scripted = {};
    }
};

constinit std::array<Port, PAD_MAX_CONTROLLERS> sPorts;
constinit Keyboard sKeyboard;

void StopMotors() {
    for (Port& port : sPorts) port.SetMotor(false);
}

// Null if no port has this device open.
Port* FindPortOf(SDL_JoystickID device) {
    const auto port = std::ranges::find_if(sPorts, [&](const Port& each) { return each.controller.Is(device); });
    return port == sPorts.end() ? nullptr : &*port;
}

// Each controller that has no port yet takes the first free one.
void SeatControllers() {
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        // Device indices shift as controllers come and go, so a seated one is recognised by its
        // instance ID. This makes it harmless to run the whole search again on each new arrival.
        if (!SDL_IsGameController(device) || FindPortOf(SDL_JoystickGetDeviceInstanceID(device))) continue;
        // Free means without an open controller, even if plugged, so the first controller shares
        // port 0 with the keyboard.
        const auto port = std::ranges::find_if(sPorts, [](const Port& each) { return !each.controller.IsOpen(); });
        if (port == sPorts.end()) return;
        port->controller.Open(device);
        // If opening fails, the port stays as it was and the next device may take it.
        if (port->controller.IsOpen()) port->plugged = true;
    }
}

void UnseatController(SDL_JoystickID device) {
    Port* port = FindPortOf(device);
    if (!port) return;
    port->controller.Close();
    // The keyboard still works its port, so that one stays plugged.
    if (port != &sPorts[kKeyboardPort]) port->Unplug();
}

// Clamping comes first because summed sources can pass 1: a position of 1.4 at a travel of 100
// gives 100, not 140. Both travels therefore fit the 8-bit fields they are cast to.
int ToTravel(float position, int travel) {
    return static_cast<int>(std::lround(std::clamp(position, -1.0f, 1.0f) * static_cast<float>(travel)));
}

// An unplugged port reports kNoController, whatever its sources hold.
PADStatus ReadPort(int index) {
    const Port& port = sPorts[index];
    if (!port.plugged) return {.error = PADError::kNoController};

    PadState state = port.scripted;
    state += port.controller.Read();
    if (index == kKeyboardPort) state += sKeyboard.Read();

    const auto axis = [](float position) { return static_cast<std::int8_t>(ToTravel(position, kStickTravel)); };
    const auto trigger = [](float position) { return static_cast<std::uint8_t>(ToTravel(position, kTriggerTravel)); };
    return {.buttons = state.buttons,
            .stickX = axis(state.stick.x),
            .stickY = axis(state.stick.y),
            .cStickX = axis(state.cStick.x),
            .cStickY = axis(state.cStick.y),
            .triggerLeft = trigger(state.triggerLeft),
            .triggerRight = trigger(state.triggerRight)};
}

// Takes the dead zone off the magnitude, caps the rest at the limit and puts the sign back. With a
// dead zone of 15, a stick at -10 gives 0, and one at -60 gives -45 if the limit allows it. The
// work is done in int, where the magnitude of -128 fits.
template <typename Value>
void Clamp(Value& value, int deadZone, int limit) {
    const int magnitude = std::clamp(std::abs(int{value}) - deadZone, 0, limit);
    value = static_cast<Value>(int{value} < 0 ? -magnitude : magnitude);
}

// The event's port must be a valid index. Presses and sticks are recorded even while the port is
// unplugged, and show once it is plugged in.
void Apply(const PadEvent& event) {
    Port& port = sPorts[event.port];
    switch (event.action) {
    case PadEvent::Action::kPlug: port.plugged = true; break;
    case PadEvent::Action::kUnplug: port.Unplug(); break;
    case PadEvent::Action::kPress: port.scripted.SetButton(event.button, true); break;
    case PadEvent::Action::kRelease: port.scripted.SetButton(event.button, false); break;
    case PadEvent::Action::kStick: port.scripted.stick = {event.x, event.y}; break;
    case PadEvent::Action::kCStick: port.scripted.cStick = {event.x, event.y}; break;
    }
}

class Pads final : public Device {
public:
    void OnEvent(const Event& event) override {
        if (const auto* padEvent = std::get_if<PadEvent>(&event)) Apply(*padEvent);
    }

    void OnHostEvent(const SDL_Event& event) override {
        switch (event.type) {
        case SDL_KEYDOWN:
            // Keys with Alt are the window's: going full screen must not press START.
            if (!(event.key.keysym.mod & KMOD_ALT)) sKeyboard.SetKey(event.key.keysym.scancode, true);
            break;
        // Releases pass even with Alt held, or a key pressed before Alt would stay down.
        case SDL_KEYUP: sKeyboard.SetKey(event.key.keysym.scancode, false); break;
        case SDL_CONTROLLERDEVICEADDED: SeatControllers(); break;
        // For a removal, SDL's which is the instance ID; for an arrival it is a device index.
        case SDL_CONTROLLERDEVICEREMOVED: UnseatController(event.cdevice.which); break;
        }
    }

    void OnSwitchOff() override { StopMotors(); }
};

constinit Pads sPads;

}  // namespace

void AttachPads() {
    sPorts[kKeyboardPort].plugged = true;
    Attach(sPads);
}

void OpenGameControllers() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        // Failure is only reported: the keyboard and the events file still work the pads.
        OSReport("Game controllers cannot be used: %s\n", SDL_GetError());
        return;
    }
    SeatControllers();
}

PadMotor GetPadMotor(int port) { return sPorts[port].motor; }

}  // namespace platform

void PADInit() { platform::StopMotors(); }

void PADRead(std::span<PADStatus, PAD_MAX_CONTROLLERS> status) {
    for (int port = 0; port < PAD_MAX_CONTROLLERS; ++port) status[port] = platform::ReadPort(port);
}

void PADClamp(std::span<PADStatus, PAD_MAX_CONTROLLERS> status) {
    using namespace platform;
    for (PADStatus& pad : status) {
        Clamp(pad.stickX, kStickDeadZone, PAD_STICK_MAX);
        Clamp(pad.stickY, kStickDeadZone, PAD_STICK_MAX);
        Clamp(pad.cStickX, kStickDeadZone, PAD_CSTICK_MAX);
        Clamp(pad.cStickY, kStickDeadZone, PAD_CSTICK_MAX);
        Clamp(pad.triggerLeft, kTriggerDeadZone, PAD_TRIGGER_MAX);
        Clamp(pad.triggerRight, kTriggerDeadZone, PAD_TRIGGER_MAX);
    }
}

void PADReset(std::uint32_t channels) {
    for (int port = 0; port < PAD_MAX_CONTROLLERS; ++port) {
        // The channels are a mask with one bit for each port; here it selects whose motors stop.
        if (channels & PADChannelBit(port)) PADControlMotor(port, PADMotor::kStop);
    }
}

// A command other than kRumble stops the motor.
void PADControlMotor(int port, PADMotor command) { platform::sPorts[port].SetMotor(command == PADMotor::kRumble); }
