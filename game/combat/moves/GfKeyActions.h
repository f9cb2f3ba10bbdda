// From buttons to moves: the buttons that a fighter reads, and the conditions that a move's transition rows test.
#pragma once

#include <cstddef>
#include <cstdint>

// A remap table takes these to a controller's slots. The comments give the pad's buttons under the usual table.
enum class GeButton : std::uint8_t {
    kRight = 0,
    kLeft = 1,
    kUp = 2,
    kDown = 3,
    kAttack2 = 4,   // B
    kGrab = 5,      // X
    kJump = 6,      // Y
    kAttack1 = 7,   // A
    kBlock1 = 8,    // L
    kBlock2 = 9,    // R
    kRecord = 10,   // attacks pressed while it is held are played back as a combo
    kSpecial = 11,  // Z
    kSpare = 14,    // shares its slot with kRecord
    kStart = 15,
    kStickX = 16,
    kStickY = 17,
    kCStickX = 18,
    kCStickY = 19,
};
inline constexpr std::size_t kNumButtons = 20;
inline constexpr std::uint8_t kStickCentre = 127;

constexpr std::uint32_t GrButtonBit(GeButton button) { return 1u << static_cast<std::uint32_t>(button); }

// The buttons that a move listens to, each at the bit of its number. A pair's bit enables each of its two buttons alone
// as well.
enum class GeButtonMask : std::uint32_t {
    kRight = GrButtonBit(GeButton::kRight),
    kLeft = GrButtonBit(GeButton::kLeft),
    kUp = GrButtonBit(GeButton::kUp),
    kDown = GrButtonBit(GeButton::kDown),
    kAttack2 = GrButtonBit(GeButton::kAttack2),
    kGrab = GrButtonBit(GeButton::kGrab),
    kJump = GrButtonBit(GeButton::kJump),
    kAttack1 = GrButtonBit(GeButton::kAttack1),
    kBlock1 = GrButtonBit(GeButton::kBlock1),
    kBlock2 = GrButtonBit(GeButton::kBlock2),
    kRecord = GrButtonBit(GeButton::kRecord),
    kSpecial = GrButtonBit(GeButton::kSpecial),
    kSpare = GrButtonBit(GeButton::kSpare),
    kStart = GrButtonBit(GeButton::kStart),
    kAttack1AndAttack2 = 0x20000000,
    kAttack2AndGrab = 0x40000000,
    kSticks = 0x80000000,
};

// The state of a button or a key action. The values are bits, so that a transition row can accept several.
enum class GeButtonState : std::uint8_t {
    kIdle = 0,
    kReleased = 0x1,  // in this step; of a key action, also "not so"
    kPressed = 0x2,   // in this step; of a key action, also "so"
    kDown = 0x4,      // since an earlier step
};

// Stored with a row's states: the row also needs the interpreter's row gate to be open.
inline constexpr std::uint8_t kRowNeedsGate = 0x8;

constexpr bool GrIsActive(GeButtonState state) {
    return state == GeButtonState::kPressed || state == GeButtonState::kDown;
}

// The condition codes of transition rows: buttons, in the light of the character's situation.
enum class GeKeyAction : std::uint32_t {
    kAlways = 0,  // needs no input

    kAttack1 = 1,
    kAttack2 = 2,
    kJumpButton = 3,
    kGrabButton = 4,
    kAttack1AndJump = 5,  // a row that matches one of these two pairs is final
    kAttack1AndGrab = 6,
    kBlock1 = 7,
    kRecord = 8,
    kBlock2 = 9,
    kSpecialButton = 10,
    kSpare = 11,
    kStart = 12,

    kWalk = 13,
    kRun = 14,
    kStickUp = 26,
    kStickDown = 27,

    kJump = 15,
    kAirJump = 34,
    kHeavyJump = 51,  // in place of those two, with a heavy item in hand
    kHeavyAirJump = 52,

    // What the grab button did.
    kGrabOpponent = 17,
    kGrabNothing = 18,
    kPickUpThrowie = 19,
    kPickUpSwingie1 = 20,
    kPickUpSwingie2 = 21,
    kPickUpThug = 22,
    kLetGo = 23,
    kClimb = 24,
    kHang = 25,
    kTooHeavy = 35,
    kPickUpHeavyThrowie = 48,
    kPickUpHeavySwingie1 = 49,
    kPickUpHeavySwingie2 = 50,

    // The special button, by the character's kSpecialMoveVar.
    kSpecial1 = 28,
    kSpecial2 = 29,
    kSpecial3 = 30,
    kSpecial4 = 31,
    kSpecial5 = 53,

    kSwingieAttack2 = 32,  // on the ground, with a weapon in hand

    // Each is the first of kMaxSwingCombo codes. With an item in hand, kAttack1 sets as many as the combo is long.
    kSwingie1Combo = 36,
    kSwingie2Combo = 40,
    kThugCombo = 44,
};
inline constexpr std::size_t kNumKeyActions = 54;
inline constexpr std::size_t kMaxSwingCombo = 4;
