/*
 * Looks buttons up through the map, so that a number without a slot gives readers a button at rest
 * and gives code that would change one a null.
 */
#include "engine/foundation/input/SfController.h"

#include <numeric>

void ScController::SetDefaultButtonMap() { std::iota(mButtonMap.begin(), mButtonMap.end(), 0); }

StButton ScController::GetButton(std::size_t button) const {
    return IsMapped(button) ? mButtons[mButtonMap[button]] : StButton{};
}

StButton* ScController::FindButton(std::size_t button) {
    return IsMapped(button) ? &mButtons[mButtonMap[button]] : nullptr;
}

void ScController::ClearAllButtonData() {
    for (StButton& button : mButtons) button.value = 0;
}
