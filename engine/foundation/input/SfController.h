#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/foundation/memory/SfAllocator.h"

// One logical button or stick axis.
struct StButton {
    static constexpr std::uint8_t kMaxValue = 255;
    static constexpr std::uint8_t kThreshold = 10;

    std::uint8_t value = 0;
    bool pressed = false;   // in this frame
    bool released = false;  // in this frame

    bool IsDown() const { return value > kThreshold; }
};

// A set of buttons, worked by a player or by the computer. Readers name buttons by numbers of their own, and install
// the map that takes those numbers to the controller's slots.
class ScController : public SxHeapObject {
public:
    static constexpr std::size_t kMaxButtons = 20;
    using ButtonMap = std::array<std::uint8_t, kMaxButtons>;

    virtual ~ScController() = default;

    // Once a frame. False means that the controller is lost.
    virtual bool Poll() = 0;

    // The map is copied, since a controller outlives the characters that read it.
    void SetButtonMap(const ButtonMap& map) { mButtonMap = map; }
    // Each number names the slot of the same number.
    void SetDefaultButtonMap();

    // A number that the map takes to no slot reads as a button at rest.
    StButton GetButton(std::size_t button) const;

    // Sets the values to 0, and leaves the presses and releases.
    void ClearAllButtonData();

    void SaveButtonState() { mSavedButtons = mButtons; }
    virtual void RestoreButtonState() = 0;

protected:
    ScController() { SetDefaultButtonMap(); }

    // Null if the map takes the number to no slot.
    StButton* FindButton(std::size_t button);

    std::array<StButton, kMaxButtons> mButtons{};
    std::array<StButton, kMaxButtons> mSavedButtons{};

private:
    bool IsMapped(std::size_t button) const { return button < kMaxButtons && mButtonMap[button] < kMaxButtons; }

    ButtonMap mButtonMap{};
};
