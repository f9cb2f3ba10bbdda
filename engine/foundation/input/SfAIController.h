#pragma once

#include "engine/foundation/input/SfController.h"

// The controller of a computer fighter. Its buttons are set by code, through the button map.
class ScAIController final : public ScController {
public:
    // Turns the presses into holds. A release stands until the button is set again.
    bool Poll() override;
    void RestoreButtonState() override { mButtons = mSavedButtons; }

    // Reports neither a press nor a release.
    void SetButtonValue(std::size_t button, std::uint8_t value);
    void SetButtonDown(std::size_t button);
    void SetButtonUp(std::size_t button);

    // Lets go of every button.
    void ClearAll();
};
