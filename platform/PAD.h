// The console's four controller ports.
#pragma once

#include <cstdint>
#include <span>

inline constexpr int PAD_MAX_CONTROLLERS = 4;

enum PADButton : std::uint16_t {
    PAD_BUTTON_LEFT = 0x0001,
    PAD_BUTTON_RIGHT = 0x0002,
    PAD_BUTTON_DOWN = 0x0004,
    PAD_BUTTON_UP = 0x0008,
    PAD_BUTTON_Z = 0x0010,
    PAD_BUTTON_A = 0x0100,
    PAD_BUTTON_B = 0x0200,
    PAD_BUTTON_X = 0x0400,
    PAD_BUTTON_Y = 0x0800,
    PAD_BUTTON_START = 0x1000,
};

enum class PADError : std::int8_t { kNone = 0, kNoController = -1, kNotReady = -2, kTransfer = -3 };

// How far sticks and triggers reach after PADClamp.
inline constexpr int PAD_STICK_MAX = 72;
inline constexpr int PAD_CSTICK_MAX = 59;
inline constexpr int PAD_TRIGGER_MAX = 150;

// Stick x runs to the right and y upwards. A port with an error reads as a pad at rest.
struct PADStatus {
    std::uint16_t buttons = 0;
    std::int8_t stickX = 0, stickY = 0;
    std::int8_t cStickX = 0, cStickY = 0;
    std::uint8_t triggerLeft = 0, triggerRight = 0;
    PADError error = PADError::kNone;
};

enum class PADMotor : std::uint8_t { kStop = 0, kRumble = 1 };

constexpr std::uint32_t PADChannelBit(int port) { return 1u << port; }

void PADInit();

// Gives sticks and triggers as they come from the hardware, with their play around the rest position.
void PADRead(std::span<PADStatus, PAD_MAX_CONTROLLERS> status);

// Takes the dead zones out, and limits the rest to the ranges above.
void PADClamp(std::span<PADStatus, PAD_MAX_CONTROLLERS> status);

// Takes the channel bits of the ports to start afresh, which stops their motors.
void PADReset(std::uint32_t channels);

void PADControlMotor(int port, PADMotor command);
