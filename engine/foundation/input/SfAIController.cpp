/*
 * Writes presses, releases and values into the mapped slots, ignoring numbers that have none, and
 * ages them in Poll.
 */
#include "engine/foundation/input/SfAIController.h"

bool ScAIController::Poll() {
    for (StButton& button : mButtons) {
        // Only the value is carried over, so both flags fall back to false.
        if (button.value != 0) button = {.value = button.value};
    }
    return true;
}

void ScAIController::SetButtonValue(std::size_t button, std::uint8_t value) {
    if (StButton* slot = FindButton(button)) slot->value = value;
}

void ScAIController::SetButtonDown(std::size_t button) {
    if (StButton* slot = FindButton(button)) *slot = {.value = StButton::kMaxValue, .pressed = true};
}

void ScAIController::SetButtonUp(std::size_t button) {
    if (StButton* slot = FindButton(button)) *slot = {.released = true};
}

void ScAIController::ClearAll() {
    // A button already at rest loses its earlier release mark.
    for (StButton& button : mButtons) button = {.released = button.value != 0};
}
