#pragma once

namespace platform {

// Lets the events file and the F5 key work the reset button.
void AttachResetButton();

}  // namespace platform
